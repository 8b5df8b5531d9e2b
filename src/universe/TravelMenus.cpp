#include "universe/TravelMenus.h"

namespace kv {

int choosePlanet(Game&, std::vector<Planet>) { return -1; }
int chooseStation(Game&, std::vector<Station>) { return -1; }

}  // namespace kv
