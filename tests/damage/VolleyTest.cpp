/*
 * Fires volleys through the public entry points and reads the damage off what the target has left.
 * Each test builds a shooter with known weapons, scripts the random draws in a GameHarness, and
 * works out the expected points by hand from those draws. The script is consumed in order, so a
 * list of draws has to follow the order in which the shots ask for them. The first tests settle
 * the rounded distance that the laser band and the missile range are compared with; later ones
 * cover single shots, the spill of a total through a ship's layers, and targets in orbit.
 */
#include <gtest/gtest.h>

#include "DamageFixtures.h"
#include "damage/Volley.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

// Whole-number coordinates, so each distance from the origin below is the square root of an
// integer and can be checked by hand.
struct Position {
    int x, y, z;
};

TEST(VolleyDistance, KeepsTwoDecimalsInTheStatedPrecisions) {
    struct Case {
        Position from, to;
        float expected;
    };
    // The result is rounded, not cut: {-5, 7, 2} to {10, -3, 4} is sqrt(225 + 100 + 4) = 18.138,
    // which has to come out as 18.14.
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, 1.73f},
        {{0, 0, 0}, {0, 0, 5}, 5.0f},
        {{0, 0, 0}, {3, 4, 0}, 5.0f},
        {{-5, 7, 2}, {10, -3, 4}, 18.14f},
        {{4, 4, 4}, {4, 4, 4}, 0.0f},
        // sqrt(40002) = 200.004999...: only the single-precision step x 100 rounds it up.
        {{0, 0, 0}, {199, 20, 1}, 200.01f},
        {{0, 0, 0}, {99, 14, 0}, 99.99f},
    };
    for (const Case& c : cases) {
        const Ship a = positionedAt(Ship{}, c.from.x, c.from.y, c.from.z);
        const Ship b = positionedAt(Ship{}, c.to.x, c.to.y, c.to.z);
        // EXPECT_EQ rather than EXPECT_FLOAT_EQ: the result must be the very float the literal
        // stands for, since band and range edges are decided by comparing it.
        EXPECT_EQ(volleyDistance(a, b), c.expected) << c.to.x << "," << c.to.y << "," << c.to.z;
        // Swapping the ships must not change the distance, not even in its last bit.
        EXPECT_EQ(volleyDistance(b, a), c.expected);
    }
}

// Fires `shooter` once at a target with shields to spare, from the origin to
// `where`, after scripting `draws`; returns the damage the shields took.
float shieldDamage(Ship shooter, Position where, std::initializer_list<int> draws, const ShotList& shots) {
    GameHarness h;
    // With 1000 shield points no shot used here reaches armor or hull, so the loss of shields is
    // the whole damage.
    Ship target = positionedAt(makeTarget(1000, 100, 100), where.x, where.y, where.z);
    h.random().script(draws);
    fireAtShip(h.game(), shooter, target, shots);
    // A shot that is skipped, or that draws less often than expected, leaves draws behind and
    // fails here even when its damage happens to match.
    EXPECT_EQ(h.random().scriptedLeft(), 0u) << "every scripted draw is used";
    return 1000 - target.SPoints;
}

TEST(LaserShot, DoublesItsRangeInsideTheOptimumBandEdgesIncluded) {
    // Damage 10 to 20, band 100 to 200; the draw 20 rolls 19 plainly (20 % 11 + 10)
    // and 40 doubled (20 % 21 + 20).
    struct Case {
        Position where;
        float expected;
    };
    // The band is compared with the rounded distance: {199, 20, 0} is sqrt(40001) = 200.0025,
    // which becomes 200 and still counts as inside. Inside the band both ends of the range are
    // doubled before the roll, which is why the result is 40 and not twice the plain 19.
    const Case cases[] = {
        {{99, 14, 0}, 19},    // 99.99
        {{96, 28, 0}, 40},    // 100
        {{149, 17, 3}, 40},   // 150
        {{199, 20, 0}, 40},   // 200
        {{199, 20, 1}, 19},   // 200.01
        {{0, 0, 0}, 19},
    };
    for (const Case& c : cases) {
        Ship shooter;
        Weapon& laser = addSlot(shooter, "Laser", makeWeapon(10, 20));
        laser.Min_Optimum_Distance = 100;
        laser.Max_Optimum_Distance = 200;
        EXPECT_FLOAT_EQ(shieldDamage(shooter, c.where, {20}, {{0, "laser"}}), c.expected)
            << c.where.x << "," << c.where.y << "," << c.where.z;
    }
}

TEST(MissileShot, RollsWithinItsRangeAndDealsNothingBeyondIt) {
    // Damage 10 to 20, Max_Targeting_Distance 300; the draw 20 rolls 19.
    struct Case {
        Position where;
        float expected;
    };
    // The range edge uses the rounded distance too: {300, 0, 2} is sqrt(90004) = 300.0067, rounded
    // to 300.01 and so a miss. A miss still consumes its draw, because shieldDamage requires the
    // script to be used up in the last two cases as well.
    const Case cases[] = {
        {{0, 0, 0}, 19},
        {{250, 0, 0}, 19},
        {{300, 0, 0}, 19},  // exactly at the range
        {{300, 0, 2}, 0},   // 300.01
        {{350, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        Ship shooter;
        addSlot(shooter, "Missile", makeWeapon(10, 20)).Max_Targeting_Distance = 300;
        EXPECT_FLOAT_EQ(shieldDamage(shooter, c.where, {20}, {{0, "missile"}}), c.expected) << c.where.x;
    }
}

// Damage and effect are checked apart: a missile that deals nothing because of its range must not
// act on its effect word either. At 300 the hit leaves one entry in Active_Effects, at 301 none.
TEST(MissileShot, BeyondItsRangeLeavesNoEffectEither) {
    for (const int x : {300, 301}) {
        GameHarness h;
        Ship shooter;
        addSlot(shooter, "Missile", makeWeapon(10, 10, "nanite1")).Max_Targeting_Distance = 300;
        Ship target = positionedAt(makeTarget(0, 100, 100), x, 0, 0);
        h.random().script({0});
        fireAtShip(h.game(), shooter, target, {{0, "missile"}});
        EXPECT_EQ(target.Active_Effects.size(), x == 300 ? 1u : 0u) << x;
    }
}

TEST(BombShot, DrawsItsBonusBeforeTheRoll) {
    // Weight 25, damage 5 to 5: the bonus draw k gives 25 x (2 + k) / 10.
    struct Case {
        const char* damageType;
        int bonusDraw;
        float expected;
    };
    // The division is in whole numbers: k = 1 gives 75 / 10 = 7, plus the roll of 5 makes 12. Draw
    // 7 lands on the same 17 as draw 3, so the factor 2 + k does not grow past 5.
    const Case cases[] = {
        {"null", 0, 10}, {"null", 1, 12}, {"null", 2, 15}, {"null", 3, 17}, {"null", 7, 17},
        {"No Damage Type", 3, 5},  // only a plain bomb adds its bonus
    };
    for (const Case& c : cases) {
        Ship shooter;
        addSlot(shooter, "Bomb", makeWeapon(5, 5, c.damageType)).Weight = 25;
        // The bonus draw comes first, then the roll. Were they taken the other way round, the case
        // with draw 3 would give 5 + 5 = 10 instead of 17. The typed bomb consumes both draws as
        // well, though it adds no bonus.
        EXPECT_FLOAT_EQ(shieldDamage(shooter, {0, 0, 0}, {c.bonusDraw, 0}, {{0, "bomb"}}), c.expected)
            << c.damageType << " " << c.bonusDraw;
    }
}

TEST(BombShot, EachBombDrawsItsOwnBonusAndOtherShotsAddNone) {
    // Slot numbers in a shot count within one kind of weapon, so bomb 0 and laser 0 are different
    // mounts. The five draws split into 3 and 0 for the first bomb, 1 and 0 for the second, and
    // the last 0 for the laser.
    Ship shooter;
    addSlot(shooter, "Bomb", makeWeapon(5, 5)).Weight = 25;
    addSlot(shooter, "Bomb", makeWeapon(1, 1)).Weight = 10;
    addSlot(shooter, "Laser", makeWeapon(3, 3));  // band 0 to 0: plain at 5 km
    // bonus 25 x 5 / 10 = 12, roll 5; bonus 10 x 3 / 10 = 3, roll 1; laser 3.
    EXPECT_FLOAT_EQ(shieldDamage(shooter, {5, 0, 0}, {3, 0, 1, 0, 0}, {{0, "bomb"}, {1, "bomb"}, {0, "laser"}}),
                    12 + 5 + 3 + 1 + 3);
}

TEST(ShotRoll, RangeUpsideDownRollsItsMinimumWithoutADraw) {
    GameHarness h;
    Ship shooter = railShip(0);
    // A roll is draw % (max - min + 1) + min, and 9 to 4 would give a span of 4 - 9 + 1 = -4. Such
    // a range has to yield 9 without touching the generator, so the scripted 3 stays unused and
    // 100 - 9 = 91 shields remain.
    shooter.Rail_Mounts[0].Weapon.Min_Damage = 9;
    shooter.Rail_Mounts[0].Weapon.Max_Damage = 4;
    Ship target = makeTarget(100, 100, 100);
    h.random().script({3});
    fireAtShip(h.game(), shooter, target, {{0, "rail"}});
    EXPECT_FLOAT_EQ(target.SPoints, 91);
    EXPECT_EQ(h.random().scriptedLeft(), 1u);

    // A defense rolls from 0 to Column_9, so -5 is upside down as well. Its minimum is 0: the
    // shields stay at 91 and the same draw is still waiting.
    PlanetaryDefense broken;
    broken.Column_9 = -5;
    defenseFiresAtShip(h.game(), broken, target);
    EXPECT_FLOAT_EQ(target.SPoints, 91);
    EXPECT_EQ(h.random().scriptedLeft(), 1u);
}

TEST(ShotRoll, ShotsThatNameNoWorkingWeaponAreSkippedWithoutADraw) {
    const ShotList cases[] = {
        {{5, "rail"}},      // no such slot
        {{1, "rail"}},      // empty slot
        {{2, "rail"}},      // knocked out
        {{0, "Rail"}},      // not a shot word
        {{0, "defense"}},   // a ship has no defense shot
    };
    for (const ShotList& shots : cases) {
        GameHarness h;
        // Slot 0 holds a working rail gun, so the last two shot lists can fail only on their word.
        // The next two lines add the empty slot 1 and the disabled slot 2.
        Ship shooter = railShip(10);
        addSlot(shooter, "Rail");
        addSlot(shooter, "Rail", makeWeapon(10, 10)).Weapon_Disabled = true;
        Ship target = makeTarget(100, 100, 100);
        h.random().script({0});
        fireAtShip(h.game(), shooter, target, shots);
        EXPECT_FLOAT_EQ(target.SPoints, 100) << describe(shots);
        // Skipping must not consume a draw, or each later shot of the volley would roll with the
        // wrong number.
        EXPECT_EQ(h.random().scriptedLeft(), 1u) << describe(shots);
    }
}

TEST(ApplyTotalToShip, SpillsFromShieldsToArmorToHull) {
    struct Case {
        float total, s, a, h;
        float expectS, expectA, expectH;
        bool destroyed;
    };
    // Each layer passes on what it cannot absorb: 150 takes 100 shields and 30 armor, and the
    // remaining 20 bring the hull from 80 to 60. Shields of -10 enlarge the rest, 20 + 10 = 30,
    // which is just the armor.
    const Case cases[] = {
        {150, 100, 30, 80, 0, 0, 60, false},
        {100, 100, 30, 80, 0, 30, 80, false},   // equal to the shields
        {99, 100, 30, 80, 1, 30, 80, false},
        {130, 100, 30, 80, 0, 0, 80, false},    // equal to shields and armor
        {210, 100, 30, 80, 0, 0, 0, false},     // exactly everything: emptied by subtraction
        {500, 100, 100, 100, 0, 0, 0, true},
        {20, -10, 30, 80, 0, 0, 80, false},     // negative shields take part as they are
        {0, 0, 0, 50, 0, 0, 50, false},
    };
    for (const Case& c : cases) {
        Ship ship = makeTarget(c.s, c.a, c.h);
        // The return value is true only when the total exceeds all three layers together. A total
        // of exactly 210 leaves the hull at 0 and still returns false, so a caller cannot take
        // false to mean that hull is left.
        EXPECT_EQ(applyTotalToShip(ship, c.total), c.destroyed) << c.total;
        EXPECT_FLOAT_EQ(ship.SPoints, c.expectS) << c.total;
        EXPECT_FLOAT_EQ(ship.APoints, c.expectA) << c.total;
        EXPECT_FLOAT_EQ(ship.HPoints, c.expectH) << c.total;
    }
}

TEST(FireAtShip, AppliesTheTotalOfAllShotsAtTheEnd) {
    GameHarness h;
    Ship shooter;
    addSlot(shooter, "Rail", makeWeapon(100, 100));
    addSlot(shooter, "Heavy", makeWeapon(50, 50));
    Ship target = makeTarget(100, 30, 80);
    // Without a shot list the volley is built from the fire mode, and "allout" takes both weapons:
    // 150 empties 100 shields and 30 armor and takes 20 from the hull.
    h.game().battle.fireMode = "allout";
    h.random().script({0, 0});
    fireAtShip(h.game(), shooter, target);
    EXPECT_FLOAT_EQ(target.SPoints, 0);
    EXPECT_FLOAT_EQ(target.APoints, 0);
    EXPECT_FLOAT_EQ(target.HPoints, 60);
}

TEST(FireAtShip, EntryPointsWithoutAShotListFireTheCurrentMode) {
    // A laser and a rail gun; "wsystem" with "Rail" fires the rail gun alone.
    struct Case {
        const char* mode;
        float expected;
    };
    const Case cases[] = {{"wsystem", 7}, {"allout", 10}, {"", 0}, {"single", 0}};
    for (const Case& c : cases) {
        GameHarness h;
        Ship shooter;
        addSlot(shooter, "Laser", makeWeapon(3, 3));
        addSlot(shooter, "Rail", makeWeapon(7, 7));
        shooter.Selected_System = "Rail";
        h.game().battle.fireMode = c.mode;

        // At distance 0 the band of 0 to 0 would include the target and double the laser to 6,
        // making "allout" 13 against the ship but 10 against the other targets.
        Ship ship = positionedAt(makeTarget(100, 0, 0), 5, 0, 0);  // off the laser's band of 0 to 0
        PlanetaryDefense defense;
        defense.Integrity = 100;
        PlanetaryShield shield;
        shield.Shield_Strength = 100;
        Planet planet;
        planet.Current_Pop = 100;
        // Enough for the busiest mode: "allout" takes two draws at each of the four targets. The
        // other modes leave some unused, which is not checked here.
        h.random().script({0, 0, 0, 0, 0, 0, 0, 0});
        fireAtShip(h.game(), shooter, ship);
        fireAtDefense(h.game(), shooter, defense);
        fireAtShield(h.game(), shooter, shield);
        fireAtPlanet(h.game(), shooter, planet);
        EXPECT_FLOAT_EQ(100 - ship.SPoints, c.expected) << c.mode;
        EXPECT_FLOAT_EQ(100 - defense.Integrity, c.expected) << c.mode;
        EXPECT_FLOAT_EQ(100 - shield.Shield_Strength, c.expected) << c.mode;
        EXPECT_EQ(100 - planet.Current_Pop, static_cast<std::int64_t>(c.expected)) << c.mode;
    }
}

TEST(DefenseFiresAtShip, RollsZeroToItsTopWhateverTheFireMode) {
    struct Case {
        int draw;
        float expected;
    };
    // Column_9 = 20 gives 21 possible results, 0 to 20, so draw 21 wraps to 0 and draw 25 to 25 %
    // 21 = 4.
    const Case cases[] = {{15, 15}, {20, 20}, {21, 0}, {25, 4}};
    for (const Case& c : cases) {
        GameHarness h;
        // With this mode a ship fires nothing, yet the defense must still hit.
        h.game().battle.fireMode = "";
        PlanetaryDefense defense;
        defense.Column_9 = 20;
        defense.Damage_Type = "No Damage Type";
        Ship target = makeTarget(100, 100, 100);
        h.random().script({c.draw});
        defenseFiresAtShip(h.game(), defense, target);
        EXPECT_FLOAT_EQ(100 - target.SPoints, c.expected) << c.draw;
    }
}

TEST(DefenseFiresAtShip, ItsEffectWordWorksOnTheShip) {
    GameHarness h;
    PlanetaryDefense defense;
    defense.Column_9 = 50;
    defense.Damage_Type = "piercing1";
    Ship target = makeTarget(20, 100, 100);
    h.random().script({50});
    defenseFiresAtShip(h.game(), defense, target);
    EXPECT_FLOAT_EQ(target.SPoints, 0);
    // The shields absorb 20 of the 50, and a plain shot would take the remaining 30 and leave 70.
    // With this word the armor loses 37.5, which is 1.25 times 30.
    EXPECT_FLOAT_EQ(target.APoints, 62.5f);
    EXPECT_FLOAT_EQ(target.HPoints, 100);
}

TEST(OrbitVolleys, IgnoreTheLaserBandAndTheMissileRange) {
    // From 1000 km a band of 0 to 1000 would double the laser and a missile with
    // range 10 would miss; a target in orbit has no position, so both roll plainly
    // (the draw 20 rolls 19 for damage 10 to 20).
    Ship shooter = positionedAt(Ship{}, 1000, 0, 0);
    Weapon& laser = addSlot(shooter, "Laser", makeWeapon(10, 20));
    laser.Max_Optimum_Distance = 1000;
    addSlot(shooter, "Missile", makeWeapon(10, 20)).Max_Targeting_Distance = 10;
    const ShotList shots = {{0, "laser"}, {0, "missile"}};

    GameHarness h;
    // Two draws for each of the four volleys, including the one at the ship, where the missile
    // misses but draws all the same. Each volley at an orbit target deals 19 + 19 = 38.
    h.random().script({20, 20, 20, 20, 20, 20, 20, 20});
    PlanetaryDefense defense;
    defense.Integrity = 100;
    fireAtDefense(h.game(), shooter, defense, shots);
    EXPECT_FLOAT_EQ(defense.Integrity, 62);
    PlanetaryShield shield;
    shield.Shield_Strength = 100;
    fireAtShield(h.game(), shooter, shield, shots);
    EXPECT_FLOAT_EQ(shield.Shield_Strength, 62);
    Planet planet;
    planet.Current_Pop = 100;
    fireAtPlanet(h.game(), shooter, planet, shots);
    EXPECT_EQ(planet.Current_Pop, 62);

    // The same volley at a ship at the origin: doubled laser, missile out of range.
    Ship ship = makeTarget(100, 0, 0);
    fireAtShip(h.game(), shooter, ship, shots);
    EXPECT_FLOAT_EQ(ship.SPoints, 60);
}

TEST(OrbitVolleys, TotalsEmptyOrReduceTheirTarget) {
    struct Case {
        int total;
        float shieldLeft;  // of 40
        float defenseLeft; // of 50
        std::int64_t popLeft;  // of 100
    };
    // A surplus is dropped, not carried on: 70 empties the shield of 40 and the defense of 50 at
    // 0, never below. Each target gets its own volley from the same ship, so the 30 left over from
    // the shield do not reach the planet.
    const Case cases[] = {{40, 0, 10, 60}, {70, 0, 0, 30}, {25, 15, 25, 75}, {50, 0, 0, 50}, {100, 0, 0, 0},
                          {150, 0, 0, 0}};
    for (const Case& c : cases) {
        GameHarness h;
        Ship shooter = railShip(c.total);
        h.random().script({0, 0, 0});
        PlanetaryShield shield;
        shield.Shield_Strength = 40;
        fireAtShield(h.game(), shooter, shield, {{0, "rail"}});
        PlanetaryDefense defense;
        defense.Integrity = 50;
        fireAtDefense(h.game(), shooter, defense, {{0, "rail"}});
        Planet planet;
        planet.Current_Pop = 100;
        fireAtPlanet(h.game(), shooter, planet, {{0, "rail"}});
        EXPECT_FLOAT_EQ(shield.Shield_Strength, c.shieldLeft) << c.total;
        EXPECT_FLOAT_EQ(defense.Integrity, c.defenseLeft) << c.total;
        EXPECT_EQ(planet.Current_Pop, c.popLeft) << c.total;
    }
}

TEST(FireAtPlanet, ComparesThePopulationAsAFloat) {
    // 16777217 is 16777216 as a float: a total of 16777216 empties the planet.
    GameHarness h;
    // Subtracting in whole numbers would leave one inhabitant. The total is compared with the
    // population as a float first, and there the two are equal, so the planet is emptied.
    Ship shooter = railShip(16777216);
    Planet planet;
    planet.Current_Pop = 16777217;
    h.random().script({0});
    fireAtPlanet(h.game(), shooter, planet, {{0, "rail"}});
    EXPECT_EQ(planet.Current_Pop, 0);
}

}  // namespace
}  // namespace kv::test
