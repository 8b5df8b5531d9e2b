// A mission the player holds: a copy of one Mission_Data row plus its state.
#pragma once

#include <string>

#include "data/Definitions.h"

namespace kv {

class DataManager;

// The fields of the template (Item_Reward holding the reward's name as shown, not
// its code) and the mission's state.
struct Mission : MissionFields {
    int Mission_State = 0;
    // The pilot's trip count when the mission was closed (0 while open).
    int Closed_Trip = 0;
    // The station where the mission was taken on ("" for missions taken before
    // this was kept): a mining contract is delivered at another one.
    std::string Taken_At;

    // Fills this mission from Mission_Data row `missionId`, in state 0.
    // A missing row leaves empty texts and zeros (and the ID).
    void fillMission(int missionId, DataManager& data);
};

// "In Progress", "Partially Completed", "Completed", "Closed", "Failed"; empty otherwise.
std::string missionStateWord(const Mission& mission);

}  // namespace kv
