// The versions of kvSave.sqlite's tables. A save records its version in SQLite's
// user_version; the game writes version currentSaveVersion() and upgrades a save
// of an earlier version in place the first time it loads or saves it (a backup
// of it is kept first). A file whose tables are those of no version was not made
// by this game.
//
// To add saved state (a new table, or a new column at the END of a table, always
// with a DEFAULT so that older rows get a value):
//   1. Describe it in persistence/SaveTables.h (a new table also goes into
//      SaveTableList): the save writes, the load reads and the file check
//      compares from that description.
//   2. Write it into content/save_schema.sql: new saves are made from that file.
//   3. Add content/save_upgrades/NNN_what_it_adds.sql, NNN the next number after
//      the last file there, holding the CREATE TABLE or ALTER TABLE ... ADD COLUMN
//      statements that bring a save of the version before it to the new one. Its
//      number is the new version; nothing else needs to change.
//   4. Never edit a step that has been released, and never rename, reorder or drop
//      a column: saves of every earlier version must still upgrade.
// tests/data/SaveSchemaTest.cpp checks that the description, save_schema.sql and
// the first version plus every step all give the same tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/StaticContent.h"

struct sqlite3;

namespace kv {

struct ColumnShape {
    std::string name;
    std::string type;          // as declared
    std::string defaultValue;  // as declared, empty for none
    bool notNull = false;
    bool operator==(const ColumnShape&) const = default;
};

struct TableShape {
    std::string name;
    std::vector<ColumnShape> columns;
    bool operator==(const TableShape&) const = default;
};

// Tables in name order; SQLite's own tables are left out.
using SchemaShape = std::vector<TableShape>;

// The first version's tables and the steps after it (saveVersionSql(); tests may
// add a step of their own).
using SaveVersions = std::span<const std::string_view>;

// The version new saves are written with: the number of upgrade steps.
int currentSaveVersion(SaveVersions versions = saveVersionSql());

// The tables of save version `version` (0 to currentSaveVersion()), built from the
// first version's tables and the steps up to it in a database in memory.
SchemaShape saveVersionShape(int version, SaveVersions versions = saveVersionSql());

// The tables of content/save_schema.sql, which new saves are made from.
SchemaShape currentSchemaShape();

// The statements that bring a save of version `version` to the next one.
std::string_view upgradeStepSql(int version, SaveVersions versions = saveVersionSql());

// Reads the tables of `db` into `into`; false with `error` set when it cannot.
bool readSchemaShape(sqlite3* db, SchemaShape& into, std::string& error);

// Why a file holding `found` is not a save of version `version` ("" when it is):
// the first table missing, lacking a column, with columns of other names or kinds,
// or not one of ours. `missingTable` tells a missing table (an incomplete file)
// from a different one.
std::string schemaMismatch(const SchemaShape& found, const SchemaShape& expected, bool& missingTable);

}  // namespace kv
