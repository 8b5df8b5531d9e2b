#include "missions/Mission.h"

#include "data/DataManager.h"

namespace kv {

void Mission::fillMission(int missionId, DataManager& data) {
    data.query(missionId, "Mission_Data");
    const MissionDefinition def = data.firstMission();
    ID = missionId;
    Name = def.Name;
    Description = def.Description;
    Type = def.Type;
    Ship_Class_Req = def.Ship_Class_Req;
    Difficulty = def.Difficulty;
    Item_Req = DataManager::missionText(def.Item_Req);
    Locale_Sector = DataManager::missionText(def.Locale_Sector);
    Locale_System = DataManager::missionText(def.Locale_System);
    Target_Name = DataManager::missionText(def.Target_Name);
    Target_Ship_Class = DataManager::missionText(def.Target_Ship_Class);
    CBE_Lvl_Req = def.CBE_Lvl_Req;
    Duration = def.Duration;
    Bounty = def.Bounty;
    Xarn_Reward = def.Xarn_Reward;
    Ruby_Reward = def.Ruby_Reward;
    Diamond_Reward = def.Diamond_Reward;
    Draconic_Reward = def.Draconic_Reward;
    Lithium_Reward = def.Lithium_Reward;
    Platinum_Reward = def.Platinum_Reward;
    Uranium_Reward = def.Uranium_Reward;
    Plutonium_Reward = def.Plutonium_Reward;
    Nuclear_Waste_Reward = def.Nuclear_Waste_Reward;
    CEXP_Reward = def.CEXP_Reward;
    Item_Reward = data.missionRewardName();
    Mission_State = 0;
}

std::string missionStateWord(const Mission& mission) {
    switch (mission.Mission_State) {
        case 0: return "In Progress";
        case 1: return "Partially Completed";
        case 2: return "Completed";
        case 3: return "Closed";
        case 4: return "Failed";
        default: return "";
    }
}

}  // namespace kv
