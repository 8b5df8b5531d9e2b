// A new game: the pilot's name, the starting ship and weapons, resources, the
// first mission and the first three relationships.
#pragma once

namespace kv {

class Game;

// Runs the setup once on the freshly created player.
void startNewGame(Game& game);

// The four pick menus; each returns the chosen definition ID (its default on bad input).
int pickStartingShip(Game& game);
int pickStartingLaser(Game& game);
int pickStartingMissile(Game& game);
int pickStartingBomb(Game& game);

}  // namespace kv
