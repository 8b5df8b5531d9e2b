// Saving the whole game into kvSave.sqlite.
#pragma once

namespace kv {

class Game;

// The menu action: progress texts, the save, and its outcome.
void saveGameFromMenu(Game& game);
// Writes the whole world; true when the save completed.
bool saveGame(Game& game);

}  // namespace kv
