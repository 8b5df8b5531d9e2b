/*
 * Describes the enemy side and the player's wing in short lines, and tells whether a weapon
 * reaches the current target. Strengths and number format come from BattleDisplay, names from
 * combatantName and distances from volleyDistance, so the figures agree with the rest of the
 * battle text. distanceToTarget and rangeMark fit together: the first answers with a negative
 * number when there is no target, and the second returns no mark for a negative distance.
 */
#include "battle/BattleStatus.h"

#include <array>
#include <ostream>

#include "battle/BattleDisplay.h"
#include "battle/CombatReport.h"
#include "battle/FireControl.h"
#include "context/Game.h"
#include "damage/Volley.h"

namespace kv {

namespace {

// Three spellings of one weapon kind: `system` is handed to hardpoints(), `shot` picks the wording
// in weaponLine, and `label` is printed.
struct KindLabel {
    std::string_view system;  // hardpoint kind word
    std::string_view shot;    // lowercase kind word
    std::string_view label;   // as the armament list shows it
};

// The order here is the order of the armament list. Each first word must be one that hardpoints()
// knows, because showEnemyArmament dereferences the result directly.
constexpr std::array<KindLabel, 5> kKinds = {{{"Laser", "laser", "Laser"},
                                              {"Missile", "missile", "Missile"},
                                              {"Bomb", "bomb", "Bomb"},
                                              {"Rail", "rail", "Rail Gun"},
                                              {"Heavy", "heavy", "Heavy Weapon"}}};

void weaponLine(std::ostream& out, const KindLabel& kind, const Weapon& weapon) {
    out << "    " << kind.label << ": " << weapon.Weapon_Name << ", damage " << weapon.Min_Damage << "-"
        << weapon.Max_Damage;
    // Missiles show just an upper limit and bombs a weight instead of a range, which matches
    // rangeMark: it tests missiles against the maximum alone and skips bombs.
    if (kind.shot == "missile") {
        out << ", range up to " << weapon.Max_Targeting_Distance << " km";
    } else if (kind.shot == "bomb") {
        out << ", weight " << weapon.Weight;
    } else {
        out << ", range " << weapon.Min_Targeting_Distance << "-" << weapon.Max_Targeting_Distance
            << " km (optimum " << weapon.Min_Optimum_Distance << "-" << weapon.Max_Optimum_Distance << " km)";
    }
    // The text "null" is treated like an empty type, so neither is printed.
    if (!weapon.Damage_Type.empty() && weapon.Damage_Type != "null") {
        out << ", " << weapon.Damage_Type;
    }
    out << '\n';
}

}  // namespace

void showEnemyStatus(Game& game) {
    const BattleContext& battle = game.battle;
    std::ostream& out = game.out();
    OneDecimalFormat format(out);
    out << "Enemy ships still fighting:" << '\n';
    for (int k = 0; k < battle.enemyCount; ++k) {
        const EnemyShip* enemy = enemyNumber(game, k);
        // Skipping a beaten enemy does not renumber the others: k stays the enemy number that
        // targetIndex refers to.
        if (enemy == nullptr || enemyBeaten(*enemy)) {
            continue;
        }
        const float distance = volleyDistance(game.player, *enemy);
        // A terminal gets the line two columns shorter, so that it keeps to one row of 80.
        out << (game.console.showsDetails() ? "" : "  ") << (k == battle.targetIndex ? "> " : "  ")
            << combatantName(*enemy) << ", " << enemy->Class;
        // Two decimals for the distance alone; the precision goes back to 1 for the percentages,
        // and the guard restores the stream's original format at the end.
        out.precision(2);
        out << ": " << distance << " km";
        out.precision(1);
        out << ", shield " << strengthPercent(enemy->SPoints, enemy->MSPoints) << "%, armor "
            << strengthPercent(enemy->APoints, enemy->MAPoints) << "%, hull "
            << strengthPercent(enemy->HPoints, enemy->MHPoints) << "%";
        if (enemy->Disabled) {
            out << ", disabled for " << enemy->Disabled_Turns << (enemy->Disabled_Turns == 1 ? " turn" : " turns");
        }
        out << '\n';
    }
    out << '\n';
}

void showSideLine(Game& game, const Ship& ship) {
    std::ostream& out = game.out();
    OneDecimalFormat format(out);
    out << "  " << combatantName(ship) << ": shield " << strengthPercent(ship.SPoints, ship.MSPoints) << "%, armor "
        << strengthPercent(ship.APoints, ship.MAPoints) << "%, hull " << strengthPercent(ship.HPoints, ship.MHPoints)
        << "%";
    // Tested before Disabled, so a wreck that was also knocked out shows as destroyed, without a
    // downtime.
    if (ship.HPoints <= 0) {
        out << ", destroyed";
    } else if (ship.Disabled) {
        out << ", disabled for " << ship.Disabled_Turns << " turns";
    }
    out << '\n';
}

void showEnemyArmament(Game& game) {
    std::ostream& out = game.out();
    out << "Enemy armament:" << '\n';
    // There is no enemyBeaten test here, so beaten enemies stay in this list although
    // showEnemyStatus leaves them out.
    for (int k = 0; k < game.battle.enemyCount; ++k) {
        const EnemyShip* enemy = enemyNumber(game, k);
        if (enemy == nullptr) {
            continue;
        }
        out << "  " << combatantName(*enemy) << ": " << enemy->Class << ", technology level " << enemy->TLevel << '\n';
        // Reset for each enemy, so the "no weapons installed" line depends on that ship alone.
        bool any = false;
        for (const KindLabel& kind : kKinds) {
            for (const HardpointSlot& slot : *enemy->hardpoints(kind.system)) {
                if (!slot.Weapon.isEmpty()) {
                    weaponLine(out, kind, slot.Weapon);
                    any = true;
                }
            }
        }
        if (!any) {
            out << "    no weapons installed" << '\n';
        }
    }
    out << '\n';
}

std::string statusShipLabel(Game& game, const Ship& ship) {
    // The address tells the player's own ship from another with the same name. Only that other
    // ship gets the longer label, so the two can be told apart.
    if (&ship != static_cast<const Ship*>(&game.player) && ship.Name == game.player.Name) {
        return combatantName(ship);
    }
    return ship.Name;
}

std::string rangeMark(std::string_view kind, const Weapon& weapon, float distance) {
    if (weapon.isEmpty() || distance < 0 || kind == "bomb") {
        return {};
    }
    if (kind == "missile") {
        // The limit itself is within reach: a missile with a maximum of 60 gets no mark at 60 km,
        // but does at 60.5.
        if (distance > static_cast<float>(weapon.Max_Targeting_Distance)) {
            return " [out of range: reaches " + std::to_string(weapon.Max_Targeting_Distance) + " km]";
        }
        return {};
    }
    // Without this exit a weapon with a maximum of 0 would be marked at every distance above 0.
    if (weapon.Max_Targeting_Distance <= 0) {
        return {};  // no targeting band recorded
    }
    // Both ends belong to the band: with 10-40, distances of 10 and 40 pass, while 9.5 and 45 are
    // marked.
    if (distance < static_cast<float>(weapon.Min_Targeting_Distance) ||
        distance > static_cast<float>(weapon.Max_Targeting_Distance)) {
        return " [outside targeting range " + std::to_string(weapon.Min_Targeting_Distance) + "-" +
               std::to_string(weapon.Max_Targeting_Distance) + " km]";
    }
    return {};
}

float distanceToTarget(Game& game) {
    // The target index may still hold a number outside a ship battle, so the flags are checked
    // before it is used.
    if (!game.battle.engaged || game.battle.planetBattle) {
        return -1.0f;
    }
    const EnemyShip* target = enemyNumber(game, game.battle.targetIndex);
    if (target == nullptr) {
        return -1.0f;
    }
    return volleyDistance(game.player, *target);
}

}  // namespace kv
