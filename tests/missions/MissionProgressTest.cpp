/*
 * Runs missions through whole trips and checks when they count down, are met, or fail. The rows
 * seeded by progressRows are taken up by id through ProgressScene, which then plays trips against
 * the same game. Results are read from three places: the player's open Missions, the closed ones
 * in Other_Missions, and the printed text. A mission must be accepted before the trip that is to
 * count for it.
 */
#include <gtest/gtest.h>

#include "info/InformationDatabase.h"
#include "missions/MissionProgress.h"
#include "missions/MissionRecords.h"
#include "stations/StationFixtures.h"

namespace kv::test {
namespace {

// The tests rely on these durations. Mission 3 has to hold for 2 trips out of 3, so it can be met
// before its time runs out, while mission 2 has an objective but no target.
void progressRows(FixtureDatabase& db) {
    db.mission({.id = 1, .name = "Pirate Hunt", .type = "Bounty", .duration = 2, .system = "Aldara",
                .target = "Krell", .targetClass = "Frigate"});
    db.mission({.id = 2, .name = "Scout Aldara", .type = "Main", .duration = 2, .system = "Aldara",
                .objective = "Reach"});
    db.mission({.id = 3, .name = "Convoy", .type = "EA", .duration = 3, .objective = "Hold", .objectiveCount = 2});
    db.mission({.id = 4, .name = "Gate Raid", .type = "EA", .duration = 5, .system = "Meridia", .target = "Voss",
                .objective = "Destroy"});
}

struct ProgressScene : StationScene {
    ProgressScene() : StationScene(progressRows) {}
    void accept(std::initializer_list<int> ids) {
        for (int id : ids) {
            acceptMission(game(), player(), id);
        }
    }
    // An empty arrivedAt stands for a trip that ended at no planet, so it uses up time without
    // reaching anything.
    void trip(const std::string& arrivedAt = "") {
        startTrip(game());
        finishTrip(game(), arrivedAt);
    }
};

TEST(MissionDuration, EachTripTakesOneAndAMissionWithNoneLeftFails) {
    ProgressScene scene;
    scene.accept({1});
    scene.trip();
    ASSERT_EQ(scene.player().Missions.size(), 1u);
    EXPECT_EQ(scene.player().Missions[0].Duration, 1);

    scene.input("6\n\n9\n");
    showInformationDatabase(scene.game());
    EXPECT_NE(scene.output().find("Trips Left:\t\t\t1\n"), std::string::npos);

    // The second trip takes the duration from 1 to 0, which closes the mission: it leaves Missions
    // and is kept in Other_Missions with its Duration at 0.
    scene.trip();
    EXPECT_NE(scene.output().find("Mission failed: \"Pirate Hunt\" has run out of time.\n"), std::string::npos);
    EXPECT_TRUE(scene.player().Missions.empty());
    ASSERT_EQ(scene.player().Other_Missions.size(), 1u);
    EXPECT_EQ(missionStateWord(scene.player().Other_Missions[0]), "Failed");
    EXPECT_EQ(scene.player().Other_Missions[0].Duration, 0);
}

TEST(MissionDuration, AMetMissionWaitsForItsReportWithoutCounting) {
    ProgressScene scene;
    scene.accept({1});
    // The state is set by hand so that no battle is needed. Four trips are twice the duration of
    // 2, so a count that still ran would have failed the mission.
    scene.player().Missions[0].Mission_State = kMissionObjectiveMet;
    for (int i = 0; i < 4; ++i) {
        scene.trip();
    }
    ASSERT_EQ(scene.player().Missions.size(), 1u);
    EXPECT_EQ(scene.player().Missions[0].Duration, 2);
    EXPECT_EQ(scene.output().find("Mission failed"), std::string::npos);
}

TEST(MissionProgress, AReachMissionIsMetOnlyByComingThroughToItsPlanet) {
    struct Case {
        const char* name;
        std::vector<std::string> trips;  // where each trip arrived
        int expectedState;               // -1: failed and closed
    };
    // Mission 2 lasts two trips. With {"", "Aldara"} the arrival falls on the trip that uses up
    // the last one and still counts, so reaching the planet wins over running out. With {"", "",
    // "Aldara"} the mission has failed before the arrival.
    const std::vector<Case> cases = {
        {"first trip", {"Aldara"}, kMissionObjectiveMet},
        {"on the last trip", {"", "Aldara"}, kMissionObjectiveMet},
        {"another planet", {"Vek"}, kMissionUnderWay},
        {"a station, or a lost ship", {""}, kMissionUnderWay},
        {"too late", {"", "", "Aldara"}, -1},
    };
    for (const Case& c : cases) {
        ProgressScene scene;
        scene.accept({2});
        for (const std::string& place : c.trips) {
            scene.trip(place);
        }
        const std::string out = scene.output();
        // A failed mission has left the list, so the checks on Missions[0] below must be skipped.
        if (c.expectedState < 0) {
            EXPECT_TRUE(scene.player().Missions.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(scene.player().Missions.size(), 1u) << c.name;
        EXPECT_EQ(scene.player().Missions[0].Mission_State, c.expectedState) << c.name;
        // Comparing the search result with the expected state also proves that the message is
        // absent while the mission is still under way.
        EXPECT_EQ(out.find("You have reached Aldara.  Report to any mission office to be paid for \"Scout Aldara\".") !=
                      std::string::npos,
                  c.expectedState == kMissionObjectiveMet)
            << c.name;
    }
}

// The objective count of 2 decides, not the place: the first trip ends at no planet and the second
// at Aldara, and the mission is met with one of its three trips to spare.
TEST(MissionProgress, AHoldMissionIsMetAfterItsTrips) {
    ProgressScene scene;
    scene.accept({3});
    scene.trip();
    EXPECT_EQ(scene.player().Missions[0].Mission_State, kMissionUnderWay);
    scene.trip("Aldara");
    EXPECT_EQ(scene.player().Missions[0].Mission_State, kMissionObjectiveMet);
    EXPECT_NE(scene.output().find("You have held out for 2 trips.  Report to any mission office"), std::string::npos);
}

TEST(MissionProgress, ATargetWaitsAtItsPlanetUntilDestroyed) {
    ProgressScene scene;
    scene.accept({2, 1, 4});  // a Reach mission at Aldara comes first: it has no target
    // The result is a mission id, or 0 when no target waits there. Ids and positions differ here:
    // Missions[1] is mission 1 and Missions[2] is mission 4.
    EXPECT_EQ(missionTargetAt(scene.game(), "Aldara"), 1);
    EXPECT_EQ(missionTargetAt(scene.game(), "Meridia"), 4);
    EXPECT_EQ(missionTargetAt(scene.game(), "Vek"), 0);

    recordTargetDestroyed(scene.game(), 1);
    EXPECT_NE(scene.output().find("Mission target destroyed: Krell.  Report to any mission office to be paid for "
                                  "\"Pirate Hunt\".\n"),
              std::string::npos);
    EXPECT_EQ(scene.player().Missions[1].Mission_State, kMissionObjectiveMet);
    EXPECT_EQ(scene.player().Missions[2].Mission_State, kMissionUnderWay);
    EXPECT_EQ(missionTargetAt(scene.game(), "Aldara"), 0);
}

}  // namespace
}  // namespace kv::test
