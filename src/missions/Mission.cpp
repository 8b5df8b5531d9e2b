/*
 * Fills a held mission from its table row and turns its state number into the word that the
 * mission screens show.
 */
#include "missions/Mission.h"

#include "data/DataManager.h"

namespace kv {

void Mission::fillMission(int missionId, DataManager& data) {
    data.query(missionId, "Mission_Data");
    const MissionDefinition def = data.firstMission();
    // Copies all the template fields at once, so it must come before the lines below, whose
    // converted texts and reward name it would otherwise overwrite.
    static_cast<MissionFields&>(*this) = def;
    ID = missionId;
    Item_Req = DataManager::missionText(def.Item_Req);
    Locale_Sector = DataManager::missionText(def.Locale_Sector);
    Locale_System = DataManager::missionText(def.Locale_System);
    Target_Name = DataManager::missionText(def.Target_Name);
    Target_Ship_Class = DataManager::missionText(def.Target_Ship_Class);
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
