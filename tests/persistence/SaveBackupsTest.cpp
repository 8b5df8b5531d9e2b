#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <latch>
#include <string>
#include <system_error>
#include <vector>

#include "PersistenceFixture.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"
#include "context/Game.h"

namespace kv::test {
namespace {

// The Xarn of the pilot saved in `file`, or "none" when there is no such file.
std::string savedXarn(const std::string& file) {
    if (!std::filesystem::exists(file)) {
        return "none";
    }
    const auto rows = query(file, "Select Xarn From Player_Data");
    return rows.size() == 1 ? rows[0][0] : "bad";
}

// The descriptors this process holds open on a file whose name is gone.
int openRemovedFiles() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        count += !error && target.find("kvSave") != std::string::npos && target.ends_with(" (deleted)") ? 1 : 0;
    }
    return count;
}

// Returns once every worker thread has finished what it was given before.
void waitForWorkers(WorkerThreads& workers) {
    const std::size_t threads = workers.threads();
    std::latch started(static_cast<std::ptrdiff_t>(threads));
    std::vector<std::future<std::uint64_t>> idle;
    for (std::size_t i = 0; i < threads; ++i) {
        idle.push_back(workers.run([&started] {
            started.arrive_and_wait();  // each thread takes one, after its earlier work
            return std::uint64_t{0};
        }));
    }
    for (std::future<std::uint64_t>& one : idle) {
        one.get();
    }
}

// In a long game, whose worker threads run, the oldest backup given up is let go
// on one of them; the backups kept are the same.
class KeptBackups : public ::testing::TestWithParam<bool> {};

TEST_P(KeptBackups, TheLastThreeReplacedSavesAreKeptNewestFirst) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    buildSampleWorld(game);
    if (GetParam()) {
        game.workers.run([] { return std::uint64_t{0}; }).get();  // starts them
    }

    struct Expected {
        std::string save, first, second, third;
    };
    // After save n (Xarn n): the save and the saves it replaced, newest first.
    const std::vector<Expected> expected = {
        {"1", "none", "none", "none"}, {"2", "1", "none", "none"}, {"3", "2", "1", "none"},
        {"4", "3", "2", "1"},          {"5", "4", "3", "2"},
    };
    for (std::size_t n = 0; n < expected.size(); ++n) {
        SCOPED_TRACE("save " + std::to_string(n + 1));
        game.player.changeXarn(static_cast<int>(n) + 1, "set");
        ASSERT_TRUE(saveGame(game));
        EXPECT_EQ(savedXarn(folder.save()), expected[n].save);
        EXPECT_EQ(savedXarn(folder.backup(1)), expected[n].first);
        EXPECT_EQ(savedXarn(folder.backup(2)), expected[n].second);
        EXPECT_EQ(savedXarn(folder.backup(3)), expected[n].third);
        EXPECT_FALSE(std::filesystem::exists(folder.backup(4)));
        EXPECT_FALSE(std::filesystem::exists(folder.backup(1) + ".new"));
    }
    // Every backup is a whole save of its own.
    EXPECT_EQ(dumpSave(folder.backup(3)).at("Generated_Planets"), dumpSave(folder.save()).at("Generated_Planets"));
    // The backups given up are gone once the workers are done.
    waitForWorkers(game.workers);
    EXPECT_EQ(openRemovedFiles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Threads, KeptBackups, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "WithWorkerThreads" : "OnTheGamesThread"); });

TEST(SaveBackups, ABackupPutInPlaceOfTheSaveLoadsAsThatSave) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    buildSampleWorld(game);
    ASSERT_TRUE(saveGame(game));
    game.player.Pilot_Name = "Later";
    ASSERT_TRUE(saveGame(game));

    std::filesystem::copy_file(folder.backup(1), folder.save(), std::filesystem::copy_options::overwrite_existing);
    GameHarness& h = folder.start();
    ASSERT_TRUE(loadGame(h.game()));
    EXPECT_EQ(h.player().Pilot_Name, "O'Neil");
}

}  // namespace
}  // namespace kv::test
