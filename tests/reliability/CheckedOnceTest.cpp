// A save file is read whole once per change: unchanged since its check, it is
// not checked again in the same run; changed in any way, it is.
#include <gtest/gtest.h>

#include <string>

#include "PersistenceFixture.h"
#include "SavedGame.h"
#include "data/FileCheck.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"
#include "support/FaultyFiles.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

// A damaged save is named in the log at each check that reads it: once at the
// start, and not again at continue (nor at the load behind it).
TEST(CheckedOnce, ContinueDoesNotReadAgainAFileCheckedAtTheStart) {
    SavedGameFolder folder;
    execute(folder.save(), "Update Player_Data Set Xarn = 12.5");
    const std::string out = folder.play("2\n\n2\n\n3\n");
    EXPECT_EQ(countOf(out, "and cannot be loaded."), 2) << out;  // told at each try
    const std::string log = readFile(folder.file("KV_Log.txt"));
    EXPECT_EQ(countOf(log, "The table Player_Data holds 1 row(s)"), 1) << log;
}

TEST(CheckedOnce, AChangedFileIsCheckedAgain) {
    struct Case {
        const char* what;
        const char* sql;  // run on the save after its first check
        SaveVerdict verdict;
    };
    const Case cases[] = {
        {"the rows of a table", "Update PShip_Data Set HPoints = 'full'", SaveVerdict::Damaged},
        {"a table more", "Create Table Extra (A Integer)", SaveVerdict::Foreign},
        {"nothing but the time", "", SaveVerdict::Whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGameFolder folder;
        GameHarness harness("", 1, folder.file(""));
        Game& game = harness.game();
        EXPECT_EQ(checkSaveFile(game.database).verdict, SaveVerdict::Whole);
        if (*c.sql != '\0') {
            execute(folder.save(), c.sql);
        } else {
            writeFile(folder.save(), readFile(folder.save()));  // the same bytes, written again
        }
        EXPECT_EQ(checkSaveFile(game.database).verdict, c.verdict);
        EXPECT_EQ(checkSaveFile(game.database).verdict, c.verdict);  // the second verdict remembered
    }
}

// What the game itself saved is taken as whole; a load after it still reads
// every row (it does not trust a stale world), and a later outside change is
// seen by the next save, which refuses to write over it.
TEST(CheckedOnce, TheGamesOwnSaveIsTakenAsWholeUntilTheFileChanges) {
    SavedGameFolder folder;
    GameHarness harness("", 1, folder.file(""));
    Game& game = harness.game();
    game.database.loadContent();
    ASSERT_TRUE(loadGame(game));
    ASSERT_TRUE(saveGame(game));
    EXPECT_EQ(checkSaveFile(game.database).verdict, SaveVerdict::Whole);
    execute(folder.save(), "Update Player_Data Set Name = NULL");
    EXPECT_FALSE(saveGame(game));
    EXPECT_NE(harness.output().find("so saving over it is refused"), std::string::npos) << harness.output();
}

// The content is read once in a start: the read every lookup is answered from
// is also the check of the file at the start.
TEST(CheckedOnce, ANewGameOpensTheContentFileOnce) {
    const std::string newGame = "1\nAda\n1\n1\n31\n102\n";
    GameHarness first(newGame, 1);  // writes the game's files
    ASSERT_EQ(first.run(), 0);
    FaultyFiles files(true);  // only counts: every connection goes through it
    GameHarness again(newGame, 1, first.folder());
    ASSERT_EQ(again.run(), 0);
    EXPECT_NE(again.output().find("Show planets within 50LY"), std::string::npos) << again.output();
    EXPECT_EQ(files.opens("kvDatabase.sqlite"), 1);
    EXPECT_GT(files.opens("kvSave.sqlite"), 0);  // the layer saw the game's connections
}

}  // namespace
}  // namespace kv::test
