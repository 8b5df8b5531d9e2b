// The encounter roll of a trip: two draws and the trip's distance decide whether
// a ship battle interrupts it. The draws can be made early and kept (a friendly
// ship or planet asked about enemies ahead); the next trip then uses them.
#pragma once

#include <string>

#include "context/Game.h"

namespace kv {

class Random;

// The two draws, r1 = 1 to 20 then r2 = 1 to 100.
EncounterRolls drawEncounterRolls(Random& random);

// Whether rolls `rolls` meet enemies on a trip of `distance` light years.
bool encounterFromRolls(int distance, const EncounterRolls& rolls);

// The roll of the trip under way: the kept forecast when there is one (used up
// here), otherwise two fresh draws.
bool tripEncounter(Game& game, int distance);

// Keeps the next trip's draws (drawing them when none are kept yet) and says which
// trip lengths up to 200 light years would meet hostile ships.
std::string forecastEnemies(Game& game);

}  // namespace kv
