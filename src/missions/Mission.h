// A mission the player holds: a copy of one Mission_Data row plus its state.
#pragma once

#include <string>

namespace kv {

class DataManager;

struct Mission {
    int ID = 0;
    std::string Name;
    std::string Description;
    std::string Type;
    int CBE_Lvl_Req = 0;
    std::string Ship_Class_Req;
    std::string Item_Req;
    int Duration = 0;
    std::string Difficulty;
    std::string Locale_Sector;
    std::string Locale_System;
    std::string Target_Name;
    std::string Target_Ship_Class;
    int Bounty = 0;
    int Xarn_Reward = 0;
    int Ruby_Reward = 0;
    int Diamond_Reward = 0;
    int Draconic_Reward = 0;
    int Lithium_Reward = 0;
    int Platinum_Reward = 0;
    int Uranium_Reward = 0;
    int Plutonium_Reward = 0;
    int Nuclear_Waste_Reward = 0;
    int CEXP_Reward = 0;
    std::string Item_Reward;  // the reward's name as shown, not its code
    int Mission_State = 0;

    // Fills this mission from Mission_Data row `missionId`, in state 0.
    // A missing row leaves empty texts and zeros (and the ID).
    void fillMission(int missionId, DataManager& data);
};

// "In Progress", "Partially Completed", "Completed", "Closed", "Failed"; empty otherwise.
std::string missionStateWord(const Mission& mission);

}  // namespace kv
