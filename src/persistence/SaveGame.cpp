#include "persistence/SaveGame.h"

namespace kv {

void saveGameFromMenu(Game&) {}
bool saveGame(Game&) { return false; }

}  // namespace kv
