/*
 * Checks the table shapes of save files: what the newest version looks like, what stepping up from
 * the first version yields, how two shapes are compared, and how a shape is read from an open
 * SQLite database. A shape is a list of tables, each with its columns in order. The first two
 * tests take their shapes from the game's own schema, while the last two build theirs by hand, so
 * a change to the save tables concerns the first two.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "data/FileCheck.h"
#include "data/SaveSchema.h"

namespace kv {
namespace {

// Keeps the order of the shape, so comparing the result with a sorted list also proves that the
// shape lists its tables by name.
std::vector<std::string> tableNames(const SchemaShape& shape) {
    std::vector<std::string> names;
    for (const TableShape& table : shape) {
        names.push_back(table.name);
    }
    return names;
}

// New saves are made from content/save_schema.sql, older ones are upgraded step by
// step: both must end in the same tables, or an upgraded save would differ from a
// new one (a step forgotten, or a column added in one place only).
TEST(SaveSchema, TheFirstVersionAndEveryStepGiveTheTablesNewSavesAreMadeWith) {
    const SchemaShape current = currentSchemaShape();
    // Two empty shapes are equal, so without this check the comparison below would pass with no
    // schema at all.
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(saveVersionShape(currentSaveVersion()), current);
    for (const std::string_view table : kSaveTables) {
        EXPECT_NE(std::find(tableNames(current).begin(), tableNames(current).end(), table), tableNames(current).end())
            << table;
    }
}

TEST(SaveSchema, TheFirstVersionIsTheSixteenTablesOfTheFirstSaves) {
    std::vector<std::string> expected(kSaveTables.begin(), kSaveTables.end());
    // The shape is expected in name order, whatever order kSaveTables has, so the copy is sorted
    // before the two are compared.
    std::sort(expected.begin(), expected.end());
    const SchemaShape first = saveVersionShape(0);
    EXPECT_EQ(tableNames(first), expected);
    const auto inventory = std::find_if(first.begin(), first.end(),
                                        [](const TableShape& t) { return t.name == "Player_Station_Inv"; });
    ASSERT_NE(inventory, first.end());
    // Stops the test before columns[4], the fifth column, could be read out of bounds.
    ASSERT_EQ(inventory->columns.size(), 5u);
    EXPECT_EQ(inventory->columns[4].name, "Item_Type");
    // Versions run from 0 to the current one; a number just past either end gives an empty shape,
    // not the nearest valid one.
    EXPECT_TRUE(saveVersionShape(currentSaveVersion() + 1).empty());
    EXPECT_TRUE(saveVersionShape(-1).empty());
}

TEST(SaveSchema, AMismatchNamesTheFirstDifference) {
    const SchemaShape expected = {
        {"Flags", {{"ID", "INTEGER", "", false}, {"Value", "INTEGER", "", false}}},
        {"Names", {{"ID", "INTEGER", "", false}}},
    };
    struct Case {
        const char* name;
        SchemaShape found;
        std::string mismatch;
        bool missingTable;
    };
    // Messages count columns from 1: Value sits at index 1 and is reported as column 2. Tables
    // that stay as they are come from expected[0] and expected[1], so the altered one stands out.
    const Case cases[] = {
        {"the same tables (kinds in other letter case, other defaults)",
         {{"Flags", {{"ID", "integer", "0", true}, {"Value", "INTEGER", "", false}}},
          {"Names", {{"ID", "INTEGER", "", false}}}},
         "",
         false},
        {"a table missing", {expected[0]}, "the table Names is missing", true},
        {"a column missing",
         {{"Flags", {{"ID", "INTEGER", "", false}}}, expected[1]},
         "the table Flags lacks the column Value",
         false},
        {"a column renamed",
         {{"Flags", {{"ID", "INTEGER", "", false}, {"Val", "INTEGER", "", false}}}, expected[1]},
         "column 2 of the table Flags is Val INTEGER, not Value INTEGER",
         false},
        {"a column of another kind",
         {{"Flags", {{"ID", "INTEGER", "", false}, {"Value", "TEXT", "", false}}}, expected[1]},
         "column 2 of the table Flags is Value TEXT, not Value INTEGER",
         false},
        {"a column more",
         {{"Flags", {{"ID", "INTEGER", "", false}, {"Value", "INTEGER", "", false}, {"X", "", "", false}}},
          expected[1]},
         "the table Flags has a column X the game does not write",
         false},
        {"a table more",
         {expected[0], expected[1], {"Zoo", {}}},
         "the table Zoo is not one the game writes",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the wanted value, so the call has to write the flag in both
        // directions; a flag left untouched fails the case.
        bool missingTable = !c.missingTable;
        EXPECT_EQ(schemaMismatch(c.found, expected, missingTable), c.mismatch);
        EXPECT_EQ(missingTable, c.missingTable);
    }
}

// A file's tables as read for the check: every column with its declared kind,
// default and NOT NULL, and a table name that would end a quoted name read as
// that name, with nothing of it run as SQL.
TEST(SaveSchema, TheTablesOfAFileAreReadWithTheirColumnsWhateverTheirNames) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE Flags (ID INTEGER NOT NULL, Value real DEFAULT 1.5); "
                           "CREATE TABLE \"Odd\"\")); DROP TABLE Flags; --\" (Name TEXT); "
                           "CREATE TABLE Bare (Anything);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    SchemaShape shape;
    std::string error;
    ASSERT_TRUE(readSchemaShape(db, shape, error)) << error;
    // Tables are expected in name order, not in the order they were created (Flags, Odd, Bare),
    // and the kind declared as real comes back as REAL. A column declared without a kind or
    // default gives empty strings.
    const SchemaShape expected = {
        {"Bare", {{"Anything", "", "", false}}},
        {"Flags", {{"ID", "INTEGER", "", true}, {"Value", "REAL", "1.5", false}}},
        {"Odd\")); DROP TABLE Flags; --", {{"Name", "TEXT", "", false}}},
    };
    ASSERT_EQ(shape.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shape[i].name, expected[i].name);
        ASSERT_EQ(shape[i].columns.size(), expected[i].columns.size()) << expected[i].name;
        for (std::size_t k = 0; k < expected[i].columns.size(); ++k) {
            // Joins the four fields so that a failure prints the whole column: Value becomes
            // "Value REAL 1.5".
            const auto text = [](const ColumnShape& column) {
                return column.name + " " + column.type + " " + column.defaultValue + (column.notNull ? " not null" : "");
            };
            EXPECT_EQ(text(shape[i].columns[k]), text(expected[i].columns[k]));
        }
    }
    sqlite3_close(db);
}

}  // namespace
}  // namespace kv
