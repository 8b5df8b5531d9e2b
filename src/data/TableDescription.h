// How a table of either database file is described, once: its name and, in
// column order, each column's name, its kind and the field of the table's record
// that it fills. The content reader, the save writer, the save loader and the
// save-file column check all work from these descriptions.
//
// A description is a struct with
//   using Row = <the record type>;
//   static constexpr std::string_view name = "<table name>";
//   template <class R, class Visit> static void columns(R& row, Visit&& column) {
//       column("ID", row.ID);          // one call per column, in column order
//       column("Skipped", Unread{ColumnType::Integer});
//   }
// The kind of a column follows from its field: int and std::int64_t are
// INTEGER, float is REAL, std::string is TEXT. `Unread` stands for a column that
// must exist so that the later positions hold, but whose value is skipped.
// `R` is the record or a const record, so one list serves reading and writing.
//
// To add a column: add one `column(...)` call at its position (for a saved
// table, at the END, and the same column in content/save_schema.sql and an
// upgrade step of the save; the tests compare the three). To add a table: write
// one such struct beside the others of its file (data/ContentTables.h for the
// content, persistence/SaveTables.h for the save) and add it to that file's list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kv {

enum class ColumnType { Integer, Real, Text };

// A column whose value the game does not read.
struct Unread {
    ColumnType type;
};

// One column as the description gives it.
struct ColumnInfo {
    std::string_view name;
    ColumnType type;
    bool operator==(const ColumnInfo&) const = default;
};

// The declared type SQLite is given for a column of this kind.
constexpr std::string_view sqlTypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Integer: return "INTEGER";
        case ColumnType::Real: return "REAL";
        case ColumnType::Text: return "TEXT";
    }
    return "";
}

template <class Field>
constexpr ColumnType columnTypeOf(const Field& field) {
    using T = std::remove_cvref_t<Field>;
    if constexpr (std::is_same_v<T, Unread>) {
        return field.type;
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
        return ColumnType::Integer;
    } else if constexpr (std::is_same_v<T, float>) {
        return ColumnType::Real;
    } else {
        static_assert(std::is_same_v<T, std::string>, "a column fills an int, int64, float or string field");
        return ColumnType::Text;
    }
}

// The columns of `Table`, in order.
template <class Table>
const std::vector<ColumnInfo>& columnsOf() {
    static const std::vector<ColumnInfo> columns = [] {
        std::vector<ColumnInfo> list;
        const typename Table::Row row{};
        Table::columns(row, [&](std::string_view name, const auto& field) {
            list.push_back(ColumnInfo{name, columnTypeOf(field)});
        });
        return list;
    }();
    return columns;
}

// The column names of `Table`, in order.
template <class Table>
const std::vector<std::string_view>& columnNamesOf() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const ColumnInfo& column : columnsOf<Table>()) {
            list.push_back(column.name);
        }
        return list;
    }();
    return names;
}

// Calls `visit(Table{})` for each table of a list, in order.
template <class... Tables>
struct TableList {
    static constexpr std::size_t size = sizeof...(Tables);

    template <class Visit>
    static void forEach(Visit&& visit) {
        (visit(Tables{}), ...);
    }
};

}  // namespace kv
