// Loading the saved game from kvSave.sqlite back into the world. A load replaces
// the world: the save is applied to a fresh player and universe, which take the
// place of the running ones once the saved pilot has been read. When the save
// holds no pilot or cannot be read, the running game stays exactly as it was; a
// damaged save file is not read at all (a line says so).
#pragma once

#include <string_view>
#include <vector>

#include "persistence/SaveRows.h"

namespace kv {

class Game;

// The menu action: the opening texts, the load, its outcome line, Pause and CLS.
void loadGameFromMenu(Game& game);
// Restores the saved game; true when no step reported a problem. Each table that
// fails to read is reported on the console with its activity text and skipped.
bool loadGame(Game& game);
// The same; `worldReplaced` tells whether the saved pilot and world were put in
// place (false when the load stopped before the pilot could be read).
bool loadGame(Game& game, bool& worldReplaced);
// The value of the first flag named exactly `tag`; 0 when there is none.
int getSaveFlag(const std::vector<SaveFlagRow>& flags, std::string_view tag);

}  // namespace kv
