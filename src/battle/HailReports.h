// What a hailed ship or planet tells the player when it grants a request: who
// it is and how it stands toward the player, whether hostile ships wait on the
// lanes ahead, and a resource trade when it is friendly enough.
#pragma once

#include "universe/Planet.h"
#include "world/Ship.h"

namespace kv {

class Game;

// The lowest affinity at which a hailed ship or planet trades: "Warm" and above.
inline constexpr int kTradeAffinity = 26;

// The ship's name and class, its pilot and faction, and its disposition (tier and affinity).
void reportShip(Game& game, const Ship& ship, int affinity);
// The planet's faction and disposition, its population, and its standing defenses and shields.
void reportPlanet(Game& game, const Planet& planet, int affinity);
// The forecast of the next trip's encounter (kept for that trip).
void reportEnemiesAhead(Game& game);
// The trade dialog at base rates when `affinity` is at least kTradeAffinity;
// otherwise a line saying they will not trade.
void offerHailTrade(Game& game, int affinity);

}  // namespace kv
