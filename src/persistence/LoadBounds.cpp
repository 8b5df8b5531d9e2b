/*
 * Works out how many copies of a mission and how many stations play could have produced, and cuts
 * a station list down to such a bound. Both limits rest on content tables read whole; without them
 * every mission is admitted and the station count is empty. Mission allowances are spent across
 * calls, so one ReachableMissions object has to see all the rows of a load.
 */
#include "persistence/LoadBounds.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/ContentCache.h"
#include "missions/MissionOffices.h"
#include "universe/Universe.h"
#include "world/Player.h"

namespace kv {

// A negative trip count becomes 0 before the cast, which would otherwise wrap it to a huge
// allowance.
ReachableMissions::ReachableMissions(const ContentCache& content, int trips)
    : bounded_(content.fileOpened() && content.table<MissionDataTable>().whole),
      trips_(static_cast<std::size_t>(std::max(trips, 0))),
      content_(content) {}

bool ReachableMissions::admit(int id) {
    if (!bounded_) {
        return true;
    }
    // The allowance is worked out only when an ID first appears; later rows spend what is left.
    // After 5 trips, a mission that is not repeatable gets 1 + 5 + 1 = 7, so its eighth row is
    // refused.
    const auto [entry, first] = left_.try_emplace(id, 0);
    if (first) {
        const CachedTable<MissionDataTable>& missions = content_.table<MissionDataTable>();
        const std::ptrdiff_t row = missions.find(id);
        const bool repeatable = row < 0 || missions.rows[static_cast<std::size_t>(row)].Repeatable == 1;
        const std::size_t fulfilled = repeatable ? trips_ / kRepeatAfterTrips + 1 : 1;
        entry->second = 1 + trips_ + fulfilled;  // held, failed, fulfilled
    }
    if (entry->second == 0) {
        return false;
    }
    --entry->second;
    return true;
}

std::optional<std::size_t> reachableStationCount(const ContentCache& content, const std::vector<Planet>& planets) {
    const CachedTable<PlanetNamesTable>& names = content.table<PlanetNamesTable>();
    if (!content.fileOpened() || !names.whole) {
        return std::nullopt;
    }
    // The distinct names, sorted once: no name is copied.
    std::vector<std::string_view> named;
    named.reserve(names.rows.size() + planets.size());
    for (const TextRow& row : names.rows) {
        named.push_back(row.Text);
    }
    for (const Planet& planet : planets) {
        named.push_back(planet.Name);
    }
    // Nameless planets must not raise the bound.
    std::erase(named, std::string_view());
    std::sort(named.begin(), named.end());
    return static_cast<std::size_t>(std::unique(named.begin(), named.end()) - named.begin()) * kStationsPerPlanet;
}

bool keepReachableStations(Universe& universe, Player& pilot, std::size_t bound) {
    std::vector<Station>& stations = universe.Stations;
    if (stations.size() <= bound) {
        return false;
    }
    const auto holdsGoods = [](const Station& station) {
        return std::any_of(station.Storage_Slots.begin(), station.Storage_Slots.end(),
                           [](const StationStorageSlot& slot) { return !slot.isEmpty(); });
    };
    std::vector<bool> kept(stations.size(), false);
    std::size_t count = 0;
    // Goods holders claim places first, in list order; beyond the bound even they are dropped.
    // With bound 2 and goods only in the third of three stations, the third and then the first are
    // kept.
    for (std::size_t i = 0; i < stations.size() && count < bound; ++i) {
        if (holdsGoods(stations[i])) {
            kept[i] = true;
            ++count;
        }
    }
    for (std::size_t i = 0; i < stations.size() && count < bound; ++i) {
        if (!kept[i]) {
            kept[i] = true;
            ++count;
        }
    }
    std::vector<Station> left;
    left.reserve(bound);
    int clone = -1;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        if (!kept[i]) {
            continue;
        }
        // Compared by old index before the push, when the size of left is the new index: in that
        // example clone station 2 becomes 1, while 1 becomes -1.
        if (pilot.Clone_Station_Index == static_cast<int>(i)) {
            clone = static_cast<int>(left.size());
        }
        left.push_back(std::move(stations[i]));
        left.back().ID = static_cast<int>(left.size()) - 1;
    }
    stations = std::move(left);
    pilot.Clone_Station_Index = clone;
    return true;
}

}  // namespace kv
