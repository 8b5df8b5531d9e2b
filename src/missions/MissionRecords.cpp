/*
 * Keeps the player's two mission lists. acceptMission appends to the open one, and completeMission
 * and failMission move an entry to the closed one through closeMission, differing only in the
 * state they write. The closed list serves as the history that lastFulfilment and wasFulfilled
 * search, and it may hold one ID several times.
 */
#include "missions/MissionRecords.h"

#include <algorithm>

#include "context/Game.h"
#include "context/Prompts.h"

namespace kv {

bool acceptMission(Game& game, Player& player, int missionId) {
    DataManager& data = game.stationData;
    data.query(missionId, "Mission_Data");
    const std::string name = data.firstMission().Name;
    for (const Mission& open : player.Missions) {
        // Duplicates are told by name, not ID, so two rows sharing a name cannot be open together.
        if (open.Name == name) {
            printMessage(game, 21);
            return false;
        }
    }
    player.Missions.emplace_back();
    player.Missions.back().fillMission(missionId, data);
    player.Missions.back().Taken_At = game.universe.Current_Station.Name;
    return true;
}

namespace {

void closeMission(Player& player, int position, int state) {
    if (position < 0 || position >= static_cast<int>(player.Missions.size())) {
        return;
    }
    // Copied before the erase destroys the entry. Later missions then move down one position, so
    // positions taken earlier no longer fit them.
    Mission closed = player.Missions[static_cast<std::size_t>(position)];
    closed.Mission_State = state;
    closed.Closed_Trip = player.Trips;
    closed.Taken_At.clear();  // only an open mission is delivered somewhere
    player.Other_Missions.push_back(closed);
    player.Missions.erase(player.Missions.begin() + position);
}

}  // namespace

void completeMission(Player& player, int position) { closeMission(player, position, 2); }

void failMission(Player& player, int position) { closeMission(player, position, 4); }

std::optional<int> lastFulfilment(const Player& player, int missionId) {
    std::optional<int> last;
    for (const Mission& closed : player.Other_Missions) {
        if (closed.ID == missionId && closed.Mission_State == 2) {
            // The first match stands in for itself. Closed trips 12 and 4 give 12, whatever their
            // order in the list.
            last = std::max(last.value_or(closed.Closed_Trip), closed.Closed_Trip);
        }
    }
    return last;
}

bool wasFulfilled(const Player& player, int missionId) {
    for (const Mission& closed : player.Other_Missions) {
        if (closed.ID == missionId && closed.Mission_State == 2) {
            return true;
        }
    }
    return false;
}

}  // namespace kv
