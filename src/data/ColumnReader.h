// Copies the columns of one result row into a record, column by column in the
// order a table description (data/TableDescription.h) names them. Positions
// beyond the row's column count leave their fields blank. Numbers are read as
// 64 bits and checked against their field: an int field never takes a wrapped
// value, a float field never an infinite one or NaN.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/TableDescription.h"

struct sqlite3_stmt;

namespace kv {

class GameDatabase;

class ColumnReader {
public:
    // A NULL text is reported as "SQL Code 6" through `database` and sets `failed`;
    // a text read clears `failed`.
    ColumnReader(sqlite3_stmt* statement, GameDatabase& database, bool& failed);
    // A NULL text is only counted in `nullTexts`: the content read at start-up
    // keeps the count, and a lookup of the row reports them then. A number that
    // does not fit its field is counted in `unfitValues`.
    ColumnReader(sqlite3_stmt* statement, int& nullTexts, int& unfitValues);

    void operator()(std::string_view name, std::string& field);
    void operator()(std::string_view name, int& field);
    void operator()(std::string_view name, std::int64_t& field);
    void operator()(std::string_view name, float& field);
    void operator()(std::string_view name, Unread skipped);

    // Fills `row` from the current result row through `Table`'s description.
    template <class Table>
    static void read(ColumnReader& reader, typename Table::Row& row) {
        Table::columns(row, reader);
    }

private:
    // The position of the next column, or -1 when the row has no such column.
    int next();

    sqlite3_stmt* statement_;
    int columnCount_;
    int column_ = 0;
    GameDatabase* database_ = nullptr;
    bool* failed_ = nullptr;
    int* nullTexts_ = nullptr;
    int* unfitValues_ = nullptr;
    // A value read as 64 bits that its field cannot hold: the field is left 0,
    // and the value counted or reported ("SQL Code 6").
    void unfit(std::string_view name);
};

}  // namespace kv
