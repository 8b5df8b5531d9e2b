// What the player sees of the other side: every enemy still fighting with its
// distance and pools, the enemies' armament, and whether a weapon can reach the
// current target from where the ship stands.
#pragma once

#include <string>
#include <string_view>

namespace kv {

class Game;
struct Ship;
struct Weapon;

// One line per enemy still fighting: "Pilot (Ship)", its class, the distance the
// volley uses (two decimals) and its shield, armor and hull as percentages; the
// current target is marked.
void showEnemyStatus(Game& game);

// One line for a ship of the player's side, in the shape of the enemy lines:
// "Pilot (Ship): shield S%, armor A%, hull H%", and its downtime when disabled.
void showSideLine(Game& game, const Ship& ship);

// "Enemy Armament Information": for each enemy its ship, class and technology
// level, then each installed weapon with its kind, damage and targeting range.
void showEnemyArmament(Game& game);

// The ship name a status block shows for `ship`: its Name, or "Pilot (Ship)" when
// the player flies a ship of the same name.
std::string statusShipLabel(Game& game, const Ship& ship);

// The mark of a weapon that cannot reach a target `distance` km away: a missile
// beyond its Max_Targeting_Distance deals nothing; a laser, rail gun or heavy
// weapon outside its targeting band. Empty when it reaches, for bombs, and for an
// empty slot. `kind` is the lowercase kind word.
std::string rangeMark(std::string_view kind, const Weapon& weapon, float distance);

// The distance from the player to the current target while a ship battle is
// being fought, or a negative number when there is none (outside the rounds of a
// ship battle, and in a planet assault).
float distanceToTarget(Game& game);

}  // namespace kv
