// The one world object: every planet and station, the nearby lists the travel
// menus offer, and the station being visited.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "universe/Planet.h"
#include "universe/Station.h"

namespace kv {

// A new station's own prices, from its levels alone (no draw): each technology
// level above the first adds 4% (rare parts cost more), each station level above
// the first takes 1.5% off (a big market sells cheaper). From -28% to +36%.
float stationCostMultiplier(int technologyLevel, int stationLevel);

class DataManager;
class Random;

// What the card of a station not yet docked at showed: the traits its name keeps
// for the rest of the game (docking there founds the station with them).
struct OfferedTraits {
    int TLevel = 0;
    int SLevel = 0;
    float Cost_Multiplier = 0;
    std::string Affiliation;
    std::string Disposition;
};

struct Universe {
    std::vector<Planet> Planets;  // the planet with ID n is at position n - 1
    std::vector<Planet> Nearby_Planets;
    std::vector<Station> Stations;
    std::vector<Station> Nearby_Stations;
    std::vector<std::string> Planet_Name_Pool;  // names not yet given to a planet
    int Nearby_Planet_Count = 15;
    int Nearby_Station_Count = 25;
    // The traits each name offered by the station list was shown with, by name.
    std::map<std::string, OfferedTraits> Offered_Stations;

    // The station being visited: a working copy written back on departure.
    Station Current_Station;
    int Current_Station_Index = -1;

    // Fills the name pool: one empty name, then every Planet_Names row, less the
    // names a loaded planet already has.
    void fillPlanetNamePool(DataManager& data);
    // Turns every name of the pool into a planet appended to Planets, numbered
    // after the planets already there; the pool is empty afterwards.
    void generatePlanets(DataManager& data, Random& random);
    // Draws the planets within 50 light years afresh (as many as there are, up to 15).
    // Each copy carries the planet's defenses and shields afresh at full strength
    // and a distance of 8 to 50 light years; destroyed planets, nameless planets and
    // repeated names are never offered. Below these fresh entries come the planets
    // named in `missionPlaces` that stand, have a name and are not listed yet, each
    // once, marked Mission_Target, their distances drawn after the fresh entries'.
    void buildNearbyPlanets(DataManager& data, Random& random, const std::vector<std::string>& missionPlaces = {});
    // Draws the stations within 200 light years afresh (as many as there are, up to 25):
    // names of named planets that no lasting station bears. Then come the lasting
    // stations, each once, marked Known (copies, storage included); then each fresh
    // entry's traits are drawn as createStation draws them, so that its card shows
    // what docking there makes of it. Every entry gets a distance of 1 to 200 light
    // years, the fresh entries' first, the lasting stations' after them. A fresh
    // name offered before shows the traits it showed then (Offered_Stations).
    void buildNearbyStations(Random& random);
    void resetNearbyStations() { Nearby_Stations.clear(); }
    // Appends a new lasting station named `name` and returns its position. Draws a
    // disposition roll and a faction roll (giving Disposition and Affiliation), then
    // the technology level (1 to 10) and the station level (1 to 20). An empty name
    // founds nothing and gives -1.
    int createStation(const std::string& name, Random& random);
    // Appends a lasting station made from an entry of the station list, keeping the
    // traits its card showed, and returns its position; -1 for an empty name.
    int foundStation(const Station& offered);
    // The position of the first lasting station named `name`, or -1.
    int findStation(const std::string& name) const;
    // True when the lasting station at `position` is one the station list offers:
    // it has a name and is the first station of that name.
    bool isStationInReach(std::size_t position) const;
    // isStationInReach for every lasting station at once, by position.
    std::vector<bool> stationsInReach() const;
};

// Bands and tables of planet generation, exposed for their tests.
// The size band of `eks`: 0 below 1, 1 to 3 for each whole number up to 4,
// 4 for 4 to 4.9, 5 above 4.9.
int planetSizeBand(float eks);
// The defense and shield counts for a roll of 1 to 100 in the band of `eks`.
int defenseCountTable(float eks, int roll);
int shieldCountTable(float eks, int roll);

}  // namespace kv
