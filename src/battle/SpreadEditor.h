// The weapon spread editor: the player makes spreads from the ship's installed
// weapons (up to Max_Weapon_Spreads of them), changes and deletes them, and
// chooses the selected spread. Reached from the fire-mode menu and from the
// information database.
#pragma once

#include <string>

namespace kv {

class Game;
struct Ship;

// Runs the editor on the player's ship until the player leaves it.
void editWeaponSpreads(Game& game);

// The members of spread `spread` as one line ("Pulse Laser (laser 1), Dart
// (missile 1)"), or "(empty)". Members naming no installed weapon read "(nothing
// in laser 3)".
std::string spreadSummary(Game& game, const Ship& ship, int spread);

}  // namespace kv
