/*
 * Takes three missions to different points, saves, loads into a fresh game and checks that each
 * goes on from where it stood. Mission 20 has been held for two of its three trips, mission 21 has
 * had its target destroyed, and mission 22, with a duration of one trip, has run out. The mission
 * rows have to be in the static database before they are accepted, and the game that saved is gone
 * once the folder starts the next one.
 */
#include <gtest/gtest.h>

#include "PersistenceFixture.h"
#include "missions/MissionProgress.h"
#include "missions/MissionRecords.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"

namespace kv::test {
namespace {

// Trips taken, a target destroyed and a mission run out are all kept by a save:
// after loading, the missions go on from where they were.
TEST(MissionProgressSave, TripsLeftAndTargetsSurviveASaveAndLoad) {
    SaveFolder folder;
    // The columns come first because the rows give 28 values by position, three more than the
    // fixture's Mission_Data table starts with.
    execute((folder.path() / "kvDatabase.sqlite").string(),
            "ALTER TABLE Mission_Data ADD COLUMN Objective TEXT DEFAULT 'Null';"
            "ALTER TABLE Mission_Data ADD COLUMN Objective_Count INTEGER DEFAULT 0;"
            "ALTER TABLE Mission_Data ADD COLUMN Repeatable INTEGER DEFAULT 0;"
            "INSERT INTO Mission_Data VALUES (20, 'Hold the Line', 'd', 0, 'Frigate', 'Null', 5, 'Easy', 'Sol',"
            " 'Null', 'Null', 'Null', 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 50, '0', 'EA', 'Hold', 3, 0);"
            "INSERT INTO Mission_Data VALUES (21, 'Vek Bounty', 'd', 0, 'Frigate', 'Null', 5, 'Easy', 'Sol',"
            " 'Vek', 'Krell', 'Null', 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, '0', 'Bounty', 'Null', 0, 0);"
            "INSERT INTO Mission_Data VALUES (22, 'Quick Errand', 'd', 0, 'Frigate', 'Null', 1, 'Easy', 'Sol',"
            " 'Tarsis', 'Null', 'Null', 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 50, '0', 'Main', 'Reach', 0, 0);");
    {
        // This reference must not outlive the block: folder.start() below destroys the harness
        // that owns the game.
        Game& game = folder.harness().game();
        buildSampleWorld(game);
        game.player.Missions.clear();
        game.player.Other_Missions.clear();
        for (int id : {20, 21, 22}) {
            ASSERT_TRUE(acceptMission(game, game.player, id));
        }
        for (int trip = 0; trip < 2; ++trip) {
            startTrip(game);
            finishTrip(game, "");
        }
        recordTargetDestroyed(game, 21);
        ASSERT_TRUE(saveGame(game));
    }

    GameHarness& h = folder.start();
    ASSERT_TRUE(loadGame(h.game()));
    Player& player = h.player();
    ASSERT_EQ(player.Missions.size(), 2u);
    EXPECT_EQ(player.Missions[0].Name, "Hold the Line");
    // Five trips allowed, less the two taken before the save.
    EXPECT_EQ(player.Missions[0].Duration, 3);
    EXPECT_EQ(player.Missions[0].Mission_State, kMissionUnderWay);
    EXPECT_EQ(player.Missions[1].Name, "Vek Bounty");
    EXPECT_EQ(player.Missions[1].Mission_State, kMissionObjectiveMet);
    ASSERT_EQ(player.Other_Missions.size(), 1u);
    EXPECT_EQ(player.Other_Missions[0].Name, "Quick Errand");
    EXPECT_EQ(missionStateWord(player.Other_Missions[0]), "Failed");

    // The target stays destroyed, and the hold counts on from its two trips.
    EXPECT_EQ(missionTargetAt(h.game(), "Vek"), 0);
    startTrip(h.game());
    finishTrip(h.game(), "");
    EXPECT_EQ(player.Missions[0].Mission_State, kMissionObjectiveMet);
    // The bounty was met with 5 - 2 = 3 trips left, and a met mission no longer counts down, so
    // the third trip leaves it at 3.
    EXPECT_EQ(player.Missions[1].Duration, 3);
}

}  // namespace
}  // namespace kv::test
