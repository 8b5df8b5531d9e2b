/*
 * Turns the outcome of volleys and turns into the sentences the player reads. reportVolley writes
 * the direct hit or the reason for none, then the lasting effects, then a destruction and last the
 * low hull warning. State changes are found by comparison: takeStates has to run before a turn and
 * reportStateChanges after it, with the same snapshot. The warning is limited through
 * battle.lowHullWarned, which stays set until code elsewhere in the battle resets it.
 */
#include "battle/CombatReport.h"

#include <initializer_list>
#include <ostream>
#include <sstream>
#include <utility>

#include "battle/BattleDisplay.h"
#include "battle/BattleTypes.h"
#include "context/Game.h"
#include "damage/ShotList.h"

namespace kv {

namespace {

constexpr float kLowHullPercent = 25.0f;

std::string numberedName(const std::string& name, int sameNamed, int ordinal) {
    return sameNamed > 1 ? name + " " + std::to_string(ordinal) : name;
}

// Numbers entries that share a name by their place in the list. For "Gun", "Laser", "Gun",
// position 2 becomes "Gun 2" while position 1 stays "Laser". `position` must be a valid index, and
// removing an earlier namesake from the list changes the numbers of the later ones.
template <class List>
std::string uniqueName(const List& list, std::size_t position, const std::string& fallback) {
    // The fallback is applied before names are compared, so unnamed entries count as namesakes and
    // get numbers too.
    auto nameOf = [&](std::size_t i) { return list[i].Name.empty() ? fallback : list[i].Name; };
    const std::string name = nameOf(position);
    int sameNamed = 0;
    int ordinal = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (nameOf(i) == name) {
            ++sameNamed;
            // The whole list is counted to learn whether a number is needed, but the ordinal stops
            // growing at the entry asked for.
            if (i <= position) {
                ++ordinal;
            }
        }
    }
    return numberedName(name, sameNamed, ordinal);
}

// Whether a ship has weapons installed, and whether any of them can fire.
struct Armament {
    bool installed = false;
    bool working = false;
};

// The two flags are gathered separately so that nothingDealtReason can tell a ship with no weapons
// from one whose weapons can't fire.
Armament armamentOf(const Ship& ship) {
    Armament armament;
    for (const auto* list :
         {&ship.Laser_Banks, &ship.Missile_Turrets, &ship.Bomb_Holds, &ship.Rail_Mounts, &ship.Heavy_Weapon_Bays}) {
        for (const HardpointSlot& slot : *list) {
            armament.installed = armament.installed || !slot.Weapon.isEmpty();
            armament.working = armament.working || canFire(slot);
        }
    }
    return armament;
}

// The hull figures serve several targets: for a defense they carry its integrity and for a
// planetary shield its strength. Just the planet case reads the population fields. The sentence is
// left open, because reportVolley adds the full stop.
void damageLine(std::ostream& out, const VolleyReport& report) {
    switch (report.target) {
        case VolleyTarget::Ship:
            out << report.shieldDamage() << " shield, " << report.armorDamage() << " armor, " << report.hullDamage()
                << " hull damage (left: shield " << report.shieldAfter << ", armor " << report.armorAfter
                << ", hull " << report.hullAfter << ")";
            break;
        case VolleyTarget::Defense:
            out << report.hullDamage() << " integrity damage (" << report.hullAfter << " left)";
            break;
        case VolleyTarget::Shield:
            out << report.hullDamage() << " shield strength damage (" << report.hullAfter << " left)";
            break;
        case VolleyTarget::Planet:
            out << report.populationLost() << " of the population killed (" << report.populationAfter << " left)";
            break;
    }
}

// "4 times in all", or "once": how often a lasting effect acts, the volley that
// started it included.
std::string applications(int times) { return times == 1 ? "once" : std::to_string(times) + " times in all"; }

// What the lasting effects took, apart from the shooter's hit: only the pools they
// struck, then what is left.
void lastingLine(std::ostream& out, const std::string& targetName, const VolleyReport& report) {
    if (!report.lastingDealtDamage()) {
        return;
    }
    out << targetName
        << (report.burned && report.eaten ? " burns and is eaten by nanites: "
            : report.burned               ? " burns: "
                                          : " is eaten by nanites: ");
    // Targets other than ships have a single pool, so their lasting damage is read from
    // lastingHull alone.
    if (report.target != VolleyTarget::Ship) {
        out << report.lastingHull << " integrity damage (" << report.hullAfter << " left)." << '\n';
        return;
    }
    // Empty until a pool has been printed, so a comma appears only between entries: with no shield
    // loss, the line starts at armor without a leading comma.
    const char* separator = "";
    for (const auto& [amount, pool] : {std::pair{report.lastingShield, "shield"},
                                       std::pair{report.lastingArmor, "armor"}, std::pair{report.lastingHull, "hull"}}) {
        if (amount > 0) {
            out << separator << amount << ' ' << pool;
            separator = ", ";
        }
    }
    out << " damage (left: shield " << report.shieldAfter << ", armor " << report.armorAfter << ", hull "
        << report.hullAfter << ")." << '\n';
}

// The order follows the course of events: effects that start, the damage they do, effects that
// end, then the knock-out. An effect that starts and ends in the same volley therefore reads
// sensibly. Any name other than "Napalm" gets the nanite wording.
void effectLines(std::ostream& out, const std::string& targetName, const VolleyReport& report) {
    for (const EffectNotice& effect : report.effectsStarted) {
        if (effect.name == "Napalm") {
            out << targetName << " is burning (napalm): it burns now and each time it is fired on, "
                << applications(effect.turns) << "." << '\n';
        } else {
            out << targetName << " is infested with nanites: they eat at it now and each time it is fired on, "
                << applications(effect.turns) << "." << '\n';
        }
    }
    lastingLine(out, targetName, report);
    for (const std::string& name : report.effectsEnded) {
        if (name == "Napalm") {
            out << "The napalm on " << targetName << " burns out." << '\n';
        } else {
            out << "The nanites on " << targetName << " are spent." << '\n';
        }
    }
    if (report.knockedOutFor > 0) {
        // Downtime is counted in the disabled ship's own turns.
        const int downtime = report.knockedOutFor;
        // With knockOutExtended the number is what was added: a value of 2 reads "disabled for 2
        // more turns."
        out << targetName << " is disabled for " << downtime << (report.knockOutExtended ? " more" : "")
            << (downtime == 1 ? " turn." : " turns.") << '\n';
    }
}

// `name` is the ship's name as the turn began: a ship given up is stripped of its own.
void stateLine(Game& game, const Ship& ship, const std::string& before, const std::string& name) {
    // An unchanged state prints nothing, so a ship that surrendered earlier is not announced again
    // on later turns. Changes to states other than the three below are silent as well.
    if (ship.Battle_State == before) {
        return;
    }
    std::ostream& out = game.out();
    if (ship.Battle_State == battle_state::Surrendered) {
        out << name << " surrenders." << '\n';
    } else if (ship.Battle_State == battle_state::Captured) {
        out << name << " is captured." << '\n';
    } else if (ship.Battle_State == battle_state::Retreated) {
        out << name << " retreats from the battle." << '\n';
    }
}

}  // namespace

std::string combatantName(const Ship& ship) { return ship.Pilot_Name + " (" + ship.Name + ")"; }

std::string defenseName(const Planet& planet, std::size_t position) {
    return uniqueName(planet.Defenses, position, "Planetary Defense");
}

std::string shieldName(const Planet& planet, std::size_t position) {
    return uniqueName(planet.Shields, position, "Planetary Shield");
}

// An empty result means damage was dealt, and reportVolley uses it as that test. The causes are
// tried from the most specific to the most general, so their order decides which one is shown.
std::string nothingDealtReason(const VolleyReport& report, const Ship* attacker) {
    if (report.dealtDamage()) {
        return {};
    }
    if (report.shotsFired == 0) {
        if (report.shotsDisabled > 0) {
            return "all its weapons are disabled";
        }
        // Only looked into when no shots were given at all; if shots were given, the ship's
        // armament does not explain the silence. A null attacker skips this and gets the general
        // reason.
        if (report.shotsGiven == 0 && attacker != nullptr) {
            const Armament armament = armamentOf(*attacker);
            if (!armament.installed) {
                return "it has no weapons installed";
            }
            if (!armament.working) {
                return "all its weapons are disabled";
            }
        }
        return "nothing was selected to fire";
    }
    // shotsFired is above 0 here, so the two counts can't match merely because both are 0. If even
    // one shot was in range, the next reason applies.
    if (report.shotsOutOfRange == report.shotsFired) {
        return "every weapon is out of range";
    }
    return "its shots did no damage";
}

void reportVolley(Game& game, const std::string& attackerName, const Ship* attacker, const std::string& targetName,
                  const VolleyReport& report) {
    std::ostream& out = game.out();
    // Covers the damage and effect lines below too, as they write to the same stream without
    // setting a format of their own.
    OneDecimalFormat format(out);
    const std::string reason = nothingDealtReason(report, attacker);
    if (reason.empty()) {
        out << attackerName << " hits " << targetName << ": ";
        damageLine(out, report);
        out << "." << '\n';
    } else {
        out << attackerName << " fires at " << targetName << " and deals no damage: " << reason << "." << '\n';
    }
    effectLines(out, targetName, report);
    if (report.felled()) {
        if (report.target == VolleyTarget::Planet) {
            out << targetName << " has no population left." << '\n';
        } else {
            out << targetName << " is destroyed." << '\n';
        }
    }
    // The player is recognised by text, so the caller has to pass the name exactly as
    // combatantName builds it, or the warning is not given. It comes last, after the damage that
    // caused it.
    if (report.target == VolleyTarget::Ship && targetName == combatantName(game.player)) {
        warnLowHull(game);
    }
}

void warnLowHull(Game& game) {
    const Player& player = game.player;
    BattleContext& battle = game.battle;
    // A destroyed ship gets no warning, and a maximum of 0 is ruled out because strengthPercent
    // would report it as 0%, which is below the limit.
    if (battle.lowHullWarned || player.HPoints <= 0 || player.MHPoints <= 0) {
        return;
    }
    const float percent = strengthPercent(player.HPoints, player.MHPoints);
    // Exactly 25% does not warn: 30 of 120 passes silently, while 29 of 120, about 24.2%, warns.
    if (percent >= kLowHullPercent) {
        return;
    }
    battle.lowHullWarned = true;
    // The text is built apart because console.alert takes the finished line. This stream has its
    // own format, so the one-decimal setting must be repeated here.
    std::ostringstream line;
    line.setf(std::ios_base::fixed, std::ios_base::floatfield);
    line.precision(1);
    line << "WARNING: hull at " << percent << "% (" << player.HPoints << " / " << player.MHPoints
         << ") - one more hit may destroy the ship!";
    game.out() << game.console.alert(line.str()) << '\n';
}

StateSnapshot takeStates(Game& game) {
    StateSnapshot snapshot;
    snapshot.player = game.player.Battle_State;
    // Kept along with the state, because after a surrender the ship may no longer carry the name
    // the player knows.
    snapshot.playerName = combatantName(game.player);
    for (const Player& wingman : game.player.Wingmen) {
        snapshot.wingmen.push_back(wingman.Battle_State);
    }
    // The lead goes in first and the escorts follow, so position k in the snapshot is the enemy
    // number that enemies.enemy(k) expects.
    snapshot.enemies.push_back(game.enemies.Battle_State);
    for (const EnemyShip& escort : game.enemies.Escorts) {
        snapshot.enemies.push_back(escort.Battle_State);
    }
    return snapshot;
}

void reportStateChanges(Game& game, const StateSnapshot& before) {
    const std::string playerName = before.playerName.empty() ? combatantName(game.player) : before.playerName;
    stateLine(game, game.player, before.player, playerName);
    // Both lengths are checked, since the list may have grown or shrunk since the snapshot.
    // Entries are matched by position, so the result holds only while the order stays the same.
    for (std::size_t i = 0; i < game.player.Wingmen.size() && i < before.wingmen.size(); ++i) {
        const Ship& wingman = game.player.Wingmen[i];
        stateLine(game, wingman, before.wingmen[i], combatantName(wingman));
    }
    // The comparison is <= because the lead is not in Escorts: with 2 escorts, k runs through 0, 1
    // and 2.
    for (std::size_t k = 0; k < before.enemies.size() && k <= game.enemies.Escorts.size(); ++k) {
        const Ship& enemy = game.enemies.enemy(static_cast<int>(k));
        stateLine(game, enemy, before.enemies[k], combatantName(enemy));
    }
}

void reportBackInAction(Game& game, const Ship& ship) {
    game.out() << combatantName(ship) << " is no longer disabled." << '\n';
}

}  // namespace kv
