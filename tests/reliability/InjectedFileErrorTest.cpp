#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "persistence/SaveGame.h"
#include "context/Game.h"
#include "support/FaultyFiles.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file of the folder but the content and the log, by name.
std::map<std::string, std::string> saveFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "kvDatabase.sqlite" && name != "KV_Log.txt") {
            files[name] = bytesOf(entry.path());
        }
    }
    return files;
}

void restore(const fs::path& folder, const std::map<std::string, std::string>& files) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "kvDatabase.sqlite") {
            fs::remove(entry.path());
        }
    }
    for (const auto& [name, bytes] : files) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
}

// Opens the save as the next start of the game would, so that SQLite rolls back
// what a save cut short left in it.
void openAsTheNextStart(const std::string& save) {
    GameHarness next("", 1, fs::path(save).parent_path());
    bool failed = false;
    next.game().database.openSaveDatabase(failed);
    ASSERT_FALSE(failed);
    next.game().database.userVersion(failed);
    EXPECT_FALSE(failed);
    next.game().database.closeDatabase(failed);
}

const char* const kSaved = "Player data saved successfully!";
const char* const kNotSaved = "Saving did not complete successfully.";
const char* const kUnclear = "Whether this save reached kvSave.sqlite cannot be told";

// Four earlier games in kvSave.sqlite and its three backups; a fifth pilot saves
// over them while one file operation of the save fails (or that one and every
// one after it). Whatever fails, every earlier game is still in some file (but
// the oldest, which a save that lands drops), and
// the message says what the file holds: saved means the new game is in
// kvSave.sqlite, not saved means every file is byte for byte as it was, and
// "cannot be told" keeps the replaced game in the pending copy.
TEST(InjectedFileError, EveryFailingFileOperationOfASaveLosesNoEarlierSaveAndIsToldTruly) {
    FaultyFiles faults;
    SaveFolder folder;
    Game& game = folder.harness().game();
    buildSampleWorld(game);
    const std::vector<std::string> pilots = {"First", "Second", "Third", "Fourth"};
    for (const std::string& pilot : pilots) {
        game.player.Pilot_Name = pilot;
        game.player.changeXarn(static_cast<int>(pilot.size()) * 100, "set");
        ASSERT_TRUE(saveGame(game));
    }
    const std::map<std::string, std::string> before = saveFiles(folder.path());
    ASSERT_EQ(before.size(), 4u);
    std::map<std::string, TableDump> earlier;    // by the pilot each holds
    std::map<std::string, TableDump> earlierIn;  // by the file that holds it
    for (const auto& [name, bytes] : before) {
        const std::string file = (folder.path() / name).string();
        earlierIn[name] = dumpSave(file);
        earlier[query(file, "Select Name From Player_Data")[0][0]] = earlierIn[name];
    }
    ASSERT_EQ(earlier.size(), 4u);

    // The fifth game, saved through the failing layer from the menu.
    GameHarness& h = folder.start();
    Game& fifth = h.game();
    buildSampleWorld(fifth);
    fifth.player.Pilot_Name = "Fifth";
    fifth.paths.sqliteVfs = FaultyFiles::kName;
    fifth.database.useSqliteVfs(FaultyFiles::kName);
    int operations = 0;
    std::string failedOperation;
    const auto saveFifth = [&](int nth, bool onward) {
        restore(folder.path(), before);
        h.takeOutput();
        h.setInput("y\n\n");  // replace the game of another pilot; Enter at the pause
        faults.fail(nth, onward);
        saveGameFromMenu(fifth);
        operations = faults.operations();
        failedOperation = faults.failed();
        faults.fail(0);
        return h.takeOutput();
    };

    ASSERT_NE(saveFifth(0, false).find(kSaved), std::string::npos);
    const TableDump saved = dumpSave(folder.save());
    const int total = operations;
    ASSERT_GT(total, 50);

    std::map<std::string, int> outcomes;
    for (const bool onward : {false, true}) {
        for (int nth = 1; nth <= total; ++nth) {
            const std::string out = saveFifth(nth, onward);
            SCOPED_TRACE((onward ? "failing from operation " : "failing operation ") + std::to_string(nth) + " (" +
                         failedOperation + ")");
            const bool toldSaved = out.find(kSaved) != std::string::npos;
            const bool toldUnclear = out.find(kUnclear) != std::string::npos;
            ASSERT_NE(toldSaved, out.find(kNotSaved) != std::string::npos) << out;
            ASSERT_FALSE(toldSaved && toldUnclear) << out;
            ++outcomes[toldSaved ? "saved" : toldUnclear ? "unclear" : "not saved"];

            // Told it was not saved: nothing changed, not a byte, nothing left behind.
            if (!toldSaved && !toldUnclear && !onward) {
                const std::map<std::string, std::string> after = saveFiles(folder.path());
                ASSERT_EQ(after.size(), before.size()) << out;
                for (const auto& [name, bytes] : before) {
                    ASSERT_TRUE(after.at(name) == bytes) << name << " changed\n" << out;
                }
            }
            openAsTheNextStart(folder.save());
            ASSERT_FALSE(HasFatalFailure());

            // Every earlier game is in some file; the pending copy counts. A file
            // of the same bytes as one before holds that one's game.
            const std::map<std::string, std::string> files = saveFiles(folder.path());
            std::vector<TableDump> held;
            for (const auto& [name, bytes] : files) {
                if (!name.ends_with(".sqlite") && !name.ends_with(".sqlite.new")) {
                    continue;
                }
                const auto same = std::find_if(before.begin(), before.end(),
                                               [&](const auto& file) { return file.second == bytes; });
                held.push_back(same != before.end() ? earlierIn.at(same->first)
                                                    : dumpSave((folder.path() / name).string()));
            }
            for (const auto& [pilot, rows] : earlier) {
                if (toldSaved && pilot == "First") {
                    continue;  // the oldest backup is dropped by a save that lands
                }
                ASSERT_NE(std::find(held.begin(), held.end(), rows), held.end()) << pilot << " is in no file\n"
                                                                                 << out;
            }
            const TableDump current = dumpSave(folder.save());
            if (toldSaved) {
                ASSERT_EQ(current, saved) << out;
            } else if (toldUnclear) {
                ASSERT_TRUE(files.count("kvSave.1.sqlite.new") == 1) << out;
                ASSERT_EQ(dumpSave(folder.backup(1) + ".new"), earlier.at("Fourth"));
            } else {
                ASSERT_EQ(current, earlier.at("Fourth")) << out;
            }
        }
    }
    // The sweep went through every outcome.
    RecordProperty("operations", total);
    EXPECT_GT(outcomes["saved"], 0);
    EXPECT_GT(outcomes["not saved"], 0);
    EXPECT_GT(outcomes["unclear"], 0);
}

}  // namespace
}  // namespace kv::test
