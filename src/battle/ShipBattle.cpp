#include "battle/ShipBattle.h"

namespace kv {

std::string runShipBattle(Game&) { return "Won"; }

}  // namespace kv
