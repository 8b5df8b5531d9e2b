// Naming the stations near the player, offering the stations the player knows,
// and founding a lasting station.
#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <unordered_set>

#include "context/Random.h"
#include "universe/Factions.h"
#include "universe/Universe.h"

namespace kv {

namespace {

constexpr std::array<const char*, 5> kLetterWords = {"Alpha", "Beta", "Chi", "Delta", "Epsilon"};

std::string stationName(const Planet& planet, int letterRoll) {
    return planet.Name + " " + kLetterWords[static_cast<std::size_t>(letterRoll - 1)];
}

// The draws that make a new station what it is, in their order: the disposition
// roll and the faction roll, then the technology level and the station level.
// The station list draws these for each fresh entry, and docking there keeps
// them, so whatever a station is made of is settled here, its prices included.
void drawStationTraits(Station& station, Random& random) {
    const int dispositionRoll = random.next() % 4 + 1;
    const Faction& faction = factionForRoll(random.next() % 7 + 1);
    station.TLevel = random.next() % 10 + 1;
    station.SLevel = random.next() % 20 + 1;
    station.Cost_Multiplier = stationCostMultiplier(station.TLevel, station.SLevel);
    station.Affiliation = faction.Affiliation;
    station.Disposition = dispositionFor(faction, dispositionRoll);
}

}  // namespace

float stationCostMultiplier(int technologyLevel, int stationLevel) {
    const int percent = 4 * (technologyLevel - 1) - 3 * (stationLevel - 1) / 2;
    return static_cast<float>(percent) / 100.0f;
}

int Universe::findStation(const std::string& name) const {
    for (std::size_t i = 0; i < Stations.size(); ++i) {
        if (Stations[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<bool> Universe::stationsInReach() const {
    std::vector<bool> reach(Stations.size(), false);
    std::unordered_set<std::string_view> seen;
    seen.reserve(Stations.size());
    for (std::size_t i = 0; i < Stations.size(); ++i) {
        reach[i] = !Stations[i].Name.empty() && seen.insert(Stations[i].Name).second;
    }
    return reach;
}

bool Universe::isStationInReach(std::size_t position) const {
    return position < Stations.size() && !Stations[position].Name.empty() &&
           findStation(Stations[position].Name) == static_cast<int>(position);
}

void Universe::buildNearbyStations(Random& random) {
    // Every named planet lends its name to five stations; the names the player
    // already knows are offered below, so a small universe offers what is left.
    // One pass over the lasting stations: their names, and which of them is the
    // first of its name (the one offered).
    std::unordered_set<std::string_view> lasting;
    lasting.reserve(Stations.size());
    std::vector<bool> reach(Stations.size(), false);
    for (std::size_t i = 0; i < Stations.size(); ++i) {
        reach[i] = lasting.insert(Stations[i].Name).second && !Stations[i].Name.empty();
    }
    std::set<std::string> names;
    for (const Planet& planet : Planets) {
        if (planet.Name.empty()) {
            continue;
        }
        for (int letter = 1; letter <= static_cast<int>(kLetterWords.size()); ++letter) {
            const std::string name = stationName(planet, letter);
            if (lasting.count(name) == 0) {
                names.insert(name);
            }
        }
    }
    names.erase("Default");
    const std::size_t slots = std::min(names.size(), static_cast<std::size_t>(std::max(Nearby_Station_Count, 0)));

    Nearby_Stations.clear();
    for (std::size_t i = 0; i < slots; ++i) {
        Station placeholder;
        placeholder.Name = "Default";
        Nearby_Stations.push_back(std::move(placeholder));
    }

    for (std::size_t slot = 0; slot < slots; ++slot) {
        std::string name;
        while (true) {
            const Planet& planet = Planets[static_cast<std::size_t>(random.next()) % Planets.size()];
            const int letter = random.next() % 5 + 1;
            if (planet.Name.empty()) {
                continue;
            }
            name = stationName(planet, letter);
            const bool listed = std::any_of(Nearby_Stations.begin(), Nearby_Stations.end(),
                                            [&](const Station& offered) { return offered.Name == name; });
            if (!listed && lasting.count(name) == 0) {
                break;
            }
        }
        Station& entry = Nearby_Stations[slot];
        entry.Name = name;
        entry.Distance = random.next() % 200 + 1;
    }

    Nearby_Stations.reserve(slots + Stations.size());
    for (std::size_t i = 0; i < Stations.size(); ++i) {
        if (!reach[i]) {
            continue;
        }
        Station known = Stations[i];
        known.Known = true;
        known.Distance = random.next() % 200 + 1;
        Nearby_Stations.push_back(std::move(known));
    }

    for (std::size_t slot = 0; slot < slots; ++slot) {
        Station& entry = Nearby_Stations[slot];
        drawStationTraits(entry, random);
        // A name offered before keeps the station its card showed then: one name,
        // one station. The draws are made all the same, so their order stays.
        const auto [offered, first] = Offered_Stations.try_emplace(entry.Name);
        if (first) {
            offered->second = {entry.TLevel, entry.SLevel, entry.Cost_Multiplier, entry.Affiliation,
                               entry.Disposition};
        } else {
            entry.TLevel = offered->second.TLevel;
            entry.SLevel = offered->second.SLevel;
            entry.Cost_Multiplier = offered->second.Cost_Multiplier;
            entry.Affiliation = offered->second.Affiliation;
            entry.Disposition = offered->second.Disposition;
        }
    }
}

int Universe::createStation(const std::string& name, Random& random) {
    if (name.empty()) {
        return -1;
    }
    Station founded;
    founded.Name = name;
    drawStationTraits(founded, random);
    return foundStation(founded);
}

int Universe::foundStation(const Station& offered) {
    if (offered.Name.empty()) {
        return -1;
    }
    Stations.push_back(offered);
    Station& station = Stations.back();
    station.ID = static_cast<int>(Stations.size()) - 1;
    station.Known = false;
    station.Distance = 0;
    station.changeMaxPlayerStorageSpace(1000.0f, "set");
    station.changeMaxPlayerStorageSlots(10, "set");
    station.Storage_Slots.clear();
    station.changeStorageSlots(10, "set");
    return station.ID;
}

}  // namespace kv
