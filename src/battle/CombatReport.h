// The lines that let a player follow a fight: who hit whom for how much, why a
// volley dealt nothing, effects taking hold and wearing off, ships and defenses
// falling, and the warning when the player's hull runs low.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "damage/VolleyReport.h"
#include "universe/Planet.h"
#include "world/Ship.h"

namespace kv {

class Game;

// "Pilot (Ship)": the name of a combatant that cannot be mistaken for another
// flying the same ship.
std::string combatantName(const Ship& ship);

// A defense's or shield's name, numbered ("Ion Cannon 2") when the planet has
// more than one of that name.
std::string defenseName(const Planet& planet, std::size_t position);
std::string shieldName(const Planet& planet, std::size_t position);

// Why a volley that dealt nothing did so; empty when it dealt damage. `attacker`
// is the firing ship (null for a planetary defense).
std::string nothingDealtReason(const VolleyReport& report, const Ship* attacker);

// One line for the volley (the damage to each pool, or why there was none), a
// line for each effect that took hold or wore off and for a knock-out, and "...
// is destroyed" (or that a planet has no population left) when the target fell.
// A hit on the player is followed by the low hull warning when it is due.
void reportVolley(Game& game, const std::string& attackerName, const Ship* attacker, const std::string& targetName,
                  const VolleyReport& report);

// When the player's hull is below a quarter of its maximum, says so once a round
// in a line that stands out on a terminal.
void warnLowHull(Game& game);

// The battle states of the player and of every enemy, to tell afterwards who
// surrendered, was captured or retreated in a turn.
struct StateSnapshot {
    std::string player;
    std::string playerName;  // "Pilot (Ship)" as the turn began
    std::vector<std::string> enemies;
    std::vector<std::string> wingmen;
};
StateSnapshot takeStates(Game& game);
void reportStateChanges(Game& game, const StateSnapshot& before);

// Said when a disabled ship's downtime is over.
void reportBackInAction(Game& game, const Ship& ship);

}  // namespace kv
