#include "persistence/LoadGame.h"

namespace kv {

void loadGameFromMenu(Game&) {}
bool loadGame(Game&) { return false; }

}  // namespace kv
