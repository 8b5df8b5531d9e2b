/*
 * Checks what follows the loss of the player's ship. findClone searches the station storages and
 * records the place it found in the player's Clone_ fields. resolveDestruction returns true when
 * the game is over; otherwise it uses up one clone, takes a share of the experience and restores
 * the ship. The tests build their storages with slot and station, and the position of each slot
 * matters because clones are taken in stored order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OutcomeFixture.h"
#include "battle/BattleOutcome.h"
#include "context/Game.h"

namespace kv::test {
namespace {

// An id of 0 with an empty type makes an empty compartment. For a clone, the id is its kind, 1 to
// 3, and the type must be "Item".
StationStorageSlot slot(int iid, const std::string& type, int count = 1) {
    StationStorageSlot s;
    s.IID = iid;
    s.Item_Type = type;
    s.Number_Of_Items = count;
    return s;
}

Station station(const std::string& name, std::vector<StationStorageSlot> slots) {
    Station s;
    s.Name = name;
    s.Storage_Slots = std::move(slots);
    return s;
}

// The first station holds ids 1 to 3 only under other types, and its one "Item" has id 4, so
// nothing there matches. At Vey Beta the kind 3 in slot 1 wins over the kind 1 behind it: position
// decides, not kind.
TEST(FindClone, FirstStoredItemOfKindOneToThreeInStationAndSlotOrder) {
    OutcomeFixture f;
    f.game().universe.Stations = {
        station("Tarsis Alpha", {slot(1, "Weapon"), slot(2, "Ship"), slot(3, "Module"), slot(0, ""), slot(4, "Item")}),
        station("Vey Beta", {slot(12, "Weapon"), slot(3, "Item"), slot(1, "Item")}),
        station("Orun Chi", {slot(2, "Item")}),
    };
    ASSERT_TRUE(findClone(f.game()));
    const Player& p = f.player();
    EXPECT_EQ(p.Clone_Station_Index, 1);
    EXPECT_EQ(p.Clone_Slot_Index, 1);
    EXPECT_EQ(p.Clone_Item_ID, 3);
    EXPECT_EQ(p.Clone_Station_Name, "Vey Beta");
}

TEST(FindClone, WeaponsShipsAndOtherItemsAreNoClones) {
    OutcomeFixture f;
    // The station without slots must be passed over without trouble, and a failed search leaves no
    // station name behind.
    f.game().universe.Stations = {
        station("Tarsis Alpha", {slot(1, "Weapon"), slot(2, "Weapon"), slot(3, "Ship"), slot(4, "Item")}),
        station("Vey Beta", {}),
    };
    EXPECT_FALSE(findClone(f.game()));
    EXPECT_EQ(f.player().Clone_Station_Name, "");
}

TEST(ResolveDestruction, WithoutACloneTheGameIsOver) {
    OutcomeFixture f;
    f.game().universe.Stations = {station("Tarsis Alpha", {slot(1, "Weapon")})};
    f.player().CEXP = 5000;
    EXPECT_TRUE(resolveDestruction(f.game()));
    EXPECT_EQ(f.output(),
              "Your ship has been destroyed and your body lost to the sea of stars.\n"
              "Game over...\n");
    // The loss of experience belongs to the revival, so a finished game leaves CEXP and the
    // storage untouched.
    EXPECT_EQ(f.player().CEXP, 5000);
    EXPECT_EQ(f.game().universe.Stations[0].Storage_Slots.size(), 1u);
}

TEST(ResolveDestruction, UsesOneCloneFromItsSlot) {
    OutcomeFixture f;
    f.game().universe.Stations = {
        station("Tarsis Alpha", {slot(5, "Weapon")}),
        station("Vey Beta", {slot(7, "Weapon"), slot(2, "Item", 3), slot(1, "Item")}),
    };
    Player& p = f.player();
    p.CEXPLvl = 1;
    p.CEXP = 1000;
    p.CEXPTNL = 4599;

    EXPECT_FALSE(resolveDestruction(f.game()));
    // This reference is used again after the second call, so it depends on the station list
    // staying in place.
    std::vector<StationStorageSlot>& slots = f.game().universe.Stations[1].Storage_Slots;
    ASSERT_EQ(slots.size(), 3u);
    // The slot held three clones of kind 2. One is used, and the stack keeps its position as long
    // as any remain.
    EXPECT_EQ(slots[1].Number_Of_Items, 2);
    EXPECT_EQ(p.CEXP, 900);  // kind 2: 10 percent
    EXPECT_EQ(p.Clone_Station_Name, "Vey Beta");
    EXPECT_EQ(f.output(), "Your ship has been destroyed, but your clone awakens at Vey Beta Station.\n");

    // Down to the last clone of the slot: the next one moves up, and the storage
    // keeps its size (an empty compartment at the end).
    slots[1].Number_Of_Items = 1;
    EXPECT_FALSE(resolveDestruction(f.game()));
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[1].IID, 1);
    EXPECT_EQ(slots[1].Item_Type, "Item");
    EXPECT_TRUE(slots[2].isEmpty());
}

TEST(ResolveDestruction, TheRevivedPilotFliesAWholeShipWithItsWeapons) {
    OutcomeFixture f;
    f.game().universe.Stations = {station("Vey Beta", {slot(3, "Item")})};
    Player& p = f.player();
    p.MSPoints = 80;
    p.MAPoints = 120;
    p.MHPoints = 150;
    p.SPoints = 0;
    p.APoints = 0;
    // Starting below zero shows that the pools are set to their maximum and not added to: adding
    // 150 to -12 would give 138.
    p.HPoints = -12;
    p.Disabled = true;
    p.Emp_Marked = true;
    p.Disabled_Turns = 2;
    p.Active_Effects.push_back(ActiveEffect{5, 3, "Napalm", "Hull"});
    HardpointSlot laser;
    laser.Slot_Type = "Laser";
    laser.Weapon.Weapon_Name = "Coil Laser";
    laser.Weapon.Weapon_Disabled = true;
    p.Laser_Banks.push_back(laser);

    EXPECT_FALSE(resolveDestruction(f.game()));
    EXPECT_EQ(p.SPoints, 80);
    EXPECT_EQ(p.APoints, 120);
    EXPECT_EQ(p.HPoints, 150);
    EXPECT_FALSE(p.Disabled);
    EXPECT_FALSE(p.Emp_Marked);
    EXPECT_EQ(p.Disabled_Turns, 0);
    EXPECT_TRUE(p.Active_Effects.empty());
    // The weapon stays mounted; only its disabled mark is cleared.
    ASSERT_EQ(p.Laser_Banks.size(), 1u);
    EXPECT_EQ(p.Laser_Banks[0].Weapon.Weapon_Name, "Coil Laser");
    EXPECT_FALSE(p.Laser_Banks[0].Weapon.Weapon_Disabled);
    EXPECT_EQ(p.Battle_State, "Used Clone");
}

struct LossCase {
    int kind;
    int level;
    int cexp;
    int cexpAfter;
    int levelAfter;
    int thresholdAfter;
};

TEST(ResolveDestruction, ExperienceLossByCloneKind) {
    // A level is lost when the reduced experience falls below the threshold of the level before.
    // From 9300, kind 1 leaves 9300 x 0.88 = 8184, which is under level 2's 9199, so level 3 drops
    // to 2. From 12000 it leaves 10560, and level 3 is kept.
    const std::vector<LossCase> cases = {
        {1, 3, 9300, 8184, 2, 9199},     // 12 percent, below the previous threshold
        {2, 3, 9300, 8370, 2, 9199},     // 10 percent
        {3, 3, 9300, 8649, 2, 9199},     // 7 percent
        {1, 3, 12000, 10560, 3, 13799},  // still above level 2's threshold
        {3, 1, 3000, 2790, 1, 4599},     // level 1 only loses experience
    };
    for (const LossCase& c : cases) {
        OutcomeFixture f;
        f.game().universe.Stations = {station("Vey Beta", {slot(c.kind, "Item")})};
        Player& p = f.player();
        p.CEXPLvl = c.level;
        p.CEXP = c.cexp;
        p.CEXPTNL = experienceThreshold(c.level);
        EXPECT_FALSE(resolveDestruction(f.game()));
        EXPECT_EQ(p.CEXP, c.cexpAfter) << "kind " << c.kind << " from " << c.cexp;
        EXPECT_EQ(p.CEXPLvl, c.levelAfter);
        // The threshold has to follow the level: 4599, 9199 and 13799 belong to levels 1, 2 and 3.
        EXPECT_EQ(p.CEXPTNL, c.thresholdAfter);
        const std::vector<StationStorageSlot>& slots = f.game().universe.Stations[0].Storage_Slots;
        ASSERT_EQ(slots.size(), 1u);  // the clone is used up, its compartment stays
        EXPECT_TRUE(slots[0].isEmpty());
    }
}

}  // namespace
}  // namespace kv::test
