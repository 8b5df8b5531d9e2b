// A finished mission of the content is saved by its ID, state and figures: its
// texts are the content's and come back from there when the save is loaded, so
// a save grows with the game, not with its history.
#pragma once

#include "missions/Mission.h"

namespace kv {

class DataManager;
class GameDatabase;

// Blanks every text of `mission` when it is finished (state 2 and above) and all
// its texts are those of its content row (read whole at start-up); true when it
// did. A mission of texts of its own keeps them.
bool leaveOutContentTexts(Mission& mission, GameDatabase& database, DataManager& data);

// The texts of a finished mission saved without them, from its content row; a
// mission with any text of its own, or without a content row, stays as it is.
void restoreContentTexts(Mission& mission, GameDatabase& database, DataManager& data);

}  // namespace kv
