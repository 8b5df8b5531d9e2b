// The player's information database: pilot, ship, weapons, relationships,
// missions and stored assets. It reads the game and changes nothing.
#pragma once

namespace kv {

class Game;

void showInformationDatabase(Game& game);

}  // namespace kv
