#include "battle/CombatReport.h"

#include <ostream>
#include <sstream>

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

template <class List>
std::string uniqueName(const List& list, std::size_t position, const std::string& fallback) {
    auto nameOf = [&](std::size_t i) { return list[i].Name.empty() ? fallback : list[i].Name; };
    const std::string name = nameOf(position);
    int sameNamed = 0;
    int ordinal = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (nameOf(i) == name) {
            ++sameNamed;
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

void effectLines(std::ostream& out, const std::string& targetName, const VolleyReport& report) {
    for (const EffectNotice& effect : report.effectsStarted) {
        if (effect.name == "Napalm") {
            out << targetName << " is burning (napalm, " << effect.turns << " turns)." << '\n';
        } else {
            out << targetName << " is infested with nanites (" << effect.turns << " turns)." << '\n';
        }
    }
    for (const std::string& name : report.effectsEnded) {
        if (name == "Napalm") {
            out << "The napalm on " << targetName << " burns out." << '\n';
        } else {
            out << "The nanites on " << targetName << " are spent." << '\n';
        }
    }
    if (report.knockedOutFor > 0) {
        out << targetName << " is disabled for " << report.knockedOutFor << " turns." << '\n';
    }
}

void stateLine(Game& game, const Ship& ship, const std::string& before) {
    if (ship.Battle_State == before) {
        return;
    }
    std::ostream& out = game.out();
    if (ship.Battle_State == battle_state::Surrendered) {
        out << combatantName(ship) << " surrenders." << '\n';
    } else if (ship.Battle_State == battle_state::Captured) {
        out << combatantName(ship) << " is captured." << '\n';
    } else if (ship.Battle_State == battle_state::Retreated) {
        out << combatantName(ship) << " retreats from the battle." << '\n';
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

std::string nothingDealtReason(const VolleyReport& report, const Ship* attacker) {
    if (report.dealtDamage()) {
        return {};
    }
    if (report.shotsFired == 0) {
        if (report.shotsDisabled > 0) {
            return "all its weapons are disabled";
        }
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
    if (report.shotsOutOfRange == report.shotsFired) {
        return "every weapon is out of range";
    }
    return "its shots did no damage";
}

void reportVolley(Game& game, const std::string& attackerName, const Ship* attacker, const std::string& targetName,
                  const VolleyReport& report) {
    std::ostream& out = game.out();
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
    if (report.target == VolleyTarget::Ship && targetName == combatantName(game.player)) {
        warnLowHull(game);
    }
}

void warnLowHull(Game& game) {
    const Player& player = game.player;
    BattleContext& battle = game.battle;
    if (battle.lowHullWarned || player.HPoints <= 0 || player.MHPoints <= 0) {
        return;
    }
    const float percent = strengthPercent(player.HPoints, player.MHPoints);
    if (percent >= kLowHullPercent) {
        return;
    }
    battle.lowHullWarned = true;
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
    for (const Player& wingman : game.player.Wingmen) {
        snapshot.wingmen.push_back(wingman.Battle_State);
    }
    snapshot.enemies.push_back(game.enemies.Battle_State);
    for (const EnemyShip& escort : game.enemies.Escorts) {
        snapshot.enemies.push_back(escort.Battle_State);
    }
    return snapshot;
}

void reportStateChanges(Game& game, const StateSnapshot& before) {
    stateLine(game, game.player, before.player);
    for (std::size_t i = 0; i < game.player.Wingmen.size() && i < before.wingmen.size(); ++i) {
        stateLine(game, game.player.Wingmen[i], before.wingmen[i]);
    }
    for (std::size_t k = 0; k < before.enemies.size() && k <= game.enemies.Escorts.size(); ++k) {
        stateLine(game, game.enemies.enemy(static_cast<int>(k)), before.enemies[k]);
    }
}

void reportBackInAction(Game& game, const Ship& ship) {
    game.out() << combatantName(ship) << " is no longer disabled." << '\n';
}

}  // namespace kv
