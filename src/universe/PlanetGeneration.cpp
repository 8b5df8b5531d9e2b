// Making the planets of the galaxy and drawing the ones near the player.
#include <algorithm>
#include <array>
#include <set>

#include "data/DataManager.h"
#include "context/Random.h"
#include "universe/Factions.h"
#include "universe/Universe.h"

namespace kv {

namespace {

// How the size of a planet is drawn in one size band: draw / divisor + base, and
// the sub-range a planet of ordinary habitability keeps to.
struct SizeRule {
    float divisor;
    float base;
    float preferredLow;
    float preferredHigh;
};

constexpr std::array<SizeRule, 6> kSizeRules = {{
    {21844.666f, 1.0f, 1.2f, 1.8f},
    {29788.182f, 1.9f, 2.0f, 2.3f},
    {11298.965f, 2.4f, 2.8f, 4.1f},
    {9362.0f, 4.2f, 4.8f, 6.9f},
    {23405.006f, 7.0f, 7.5f, 7.9f},
    {16383.5f, 8.0f, 8.8f, 9.7f},
}};

// Upper roll of each count column, by count band; 0 ends a row.
constexpr std::array<std::array<int, 9>, 6> kDefenseCounts = {{
    {35, 60, 78, 87, 94, 98, 100, 0, 0},
    {28, 55, 71, 82, 90, 96, 100, 0, 0},
    {28, 56, 70, 82, 91, 96, 100, 0, 0},
    {20, 46, 68, 80, 89, 95, 98, 100, 0},
    {18, 35, 55, 68, 80, 89, 95, 100, 0},
    {12, 28, 48, 62, 74, 85, 92, 97, 100},
}};

constexpr std::array<std::array<int, 5>, 6> kShieldCounts = {{
    {60, 86, 100, 0, 0},
    {52, 84, 100, 0, 0},
    {35, 68, 87, 100, 0},
    {27, 64, 84, 100, 0},
    {20, 48, 74, 88, 100},
    {18, 36, 65, 84, 100},
}};

// The band of the count tables and of the reach into Def_Data and Module_Data:
// 0 below 1, 1 for 1 to below 2, ..., 5 for 5 and above.
int countBand(float eks) {
    if (eks < 1.0f) return 0;
    if (eks < 2.0f) return 1;
    if (eks < 3.0f) return 2;
    if (eks < 4.0f) return 3;
    if (eks < 5.0f) return 4;
    return 5;
}

// The first column whose bound the roll does not pass; a roll above every bound
// takes the last column.
template <std::size_t Columns>
int countForRoll(const std::array<int, Columns>& bounds, int roll) {
    int last = 0;
    for (std::size_t column = 0; column < Columns && bounds[column] != 0; ++column) {
        last = static_cast<int>(column);
        if (roll <= bounds[column]) {
            return last;
        }
    }
    return last;
}

bool within(float value, float low, float high) { return value >= low && value <= high; }

// What a nearby entry carries of its planet: the planet's traits and fresh copies
// of its defenses and shields, at full strength. The population now, the flags and
// the battle state stay behind.
void copyForNearby(const Planet& source, Planet& copy, DataManager& data) {
    copy.ID = source.ID;
    copy.Name = source.Name;
    copy.EKS = source.EKS;
    copy.Affiliation = source.Affiliation;
    copy.Disposition = source.Disposition;
    copy.Race = source.Race;
    copy.Planet_Size = source.Planet_Size;
    copy.changeMaxPop(source.Max_Pop, "set");
    for (const PlanetaryDefense& defense : source.Defenses) {
        copy.addDefense(defense.ID, data);
    }
    for (const PlanetaryShield& shield : source.Shields) {
        copy.addShield(shield.ID, data);
    }
}

}  // namespace

int planetSizeBand(float eks) {
    if (eks < 1.0f) return 0;
    if (eks < 2.0f) return 1;
    if (eks < 3.0f) return 2;
    if (eks < 4.0f) return 3;
    if (eks <= 4.9f) return 4;
    return 5;
}

int defenseCountTable(float eks, int roll) {
    return countForRoll(kDefenseCounts[static_cast<std::size_t>(countBand(eks))], roll);
}

int shieldCountTable(float eks, int roll) {
    return countForRoll(kShieldCounts[static_cast<std::size_t>(countBand(eks))], roll);
}

void Universe::fillPlanetNamePool(DataManager& data) {
    std::vector<std::string> candidates;
    data.planetNames(candidates);

    // A nameless planet could be neither listed nor told apart, so an empty name
    // never joins the pool.
    std::set<std::string> taken{std::string()};
    for (const Planet& planet : Planets) {
        taken.insert(planet.Name);
    }
    Planet_Name_Pool.clear();
    for (std::string& name : candidates) {
        if (taken.count(name) == 0) {
            Planet_Name_Pool.push_back(std::move(name));
        }
    }
}

void Universe::generatePlanets(DataManager& data, Random& random) {
    int nextId = static_cast<int>(Planets.size()) + 1;
    while (!Planet_Name_Pool.empty()) {
        const std::size_t nameIndex =
            static_cast<std::size_t>(random.next()) % Planet_Name_Pool.size();
        const int dispositionRoll = random.next() % 4 + 1;
        const Faction& faction = factionForRoll(random.next() % 7 + 1);

        Planets.emplace_back();
        Planet& planet = Planets.back();
        planet.ID = nextId;
        planet.Name = Planet_Name_Pool[nameIndex];
        planet.Affiliation = faction.Affiliation;
        planet.Race = faction.Race;
        planet.Disposition = dispositionFor(faction, dispositionRoll);
        Planet_Name_Pool.erase(Planet_Name_Pool.begin() + static_cast<std::ptrdiff_t>(nameIndex));

        const float eks = (static_cast<float>(random.next()) / 5.9587197f + 1.0f) * 0.001f;
        const int habitability = random.next() % 1000 + 1;
        const bool unusual = habitability >= 450 && habitability <= 625;

        const SizeRule& rule = kSizeRules[static_cast<std::size_t>(planetSizeBand(eks))];
        float size = 0.0f;
        while (true) {
            size = static_cast<float>(random.next()) / rule.divisor + rule.base;
            if (within(size, rule.preferredLow, rule.preferredHigh) != unusual) {
                break;
            }
        }

        const int n = random.next() % 60 + 1;
        const int o = random.next() % 100 + 1;
        const int r = random.next() % 260 + 1;
        const float population = static_cast<float>(o * n * 8000) * eks * size * static_cast<float>(r) / 6.0f;
        planet.EKS = eks;
        planet.Planet_Size = size;
        planet.changeCurrentPop(static_cast<std::int64_t>(population), "set");
        planet.changeMaxPop(static_cast<std::int64_t>(population), "set");

        const int defenseCount = defenseCountTable(eks, random.next() % 100 + 1);
        const int shieldCount = shieldCountTable(eks, random.next() % 100 + 1);
        const int reach = 3 * (countBand(eks) + 1);
        for (int i = 0; i < defenseCount; ++i) {
            planet.addDefense(random.next() % reach + 1, data);
        }
        for (int i = 0; i < shieldCount; ++i) {
            planet.addShield(random.next() % reach + 1, data);
        }
        ++nextId;
    }
}

void Universe::buildNearbyPlanets(DataManager& data, Random& random, const std::vector<std::string>& missionPlaces) {
    // Only named planets still standing, and each name once, can be offered; a
    // small universe offers what it has.
    std::set<std::string> eligible;
    for (const Planet& planet : Planets) {
        if (!planet.Is_Destroyed && !planet.Name.empty() && planet.Name != "Default") {
            eligible.insert(planet.Name);
        }
    }
    const std::size_t slots = std::min(eligible.size(), static_cast<std::size_t>(std::max(Nearby_Planet_Count, 0)));

    Nearby_Planets.clear();
    for (std::size_t i = 0; i < slots; ++i) {
        Planet placeholder;
        placeholder.Name = "Default";
        Nearby_Planets.push_back(std::move(placeholder));
    }

    const auto listed = [this](const std::string& name) {
        return std::any_of(Nearby_Planets.begin(), Nearby_Planets.end(),
                           [&](const Planet& offered) { return offered.Name == name; });
    };
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const Planet* source = nullptr;
        while (source == nullptr) {
            const Planet& candidate = Planets[static_cast<std::size_t>(random.next()) % Planets.size()];
            if (!candidate.Is_Destroyed && !candidate.Name.empty() && !listed(candidate.Name)) {
                source = &candidate;
            }
        }
        copyForNearby(*source, Nearby_Planets[slot], data);
        Nearby_Planets[slot].Distance = random.next() % 43 + 8;
    }

    // The places the player's missions lead to, below the fresh entries.
    for (const std::string& place : missionPlaces) {
        if (place.empty() || listed(place)) {
            continue;
        }
        const auto target = std::find_if(Planets.begin(), Planets.end(), [&](const Planet& planet) {
            return planet.Name == place && !planet.Is_Destroyed;
        });
        if (target == Planets.end()) {
            continue;
        }
        Planet copy;
        copyForNearby(*target, copy, data);
        copy.Mission_Target = true;
        copy.Distance = random.next() % 43 + 8;
        Nearby_Planets.push_back(std::move(copy));
    }
}

}  // namespace kv
