#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "PersistenceFixture.h"
#include "RunningGame.h"
#include "SavedGame.h"
#include "data/GamePaths.h"
#include "persistence/FolderLock.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveBackups.h"
#include "persistence/SaveGame.h"
#include "shell/GameLoop.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

// Every file of a folder with its bytes.
std::map<std::string, std::string> filesOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = readFile(entry.path().string());
    }
    return files;
}

// While one game runs in a folder, a second one started there says so in one
// line, ends with a non-zero code and touches no file; once the first has ended,
// the folder is free again.
TEST(SharedFolder, ASecondGameInAFolderSaysSoAndTouchesNothing) {
    SavedGameFolder folder;
    const std::filesystem::path path = std::filesystem::path(folder.save()).parent_path();
    std::map<std::string, std::string> before;
    {
        const FolderLock first(GamePaths{path});  // the first game, running
        ASSERT_EQ(first.state(), FolderLock::State::Held);
        before = filesOf(path);

        GameHarness second(kNewGame + "5\n7\n", 1, path);
        EXPECT_EQ(second.run(), kFolderTaken);
        EXPECT_EQ(second.output(), "Another game of Korvanthellis is running in this folder; close it first, or "
                                   "play in another folder.\n");
        EXPECT_EQ(filesOf(path), before);
    }
    GameHarness later("2\n5\n7\n", 1, path);
    EXPECT_EQ(later.run(), 0);
    EXPECT_NE(later.output().find("Player data saved successfully!"), std::string::npos);
}

// Two real games in one folder: the second, started while the first waits at its
// menu, ends at once with a non-zero code and one line; the first saves as usual.
TEST(SharedFolder, TwoRunningGamesInOneFolder) {
    SavedGameFolder folder;
    const std::filesystem::path path = std::filesystem::path(folder.save()).parent_path();
    RunningGame first(path);
    first.type("2\n");
    ASSERT_TRUE(first.waitFor("7) Quit\n> "));
    const std::map<std::string, std::string> before = filesOf(path);

    RunningGame second(path);
    second.type("2\n5\n7\n");
    EXPECT_EQ(second.exitCode(), kFolderTaken);
    EXPECT_TRUE(second.waitFor("Another game of Korvanthellis is running in this folder"));
    EXPECT_EQ(second.transcript().find("KORVANTHELLIS V0.5A"), std::string::npos) << second.transcript();
    EXPECT_EQ(filesOf(path), before);

    first.type("5\n");
    EXPECT_TRUE(first.waitFor("Player data saved successfully!"));
    EXPECT_TRUE(folder.exists("kvSave.1.sqlite"));
}

// The lock file removed while a game runs lets a second game take the folder: the
// first then refuses to save, so the second one's saves are never written over.
TEST(SharedFolder, AGameWhoseLockFileWasRemovedRefusesToSave) {
    SavedGameFolder folder;
    const std::filesystem::path path = std::filesystem::path(folder.save()).parent_path();
    RunningGame first(path);
    first.type("2\n");
    ASSERT_TRUE(first.waitFor("7) Quit\n> "));
    std::filesystem::remove(folder.file("kvSave.lock"));

    RunningGame second(path);
    second.type(kNewGame + "5\n");
    ASSERT_TRUE(second.waitFor("Player data saved successfully!")) << second.transcript();
    const std::map<std::string, std::string> saved = filesOf(path);

    first.type("5\n");
    EXPECT_TRUE(first.waitFor("The lock file kvSave.lock was removed or replaced while this game ran, so another "
                              "game may be using this folder: the game was not saved and no file was changed."))
        << first.transcript();
    std::map<std::string, std::string> after = filesOf(path);
    after.erase("KV_Log.txt");  // the refusal is logged
    std::map<std::string, std::string> expected = saved;
    expected.erase("KV_Log.txt");
    EXPECT_EQ(after, expected);
}

// Each way the lock file can stop being the one locked; while it is, saves go on.
TEST(SharedFolder, ALockFileRemovedOrReplacedIsNotTheOneLocked) {
    struct Case {
        const char* name;
        void (*change)(const std::filesystem::path& lock);
        bool saves;
    };
    const Case cases[] = {
        {"left alone", [](const std::filesystem::path&) {}, true},
        {"written to", [](const std::filesystem::path& lock) { writeFile(lock.string(), "x"); }, true},
        {"removed", [](const std::filesystem::path& lock) { std::filesystem::remove(lock); }, false},
        {"made anew",
         [](const std::filesystem::path& lock) {
             std::filesystem::remove(lock);
             writeFile(lock.string(), "");
         },
         false},
        {"a link to itself moved away",
         [](const std::filesystem::path& lock) {
             std::filesystem::rename(lock, lock.string() + ".old");
             std::filesystem::create_symlink(lock.filename().string() + ".old", lock);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        GameHarness& h = folder.harness();
        const FolderLock lock(h.game().paths);
        ASSERT_EQ(lock.state(), FolderLock::State::Held);
        h.game().shell.folderLock = lock.locked();
        buildSampleWorld(h.game());
        ASSERT_TRUE(saveGame(h.game()));
        const std::string before = readFile(folder.save());

        c.change(h.game().paths.lockFile());
        h.game().player.changeXarn(5, "set");
        h.takeOutput();
        EXPECT_EQ(saveGame(h.game()), c.saves) << h.output();
        EXPECT_EQ(h.output().find("kvSave.lock was removed or replaced") == std::string::npos, c.saves);
        if (!c.saves) {
            EXPECT_EQ(readFile(folder.save()), before);
            EXPECT_FALSE(std::filesystem::exists(folder.backup(1)));
            EXPECT_NE(readFile(h.file("KV_Log.txt")).find("kvSave.lock is no longer the file"), std::string::npos);
        }
    }
}

// The copy a save keeps of the save it replaced must be there to be moved in; a
// missing one is reported and the kept backups stay where they are.
TEST(SharedFolder, AMissingPendingCopyIsAnErrorAndMovesNothing) {
    SavedGameFolder folder;
    const std::filesystem::path path = std::filesystem::path(folder.save()).parent_path();
    std::filesystem::copy_file(folder.save(), folder.file("kvSave.1.sqlite"));
    GameHarness harness("", 1, path);
    EXPECT_FALSE(rotateSaveBackups(harness.game().database, GamePaths{path}));
    EXPECT_TRUE(folder.exists("kvSave.1.sqlite"));
    EXPECT_FALSE(folder.exists("kvSave.2.sqlite"));
    EXPECT_NE(readFile(folder.file("KV_Log.txt")).find("to be kept is missing"), std::string::npos);
}

// A save file deleted while the game runs: saving makes it afresh and saves into
// it; loading says there is no saved pilot.
TEST(DeletedSave, SavingMakesItAfreshAndLoadingSaysThereIsNone) {
    SaveFolder folder;
    GameHarness& h = folder.harness();
    buildSampleWorld(h.game());
    std::filesystem::remove(folder.save());
    h.takeOutput();

    loadGameFromMenu(h.game());
    EXPECT_EQ(h.output().find("A problem occured"), std::string::npos) << h.output();
    EXPECT_NE(h.output().find("No saved pilot"), std::string::npos) << h.output();
    EXPECT_EQ(h.game().player.Pilot_Name, "O'Neil");

    h.takeOutput();
    saveGameFromMenu(h.game());
    EXPECT_NE(h.output().find("Player data saved successfully!"), std::string::npos) << h.output();
    EXPECT_EQ(query(folder.save(), "Select Name From Player_Data")[0][0], "O'Neil");
}

}  // namespace
}  // namespace kv::test
