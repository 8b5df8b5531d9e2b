// A ship battle: the encounter that interrupts a trip, from the enemy force's
// generation to the result word handed back to the game loop.
#pragma once

#include <string>

namespace kv {

class Game;

// Runs one battle against a freshly generated enemy force; "Won", "Destroyed" or "Used Clone".
std::string runShipBattle(Game& game);

}  // namespace kv
