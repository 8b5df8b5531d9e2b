#include "persistence/SaveTables.h"

#include <algorithm>
#include <string>

namespace kv {

SchemaShape describedSaveShape() {
    SchemaShape shape;
    SaveTableList::forEach([&](auto table) {
        using Table = decltype(table);
        TableShape described{std::string(Table::name), {}};
        for (const ColumnInfo& column : columnsOf<Table>()) {
            described.columns.push_back(ColumnShape{std::string(column.name), std::string(sqlTypeName(column.type)),
                                                    "", false});
        }
        shape.push_back(std::move(described));
    });
    std::sort(shape.begin(), shape.end(), [](const TableShape& a, const TableShape& b) { return a.name < b.name; });
    return shape;
}

}  // namespace kv
