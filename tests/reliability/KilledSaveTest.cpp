#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "PersistenceFixture.h"
#include "RunningGame.h"
#include "persistence/LoadGame.h"
#include "context/Game.h"

namespace kv::test {
namespace {

std::string newGame(const std::string& pilot) { return "1\n" + pilot + "\n1\n1\n31\n102\n"; }

const std::string kGameMenu = "6) Load Game\n7) Quit\n> ";
const std::string kSaved = "Player data saved successfully!";

// Starts a new pilot in `game` and waits at the game menu.
void startPilot(RunningGame& game, const std::string& pilot) {
    game.type(newGame(pilot));
    ASSERT_TRUE(game.waitFor(kGameMenu)) << game.transcript();
}

void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// The pilot saved in `folder`, read through the game's own loader (which also
// completes whatever a stopped save left behind); "" when the load failed.
std::string loadedPilot(const std::filesystem::path& folder) {
    GameHarness loader("", 1, folder);
    return loadGame(loader.game()) ? loader.player().Pilot_Name : "";
}

// The pilot of every save file in `folder`, kvSave.sqlite first, then kvSave.1 to 3
// ("-" for a file that is not there).
std::vector<std::string> savedPilots(const std::filesystem::path& folder) {
    std::vector<std::string> pilots;
    for (const std::string name : {"kvSave.sqlite", "kvSave.1.sqlite", "kvSave.2.sqlite", "kvSave.3.sqlite"}) {
        const std::string file = (folder / name).string();
        const auto rows = std::filesystem::exists(file) ? query(file, "Select Name From Player_Data")
                                                        : std::vector<std::vector<std::string>>{{"-"}};
        pilots.push_back(rows.size() == 1 ? rows[0][0] : "broken");
    }
    return pilots;
}

// The game is killed while it saves over earlier saves, at moments spread over
// the whole save. Afterwards kvSave.sqlite holds either the earlier save exactly or
// the new one whole, and every backup is a whole earlier save; the next save then
// leaves exactly the files an uninterrupted save would have left.
TEST(KilledSave, TheSaveFileIsAlwaysTheOldSaveOrTheNewOneAndNoBackupIsLost) {
    TempDir base;
    const std::filesystem::path prepared = base.file("prepared");
    std::filesystem::create_directory(prepared);
    double saveSeconds = 0;  // how long the last of these saves took, from the menu choice to its last line
    for (const std::string pilot : {"Ann", "Bea", "Cid"}) {
        RunningGame game(prepared);
        startPilot(game, pilot);
        const auto start = Clock::now();
        game.type(pilot == "Ann" ? "5\n" : "5\ny\n");  // a later pilot confirms replacing the earlier one
        ASSERT_TRUE(game.waitFor(kSaved)) << game.transcript();
        saveSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        ASSERT_TRUE(game.waitFor(kGameMenu));
        ASSERT_EQ(game.quit(), 0);
    }
    ASSERT_EQ(savedPilots(prepared), (std::vector<std::string>{"Cid", "Bea", "Ann", "-"}));
    const TableDump earlier = dumpSave((prepared / "kvSave.sqlite").string());

    int landed = 0;
    int kept = 0;
    constexpr double kAfterItsLastLine = -1;
    for (const double fraction : {0.0, 0.1, 0.25, 0.45, 0.65, 0.8, 0.9, 1.0, 1.2, kAfterItsLastLine}) {
        SCOPED_TRACE("killed at " + std::to_string(fraction) + " of a save of " + std::to_string(saveSeconds) + " s");
        const std::filesystem::path folder = base.file("kill" + std::to_string(landed + kept));
        copyFolder(prepared, folder);
        {
            RunningGame game(folder);
            startPilot(game, "Kim");
            game.type("5\ny\n");
            if (fraction == kAfterItsLastLine) {
                ASSERT_TRUE(game.waitFor(kSaved));
            } else {
                std::this_thread::sleep_for(std::chrono::duration<double>(fraction * saveSeconds));
            }
            ASSERT_TRUE(game.killNow());
        }

        const std::string pilot = loadedPilot(folder);
        if (pilot == "Cid") {
            ++kept;
            EXPECT_EQ(dumpSave((folder / "kvSave.sqlite").string()), earlier);
        } else {
            ++landed;
            EXPECT_EQ(pilot, "Kim");  // loaded without a single problem
        }
        for (const std::string& backup : savedPilots(folder)) {
            EXPECT_TRUE(backup == "Cid" || backup == "Bea" || backup == "Ann" || backup == "Kim" || backup == "-")
                << backup;
        }

        // The next game starts without a complaint, continues and saves.
        GameHarness next("2\n5\n7\n", 1, folder);
        EXPECT_EQ(next.run(), 0);
        EXPECT_EQ(next.output().find("is damaged"), std::string::npos) << next.output();
        EXPECT_NE(next.output().find(kSaved), std::string::npos) << next.output();
        const std::vector<std::string> expected =
            pilot == "Kim" ? std::vector<std::string>{"Kim", "Kim", "Cid", "Bea"}
                           : std::vector<std::string>{"Cid", "Cid", "Bea", "Ann"};
        EXPECT_EQ(savedPilots(folder), expected);
        EXPECT_FALSE(std::filesystem::exists(folder / "kvSave.1.sqlite.new"));
        EXPECT_FALSE(std::filesystem::exists(folder / "kvSave.1.sqlite.new-journal"));
        EXPECT_FALSE(std::filesystem::exists(folder / "kvSave.sqlite-journal"));
    }
    // The moments chosen reach both sides of the commit.
    EXPECT_GT(kept, 0);
    EXPECT_GT(landed, 0);
}

}  // namespace
}  // namespace kv::test
