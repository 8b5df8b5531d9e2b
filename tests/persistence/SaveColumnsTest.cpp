// The save-file check of a save of the current version against the table
// descriptions the save is written with.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PersistenceFixture.h"
#include "context/Game.h"
#include "data/FileCheck.h"
#include "persistence/SaveGame.h"

namespace kv::test {
namespace {

// Reads the whole log and returns the text from the last "Bug Description: " to the end of its
// line. If no newline follows, find gives npos and substr simply stops at the end of the log. A
// log that is absent or holds no such entry gives an empty string.
std::string lastBug(const std::filesystem::path& folder) {
    std::ifstream in(folder / "KV_Log.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    const std::size_t last = log.rfind("Bug Description: ");
    return last == std::string::npos ? "" : log.substr(last, log.find('\n', last) - last);
}

TEST(SaveColumns, TheCheckComparesASaveWithTheDescriptionsThatWriteIt) {
    struct Case {
        const char* what;
        const char* sql;  // run on a save the game has just written
        SaveVerdict verdict;
        // Text that the newest log entry must contain; when empty, the log is not looked at for
        // that case.
        std::string bug;
    };
    // A difference in columns makes the save Foreign, whether a column is renamed or added, while
    // a table that is gone makes it Damaged. The first case leaves the file alone and shows that
    // an unedited save passes.
    const Case cases[] = {
        {"as written", "", SaveVerdict::Whole, ""},
        {"a column renamed", "ALTER TABLE Generated_Planets RENAME COLUMN Current_Pop TO Population",
         SaveVerdict::Foreign,
         "column 10 of the table Generated_Planets is Population INTEGER, not Current_Pop INTEGER"},
        {"a column the game does not write", "ALTER TABLE Player_Data ADD COLUMN Title TEXT",
         SaveVerdict::Foreign, "the table Player_Data has a column Title the game does not write"},
        {"a table gone", "DROP TABLE Planetary_Shields", SaveVerdict::Damaged,
         "the table Planetary_Shields is missing"},
    };
    for (const Case& c : cases) {
        SaveFolder folder;
        Game& game = folder.harness().game();
        buildSampleWorld(game);
        ASSERT_TRUE(saveGame(game)) << c.what;
        if (*c.sql != '\0') {
            editSave(folder.save(), c.sql);
        }
        const SaveCheck check = checkSaveFile(game.database);
        EXPECT_EQ(check.verdict, c.verdict) << c.what;
        if (!c.bug.empty()) {
            EXPECT_NE(lastBug(folder.path()).find(c.bug), std::string::npos) << c.what << ": " << lastBug(folder.path());
        }
    }
}

}  // namespace
}  // namespace kv::test
