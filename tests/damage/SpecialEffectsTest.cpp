/*
 * Checks what a weapon's effect word does beyond its plain damage: piercing, napalm, nanite and
 * emp. Most tests fire a rail gun of fixed damage through the `fireAt` functions with scripted
 * draws, so each result follows from the roll alone; a few call the effect functions on a
 * hand-made VolleyState. Within a volley the shots come first, each with its own effect, then the
 * lasting effects work, and the plain total strikes last. The tables of cases therefore hold exact
 * values left in the target.
 */
#include <gtest/gtest.h>

#include "DamageFixtures.h"
#include "damage/SpecialEffects.h"
#include "damage/Volley.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

// Shields, armor and hull, in the order in which `makeTarget` takes them.
struct Pools {
    float s, a, h;
};

void expectPools(const Ship& ship, Pools expected, const std::string& label) {
    EXPECT_FLOAT_EQ(ship.SPoints, expected.s) << label;
    EXPECT_FLOAT_EQ(ship.APoints, expected.a) << label;
    EXPECT_FLOAT_EQ(ship.HPoints, expected.h) << label;
}

TEST(PiercingOnShips, StrikesThePoolsDirectlyAndLeavesTheTotal) {
    // One shot of roll R: its roll leaves the total again, so only the piercing
    // rule changes the pools.
    struct Case {
        const char* word;
        int roll;
        Pools before, after;
    };
    // Of a roll of 50 against shields of 20, 30 passes. piercing1 takes 30 x 1.25 = 37.5 from
    // armor that holds, but with armor of 10 the leftover 20 reaches the hull without a bonus.
    // piercing2 has its bonus on the hull instead: 20 x 1.4 = 28 leaves 72. piercing3 has both, 30
    // x 1.58 = 47.4 on armor and 20 x 1.45 = 29 on the hull. Pools stop at 0.
    const Case cases[] = {
        {"piercing1", 50, {20, 100, 100}, {0, 62.5f, 100}},
        {"piercing1", 50, {20, 10, 100}, {0, 0, 80}},
        {"piercing1", 10, {20, 100, 100}, {10, 100, 100}},
        {"piercing1", 20, {20, 100, 100}, {0, 100, 100}},  // equal to the shields
        {"piercing1", 50, {0, 0, 10}, {0, 0, 0}},
        {"piercing2", 50, {0, 100, 100}, {0, 100, 100}},   // no shields: nothing at all
        {"piercing2", 50, {20, 10, 100}, {0, 0, 72}},
        {"piercing2", 50, {20, 0, 100}, {0, 0, 100}},      // what passes the shields is lost
        {"piercing2", 50, {20, 40, 100}, {0, 10, 100}},
        {"piercing2", 50, {20, 10, 20}, {0, 0, 0}},
        {"piercing2", 20, {20, 10, 20}, {0, 10, 20}},
        {"piercing3", 50, {20, 10, 100}, {0, 0, 71}},
        {"piercing3", 50, {20, 100, 100}, {0, 52.6f, 100}},
        {"piercing3", 50, {0, 100, 100}, {0, 100, 100}},
        {"piercing3", 50, {20, 10, 20}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        GameHarness h;
        Ship shooter = railShip(c.roll, c.word);
        Ship target = makeTarget(c.before.s, c.before.a, c.before.h);
        // One shot uses one draw. Minimum and maximum damage are equal, so the drawn 0 leaves the
        // roll at exactly `c.roll`.
        h.random().script({0});
        fireAtShip(h.game(), shooter, target, {{0, "rail"}});
        expectPools(target, c.after, std::string(c.word) + " " + std::to_string(c.roll) + " vs " +
                                         std::to_string(c.before.s) + "/" + std::to_string(c.before.a));
    }
}

TEST(PiercingOnShips, APiercingRollLeavesThePlainTotalOfTheVolley) {
    // A plain 30 and a piercing2 50 at a ship without shields: the 50 does nothing.
    GameHarness h;
    Ship shooter;
    addSlot(shooter, "Rail", makeWeapon(30, 30));
    addSlot(shooter, "Rail", makeWeapon(50, 50, "piercing2"));
    Ship target = makeTarget(0, 100, 100);
    h.random().script({0, 0});
    fireAtShip(h.game(), shooter, target, {{0, "rail"}, {1, "rail"}});
    // Only the plain 30 reaches the armor. Had the piercing roll stayed in the total, 80 would
    // have struck and left 20.
    expectPools(target, {0, 70, 100}, "plain 30, piercing2 50");
}

TEST(PiercingOnShips, DestroyingTheShipEndsTheVolley) {
    GameHarness h;
    Ship shooter;
    addSlot(shooter, "Rail", makeWeapon(50, 50, "piercing1"));
    addSlot(shooter, "Rail", makeWeapon(10, 10));
    Ship target = makeTarget(0, 0, 10);
    // Draws are scripted for both shots, so that an unused one can be counted afterwards.
    h.random().script({0, 0});
    fireAtShip(h.game(), shooter, target, {{0, "rail"}, {1, "rail"}});
    EXPECT_FLOAT_EQ(target.HPoints, 0);
    EXPECT_EQ(h.random().scriptedLeft(), 1u) << "the second shot is never fired";
}

TEST(PiercingOnDefenses, StrikesTheIntegrityWithItsBonus) {
    struct Case {
        const char* word;
        int roll;
        float integrityLeft;  // of 100
    };
    // A roll of 40 takes 40 x 1.25 = 50 with piercing1 and piercing3, and 40 x 1.45 = 58 with
    // piercing2, so the bonus does not grow with the number in the word. The roll itself leaves
    // the total here too, or another 40 would be gone. piercing2 with 80 would take 116, and the
    // integrity stops at 0.
    const Case cases[] = {
        {"piercing1", 40, 50}, {"piercing2", 40, 42}, {"piercing3", 40, 50},
        {"piercing1", 80, 0},  // exactly the integrity
        {"piercing2", 80, 0},
    };
    for (const Case& c : cases) {
        GameHarness h;
        Ship shooter = railShip(c.roll, c.word);
        PlanetaryDefense defense;
        defense.Integrity = 100;
        h.random().script({0});
        fireAtDefense(h.game(), shooter, defense, {{0, "rail"}});
        EXPECT_FLOAT_EQ(defense.Integrity, c.integrityLeft) << c.word << " " << c.roll;
    }
}

TEST(LastingEffects, NapalmAndNaniteAreCreatedFromTheRoll) {
    struct Case {
        const char* word;
        const char* name;
        float value;
        int turns;
    };
    // The napalm values are 15, 28 and 46 percent of the roll of 40. The nanite values are
    // fractions, the share of a pool that each application removes.
    const Case cases[] = {
        {"napalm1", "Napalm", 6.0f, 2},    {"napalm2", "Napalm", 11.2f, 4}, {"napalm3", "Napalm", 18.4f, 6},
        {"nanite1", "Nanite", 0.95f, 2},   {"nanite2", "Nanite", 0.92f, 4}, {"nanite3", "Nanite", 0.85f, 8},
    };
    for (const Case& c : cases) {
        // Filled by hand, so the effect functions run without a shot, a draw or the later steps of
        // a volley.
        VolleyState volley;
        volley.effect = c.word;
        volley.lastRoll = 40;
        volley.total = 40;
        Ship ship = makeTarget(10, 10, 10);
        // A Nanite effect is already there, so the nanite cases also show that a second one of the
        // same name is added and not merged.
        ship.Active_Effects.push_back({1, 1, "Nanite", ""});
        applyShipEffect(volley, ship);
        PlanetaryDefense defense;
        applyDefenseEffect(volley, defense);

        EXPECT_FLOAT_EQ(volley.total, 40) << c.word << ": the roll stays in the total";
        ASSERT_EQ(ship.Active_Effects.size(), 2u) << c.word << ": appended at the end";
        const ActiveEffect& onShip = ship.Active_Effects.back();
        EXPECT_EQ(onShip.Effect_Name, c.name);
        EXPECT_FLOAT_EQ(onShip.Effect_Value, c.value) << c.word;
        EXPECT_EQ(onShip.Effect_Turns, c.turns) << c.word;
        // Only napalm on a ship has a target, and it starts with the armor. A defense has a single
        // pool, so its effects leave the target empty.
        EXPECT_EQ(onShip.Effect_Target, std::string(c.name) == "Napalm" ? "Armor" : "") << c.word;
        ASSERT_EQ(defense.Active_Effects.size(), 1u) << c.word;
        EXPECT_EQ(defense.Active_Effects[0].Effect_Name, c.name);
        EXPECT_FLOAT_EQ(defense.Active_Effects[0].Effect_Value, c.value) << c.word;
        EXPECT_EQ(defense.Active_Effects[0].Effect_Turns, c.turns) << c.word;
        EXPECT_EQ(defense.Active_Effects[0].Effect_Target, "") << c.word;
    }
}

TEST(LastingEffects, OtherWordsHaveNoEffect) {
    // "Piercing1" shows that case counts, and "napalm" that a word without its number is not
    // matched by its beginning.
    for (const char* word : {"null", "No Damage Type", "", "Piercing1", "napalm"}) {
        VolleyState volley;
        volley.effect = word;
        volley.lastRoll = 40;
        volley.total = 40;
        Ship ship = makeTarget(10, 10, 10);
        applyShipEffect(volley, ship);
        PlanetaryDefense defense;
        defense.Integrity = 100;
        applyDefenseEffect(volley, defense);
        EXPECT_FLOAT_EQ(volley.total, 40) << word;
        expectPools(ship, {10, 10, 10}, word);
        EXPECT_TRUE(ship.Active_Effects.empty()) << word;
        EXPECT_FLOAT_EQ(defense.Integrity, 100) << word;
        EXPECT_TRUE(defense.Active_Effects.empty()) << word;
    }
}

TEST(LastingEffects, WorkOnShipsEvenInAVolleyWithoutShots) {
    struct Case {
        const char* name;
        float value;
        const char* target;
        Pools before, after;
        const char* targetAfter;
    };
    // Napalm of 10 on armor of 4 leaves 6, which strikes the hull twice: 50 - 12 = 38. With no
    // armor at all the whole 10 counts twice, giving 30. Once the target is "Hull" the value
    // strikes a single time, giving 40. The target changes as soon as the armor reaches 0, even if
    // nothing is left over. Nanite of 0.95 leaves 5 percent of each pool, so 100, 40 and 200
    // become 5, 2 and 10.
    const Case cases[] = {
        {"Napalm", 10, "Armor", {0, 4, 50}, {0, 0, 38}, "Hull"},  // the leftover 6 strikes twice
        {"Napalm", 10, "Armor", {0, 30, 50}, {0, 20, 50}, "Armor"},
        {"Napalm", 10, "Armor", {0, 10, 50}, {0, 0, 50}, "Hull"},  // burns exactly through
        {"Napalm", 10, "Armor", {0, 0, 50}, {0, 0, 30}, "Hull"},
        {"Napalm", 10, "Armor", {0, 4, 5}, {0, 0, 0}, "Hull"},
        {"Napalm", 10, "Hull", {0, 0, 50}, {0, 0, 40}, "Hull"},
        {"Napalm", 10, "Hull", {0, 0, 10}, {0, 0, 0}, "Hull"},
        {"Nanite", 0.95f, "", {100, 40, 200}, {5, 2, 10}, ""},
        {"Nanite", 0.85f, "", {0, 100, 100}, {0, 15, 15}, ""},
    };
    for (const Case& c : cases) {
        GameHarness h;
        Ship shooter;
        Ship target = makeTarget(c.before.s, c.before.a, c.before.h);
        target.Active_Effects.push_back({c.value, 5, c.name, c.target});
        // The empty shot list means no roll and no total, so a change in the pools can come only
        // from the effect placed above.
        fireAtShip(h.game(), shooter, target, {});
        const std::string label = std::string(c.name) + " " + c.target + " " + std::to_string(c.before.a);
        expectPools(target, c.after, label);
        ASSERT_EQ(target.Active_Effects.size(), 1u) << label;
        EXPECT_EQ(target.Active_Effects[0].Effect_Target, c.targetAfter) << label;
        // The turn is used up even when the effect moved on to the hull.
        EXPECT_EQ(target.Active_Effects[0].Effect_Turns, 4) << label;
    }
}

TEST(LastingEffects, WorkOnDefensesBeforeTheTotal) {
    struct Case {
        const char* name;
        float value;
        float integrity, expected;
    };
    // Napalm takes its value off the integrity, which stops at 0 when 31 meets 30. Nanite of 0.92
    // leaves 8 of 100.
    const Case cases[] = {
        {"Napalm", 30, 30, 0}, {"Napalm", 29, 30, 1}, {"Napalm", 31, 30, 0}, {"Nanite", 0.92f, 100, 8},
    };
    for (const Case& c : cases) {
        GameHarness h;
        Ship shooter;
        PlanetaryDefense defense;
        defense.Integrity = c.integrity;
        defense.Active_Effects.push_back({c.value, 2, c.name, ""});
        fireAtDefense(h.game(), shooter, defense, {});
        EXPECT_FLOAT_EQ(defense.Integrity, c.expected) << c.name << " " << c.value;
        ASSERT_EQ(defense.Active_Effects.size(), 1u);
        EXPECT_EQ(defense.Active_Effects[0].Effect_Turns, 1);
    }
}

TEST(LastingEffects, EachApplicationCountsDownAndSpentEffectsArePurged) {
    GameHarness h;
    Ship shooter;
    Ship target = makeTarget(0, 100, 100);
    // The first volley applies 10 and 5, so the armor falls to 85. The 10 has then used its last
    // turn and is removed in the same volley, together with the spent 3, and only the 5 remains.
    target.Active_Effects = {
        {10, 1, "Napalm", "Armor"},
        {3, 0, "Napalm", "Armor"},  // spent: neither applied nor kept
        {5, 3, "Napalm", "Armor"},
    };
    fireAtShip(h.game(), shooter, target, {});
    EXPECT_FLOAT_EQ(target.APoints, 85);
    ASSERT_EQ(target.Active_Effects.size(), 1u);
    EXPECT_FLOAT_EQ(target.Active_Effects[0].Effect_Value, 5);
    EXPECT_EQ(target.Active_Effects[0].Effect_Turns, 2);

    // Two more volleys take 5 each and use up the last turns. The fourth volley finds no effect
    // and changes nothing.
    fireAtShip(h.game(), shooter, target, {});
    fireAtShip(h.game(), shooter, target, {});
    EXPECT_FLOAT_EQ(target.APoints, 75);
    EXPECT_TRUE(target.Active_Effects.empty());
    fireAtShip(h.game(), shooter, target, {});
    EXPECT_FLOAT_EQ(target.APoints, 75);

    PlanetaryDefense defense;
    defense.Integrity = 100;
    defense.Active_Effects = {{10, 2, "Napalm", ""}};
    // Three volleys against two turns: the third must burn nothing, so 100 - 10 - 10 = 80 remains.
    for (int volley = 0; volley < 3; ++volley) {
        fireAtDefense(h.game(), shooter, defense, {});
    }
    EXPECT_FLOAT_EQ(defense.Integrity, 80);
    EXPECT_TRUE(defense.Active_Effects.empty());
}

TEST(LastingEffects, ANewEffectWorksInTheVolleyThatLeftIt) {
    // napalm1 with roll 40 leaves 6 for 2 turns: it burns at once, then once more.
    GameHarness h;
    Ship shooter = railShip(40, "napalm1");
    Ship target = makeTarget(0, 100, 100);
    h.random().script({0});
    fireAtShip(h.game(), shooter, target, {{0, "rail"}});
    // The fresh napalm burns 6 and the plain total then takes 40, because a napalm roll stays in
    // the total, unlike a piercing one.
    EXPECT_FLOAT_EQ(target.APoints, 100 - 6 - 40);
    ASSERT_EQ(target.Active_Effects.size(), 1u);
    EXPECT_EQ(target.Active_Effects[0].Effect_Turns, 1);

    // The first of these volleys burns the last 6, and the second shows that nothing follows.
    fireAtShip(h.game(), shooter, target, {});
    fireAtShip(h.game(), shooter, target, {});
    EXPECT_FLOAT_EQ(target.APoints, 100 - 6 - 40 - 6);
    EXPECT_TRUE(target.Active_Effects.empty());
}

TEST(Emp, KnocksOutAShipWithoutShields) {
    struct Case {
        const char* word;
        float shields;
        int turns;
    };
    // Shields below zero count as none: the last row is knocked out just like a ship at 0, and its
    // shields end at 0.
    const Case cases[] = {{"emp1", 0, 1}, {"emp2", 0, 3}, {"emp3", 0, 7}, {"emp3", -5, 7}};
    for (const Case& c : cases) {
        GameHarness h;
        Ship shooter = railShip(10, c.word);
        Ship target = makeTarget(c.shields, 100, 100);
        addSlot(target, "Laser", makeWeapon(1, 1));
        // An empty slot, to show that a knock-out marks the weapon record of every slot, filled or
        // not.
        addSlot(target, "Laser");
        addSlot(target, "Heavy", makeWeapon(1, 1));
        h.random().script({0});
        fireAtShip(h.game(), shooter, target, {{0, "rail"}});
        EXPECT_TRUE(target.Disabled) << c.word;
        EXPECT_EQ(target.Disabled_Turns, c.turns) << c.word;
        for (const HardpointSlot* slot : {&target.Laser_Banks[0], &target.Laser_Banks[1], &target.Heavy_Weapon_Bays[0]}) {
            EXPECT_TRUE(slot->Weapon.Weapon_Disabled) << c.word;
            EXPECT_EQ(slot->Weapon.Weapon_Disabled_Turns, c.turns) << c.word;
        }
        // The roll still counts, and no bonus is added.
        expectPools(target, {0, 90, 100}, c.word);
    }
}

TEST(Emp, AddsItsBonusAgainstAShieldedShip) {
    struct Case {
        const char* word;
        int roll;
        float total;
    };
    // The bonus is 5 on 50 for emp1, 19 on 100 for emp2 and 12 on 50 for emp3. A roll of 0 gains
    // nothing.
    const Case cases[] = {{"emp1", 50, 55}, {"emp2", 100, 119}, {"emp3", 50, 62}, {"emp3", 0, 0}};
    for (const Case& c : cases) {
        GameHarness h;
        Ship shooter = railShip(c.roll, c.word);
        // Shields of 1000 take in the whole volley, so what they lose is exactly its total.
        Ship target = makeTarget(1000, 100, 100);
        addSlot(target, "Laser", makeWeapon(1, 1));
        h.random().script({0});
        fireAtShip(h.game(), shooter, target, {{0, "rail"}});
        EXPECT_FLOAT_EQ(1000 - target.SPoints, c.total) << c.word;
        EXPECT_FALSE(target.Disabled) << c.word;
        EXPECT_FALSE(target.Laser_Banks[0].Weapon.Weapon_Disabled) << c.word;
    }
}

TEST(Emp, SeesTheShieldsAsEarlierShotsOfTheVolleyLeftThem) {
    // piercing1 30 empties shields of 20; the emp shot after it knocks the ship out.
    GameHarness h;
    Ship shooter;
    addSlot(shooter, "Rail", makeWeapon(30, 30, "piercing1"));
    addSlot(shooter, "Rail", makeWeapon(10, 10, "emp1"));
    Ship target = makeTarget(20, 100, 100);
    h.random().script({0, 0});
    fireAtShip(h.game(), shooter, target, {{0, "rail"}, {1, "rail"}});
    EXPECT_TRUE(target.Disabled);
    // The piercing shot passes 10 beyond the shields and takes 12.5 from the armor. The emp roll
    // of 10 then strikes as the plain total, without a bonus, since no shields were left when it
    // was fired.
    expectPools(target, {0, 100 - 12.5f - 10, 100}, "piercing then emp");
}

TEST(Emp, DoesNothingMoreToDefensesShieldsAndPlanets) {
    GameHarness h;
    Ship shooter = railShip(50, "emp3");
    // One draw for each of the three calls below.
    h.random().script({0, 0, 0});
    PlanetaryDefense defense;
    defense.Integrity = 100;
    fireAtDefense(h.game(), shooter, defense, {{0, "rail"}});
    PlanetaryShield shield;
    shield.Shield_Strength = 100;
    fireAtShield(h.game(), shooter, shield, {{0, "rail"}});
    Planet planet;
    planet.Current_Pop = 100;
    fireAtPlanet(h.game(), shooter, planet, {{0, "rail"}});
    // Each target loses just the roll of 50. With the bonus a shielded ship suffers, 62 would be
    // gone and 38 left.
    EXPECT_FLOAT_EQ(defense.Integrity, 50);
    EXPECT_TRUE(defense.Active_Effects.empty());
    EXPECT_FLOAT_EQ(shield.Shield_Strength, 50);
    EXPECT_EQ(planet.Current_Pop, 50);
}

}  // namespace
}  // namespace kv::test
