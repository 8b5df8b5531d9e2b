// The one world object: every planet and station, the nearby lists the travel
// menus offer, and the station being visited.
#pragma once

#include <string>
#include <vector>

#include "universe/Planet.h"
#include "universe/Station.h"

namespace kv {

class DataManager;
class Random;

struct Universe {
    std::vector<Planet> Planets;  // the planet with ID n is at position n - 1
    std::vector<Planet> Nearby_Planets;
    std::vector<Station> Stations;
    std::vector<Station> Nearby_Stations;
    std::vector<std::string> Planet_Name_Pool;  // names not yet given to a planet
    int Nearby_Planet_Count = 15;
    int Nearby_Station_Count = 25;

    // The station being visited: a working copy written back on departure.
    Station Current_Station;
    int Current_Station_Index = -1;

    // Fills the name pool: one empty name, then every Planet_Names row, less the
    // names a loaded planet already has.
    void fillPlanetNamePool(DataManager& data);
    // Turns every name of the pool into a planet appended to Planets.
    void generatePlanets(DataManager& data, Random& random);
    // Draws the planets within 50 light years afresh (as many as there are, up to 15).
    void buildNearbyPlanets(DataManager& data, Random& random);
    // Draws the stations within 200 light years afresh (as many as there are, up to 25).
    void buildNearbyStations(Random& random);
    void resetNearbyStations() { Nearby_Stations.clear(); }
    // Appends a new lasting station named `name` and returns its position.
    int createStation(const std::string& name, Random& random);
};

// Bands and tables of planet generation, exposed for their tests.
// The defense and shield counts for a roll of 1 to 100 in the band of `eks`.
int defenseCountTable(float eks, int roll);
int shieldCountTable(float eks, int roll);

}  // namespace kv
