// Naming the stations near the player and founding a lasting station.
#include <algorithm>
#include <array>
#include <set>

#include "context/Random.h"
#include "universe/Factions.h"
#include "universe/Universe.h"

namespace kv {

namespace {

constexpr std::array<const char*, 5> kLetterWords = {"Alpha", "Beta", "Chi", "Delta", "Epsilon"};

std::string stationName(const Planet& planet, int letterRoll) {
    return planet.Name + " " + kLetterWords[static_cast<std::size_t>(letterRoll - 1)];
}

}  // namespace

void Universe::buildNearbyStations(Random& random) {
    // Every planet lends its name to five stations; a small universe offers
    // only the names it has.
    std::set<std::string> names;
    for (const Planet& planet : Planets) {
        for (int letter = 1; letter <= static_cast<int>(kLetterWords.size()); ++letter) {
            names.insert(stationName(planet, letter));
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
            name = stationName(planet, letter);
            const bool listed = std::any_of(Nearby_Stations.begin(), Nearby_Stations.end(),
                                            [&](const Station& offered) { return offered.Name == name; });
            if (!listed) {
                break;
            }
        }

        Station& entry = Nearby_Stations[slot];
        const auto known = std::find_if(Stations.begin(), Stations.end(),
                                        [&](const Station& station) { return station.Name == name; });
        if (known != Stations.end()) {
            entry = *known;
        } else {
            entry.Name = name;
        }
        entry.Distance = random.next() % 200 + 1;
    }
}

int Universe::createStation(const std::string& name, Random& random) {
    const int dispositionRoll = random.next() % 4 + 1;
    const Faction& faction = factionForRoll(random.next() % 7 + 1);

    Stations.emplace_back();
    Station& station = Stations.back();
    station.ID = static_cast<int>(Stations.size()) - 1;
    station.Name = name;
    station.TLevel = random.next() % 10 + 1;
    station.SLevel = random.next() % 20 + 1;
    station.Cost_Multiplier = 0.0f;
    station.changeMaxPlayerStorageSpace(1000.0f, "set");
    station.changeMaxPlayerStorageSlots(10, "set");
    station.changeStorageSlots(10, "set");
    station.Affiliation = faction.Affiliation;
    station.Disposition = dispositionFor(faction, dispositionRoll);
    return station.ID;
}

}  // namespace kv
