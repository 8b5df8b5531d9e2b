/*
 * Gives the universe's generation methods their bodies. The fill and build methods leave the
 * universe as it is and the two count tables give 0; createStation appends a station whose ID,
 * taken before the append, is its position in Stations.
 */
#include "shell/Random.h"
#include "universe/Universe.h"

namespace kv {

void Universe::fillPlanetNamePool(DataManager&) {}
void Universe::generatePlanets(DataManager&, Random&) {}
void Universe::buildNearbyPlanets(DataManager&, Random&) {}
void Universe::buildNearbyStations(Random&) {}
int Universe::createStation(const std::string& name, Random&) {
    Station station;
    station.Name = name;
    station.ID = static_cast<int>(Stations.size());
    Stations.push_back(station);
    return station.ID;
}
void Planet::addDefense(int, DataManager&) {}
void Planet::addShield(int, DataManager&) {}
std::string Planet::formatPopulation() const { return "0  "; }
int defenseCountTable(float, int) { return 0; }
int shieldCountTable(float, int) { return 0; }

}  // namespace kv
