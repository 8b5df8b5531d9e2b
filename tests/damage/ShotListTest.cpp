/*
 * Checks which weapons a volley would fire, and in what order. `setFireMode` stores a mode word,
 * `selectedShots` turns that word and the ship's own selection into a shot list, and
 * `installedShots` lists working weapons without regard to the selection. Most cases run on the
 * ship from `armedShip` and compare lists as text made by `describe`. The knock-out tests then
 * show that disabled weapons drop out of the lists and use up no random draw.
 */
#include <gtest/gtest.h>

#include "DamageFixtures.h"
#include "damage/SpecialEffects.h"
#include "damage/Volley.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

TEST(SetFireMode, TakesTheFirstTrueFlagAndKeepsTheWordWithoutOne) {
    struct Case {
        bool allout, spread, wsystem, single;
        const char* expected;
    };
    // Each row clears one more leading flag, which shows the ranking: allout, spread, wsystem,
    // single. With none set, the word stored earlier stays.
    const Case cases[] = {
        {true, true, true, true, "allout"},  {false, true, true, true, "spread"},
        {false, false, true, true, "wsystem"}, {false, false, false, true, "single"},
        {false, false, false, false, "before"},
    };
    for (const Case& c : cases) {
        BattleContext battle;
        battle.fireMode = "before";
        setFireMode(battle, c.allout, c.spread, c.wsystem, c.single);
        EXPECT_EQ(battle.fireMode, c.expected) << c.allout << c.spread << c.wsystem << c.single;
    }
}

// Lasers: 0 armed, 1 empty, 2 armed; one missile; one bomb; rails: 0 knocked
// out, 1 armed; one heavy bay.
Ship armedShip() {
    Ship ship;
    addSlot(ship, "Laser", makeWeapon(1, 1));
    addSlot(ship, "Laser");
    addSlot(ship, "Laser", makeWeapon(1, 1));
    addSlot(ship, "Missile", makeWeapon(1, 1));
    addSlot(ship, "Bomb", makeWeapon(1, 1));
    // `addSlot` returns a reference into the slot list, so it is used at once: the next slot added
    // may move the storage.
    addSlot(ship, "Rail", makeWeapon(1, 1)).Weapon_Disabled = true;
    addSlot(ship, "Rail", makeWeapon(1, 1));
    addSlot(ship, "Heavy", makeWeapon(1, 1));
    // Spread 1 lists out of order, with a repeat, a missing slot, an empty and a knocked-out one.
    for (const auto& [slot, kind] : std::initializer_list<std::pair<int, const char*>>{
             {0, "heavy"}, {1, "rail"}, {2, "laser"}, {0, "laser"}, {7, "missile"},
             {1, "laser"}, {0, "rail"}, {0, "bomb"}, {0, "laser"}}) {
        ship.addSpreadMember(1, slot, kind);
    }
    // Spread 2 is left without members on purpose, for the case of an empty spread.
    ship.addSpreadMember(3, 0, "missile");
    return ship;
}

TEST(SelectedShots, FollowTheModeInFiringOrderAndSkipWhatCannotFire) {
    struct Case {
        const char* mode;
        int selectedSpread;
        const char* selectedSystem;
        const char* expected;
    };
    // Spread 1 has nine members and fires six: missile 7 has no slot, laser 1 is empty and rail 0
    // is knocked out. The rest are sorted by kind (laser, missile, bomb, rail, heavy) and then by
    // slot, and the repeated laser 0 fires twice. Mode and system words must match in case, so
    // "Allout" and "laser" select nothing.
    const Case cases[] = {
        {"allout", 0, "", "laser0 laser2 missile0 bomb0 rail1 heavy0"},
        {"spread", 1, "", "laser0 laser0 laser2 bomb0 rail1 heavy0"},
        {"spread", 3, "", "missile0"},
        {"spread", 2, "", ""},  // an empty spread
        {"spread", 0, "", ""},
        {"spread", 9, "", ""},  // the single selection is not a spread
        {"wsystem", 0, "Laser", "laser0 laser2"},
        {"wsystem", 0, "Rail", "rail1"},
        {"wsystem", 0, "Bomb", "bomb0"},
        {"wsystem", 0, "Heavy", "heavy0"},
        {"wsystem", 0, "laser", ""},
        {"wsystem", 0, "", ""},
        {"", 1, "Laser", ""},
        {"Allout", 1, "Laser", ""},
    };
    for (const Case& c : cases) {
        Ship ship = armedShip();
        ship.Selected_Spread = c.selectedSpread;
        ship.Selected_System = c.selectedSystem;
        EXPECT_EQ(describe(selectedShots(ship, c.mode)), c.expected)
            << c.mode << " spread " << c.selectedSpread << " system " << c.selectedSystem;
    }
}

TEST(SelectedShots, SingleFiresTheFirstMemberOfTheSingleSelectionWhenItCanFire) {
    struct Case {
        std::vector<SpreadMember> selection;
        const char* expected;
    };
    const Case cases[] = {
        {{{1, "rail"}, {0, "laser"}}, "rail1"},
        {{{2, "laser"}}, "laser2"},
        {{{0, "rail"}}, ""},   // knocked out
        {{{1, "laser"}}, ""},  // empty slot
        {{{4, "heavy"}}, ""},  // no such slot
        {{}, ""},
    };
    for (const Case& c : cases) {
        Ship ship = armedShip();
        // Points at a filled spread to show that single mode ignores it and reads spread 9, where
        // the single selection is kept.
        ship.Selected_Spread = 1;
        for (const SpreadMember& member : c.selection) {
            ship.addSpreadMember(9, member.Slot_Number, member.HPWeapType);
        }
        EXPECT_EQ(describe(selectedShots(ship, "single")), c.expected) << describe(c.selection);
    }
}

TEST(InstalledShots, ListEveryWorkingWeaponOrOneKind) {
    const Ship ship = armedShip();
    EXPECT_EQ(describe(installedShots(ship)), "laser0 laser2 missile0 bomb0 rail1 heavy0");
    EXPECT_EQ(describe(installedShots(ship, "Laser")), "laser0 laser2");
    EXPECT_EQ(describe(installedShots(ship, "Missile")), "missile0");
    EXPECT_EQ(describe(installedShots(ship, "Rail")), "rail1");
    // The filter is the exact kind word, so a lower-case one finds nothing.
    EXPECT_EQ(describe(installedShots(ship, "missile")), "");
    EXPECT_EQ(describe(installedShots(Ship{})), "");
}

TEST(KnockOut, SilencesEveryWeaponUntilItEnds) {
    Ship ship = armedShip();
    knockOut(ship, 3);
    EXPECT_EQ(describe(installedShots(ship)), "");
    EXPECT_EQ(describe(selectedShots(ship, "allout")), "");

    // A second knock-out keeps the weapons off and starts the count again.
    knockOut(ship, 7);
    EXPECT_EQ(describe(installedShots(ship)), "");
    EXPECT_EQ(ship.Disabled_Turns, 7);
    EXPECT_EQ(ship.Rail_Mounts[1].Weapon.Weapon_Disabled_Turns, 7);

    endKnockOut(ship);
    // Rail 0 was already disabled before the knock-out and now works too: ending it clears the
    // flag on every weapon, whoever set it. Laser 1 stays out because its slot is empty.
    EXPECT_EQ(describe(installedShots(ship)), "laser0 laser2 missile0 bomb0 rail0 rail1 heavy0");
    EXPECT_EQ(ship.Laser_Banks[0].Weapon.Weapon_Disabled_Turns, 0);
}

TEST(KnockOut, DisabledWeaponsOfTheShooterDrawNothing) {
    GameHarness h;
    Ship shooter = railShip(10);
    knockOut(shooter, 1);
    Ship target = makeTarget(100, 100, 100);
    h.game().battle.fireMode = "allout";
    // One draw is scripted and must still be there after both calls, whether the shots come from
    // the fire mode or from an explicit list.
    h.random().script({5});
    fireAtShip(h.game(), shooter, target);
    fireAtShip(h.game(), shooter, target, {{0, "rail"}});
    EXPECT_EQ(h.random().scriptedLeft(), 1u);
    EXPECT_FLOAT_EQ(target.SPoints, 100);
}

}  // namespace
}  // namespace kv::test
