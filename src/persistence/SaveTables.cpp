/*
 * Derives two views of the save's schema from the descriptions in SaveTableList: the shape of all
 * tables, and the 64-bit columns of one. Both visit the list itself, so a table or column added to
 * the descriptions appears here without further edits.
 */
#include "persistence/SaveTables.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace kv {

SchemaShape describedSaveShape() {
    // Built once: the descriptions never change while the game runs.
    static const SchemaShape described = [] {
        SchemaShape shape;
        SaveTableList::forEach([&](auto table) {
            using Table = decltype(table);
            TableShape tableShape{std::string(Table::name), {}};
            for (const ColumnInfo& column : columnsOf<Table>()) {
                tableShape.columns.push_back(ColumnShape{std::string(column.name),
                                                         std::string(sqlTypeName(column.type)), "", false});
            }
            shape.push_back(std::move(tableShape));
        });
        std::sort(shape.begin(), shape.end(),
                  [](const TableShape& a, const TableShape& b) { return a.name < b.name; });
        return shape;
    }();
    return described;
}

std::vector<std::string> wideSaveColumns(std::string_view table) {
    std::vector<std::string> wide;
    SaveTableList::forEach([&](auto described) {
        using Table = decltype(described);
        // The return leaves only the call for this table and the walk goes on, so an unknown name
        // ends with an empty list.
        if (Table::name != table) {
            return;
        }
        // columns() needs a row to visit, but only the field types count, so an empty one will do.
        // Generated_Planets gives Current_Pop and Max_Pop.
        const typename Table::Row row{};
        Table::columns(row, [&](std::string_view name, const auto& field) {
            // Fields arrive as const references; without stripping that, none would compare equal
            // to std::int64_t.
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::int64_t>) {
                wide.emplace_back(name);
            }
        });
    });
    return wide;
}

}  // namespace kv
