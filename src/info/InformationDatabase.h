// The player's information database: pilot, ship, weapons, relationships,
// missions and stored assets. It reads the game and changes nothing.
#pragma once

namespace kv {

class Game;

// Runs the nine-entry menu until the player leaves with 9. Each choice clears
// the screen; 0 shows nothing, a number outside 0 to 10 gets message 5 and shows
// the first screen. Every screen ends with "Pause" and "CLS". 10 opens the weapon
// spread editor of the player's ship.
void showInformationDatabase(Game& game);

}  // namespace kv
