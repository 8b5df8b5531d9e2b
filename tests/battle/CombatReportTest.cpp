// The combat report: one line per volley whose figures are the target's pools
// before and after, why a volley dealt nothing, effect lines, and the fall of a
// ship, defense, shield or population.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/CombatReport.h"
#include "context/Game.h"
#include "damage/Volley.h"

namespace kv::test {
namespace {

// One volley of one weapon against one ship. The rows fill the fields by position, so a new field
// belongs at the end with a default, as downtime has, or the values of the rows shift.
struct VolleyCase {
    const char* what;
    float shield, armor, hull;       // the target's pools before
    const char* kind;                // the attacker's one weapon
    int damage;
    const char* effect;
    int maxTarget;                   // the weapon's Max_Targeting_Distance
    bool disabled;                   // the weapon is knocked out
    std::vector<ActiveEffect> lasting;  // effects already on the target
    // What is left once the volley and the effects working on the target at that moment are both
    // through.
    float shieldAfter, armorAfter, hullAfter;
    std::string report;
    int downtime = 0;  // the target is disabled for this many turns before the volley
};

// The value is the armor points burned each time, so napalm(10, 1) takes 100 armor to 90 and is
// then used up.
ActiveEffect napalm(float value, int turns) { return {value, turns, "Napalm", "Armor"}; }
// The value is a share of each pool's maximum, not of what is left: after a hit of 10, a shield at
// 90 loses 0.5 * 100 and ends at 40.
ActiveEffect nanites(float value, int turns) { return {value, turns, "Nanite", ""}; }

class CombatReportTest : public ::testing::Test {
protected:
    BattleFixture fx;
};

TEST_F(CombatReportTest, EachVolleyReportsWhatItDidToThePools) {
    const std::string hit = "Ace (Falcon) hits Viper (Sting): ";
    const std::string none = "Ace (Falcon) fires at Viper (Sting) and deals no damage: ";
    // Damage runs through the pools in order: 150 takes 100 shield and 30 armor, and the last 20
    // bring the hull from 80 to 60. Effects follow on lines of their own, first the effect taking
    // hold, then what it did, then its end. In the piercing row the pools lose 57.5 to a weapon of
    // 50, so the figures have to come from the pools and not from the weapon.
    const VolleyCase cases[] = {
        {"plain hit", 100, 100, 100, "Rail", 30, "null", 0, false, {}, 70, 100, 100,
         hit + "30.0 shield, 0.0 armor, 0.0 hull damage (left: shield 70.0, armor 100.0, hull 100.0).\n"},
        {"spill from shield to hull", 100, 30, 80, "Rail", 150, "null", 0, false, {}, 0, 0, 60,
         hit + "100.0 shield, 30.0 armor, 20.0 hull damage (left: shield 0.0, armor 0.0, hull 60.0).\n"},
        {"missile out of range", 100, 100, 100, "Missile", 40, "null", 10, false, {}, 100, 100, 100,
         none + "every weapon is out of range.\n"},
        {"knocked-out weapon", 100, 100, 100, "Rail", 40, "null", 0, true, {}, 100, 100, 100,
         none + "all its weapons are disabled.\n"},
        {"piercing past the shields", 20, 100, 100, "Rail", 50, "piercing1", 0, false, {}, 0, 62.5f, 100,
         hit + "20.0 shield, 37.5 armor, 0.0 hull damage (left: shield 0.0, armor 62.5, hull 100.0).\n"},
        {"napalm takes hold and burns at once", 100, 100, 100, "Rail", 40, "napalm2", 0, false, {}, 60, 88.8f, 100,
         hit + "40.0 shield, 0.0 armor, 0.0 hull damage (left: shield 60.0, armor 88.8, hull 100.0).\n"
               "Viper (Sting) is burning (napalm): it burns now and each time it is fired on, 4 times in all.\n"
               "Viper (Sting) burns: 11.2 armor damage (left: shield 60.0, armor 88.8, hull 100.0).\n"},
        {"napalm's last turn", 100, 100, 100, "Rail", 5, "null", 0, false, {napalm(10, 1)}, 95, 90, 100,
         hit + "5.0 shield, 0.0 armor, 0.0 hull damage (left: shield 95.0, armor 90.0, hull 100.0).\n"
               "Viper (Sting) burns: 10.0 armor damage (left: shield 95.0, armor 90.0, hull 100.0).\n"
               "The napalm on Viper (Sting) burns out.\n"},
        // The burning is the fire's, not the shooter's, even when the shooter reached nothing.
        {"burning under a volley out of range", 100, 100, 100, "Missile", 40, "null", 10, false, {napalm(4, 3)}, 100,
         96, 100,
         none + "every weapon is out of range.\n"
                "Viper (Sting) burns: 4.0 armor damage (left: shield 100.0, armor 96.0, hull 100.0).\n"},
        {"nanites eat on a line of their own", 100, 100, 100, "Rail", 10, "null", 0, false, {nanites(0.5f, 2)}, 40, 50,
         50,
         hit + "10.0 shield, 0.0 armor, 0.0 hull damage (left: shield 40.0, armor 50.0, hull 50.0).\n"
               "Viper (Sting) is eaten by nanites: 50.0 shield, 50.0 armor, 50.0 hull damage (left: shield 40.0, "
               "armor 50.0, hull 50.0).\n"},
        {"emp knocks out an unshielded ship", 0, 100, 100, "Rail", 10, "emp2", 0, false, {}, 0, 90, 100,
         hit + "0.0 shield, 10.0 armor, 0.0 hull damage (left: shield 0.0, armor 90.0, hull 100.0).\n"
               "Viper (Sting) is disabled for 3 turns.\n"},
        {"emp1 knocks out for one turn", 0, 100, 100, "Rail", 10, "emp1", 0, false, {}, 0, 90, 100,
         hit + "0.0 shield, 10.0 armor, 0.0 hull damage (left: shield 0.0, armor 90.0, hull 100.0).\n"
               "Viper (Sting) is disabled for 1 turn.\n"},
        {"emp on a ship already disabled", 0, 100, 100, "Rail", 10, "emp3", 0, false, {}, 0, 90, 100,
         hit + "0.0 shield, 10.0 armor, 0.0 hull damage (left: shield 0.0, armor 90.0, hull 100.0).\n"
               "Viper (Sting) is disabled for 7 more turns.\n",
         1},
        {"emp keeping the same downtime says nothing more", 0, 100, 100, "Rail", 10, "emp2", 0, false, {}, 0, 90, 100,
         hit + "0.0 shield, 10.0 armor, 0.0 hull damage (left: shield 0.0, armor 90.0, hull 100.0).\n", 3},
        // A missile that cannot reach its target carries none of its payload.
        {"nanite missile out of range", 100, 100, 100, "Missile", 40, "nanite1", 10, false, {}, 100, 100, 100,
         none + "every weapon is out of range.\n"},
        {"emp missile out of range", 0, 100, 100, "Missile", 40, "emp3", 10, false, {}, 0, 100, 100,
         none + "every weapon is out of range.\n"},
        {"destroyed", 100, 100, 100, "Rail", 500, "null", 0, false, {}, 0, 0, 0,
         hit + "100.0 shield, 100.0 armor, 100.0 hull damage (left: shield 0.0, armor 0.0, hull 0.0).\n"
               "Viper (Sting) is destroyed.\n"},
    };
    for (const VolleyCase& c : cases) {
        SCOPED_TRACE(c.what);
        Player& attacker = fx.player();
        // The player ship is shared by all rows, so it is emptied first; a weapon left from the
        // row before would hold slot 0, the slot that is fired.
        attacker = Player{};
        makeCombatant(attacker, "Ace", "Falcon", 100, 5);
        // Equal minimum and maximum leave no spread, which lets the table state exact figures.
        Weapon weapon = testWeapon("Gun", c.damage, c.damage);
        weapon.Damage_Type = c.effect;
        weapon.Max_Targeting_Distance = c.maxTarget;
        weapon.Weapon_Disabled = c.disabled;
        fitSlot(attacker, c.kind, weapon);
        Ship target;
        // The 100 is the maximum of each pool as well. The lines below set the current values
        // alone, so a shield of 0 means one shot down and not a ship built without any.
        makeCombatant(target, "Viper", "Sting", 100, 1);
        target.SPoints = c.shield;
        target.APoints = c.armor;
        target.HPoints = c.hull;
        // 20 km is beyond the missiles' reach of 10. The rail rows give 0 as their distance and
        // still hit from here.
        target.Position_X = 20;
        target.Active_Effects = c.lasting;
        target.Disabled = c.downtime > 0;
        target.Disabled_Turns = c.downtime;
        const std::string word = std::string(c.kind) == "Rail" ? "rail" : "missile";

        // The shot names slot 0 even in the knocked-out row: fireAtShip is handed a weapon that
        // cannot fire and has to report that instead of damage.
        const VolleyReport report = fireAtShip(fx.game(), attacker, target, {{0, word}});
        reportVolley(fx.game(), combatantName(attacker), &attacker, combatantName(target), report);

        EXPECT_EQ(fx.takeOutput(), c.report);
        EXPECT_FLOAT_EQ(target.SPoints, c.shieldAfter);
        EXPECT_FLOAT_EQ(target.APoints, c.armorAfter);
        EXPECT_FLOAT_EQ(target.HPoints, c.hullAfter);
        // The report has to add up: the value before, less the volley's own damage, less what
        // lasting effects took, is what the ship has now. For the nanite row that is 100 - 10 - 50
        // = 40.
        EXPECT_FLOAT_EQ(report.shieldBefore - report.shieldDamage() - report.lastingShield, target.SPoints);
        EXPECT_FLOAT_EQ(report.hullBefore - report.hullDamage() - report.lastingHull, target.HPoints);
    }
}

TEST_F(CombatReportTest, AVolleyWithoutShotsSaysWhy) {
    Player& attacker = fx.player();
    makeCombatant(attacker, "Ace", "Falcon", 100, 5);
    Ship target;
    makeCombatant(target, "Viper", "Sting", 100, 1);
    const std::string none = "Ace (Falcon) fires at Viper (Sting) and deals no damage: ";
    // Captures by reference, so each call sees the attacker as changed in between. The shot list
    // stays empty throughout; what differs is the reason given for it.
    auto fire = [&] {
        const VolleyReport report = fireAtShip(fx.game(), attacker, target, {});
        reportVolley(fx.game(), combatantName(attacker), &attacker, combatantName(target), report);
        return fx.takeOutput();
    };
    EXPECT_EQ(fire(), none + "it has no weapons installed.\n");
    fitSlot(attacker, "Laser", testWeapon("Gun", 5, 5));
    EXPECT_EQ(fire(), none + "nothing was selected to fire.\n");
    attacker.Laser_Banks[0].Weapon.Weapon_Disabled = true;
    // Still nothing is selected, but the knocked-out weapon is the reason given: it goes before an
    // empty selection.
    EXPECT_EQ(fire(), none + "all its weapons are disabled.\n");
}

TEST_F(CombatReportTest, PlanetTargetsReportTheirOwnFigures) {
    Player& attacker = fx.player();
    makeCombatant(attacker, "Ace", "Falcon", 100, 5);
    fitSlot(attacker, "Rail", testWeapon("Gun", 30, 30));
    Planet planet;
    planet.Name = "Tarsis";
    // Fewer people than the weapon's 30 damage, so the report must stop at the 20 that were there.
    planet.Current_Pop = 20;
    planet.Shields.resize(1);
    planet.Shields[0].Name = "Aegis";
    planet.Shields[0].Shield_Strength = 50;
    planet.Defenses.resize(2);
    for (std::size_t i = 0; i < 2; ++i) {
        planet.Defenses[i].Name = "Ion Cannon";
        // 20 and 40 points against 30 damage: the first cannon falls with 10 damage to spare, the
        // second is left with 10.
        planet.Defenses[i].Integrity = planet.Defenses[i].Max_Integrity = 20.0f * static_cast<float>(i + 1);
    }
    const ShotList shots = {{0, "rail"}};
    const std::string ace = combatantName(attacker);

    reportVolley(fx.game(), ace, &attacker, shieldName(planet, 0), fireAtShield(fx.game(), attacker, planet.Shields[0], shots));
    // Both cannons carry the same name, so defenseName tells them apart with a number counted from
    // 1, while its index counts from 0.
    reportVolley(fx.game(), ace, &attacker, defenseName(planet, 0),
                 fireAtDefense(fx.game(), attacker, planet.Defenses[0], shots));
    reportVolley(fx.game(), ace, &attacker, defenseName(planet, 1),
                 fireAtDefense(fx.game(), attacker, planet.Defenses[1], shots));
    // Aegis still has 20 strength and the second cannon stands, yet the population takes the whole
    // volley: fireAtPlanet puts neither of them in the way.
    reportVolley(fx.game(), ace, &attacker, planet.Name, fireAtPlanet(fx.game(), attacker, planet, shots));
    EXPECT_EQ(fx.takeOutput(),
              "Ace (Falcon) hits Aegis: 30.0 shield strength damage (20.0 left).\n"
              "Ace (Falcon) hits Ion Cannon 1: 20.0 integrity damage (0.0 left).\n"
              "Ion Cannon 1 is destroyed.\n"
              "Ace (Falcon) hits Ion Cannon 2: 30.0 integrity damage (10.0 left).\n"
              "Ace (Falcon) hits Tarsis: 20 of the population killed (0 left).\n"
              "Tarsis has no population left.\n");
}

TEST_F(CombatReportTest, LowHullIsWarnedOnceARoundAndStandsOutOnlyOnATerminal) {
    Player& player = fx.player();
    makeCombatant(player, "Ace", "Falcon", 100, 5);
    player.HPoints = 24;
    warnLowHull(fx.game());
    // The first warning sets lowHullWarned, so this second call prints nothing although the hull
    // is just as low.
    warnLowHull(fx.game());
    EXPECT_EQ(fx.takeOutput(), "WARNING: hull at 24.0% (24.0 / 100.0) - one more hit may destroy the ship!\n");
    fx.battle().lowHullWarned = false;
    // The warning starts below 25%, not at it. The flag was cleared first, so the silence here
    // comes from the hull alone.
    player.HPoints = 25;
    warnLowHull(fx.game());
    EXPECT_EQ(fx.takeOutput(), "");

    std::istringstream in;
    std::ostringstream out;
    TerminalFlags flags;
    flags.outputIsTerminal = true;
    flags.colour = true;
    Console terminal(in, out, flags);
    // The code 1;31 is bold red and 0 switches it off again; without the closing code, text
    // printed afterwards would stay red.
    EXPECT_EQ(terminal.alert("Hull low"), "\033[1;31mHull low\033[0m");
    flags.colour = false;  // NO_COLOR
    Console plainTerminal(in, out, flags);
    EXPECT_EQ(plainTerminal.alert("Hull low"), "Hull low");
    Console pipe(in, out);
    // With the default flags the text comes back unchanged, so no escape codes get into redirected
    // output.
    EXPECT_EQ(pipe.alert("Hull low"), "Hull low");
}

}  // namespace
}  // namespace kv::test
