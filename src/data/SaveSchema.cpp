/*
 * Works out which tables a save of a given version must have and compares them with those a file
 * holds. The expected shape comes from running the scripts in a database in memory and reading it
 * back with readSchemaShape(), the same function that can read a file's connection, so both sides
 * are described alike. schemaMismatch() then takes the two shapes and words the first difference.
 * Nothing is cached: each request for a shape builds its database anew.
 */
#include "data/SaveSchema.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "data/StaticContent.h"

namespace kv {

namespace {

// NULL becomes an empty string, which is how a column without a default is told from one declared
// DEFAULT '', whose text is the two quotes.
std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// The tables a script makes in a fresh database in memory. The scripts are the
// game's own, so a failure is a fault of the build: it gives no tables.
SchemaShape shapeOfScripts(std::span<const std::string_view> scripts) {
    sqlite3* db = nullptr;
    SchemaShape shape;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        bool ok = true;
        for (std::string_view script : scripts) {
            // After a failed script the rest are skipped, since later steps build on the earlier
            // tables. The copy supplies the ending zero that sqlite3_exec needs and a string_view
            // does not promise.
            ok = ok && sqlite3_exec(db, std::string(script).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        std::string error;
        if (!ok || !readSchemaShape(db, shape, error)) {
            shape.clear();
        }
    }
    // Also runs when the open failed, as SQLite may hand out a connection even then; closing a
    // null one does nothing.
    sqlite3_close(db);
    return shape;
}

bool sameType(const std::string& a, const std::string& b) {
    // Lengths must agree too, so INT and INTEGER differ while integer and INTEGER match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Entry 0 is version 0, so four entries make version 3.
int currentSaveVersion(SaveVersions versions) { return static_cast<int>(versions.size()) - 1; }

SchemaShape saveVersionShape(int version, SaveVersions steps) {
    if (version < 0 || version >= static_cast<int>(steps.size())) {
        return {};
    }
    // Version 2 runs entries 0, 1 and 2, hence the one added.
    return shapeOfScripts(steps.first(static_cast<std::size_t>(version) + 1));
}

SchemaShape currentSchemaShape() {
    const std::string_view schema[] = {saveSchemaSql()};
    return shapeOfScripts(schema);
}

std::string_view upgradeStepSql(int version, SaveVersions steps) {
    const auto next = static_cast<std::size_t>(version) + 1;
    // For the newest version there is no next entry and the result is empty: with four entries,
    // version 2 gives entry 3 and version 3 gives nothing.
    return version >= 0 && next < steps.size() ? steps[next] : std::string_view();
}

bool readSchemaShape(sqlite3* db, SchemaShape& into, std::string& error) {
    into.clear();
    sqlite3_stmt* tables = nullptr;
    // The underscore is escaped because Like takes a bare one for any character, which would also
    // hide a table named sqliteX.
    bool ok = sqlite3_prepare_v2(db,
                                 "Select name From sqlite_master Where type = 'table' And name Not Like "
                                 "'sqlite\\_%' Escape '\\' Order By name",
                                 -1, &tables, nullptr) == SQLITE_OK;
    int result = SQLITE_ROW;
    while (ok && (result = sqlite3_step(tables)) == SQLITE_ROW) {
        TableShape table{columnText(tables, 0), {}};
        // The pragma itself, one statement per table (what pragma_table_info runs
        // for each table, less the copy of every value it makes). The name comes
        // from the file: it is quoted as an identifier, each quote doubled.
        std::string quoted;
        for (const char c : table.name) {
            quoted += c == '"' ? "\"\"" : std::string(1, c);
        }
        const std::string text = "PRAGMA table_info(\"" + quoted + "\")";
        sqlite3_stmt* columns = nullptr;
        int columnResult = sqlite3_prepare_v2(db, text.c_str(), -1, &columns, nullptr);
        if (columnResult == SQLITE_OK) {
            // cid, name, type, notnull, dflt_value, pk
            while ((columnResult = sqlite3_step(columns)) == SQLITE_ROW) {
                table.columns.push_back(ColumnShape{columnText(columns, 1), columnText(columns, 2),
                                                    columnText(columns, 4), sqlite3_column_int(columns, 3) != 0});
            }
        }
        // Anything but SQLITE_DONE means the statement failed to prepare or its rows broke off;
        // this ends the outer loop as well.
        ok = columnResult == SQLITE_DONE;
        sqlite3_finalize(columns);
        into.push_back(std::move(table));
    }
    ok = ok && result == SQLITE_DONE;
    if (!ok) {
        error = sqlite3_errmsg(db);
        // A partly read schema is dropped, so that it cannot pass for a file with fewer tables.
        into.clear();
    }
    sqlite3_finalize(tables);
    return ok;
}

// Columns are compared by position, name and type; defaults and NOT NULL are not looked at.
// Missing tables and column differences are found before surplus tables, and only the first
// difference is reported.
std::string schemaMismatch(const SchemaShape& found, const SchemaShape& expected, bool& missingTable) {
    missingTable = false;
    for (const TableShape& want : expected) {
        const auto have = std::find_if(found.begin(), found.end(),
                                       [&](const TableShape& t) { return t.name == want.name; });
        if (have == found.end()) {
            missingTable = true;
            return "the table " + want.name + " is missing";
        }
        for (std::size_t i = 0; i < want.columns.size(); ++i) {
            if (i >= have->columns.size()) {
                return "the table " + want.name + " lacks the column " + want.columns[i].name;
            }
            const ColumnShape& column = have->columns[i];
            if (column.name != want.columns[i].name || !sameType(column.type, want.columns[i].type)) {
                return "column " + std::to_string(i + 1) + " of the table " + want.name + " is " + column.name +
                       " " + column.type + ", not " + want.columns[i].name + " " + want.columns[i].type;
            }
        }
        if (have->columns.size() > want.columns.size()) {
            // All wanted columns have matched by now, so with three wanted and four found, index 3
            // is the first surplus one.
            return "the table " + want.name + " has a column " + have->columns[want.columns.size()].name +
                   " the game does not write";
        }
    }
    for (const TableShape& have : found) {
        if (std::none_of(expected.begin(), expected.end(), [&](const TableShape& t) { return t.name == have.name; })) {
            return "the table " + have.name + " is not one the game writes";
        }
    }
    return "";
}

}  // namespace kv
