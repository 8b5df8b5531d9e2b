#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "PersistenceFixture.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"
#include "context/Game.h"

namespace kv::test {
namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The exact bytes of every file in `folder` but the content database and the log.
std::map<std::string, std::string> saveFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "kvDatabase.sqlite" && name != "KV_Log.txt") {
            files[name] = bytesOf(entry.path().string());
        }
    }
    return files;
}

// Equal file sets; a failure names the files that differ instead of their bytes.
::testing::AssertionResult sameFiles(const std::map<std::string, std::string>& actual,
                                     const std::map<std::string, std::string>& expected) {
    std::string differences;
    for (const auto& [name, bytes] : expected) {
        const auto found = actual.find(name);
        if (found == actual.end()) {
            differences += " " + name + " is gone;";
        } else if (found->second != bytes) {
            differences += " " + name + " changed;";
        }
    }
    for (const auto& [name, bytes] : actual) {
        if (expected.count(name) == 0) {
            differences += " " + name + " appeared;";
        }
    }
    if (differences.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << differences;
}

struct World {
    Player player;
    Universe universe;
};

// Loads the save of `folder` into a game of its own and expects exactly `saved`.
void expectLoadsAs(const std::filesystem::path& folder, const World& saved) {
    GameHarness loader("", 1, folder);
    ASSERT_TRUE(loadGame(loader.game())) << loader.output();
    expectSameSavedWorld(loader.player(), loader.game().universe, saved.player, saved.universe);
}

// A save is made of steps (counts, deletes, prepared inserts or updates, rows,
// finished inserts, transaction boundaries, the backup copy and its sync). Failing each one in
// turn must leave the previous save and every backup exactly as they were,
// loadable as the world they hold; once no step fails, the new save lands and
// rotates. Over a file the game knows row by row only the changed rows are
// written; over one it does not know so, every row is.
TEST(InterruptedSave, AFailureAtAnyStepLeavesThePreviousSaveAndItsBackupsAsTheyWere) {
    for (const bool fileKnown : {true, false}) {
        SCOPED_TRACE(fileKnown ? "the game knows the file's rows" : "every row is written");
        SaveFolder folder;
        Game& game = folder.harness().game();
        buildSampleWorld(game);
        for (int xarn : {1, 2, 3}) {
            game.player.changeXarn(xarn, "set");
            ASSERT_TRUE(saveGame(game));  // kvSave.2, kvSave.1 and kvSave: Xarn 1, 2 and 3
        }
        const World previous{game.player, game.universe};
        const std::map<std::string, std::string> before = saveFiles(folder.path());
        ASSERT_EQ(before.size(), 3u);
        const TableDump previousRows = dumpSave(folder.save());

        // The next save changes tables at the start, the middle and the end.
        Player& p = game.player;
        p.Pilot_Name = "Changed";
        p.changeXarn(999, "set");
        p.Relationships[0].Relation_Affinity = -3;
        p.Wingmen.pop_back();
        game.universe.Stations[0].storeItem(7, 1, "Weapon");
        game.universe.Planets.back().Max_Pop = 1;
        const World changed{game.player, game.universe};

        int step = 1;
        for (;; ++step) {
            SCOPED_TRACE("failing step " + std::to_string(step));
            if (!fileKnown) {
                // Whole, as the game last wrote it, but not known row by row.
                game.checkedFiles.rememberWritten(folder.save(), currentSaveVersion());
            }
            game.database.failNthStep(step);
            const bool saved = saveGame(game);
            game.database.failNthStep(0);
            if (saved) {
                break;  // the save has fewer steps than this
            }
            ASSERT_TRUE(sameFiles(saveFiles(folder.path()), before));
            expectLoadsAs(folder.path(), previous);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_LT(step, 10000);
        }
        if (!fileKnown) {
            EXPECT_GT(step, totalRows(previousRows));  // every row was one of the failing steps
        }

        expectLoadsAs(folder.path(), changed);
        EXPECT_EQ(dumpSave(folder.backup(1)), previousRows);
        EXPECT_TRUE(bytesOf(folder.backup(2)) == before.at("kvSave.1.sqlite"));
        EXPECT_TRUE(bytesOf(folder.backup(3)) == before.at("kvSave.2.sqlite"));
    }
}

// A failed save is told as such, and the next attempt saves as if nothing happened.
TEST(InterruptedSave, AFailedSaveSaysSoAndTheNextOneSucceeds) {
    struct Case {
        const char* name;
        int step;
    };
    // Step 1 counts the pilots, 2 copies the save aside, 3 begins the transaction,
    // 4 empties the first table.
    const Case cases[] = {{"count", 1}, {"backup copy", 2}, {"begin", 3}, {"first delete", 4}, {"a row", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        GameHarness& h = folder.harness();
        buildSampleWorld(h.game());
        ASSERT_TRUE(saveGame(h.game()));
        h.player().Pilot_Name = "Later";
        h.takeOutput();
        h.setInput("y\ny\n");  // both saves replace the game of another pilot

        h.game().database.failNthStep(c.step);
        saveGameFromMenu(h.game());
        const std::string out = h.takeOutput();
        EXPECT_NE(out.find("Saving did not complete successfully.  Check the game log for more details."),
                  std::string::npos)
            << out;
        EXPECT_EQ(out.find("saved successfully"), std::string::npos);
        EXPECT_NE(bytesOf(h.file("KV_Log.txt")).find("step failed on purpose"), std::string::npos);

        saveGameFromMenu(h.game());
        EXPECT_NE(h.output().find("Player data saved successfully!"), std::string::npos);
        using Rows = std::vector<std::vector<std::string>>;
        EXPECT_EQ(query(folder.save(), "Select Name From Player_Data"), (Rows{{"Later"}}));
        EXPECT_EQ(query(folder.backup(1), "Select Name From Player_Data"), (Rows{{"O'Neil"}}));
        EXPECT_FALSE(std::filesystem::exists(folder.backup(2)));
    }
}

// The Xarn of the pilot saved in `file`, or "-" when there is no such file.
std::string savedXarn(const std::string& file) {
    if (!std::filesystem::exists(file)) {
        return "-";
    }
    const auto rows = query(file, "Select Xarn From Player_Data");
    return rows.size() == 1 ? rows[0][0] : "broken";
}

// A game stopped after a save was committed, while its backups were being moved
// along, leaves the replaced save in the pending copy; the next save moves it in
// first. A pending copy of a save that was rolled back, or a copy cut short, is
// only removed.
TEST(InterruptedSave, TheNextSaveFinishesMovingTheBackupsOfAStoppedSave) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        const char* saveHolds;        // the Xarn in kvSave.sqlite when the game was stopped
        const char* pending;          // what kvSave.1.sqlite.new holds: a Xarn or "cut"
        const char* backups[3];       // kvSave.1 to 3 ("-" for none)
        const char* after[4];         // kvSave and kvSave.1 to 3 after the next save (Xarn 6)
    };
    const Case cases[] = {
        {"committed, nothing moved", "5", "4", {"3", "2", "1"}, {"6", "5", "4", "3"}},
        {"oldest dropped", "5", "4", {"3", "2", "-"}, {"6", "5", "4", "3"}},
        {"second moved up", "5", "4", {"3", "-", "2"}, {"6", "5", "4", "3"}},
        {"first moved up", "5", "4", {"-", "3", "2"}, {"6", "5", "4", "3"}},
        {"rolled back", "4", "4", {"3", "2", "1"}, {"6", "4", "3", "2"}},
        {"copy cut short", "4", "cut", {"3", "2", "1"}, {"6", "4", "3", "2"}},
    };
    // Saves of Xarn 1 to 5, one file each.
    TempDir store;
    {
        SaveFolder folder;
        Game& game = folder.harness().game();
        buildSampleWorld(game);
        for (int xarn = 1; xarn <= 5; ++xarn) {
            game.player.changeXarn(xarn, "set");
            ASSERT_TRUE(saveGame(game));
            fs::copy_file(folder.save(), store.file(std::to_string(xarn)));
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        fs::copy_file(store.file(c.saveHolds), folder.save(), fs::copy_options::overwrite_existing);
        const std::string pending = folder.backup(1) + ".new";
        if (std::string(c.pending) == "cut") {
            const std::string whole = bytesOf(store.file("4").string());
            std::ofstream(pending, std::ios::binary) << whole.substr(0, whole.size() / 3);
        } else {
            fs::copy_file(store.file(c.pending), pending);
        }
        for (int n = 1; n <= 3; ++n) {
            if (std::string(c.backups[n - 1]) != "-") {
                fs::copy_file(store.file(c.backups[n - 1]), folder.backup(n));
            }
        }

        Game& game = folder.harness().game();
        buildSampleWorld(game);
        game.player.changeXarn(6, "set");
        ASSERT_TRUE(saveGame(game));
        EXPECT_EQ((std::vector<std::string>{savedXarn(folder.save()), savedXarn(folder.backup(1)),
                                            savedXarn(folder.backup(2)), savedXarn(folder.backup(3))}),
                  (std::vector<std::string>{c.after[0], c.after[1], c.after[2], c.after[3]}));
        EXPECT_FALSE(fs::exists(pending));
    }
}

}  // namespace
}  // namespace kv::test
