// The two travel menus: pick a nearby planet or station, read what is known of
// it and confirm the trip.
#pragma once

#include <vector>

#include "universe/Planet.h"
#include "universe/Station.h"

namespace kv {

class Game;

// The 0-based position of the confirmed planet in `nearby`, or -1.
int choosePlanet(Game& game, std::vector<Planet> nearby);
// The 0-based position of the confirmed station in `nearby`, or -1. The fresh
// entries come first; the known stations (Known) are offered behind one entry.
int chooseStation(Game& game, const std::vector<Station>& nearby);

}  // namespace kv
