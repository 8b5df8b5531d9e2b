// A finished mission of the content is saved without its texts, which come back
// from the content when the save is loaded; every other mission keeps its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveFingerprint.h"
#include "persistence/SaveGame.h"

namespace kv::test {
namespace {

Mission contentMission(Game& game, int id, int state) {
    Mission mission;
    mission.fillMission(id, game.worldData);
    mission.Mission_State = state;
    return mission;
}

TEST(ClosedMissionsSave, FinishedContentMissionsLeaveTheirTextsToTheContent) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    game.database.loadContent();
    buildSampleWorld(game);
    const Mission open = contentMission(game, 3, 0);
    Mission moved = contentMission(game, 3, 2);
    moved.Locale_System = "Tarsis";  // a text of its own: kept whole
    Mission authored;  // made outside the content
    authored.ID = 900;
    authored.Name = "Escort the Envoy";
    authored.Description = "A mission of no content row.";
    authored.Mission_State = 4;
    game.player.Missions = {open};
    game.player.Other_Missions = {contentMission(game, 3, 3), moved, authored, contentMission(game, 3, 4)};
    const std::vector<Mission> original = game.player.Other_Missions;
    ASSERT_FALSE(original[0].Description.empty());
    ASSERT_TRUE(saveGame(game));
    const std::uint64_t savedWorld = saveFingerprint(game);

    struct Expected {
        int state;
        bool texts;  // the row holds the mission's texts
    };
    const Expected rows[] = {{0, true}, {3, false}, {2, true}, {4, true}, {4, false}};
    const auto saved = query(folder.save(), "Select Mission_State, Name, Description From Mission_Data Order By rowid");
    ASSERT_EQ(saved.size(), std::size(rows));
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i][0], std::to_string(rows[i].state)) << i;
        EXPECT_EQ(!saved[i][1].empty() && !saved[i][2].empty(), rows[i].texts) << i << ": " << saved[i][1];
    }

    // Loaded again (the game of the save is gone), every mission reads as it did, and saving it again is no change.
    GameHarness& again = folder.start();
    again.game().database.loadContent();
    ASSERT_TRUE(loadGame(again.game()));
    const std::vector<Mission>& loaded = again.game().player.Other_Missions;
    ASSERT_EQ(loaded.size(), original.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded[i].ID, original[i].ID);
        EXPECT_EQ(loaded[i].Mission_State, original[i].Mission_State);
        EXPECT_EQ(loaded[i].Name, original[i].Name);
        EXPECT_EQ(loaded[i].Description, original[i].Description);
        EXPECT_EQ(loaded[i].Locale_System, original[i].Locale_System);
        EXPECT_EQ(loaded[i].Target_Name, original[i].Target_Name);
        EXPECT_EQ(loaded[i].Item_Reward, original[i].Item_Reward);
        EXPECT_EQ(loaded[i].Xarn_Reward, original[i].Xarn_Reward);
    }
    EXPECT_EQ(again.game().player.Missions.at(0).Description, open.Description);
    EXPECT_EQ(saveFingerprint(again.game()), savedWorld);
}

}  // namespace
}  // namespace kv::test
