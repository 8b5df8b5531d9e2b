#include <gtest/gtest.h>

#include <filesystem>
#include <string>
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

TEST(SaveBackups, TheLastThreeReplacedSavesAreKeptNewestFirst) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    buildSampleWorld(game);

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
}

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
