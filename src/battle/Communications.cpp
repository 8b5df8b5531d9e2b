#include "battle/Communications.h"

namespace kv {

void hailShip(Game&) {}
void hailPlanet(Game&, const Planet&) {}
void enemyHail(Game&, Ship&) {}
void offerTerms(Game&) {}

}  // namespace kv
