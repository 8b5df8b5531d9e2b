#include "battle/PlanetAssault.h"

namespace kv {

std::string runPlanetAssault(Game&, Planet&) { return "Won"; }

}  // namespace kv
