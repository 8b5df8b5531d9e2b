// Docking at a station: the station menu and its services until departure.
#pragma once

#include <string>

namespace kv {

class Game;

// Visits the lasting station `name` (created on the first visit) until the player departs.
void visitStation(Game& game, const std::string& name);

}  // namespace kv
