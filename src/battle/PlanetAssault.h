// The assault on a planet the player arrives at: the opening, then the fight
// through its shields, its defenses and finally its population, and the end.
#pragma once

#include <string>

#include "universe/Planet.h"

namespace kv {

class Game;
struct TurnEntry;

// Runs the encounter on the universe's own `planet` (every change stays on it) and
// returns "Won", "Destroyed" or "Used Clone". A planet the player holds greets the
// player and nothing else happens. At affinity -75 or below the planet opens fire
// without an opening; otherwise the opening may end the encounter ("No Battle",
// "Escaped") or start the fight, and a planet at -23 or below fights whatever the
// opening did. A planet beaten in the fight pays its spoils and is conquered.
std::string runPlanetAssault(Game& game, Planet& planet);

// Builds battle.turnOrder once for the whole assault: the player, each wingman (by
// MInit) and each defense (initiative 0), highest initiative first; equal
// initiatives keep that order. Each entry moves exactly the participant it names
// by side and index.
void buildAssaultTurnOrder(Game& game, const Planet& planet);

// One turn for `entry`, the experience of every defense that fell in it, then the
// end checks.
void playAssaultTurn(Game& game, Planet& planet, const TurnEntry& entry);
// The turn of `entry` alone.
void playEntry(Game& game, Planet& planet, const TurnEntry& entry);

// The end checks after a turn: battle.enemyCount follows the standing defenses; the
// planet is beaten with no population left or "Surrendered", the player with no hull
// left or "Surrendered" or "Captured". When the assault is to end (for one of these
// or a successful retreat) battle.result becomes "Battle Over".
void checkAssaultEnd(Game& game, const Planet& planet);

}  // namespace kv
