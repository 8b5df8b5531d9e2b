#include <gtest/gtest.h>

#include <deque>

#include "BattleFixture.h"
#include "battle/EnemyForceGeneration.h"
#include "context/Game.h"
#include "missions/MissionTargets.h"

namespace kv::test {
namespace {

// Ships 1 to 10 (one hardpoint of each generated kind): frigates, except ships 3
// and 8, destroyers, and ship 9, a cruiser; weapons 1 to 125. A Private who holds
// mission 6, whose target is Krell, meets two generated frigates.
struct TargetScene {
    explicit TargetScene(const std::string& targetClass) {
        std::string sql = "BEGIN;";
        for (int id = 1; id <= 10; ++id) {
            const char* shipClass = id == 3 || id == 8 ? "Destroyer" : id == 9 ? "Cruiser" : "Frigate";
            sql += "INSERT INTO Ship_Data VALUES (" + std::to_string(id) + ", 'Ship " + std::to_string(id) + "', 'd', '" +
                   shipClass + "', 10, 10, 10, 3, 1, 1, 0, 0, 1, 4, 1, 0, 0, 0, 0, 0, 0);";
        }
        for (int id = 1; id <= 125; ++id) {
            sql += "INSERT INTO Weapon_Data VALUES (" + std::to_string(id) + ", 'Weapon " + std::to_string(id) +
                   "', 'd', 1, 2, 3, 0, 0, 0, 0, 1, 'Frigate', 0, 0, 0, 0, 0, 0, 0, 0, 1, 'null');";
        }
        fx.exec(sql + "COMMIT;");
        fx.player().Rank = "Private";  // meets ships 1 to 5
        Mission bounty;
        bounty.ID = 6;
        bounty.Name = "Hunt";
        bounty.Target_Name = "Krell";
        bounty.Target_Ship_Class = targetClass;
        fx.player().Missions = {bounty};
        fx.battle().enemyCount = 2;
        fx.random().script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0});  // ships 1 and 2
        generateEnemyForce(fx.game());
        escortCallSign = fx.enemies().Escorts.at(0).Pilot_Name;
    }

    BattleFixture fx;
    std::string escortCallSign;
};

TEST(MissionTarget, TheTargetTakesTheLastPlaceAfterItsOwnDraws) {
    struct Case {
        std::string targetClass;
        std::deque<int> draws;  // race, [ship], rank, laser count and id, missile..., bomb...
        std::string ship;
        std::string race;
        std::string laser;
    };
    const std::vector<Case> cases = {
        {"Destroyer", {2, 0, 0, 4, 0, 1, 0, 2}, "Ship 3", "Race 3", "Weapon 5"},  // among those a Private meets
        {"Cruiser", {0, 0, 0, 0, 0, 0, 0, 0}, "Ship 9", "Race 1", "Weapon 1"},    // the first of its class
        {"No Information", {0, 4, 0, 0, 0, 0, 0, 0, 0}, "Ship 5", "Race 1", "Weapon 1"},  // any class: drawn
    };
    for (const Case& c : cases) {
        TargetScene scene(c.targetClass);
        BattleFixture& fx = scene.fx;
        fx.random().script(c.draws);
        addMissionTarget(fx.game(), 6);
        SCOPED_TRACE(c.targetClass);
        EXPECT_EQ(fx.random().scriptedLeft(), 0u);
        ASSERT_EQ(fx.battle().enemyCount, 2);  // the force keeps its size
        ASSERT_EQ(fx.enemies().Escorts.size(), 1u);
        EXPECT_EQ(fx.enemies().Name, "Ship 1");
        const EnemyShip& target = fx.enemies().Escorts[0];
        EXPECT_EQ(target.Name, c.ship);
        EXPECT_EQ(target.Race, c.race);
        EXPECT_EQ(target.Laser_Banks.at(0).Weapon.Weapon_Name, c.laser);
        EXPECT_EQ(target.Pilot_Name, "Krell");
        EXPECT_EQ(target.Mission_ID, 6);
        EXPECT_GT(target.CEXP_Reward, 0);
        EXPECT_EQ(fx.enemies().Mission_ID, 0);  // the generated lead is no one's target
    }
}

TEST(MissionTarget, NoTargetWithoutTheMissionOrAShipOfItsClass) {
    struct Case {
        const char* name;
        int missionId;
        std::string targetClass;
    };
    const Case cases[] = {{"mission not held", 7, "Frigate"}, {"no ship of the class", 6, "Titan"}};
    for (const Case& c : cases) {
        TargetScene scene(c.targetClass);
        scene.fx.random().script({0, 0, 0, 0, 0, 0, 0, 0});
        addMissionTarget(scene.fx.game(), c.missionId);
        EXPECT_EQ(scene.fx.battle().enemyCount, 2) << c.name;
        EXPECT_EQ(scene.fx.enemies().Escorts.at(0).Name, "Ship 2") << c.name;
        EXPECT_EQ(scene.fx.enemies().Escorts.at(0).Pilot_Name, scene.escortCallSign) << c.name;
        EXPECT_EQ(scene.fx.enemies().Escorts.at(0).Mission_ID, 0) << c.name;
        EXPECT_EQ(scene.fx.random().scriptedLeft(), 8u) << c.name;  // nothing drawn
    }
}

}  // namespace
}  // namespace kv::test
