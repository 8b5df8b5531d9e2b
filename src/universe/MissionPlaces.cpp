/*
 * Gathers travel destinations from the missions into one list without repeats, keeping the order
 * in which names first turn up.
 */
#include "universe/MissionPlaces.h"

#include <algorithm>

namespace kv {

std::vector<std::string> missionPlaces(const std::vector<Mission>& missions) {
    std::vector<std::string> places;
    const auto add = [&places](const std::string& name) {
        if (name.empty() || name == "No Information" || name == "Null") {
            return;
        }
        // Systems and targets share one list, so a target named like an earlier system is dropped.
        if (std::find(places.begin(), places.end(), name) == places.end()) {
            places.push_back(name);
        }
    };
    for (const Mission& mission : missions) {
        if (mission.Mission_State != 0 && mission.Mission_State != 1) {
            continue;
        }
        add(mission.Locale_System);
        add(mission.Target_Name);
    }
    return places;
}

}  // namespace kv
