/*
 * Checks how a ship is built, armed, restored and given up, against the small world's tables.
 * setupFromClass() creates the empty slot lists, and installWeapon() then fills them and keeps the
 * counts of slots in use. restoreSlot() works without a class: it adds slots itself and leaves
 * those counts alone. The later tests cover weapon spreads and class ranks, which need no tables
 * and so do without the fixture.
 */
#include <gtest/gtest.h>

#include "support/Fixtures.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "world/Ship.h"

namespace kv {
namespace {

class ShipTest : public ::testing::Test {
protected:
    // Members are constructed before SetUp() runs, so the harness exists before the world files
    // do. Table data can be read only after this point.
    void SetUp() override { test::writeSmallWorld(dir.path().string()); }
    DataManager& data() { return harness.game().worldData; }

    // Must stay above the harness, whose initializer asks it for the path; members are built in
    // the order of declaration.
    test::TempDir dir;
    test::GameHarness harness{"", 1, dir.path()};
};

// Class 1 brings two laser banks, one missile turret, one bomb hold and no rail mounts. A slot's
// number equals its index in its own list, and nothing is mounted or counted as in use yet.
TEST_F(ShipTest, BuildingFromAClassNumbersEachListFromZero) {
    Ship ship;
    ship.setupFromClass(1, data());
    EXPECT_EQ(ship.Name, "Arcon");
    EXPECT_EQ(ship.Class, "Frigate");
    EXPECT_FLOAT_EQ(ship.SPoints, 100);
    EXPECT_FLOAT_EQ(ship.MAPoints, 50);
    EXPECT_FLOAT_EQ(ship.HPoints, 200);
    EXPECT_EQ(ship.MInit, 12);
    ASSERT_EQ(ship.Laser_Banks.size(), 2u);
    EXPECT_EQ(ship.Laser_Banks[1].Slot_Number, 1);
    EXPECT_EQ(ship.Laser_Banks[1].Slot_Type, "Laser");
    EXPECT_TRUE(ship.Laser_Banks[1].Weapon.isEmpty());
    EXPECT_EQ(ship.Missile_Turrets.size(), 1u);
    EXPECT_EQ(ship.Bomb_Holds.size(), 1u);
    EXPECT_TRUE(ship.Rail_Mounts.empty());
    EXPECT_EQ(ship.ULB, 0);
    EXPECT_EQ(ship.UMT, 0);
}

// An unknown class changes nothing, so a ship that was already set up would keep its name and
// slots.
TEST_F(ShipTest, AMissingClassLeavesTheShipAsItWas) {
    Ship ship;
    ship.Name = "Before";
    ship.setupFromClass(77, data());
    EXPECT_EQ(ship.Name, "Before");
    EXPECT_TRUE(ship.Laser_Banks.empty());
}

TEST_F(ShipTest, WeaponsFillFreeSlotsInOrderUntilTheListIsFull) {
    Ship ship;
    ship.setupFromClass(1, data());
    ship.installWeapon(1, "Laser", data());
    ship.installWeapon(2, "Laser", data());
    // Both banks are taken by now, so this third laser is dropped: the earlier two stay and the
    // count remains 2.
    ship.installWeapon(1, "Laser", data());
    EXPECT_EQ(ship.Laser_Banks[0].Weapon.Weapon_Name, "Low-Tech Phaser Array");
    EXPECT_EQ(ship.Laser_Banks[1].Weapon.Weapon_Name, "Ion-Particle Blaster");
    EXPECT_EQ(ship.ULB, 2);

    // Three calls that install nothing: a type in the wrong case, an unknown type, and a weapon ID
    // without a row. The last one has a free turret, which stays empty and uncounted.
    ship.installWeapon(31, "laser", data());
    ship.installWeapon(31, "Torpedo", data());
    ship.installWeapon(999, "Missile", data());
    EXPECT_EQ(ship.ULB, 2);
    EXPECT_EQ(ship.UMT, 0);
    EXPECT_TRUE(ship.Missile_Turrets[0].Weapon.isEmpty());
}

// Each kind takes over only some fields and leaves the others at zero: lasers get optimum and
// targeting distances, missiles only the maximum targeting distance, and bombs a weight but none
// of the distances checked here.
TEST_F(ShipTest, EachListCopiesItsOwnFieldsOfTheWeapon) {
    Ship ship;
    ship.setupFromClass(1, data());
    ship.installWeapon(1, "Laser", data());
    ship.installWeapon(31, "Missile", data());
    ship.installWeapon(102, "Bomb", data());

    const Weapon& laser = ship.Laser_Banks[0].Weapon;
    EXPECT_EQ(laser.Min_Damage, 3);  // 3.9 truncated
    EXPECT_EQ(laser.Max_Damage, 7);  // 7.99 truncated
    EXPECT_EQ(laser.Min_Optimum_Distance, 10);
    EXPECT_EQ(laser.Max_Optimum_Distance, 40);
    EXPECT_EQ(laser.Max_Targeting_Distance, 120);
    EXPECT_EQ(laser.Weap_ID, 1);
    EXPECT_EQ(laser.Damage_Type, "null");

    const Weapon& missile = ship.Missile_Turrets[0].Weapon;
    EXPECT_EQ(missile.Max_Targeting_Distance, 150);
    EXPECT_EQ(missile.Min_Targeting_Distance, 0);
    EXPECT_EQ(missile.Min_Optimum_Distance, 0);
    EXPECT_EQ(missile.Max_Optimum_Distance, 0);

    const Weapon& bomb = ship.Bomb_Holds[0].Weapon;
    EXPECT_EQ(bomb.Weight, 25);
    EXPECT_EQ(bomb.Max_Targeting_Distance, 0);
    EXPECT_EQ(bomb.Min_Optimum_Distance, 0);
    EXPECT_EQ(ship.UBH, 1);
}

// Each call appends a slot with the given number. A weapon ID of -1 makes an empty slot, and a
// type in the wrong case adds none. The count of used lasers stays 0 even with one mounted, so it
// has to be set separately.
TEST_F(ShipTest, RestoringSlotsKeepsTheirNumbersAndLeavesCountsAlone) {
    Ship ship;
    ship.restoreSlot(0, 1, "Laser", data());
    ship.restoreSlot(1, -1, "Laser", data());
    ship.restoreSlot(0, 31, "missile", data());
    ASSERT_EQ(ship.Laser_Banks.size(), 2u);
    EXPECT_EQ(ship.Laser_Banks[0].Weapon.Weapon_Name, "Low-Tech Phaser Array");
    EXPECT_TRUE(ship.Laser_Banks[1].Weapon.isEmpty());
    EXPECT_EQ(ship.Laser_Banks[1].Slot_Number, 1);
    EXPECT_TRUE(ship.Missile_Turrets.empty());
    EXPECT_EQ(ship.ULB, 0);
}

// Name and class become a single blank, not an empty text. Current points drop to zero while the
// maximum of 200 stays, and LB is zero although two banks and a used count of 1 remain, so LB does
// not tell the length of the list afterwards.
TEST_F(ShipTest, AGivenUpShipKeepsItsSlotsButLosesItsPoolsAndCounts) {
    Ship ship;
    ship.setupFromClass(1, data());
    ship.installWeapon(1, "Laser", data());
    ship.clearShip();
    EXPECT_EQ(ship.Name, " ");
    EXPECT_EQ(ship.Class, " ");
    EXPECT_EQ(ship.HPoints, 0);
    EXPECT_EQ(ship.SPoints, 0);
    EXPECT_EQ(ship.LB, 0);
    EXPECT_EQ(ship.MInit, 0);
    EXPECT_EQ(ship.ULB, 1);
    EXPECT_FLOAT_EQ(ship.MHPoints, 200);
    EXPECT_EQ(ship.Laser_Banks.size(), 2u);
}

// Starts from a bare ship: setupOpponent() needs no setupFromClass() before it.
TEST_F(ShipTest, OpponentsGetRankRaceAndClassFromTheTables) {
    Ship enemy;
    enemy.setupOpponent(2, 3, 2, data());
    EXPECT_EQ(enemy.Rank, "Private First Class");
    EXPECT_EQ(enemy.Race, "Juslorth");
    EXPECT_EQ(enemy.Class, "Destroyer");
}

// Additions to spreads 0 and 10 are ignored, and reading outside the range gives a size of 0 and
// an empty copy. Adding the same slot twice counts twice, as duplicates are not filtered.
TEST(Spreads, NumbersOutsideOneToNineHoldNothing) {
    Ship ship;
    ship.addSpreadMember(1, 0, "laser");
    ship.addSpreadMember(1, 0, "laser");
    ship.addSpreadMember(10, 0, "laser");
    ship.addSpreadMember(0, 0, "laser");
    EXPECT_EQ(ship.spreadSize(1), 2);
    for (int spread : {0, 10, -1}) {
        EXPECT_EQ(ship.spreadSize(spread), 0);
        EXPECT_TRUE(ship.copySpread(spread).empty());
    }
}

// Spread 9 doubles as the single selection. Selecting empties it first, so the heavy weapon added
// before is gone. Weapons are picked counting from one but stored from zero: weapon 3 becomes slot
// 2.
TEST(Spreads, TheSingleWeaponSelectionHoldsExactlyOneMember) {
    Ship ship;
    ship.addSpreadMember(9, 4, "heavy");
    ship.selectSingleWeapon(3, "laser");
    ASSERT_EQ(ship.spreadSize(9), 1);
    EXPECT_EQ(ship.spreadMember(9, 0).Slot_Number, 2);
    EXPECT_EQ(ship.spreadMember(9, 0).HPWeapType, "laser");
}

// Counts slots, whether or not a weapon is mounted; here they are all empty. Kinds 2 and 4 have no
// slots in this ship, and numbers outside 1 to 5 give 0 instead of failing.
TEST(Spreads, WeaponCountByKindNumber) {
    Ship ship;
    ship.Laser_Banks.resize(2);
    ship.Bomb_Holds.resize(1);
    ship.Heavy_Weapon_Bays.resize(3);
    const std::pair<int, int> cases[] = {{1, 2}, {2, 0}, {3, 1}, {4, 0}, {5, 3}, {0, 0}, {6, 0}};
    for (auto [kind, count] : cases) {
        EXPECT_EQ(ship.weaponCount(kind), count) << kind;
    }
}

// Ranks count from zero, so the eight classes end with Titan at 7. Names must match in case, and
// an unknown one gives -1, which compares lower than any real class.
TEST(ShipClassOrder, RanksTheEightClassesAndNothingElse) {
    EXPECT_LT(shipClassRank("Frigate"), shipClassRank("Destroyer"));
    EXPECT_LT(shipClassRank("Commandship"), shipClassRank("Mothership"));
    EXPECT_EQ(shipClassRank("Titan"), 7);
    EXPECT_EQ(shipClassRank("titan"), -1);
}

}  // namespace
}  // namespace kv
