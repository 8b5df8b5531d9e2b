// The save tables' one description against the files: the schema new saves are
// made from, and the column check of a save file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "PersistenceFixture.h"
#include "context/Game.h"
#include "data/SaveSchema.h"
#include "persistence/SaveGame.h"
#include "persistence/SaveTables.h"

namespace kv::test {
namespace {

// Names and kinds only: the schema file also gives defaults, which the game never writes.
std::vector<std::pair<std::string, std::string>> namesAndKinds(const TableShape& table) {
    std::vector<std::pair<std::string, std::string>> columns;
    for (const ColumnShape& column : table.columns) {
        std::string kind = column.type;
        std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::toupper(c); });
        columns.emplace_back(column.name, kind);
    }
    return columns;
}

TEST(SaveColumns, TheDescriptionIsTheSchemaNewSavesAreMadeWith) {
    const SchemaShape described = describedSaveShape();
    const SchemaShape schema = currentSchemaShape();
    ASSERT_EQ(described.size(), schema.size());
    for (std::size_t i = 0; i < schema.size(); ++i) {
        EXPECT_EQ(described[i].name, schema[i].name);
        EXPECT_EQ(namesAndKinds(described[i]), namesAndKinds(schema[i])) << schema[i].name;
    }
}

SchemaShape schemaOf(const std::string& file) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    SchemaShape shape;
    std::string error;
    EXPECT_TRUE(readSchemaShape(db, shape, error)) << error;
    sqlite3_close(db);
    return shape;
}

TableShape& tableIn(SchemaShape& shape, const std::string& name) {
    return *std::find_if(shape.begin(), shape.end(), [&](const TableShape& t) { return t.name == name; });
}

TEST(SaveColumns, TheCheckComparesASaveAgainstTheDescriptionThatWritesIt) {
    SaveFolder folder;
    buildSampleWorld(folder.harness().game());
    ASSERT_TRUE(saveGame(folder.harness().game()));
    const SchemaShape written = schemaOf(folder.save());
    EXPECT_EQ(describedColumnsMismatch(written), "");

    struct Case {
        const char* what;
        void (*change)(SchemaShape&);
        std::string mismatch;
    };
    const Case cases[] = {
        {"a table dropped",
         [](SchemaShape& s) { s.erase(std::find_if(s.begin(), s.end(), [](auto& t) { return t.name == "Save_Flags"; })); },
         "the table Save_Flags is missing"},
        {"a column renamed",
         [](SchemaShape& s) { tableIn(s, "Generated_Planets").columns[9].name = "Population"; },
         "column 10 of the table Generated_Planets is Population INTEGER, not Current_Pop INTEGER"},
        {"a column of another kind",
         [](SchemaShape& s) { tableIn(s, "PShip_Data").columns[4].type = "TEXT"; },
         "column 5 of the table PShip_Data is SPoints TEXT, not SPoints REAL"},
        {"the last column gone",
         [](SchemaShape& s) { tableIn(s, "Mission_Data").columns.pop_back(); },
         "the table Mission_Data lacks the column Mission_State"},
        {"a later column and table, which the version check judges",
         [](SchemaShape& s) {
             tableIn(s, "Player_Data").columns.push_back({"Title", "TEXT", "'Cadet'", false});
             s.push_back({"Logbook", {{"ID", "INTEGER", "", false}}});
         },
         ""},
    };
    for (const Case& c : cases) {
        SchemaShape changed = written;
        c.change(changed);
        EXPECT_EQ(describedColumnsMismatch(changed), c.mismatch) << c.what;
    }
}

}  // namespace
}  // namespace kv::test
