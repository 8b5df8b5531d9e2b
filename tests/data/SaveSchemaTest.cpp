#include <gtest/gtest.h>

#include <algorithm>

#include "data/FileCheck.h"
#include "data/SaveSchema.h"

namespace kv {
namespace {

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
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(saveVersionShape(currentSaveVersion()), current);
    for (const std::string_view table : kSaveTables) {
        EXPECT_NE(std::find(tableNames(current).begin(), tableNames(current).end(), table), tableNames(current).end())
            << table;
    }
}

TEST(SaveSchema, TheFirstVersionIsTheSixteenTablesOfTheFirstSaves) {
    std::vector<std::string> expected(kSaveTables.begin(), kSaveTables.end());
    std::sort(expected.begin(), expected.end());
    const SchemaShape first = saveVersionShape(0);
    EXPECT_EQ(tableNames(first), expected);
    const auto inventory = std::find_if(first.begin(), first.end(),
                                        [](const TableShape& t) { return t.name == "Player_Station_Inv"; });
    ASSERT_NE(inventory, first.end());
    ASSERT_EQ(inventory->columns.size(), 5u);
    EXPECT_EQ(inventory->columns[4].name, "Item_Type");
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
        bool missingTable = !c.missingTable;
        EXPECT_EQ(schemaMismatch(c.found, expected, missingTable), c.mismatch);
        EXPECT_EQ(missingTable, c.missingTable);
    }
}

}  // namespace
}  // namespace kv
