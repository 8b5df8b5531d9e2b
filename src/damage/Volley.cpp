#include "damage/Volley.h"

namespace kv {

void setFireMode(BattleContext&, bool, bool, bool, bool) {}
ShotList selectedShots(const Ship&, std::string_view) { return {}; }
ShotList installedShots(const Ship&) { return {}; }
ShotList installedShots(const Ship&, std::string_view) { return {}; }
void fireAtShip(Game&, Ship&, Ship&) {}
void fireAtShip(Game&, Ship&, Ship&, const ShotList&) {}
void defenseFiresAtShip(Game&, PlanetaryDefense&, Ship&) {}
void fireAtDefense(Game&, Ship&, PlanetaryDefense&) {}
void fireAtDefense(Game&, Ship&, PlanetaryDefense&, const ShotList&) {}
void fireAtShield(Game&, Ship&, PlanetaryShield&) {}
void fireAtShield(Game&, Ship&, PlanetaryShield&, const ShotList&) {}
void fireAtPlanet(Game&, Ship&, Planet&) {}
void fireAtPlanet(Game&, Ship&, Planet&, const ShotList&) {}

}  // namespace kv
