#include "persistence/SaveTables.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kv {

namespace {

bool sameKind(std::string_view declared, ColumnType type) {
    const std::string_view wanted = sqlTypeName(type);
    return std::equal(declared.begin(), declared.end(), wanted.begin(), wanted.end(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

template <class Table>
std::string tableMismatch(const SchemaShape& found) {
    const auto table = std::find_if(found.begin(), found.end(),
                                    [](const TableShape& t) { return t.name == Table::name; });
    if (table == found.end()) {
        return "the table " + std::string(Table::name) + " is missing";
    }
    const std::vector<ColumnInfo>& columns = columnsOf<Table>();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i >= table->columns.size()) {
            return "the table " + table->name + " lacks the column " + std::string(columns[i].name);
        }
        const ColumnShape& column = table->columns[i];
        if (column.name != columns[i].name || !sameKind(column.type, columns[i].type)) {
            return "column " + std::to_string(i + 1) + " of the table " + table->name + " is " + column.name + " " +
                   column.type + ", not " + std::string(columns[i].name) + " " +
                   std::string(sqlTypeName(columns[i].type));
        }
    }
    return "";
}

}  // namespace

std::string describedColumnsMismatch(const SchemaShape& found) {
    std::string mismatch;
    SaveTableList::forEach([&](auto table) {
        if (mismatch.empty()) {
            mismatch = tableMismatch<decltype(table)>(found);
        }
    });
    return mismatch;
}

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
