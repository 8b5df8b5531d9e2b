// The assault on a planet the player arrives at: shields, then defenses, then
// the population.
#pragma once

#include <string>

#include "universe/Planet.h"

namespace kv {

class Game;

// Runs the encounter on the universe's own `planet`; "Won", "Destroyed" or "Used Clone".
std::string runPlanetAssault(Game& game, Planet& planet);

}  // namespace kv
