// Loading the saved game from kvSave.sqlite back into the world.
#pragma once

#include <string>

namespace kv {

class Game;

// The menu action: progress texts, the load, and its outcome.
void loadGameFromMenu(Game& game);
// Restores the saved game; true when no step reported a problem.
bool loadGame(Game& game);

}  // namespace kv
