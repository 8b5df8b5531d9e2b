/*
 * Fixes what the player meets in battle: how many enemies, with which ships and weapons, and what
 * experience and cargo they carry. generateEnemyForce reads the enemyCount set beforehand and the
 * player's rank, class and combat level, takes ranges of ids from the rank's row and builds the
 * ships and weapons drawn from them. Draws come in a set order, one enemy after another, so a draw
 * added or moved shifts the results after it. The test database names ships and weapons by id,
 * which is how a result shows what was drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "BattleFixture.h"
#include "battle/EnemyForceGeneration.h"
#include "context/Game.h"

namespace kv::test {
namespace {

struct CountCase {
    int level;
    int roll;  // 1 to 1000
    int expected;
};

TEST(RollEnemyCount, BandsByExperienceLevel) {
    // Up to level 30 a roll to 600 gives one enemy, to 900 two, and above that three. From level
    // 31 the limits are 300 and 745, from 61 they are 150 and 600, so experienced pilots meet
    // larger groups.
    const CountCase cases[] = {
        {0, 1, 1},    {30, 600, 1}, {30, 601, 2},  {30, 900, 2},  {30, 901, 3},   {30, 1000, 3},
        {31, 300, 1}, {31, 301, 2}, {60, 745, 2},  {60, 746, 3},  {61, 150, 1},   {61, 151, 2},
        {99, 600, 2}, {99, 601, 3},
    };
    for (const CountCase& c : cases) {
        GameHarness h;
        h.player().CEXPLvl = c.level;
        h.random().script({drawFor(c.roll)});
        EXPECT_EQ(rollEnemyCount(h.game()), c.expected) << "level " << c.level << " roll " << c.roll;
    }
}

TEST(CountDefenses, CountsOnlyStandingDefenses) {
    Planet planet;
    // 0.5 still counts as standing, while exactly 0 and anything below it do not, which leaves two
    // of the four.
    for (float integrity : {10.0f, 0.0f, -3.0f, 0.5f}) {
        PlanetaryDefense defense;
        defense.Integrity = integrity;
        planet.Defenses.push_back(defense);
    }
    EXPECT_EQ(countDefenses(planet), 2);
    EXPECT_EQ(countDefenses(Planet{}), 0);
}

// A database where every ship id up to 43 has one hardpoint of each generated kind
// and every weapon id up to 125 exists, all named by their ids.
class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string sql = "BEGIN;";
        for (int id = 1; id <= 43; ++id) {
            // The values carry no column names, so they depend on the order of the columns in
            // Ship_Data; a column added there needs a value here.
            sql += "INSERT INTO Ship_Data VALUES (" + std::to_string(id) + ", 'Ship " + std::to_string(id) +
                   "', 'd', 'Frigate', 10, 10, 10, 3, 1, 1, 0, 0, 1, 4, 1, 0, 0, 0, 0, 0, 0);";
        }
        for (int id = 1; id <= 125; ++id) {
            sql += "INSERT INTO Weapon_Data VALUES (" + std::to_string(id) + ", 'Weapon " + std::to_string(id) +
                   "', 'd', 1, 2, 3, 0, 0, 0, 0, 1, 'Frigate', 0, 0, 0, 0, 0, 0, 0, 0, 1, 'null');";
        }
        fx.exec(sql + "COMMIT;");
    }

    BattleFixture fx;
};

struct RankCase {
    std::string rank;
    std::string shipClass;
    int topRank, topShip, topLaser, topMissile, topBomb;
};

// Drawing the last value of every range shows both the draw order and each row's upper ends.
TEST_F(GenerationTest, EveryRankRowReachesTheTopOfItsRanges) {
    // The tops do not rise with every rank: a Commodore's bombs end at 113 after a Captain's 121.
    // The two Admiral rows differ in the ship range alone, which depends on the class the player
    // flies.
    const RankCase cases[] = {
        {"Private", "Frigate", 1, 9, 18, 50, 107},
        {"Private First Class", "Frigate", 2, 10, 18, 50, 107},
        {"Sub-Lieutenant", "Frigate", 3, 10, 18, 50, 107},
        {"Lieutenant", "Frigate", 4, 10, 18, 50, 110},
        {"Lieutenant-Commander", "Frigate", 5, 16, 18, 50, 113},
        {"Commander", "Frigate", 6, 21, 21, 55, 117},
        {"Captain", "Frigate", 7, 26, 25, 65, 121},
        {"Commodore", "Frigate", 8, 35, 27, 87, 113},
        {"Admiral", "Frigate", 9, 35, 30, 101, 125},
        {"Admiral", "Titan", 9, 43, 30, 101, 125},
    };
    for (const RankCase& c : cases) {
        Player& player = fx.player();
        player.Rank = c.rank;
        player.Class = c.shipClass;
        fx.battle().enemyCount = 1;
        // race, ship, rank, laser count and id, missile count and id, bomb count and id, call sign
        fx.random().script({6, c.topShip - 1, c.topRank - 1, 0, c.topLaser - 1, 0, c.topMissile - 32, 0,
                            c.topBomb - 103, 0});
        // A draw is an offset from the first id of its range, hence the top id less 1 for ships
        // and lasers, less 32 for missiles and less 103 for bombs: 50 - 32 = 18 gives missile 50.
        // A count draw of 0 means one weapon.
        generateEnemyForce(fx.game());
        const EnemyForce& force = fx.enemies();
        SCOPED_TRACE(c.rank + " in a " + c.shipClass);
        EXPECT_EQ(fx.random().scriptedLeft(), 0u);
        EXPECT_EQ(force.Race, "Race 7");
        EXPECT_EQ(force.Name, "Ship " + std::to_string(c.topShip));
        EXPECT_EQ(force.Rank, "Rank " + std::to_string(c.topRank));
        EXPECT_EQ(force.Laser_Banks.at(0).Weapon.Weapon_Name, "Weapon " + std::to_string(c.topLaser));
        EXPECT_EQ(force.Missile_Turrets.at(0).Weapon.Weapon_Name, "Weapon " + std::to_string(c.topMissile));
        EXPECT_EQ(force.Bomb_Holds.at(0).Weapon.Weapon_Name, "Weapon " + std::to_string(c.topBomb));
        EXPECT_TRUE(force.Escorts.empty());
    }
}

struct GrowthCase {
    int level;
    int topShip, topLaser, topMissile;
};

// A Private who gains combat levels meets the destroyers and heavier weapons: the
// same draws in the same order, the upper ends raised, the lower ends kept.
TEST_F(GenerationTest, APilotsCombatLevelRaisesTheTopOfTheShipAndWeaponRanges) {
    // Nothing changes up to level 9. At 10 each top rises by one, at 15 the lasers rise again, and
    // at 40 the ranges end at 14, 25 and 55, where level 200 leaves them too.
    const GrowthCase cases[] = {
        {0, 9, 18, 50},  {9, 9, 18, 50},   {10, 10, 19, 51}, {15, 10, 20, 51},
        {16, 11, 20, 52}, {40, 14, 25, 55}, {200, 14, 25, 55},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        fx.player().Rank = "Private";
        fx.player().Class = "Frigate";
        fx.player().CEXPLvl = c.level;
        fx.battle().enemyCount = 1;
        // race, ship, rank, laser count and id, missile count and id, bomb count and id, call sign
        fx.random().script({0, c.topShip - 1, 0, 0, c.topLaser - 1, 0, c.topMissile - 32, 0, 4, 0});
        generateEnemyForce(fx.game());
        const EnemyForce& force = fx.enemies();
        EXPECT_EQ(fx.random().scriptedLeft(), 0u);
        EXPECT_EQ(force.Name, "Ship " + std::to_string(c.topShip));
        EXPECT_EQ(force.Laser_Banks.at(0).Weapon.Weapon_Name, "Weapon " + std::to_string(c.topLaser));
        EXPECT_EQ(force.Missile_Turrets.at(0).Weapon.Weapon_Name, "Weapon " + std::to_string(c.topMissile));
        EXPECT_EQ(force.Bomb_Holds.at(0).Weapon.Weapon_Name, "Weapon 107");  // the bombs do not grow

        // One past the top wraps to the bottom: the lower ends stay where they were.
        fx.random().script({0, c.topShip, 0, 0, c.topLaser, 0, c.topMissile - 31, 0, 0, 0});
        // At level 0 the ship draw is 9 out of nine ships and the missile draw 19 out of the
        // nineteen ids 32-50; the remainder is 0 both times and picks the first id.
        generateEnemyForce(fx.game());
        EXPECT_EQ(fx.enemies().Name, "Ship 1");
        EXPECT_EQ(fx.enemies().Laser_Banks.at(0).Weapon.Weapon_Name, "Weapon 1");
        EXPECT_EQ(fx.enemies().Missile_Turrets.at(0).Weapon.Weapon_Name, "Weapon 32");
    }
}

TEST_F(GenerationTest, LowestDrawsGiveTheBottomOfTheRanges) {
    fx.player().Rank = "Captain";
    fx.battle().enemyCount = 1;
    fx.random().script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    generateEnemyForce(fx.game());
    EXPECT_EQ(fx.enemies().Race, "Race 1");
    EXPECT_EQ(fx.enemies().Name, "Ship 1");
    EXPECT_EQ(fx.enemies().Rank, "Rank 1");
    EXPECT_EQ(fx.enemies().Laser_Banks[0].Weapon.Weapon_Name, "Weapon 1");
    EXPECT_EQ(fx.enemies().Missile_Turrets[0].Weapon.Weapon_Name, "Weapon 32");
    EXPECT_EQ(fx.enemies().Bomb_Holds[0].Weapon.Weapon_Name, "Weapon 103");
}

TEST_F(GenerationTest, WeaponCountsFollowHardpointsAndSkipKindsWithoutAny) {
    // Ship 2: three laser banks, no missile turrets, no bomb holds.
    fx.exec("UPDATE Ship_Data SET Laser_Hardpoints = 3, Missile_Hardpoints = 0, Bomb_Hardpoints = 0 WHERE ID = 2;");
    fx.player().Rank = "Private";
    fx.battle().enemyCount = 1;
    // Two lasers (count draw 1 -> 2), each with its own id; nothing drawn for missiles or bombs.
    fx.random().script({0, 1, 0, 1, 2, 4, 0});
    // Ship draw 1 picks ship 2, and the laser draws 2 and 4 become weapons 3 and 5. The last 0 is
    // the call sign, so a kind without hardpoints takes neither a count nor an id from the queue.
    generateEnemyForce(fx.game());
    const EnemyForce& force = fx.enemies();
    EXPECT_EQ(fx.random().scriptedLeft(), 0u);
    ASSERT_EQ(force.Laser_Banks.size(), 3u);
    EXPECT_EQ(force.Laser_Banks[0].Weapon.Weapon_Name, "Weapon 3");
    EXPECT_EQ(force.Laser_Banks[1].Weapon.Weapon_Name, "Weapon 5");
    EXPECT_TRUE(force.Laser_Banks[2].Weapon.isEmpty());
    // ULB follows the two weapons fitted, not the three banks the ship has.
    EXPECT_EQ(force.ULB, 2);
    EXPECT_TRUE(force.Missile_Turrets.empty());
    EXPECT_TRUE(force.Bomb_Holds.empty());
}

TEST_F(GenerationTest, EscortsFollowTheLeadAndReplaceTheLastBattlesForce) {
    fx.player().Rank = "Private";
    fx.player().Pilot_Name = "Viper";  // the player's own name is never handed out
    // Leftovers larger than the new force: if the generator kept them instead of starting afresh,
    // extra escorts and laser banks would show below.
    fx.enemies().Escorts.resize(4);
    fx.enemies().Laser_Banks.resize(7);
    fx.battle().enemyCount = 3;
    // Three enemies on ships 1, 2, 3, each drawing the first free call sign.
    fx.random().script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                        1, 1, 0, 0, 0, 0, 0, 0, 0, 0,  //
                        2, 2, 0, 0, 0, 0, 0, 0, 0, 0});
    generateEnemyForce(fx.game());
    EnemyForce& force = fx.enemies();
    EXPECT_EQ(fx.random().scriptedLeft(), 0u);
    ASSERT_EQ(force.Escorts.size(), 2u);
    EXPECT_EQ(force.Name, "Ship 1");
    EXPECT_EQ(force.Laser_Banks.size(), 1u);
    EXPECT_EQ(force.Escorts[0].Name, "Ship 2");
    EXPECT_EQ(force.Escorts[0].Race, "Race 2");
    EXPECT_EQ(force.Escorts[1].Name, "Ship 3");
    // All three call sign draws are 0, and yet the names must differ: a name already handed out is
    // no longer among the choices.
    const std::set<std::string> names = {force.Pilot_Name, force.Escorts[0].Pilot_Name, force.Escorts[1].Pilot_Name};
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(names.count("Viper"), 0u);
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
    }
}

TEST_F(GenerationTest, RankWordOutsideTheLadderBuildsNothing) {
    // The rank word has to match exactly, so lower case fails just as an unknown or empty word
    // does.
    for (const std::string rank : {"", "private", "General"}) {
        fx.player().Rank = rank;
        fx.battle().enemyCount = 2;
        fx.enemies().Name = "Old Lead";
        fx.enemies().HPoints = 50;
        fx.enemies().Escorts.resize(1);
        generateEnemyForce(fx.game());
        SCOPED_TRACE("rank '" + rank + "'");
        // The count goes to 0 together with the ships, so code that loops over enemyCount does not
        // run into a force that is not there.
        EXPECT_EQ(fx.battle().enemyCount, 0);
        EXPECT_TRUE(fx.enemies().Escorts.empty());
        EXPECT_TRUE(fx.enemies().Name.empty());
        EXPECT_EQ(fx.enemies().HPoints, 0.0f);
        EXPECT_EQ(fx.random().scriptedLeft(), 0u);
    }
}

TEST(EnemyRankRow, AdmiralMeetsTitanShipsOnlyWhenFlyingATitan) {
    // Rank and class have to come together: ids up to 43 open for an Admiral in a Titan, and with
    // either one changed the range ends at 35.
    EXPECT_EQ(enemyRankRow("Admiral", "Titan")->ship.last, 43);
    EXPECT_EQ(enemyRankRow("Admiral", "Mothership")->ship.last, 35);
    EXPECT_EQ(enemyRankRow("Commodore", "Titan")->ship.last, 35);
    EXPECT_FALSE(enemyRankRow("ADMIRAL", "Titan").has_value());
}

struct RewardCase {
    std::string shipClass;
    int tech;
    int expected;
};

TEST(EnemyExperienceReward, GrowsWithClassAndTechnology) {
    // The figures are 460 times a class factor, plus a quarter for each technology level above the
    // first. A cruiser at 2 gives 3 * 460 * 1.25 = 1725, a titan at 10 gives 8 * 460 * 3.25 =
    // 11960. Level 0 pays like level 1, and an unknown class like a frigate.
    const RewardCase cases[] = {
        {"Frigate", 1, 460}, {"Frigate", 3, 690},   {"Frigate", 5, 920},  {"Frigate", 0, 460},
        {"Destroyer", 1, 920}, {"Cruiser", 2, 1725}, {"Titan", 10, 11960}, {"Unknown", 1, 460},
    };
    for (const RewardCase& c : cases) {
        Ship ship;
        ship.Class = c.shipClass;
        ship.TLevel = c.tech;
        EXPECT_EQ(enemyExperienceReward(ship), c.expected) << c.shipClass << " level " << c.tech;
    }
}

TEST_F(GenerationTest, GeneratedEnemiesCarryTheirReward) {
    // The ship draw of 2 below picks this id 3, and level 4 makes the reward 460 * 1.75 = 805. The
    // change has to come before the force is generated from the table.
    fx.exec("UPDATE Ship_Data SET Technology_Level = 4 WHERE ID = 3;");
    fx.player().Rank = "Private";
    fx.battle().enemyCount = 1;
    fx.random().script({0, 2, 0, 0, 0, 0, 0, 0, 0, 0});
    generateEnemyForce(fx.game());
    EXPECT_EQ(fx.enemies().CEXP_Reward, 805);
    // A tenth to a fifth of the first level's 4599.
    EXPECT_GE(fx.enemies().CEXP_Reward, 4599 / 10);
    EXPECT_LE(fx.enemies().CEXP_Reward, 4599 / 5);
    // And something worth salvaging, scaled the same way (a level-4 frigate: x 1.75).
    EXPECT_EQ(fx.enemies().Cargo.Xarn, 1575);
    EXPECT_EQ(fx.enemies().Cargo.Nuclear_Waste, 52);
}

TEST(EnemyCargo, GrowsWithClassAndTechnologyInEveryResource) {
    Ship frigate;
    frigate.Class = "Frigate";
    frigate.TLevel = 1;
    Ship cruiser;
    cruiser.Class = "Cruiser";
    cruiser.TLevel = 3;
    const Resources small = enemyCargo(frigate);
    const Resources large = enemyCargo(cruiser);
    EXPECT_EQ(small.Xarn, 900);
    EXPECT_EQ(large.Xarn, 4050);  // 3 x 900, raised by half for two levels above the first
    // Runs over the shared list of resources, so one that the cargo leaves at 0 fails under its
    // own label.
    for (Resource which : kResourceOrder) {
        EXPECT_GT(resourceAmount(small, which), 0) << resourceLabel(which);
        EXPECT_GT(resourceAmount(large, which), resourceAmount(small, which)) << resourceLabel(which);
    }
}

}  // namespace
}  // namespace kv::test
