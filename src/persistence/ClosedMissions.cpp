#include "persistence/ClosedMissions.h"

#include <array>
#include <string>

#include "data/ContentCache.h"
#include "data/DataManager.h"
#include "data/GameDatabase.h"

namespace kv {

namespace {

constexpr int kFirstFinishedState = 2;

// Every text a held mission copies from its content row.
std::array<std::string*, 11> textsOf(Mission& mission) {
    return {&mission.Name,          &mission.Description,  &mission.Type,          &mission.Ship_Class_Req,
            &mission.Item_Req,      &mission.Difficulty,   &mission.Locale_Sector, &mission.Locale_System,
            &mission.Target_Name,   &mission.Target_Ship_Class, &mission.Item_Reward};
}

// The mission as its content row makes it, when that row is in the content read
// at start-up (so the look-up reads no file and reports nothing).
bool fromContent(int id, GameDatabase& database, DataManager& data, Mission& made) {
    const CachedTable<MissionDataTable>& missions = database.content().table<MissionDataTable>();
    if (!missions.whole || missions.find(id) < 0) {
        return false;
    }
    made.fillMission(id, data);
    return true;
}

}  // namespace

bool leaveOutContentTexts(Mission& mission, GameDatabase& database, DataManager& data) {
    Mission content;
    if (mission.Mission_State < kFirstFinishedState || !fromContent(mission.ID, database, data, content)) {
        return false;
    }
    const auto own = textsOf(mission);
    const auto given = textsOf(content);
    bool anyText = false;
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (*own[i] != *given[i]) {
            return false;
        }
        anyText = anyText || !own[i]->empty();
    }
    if (!anyText) {
        return false;
    }
    for (std::string* text : own) {
        text->clear();
    }
    return true;
}

void restoreContentTexts(Mission& mission, GameDatabase& database, DataManager& data) {
    if (mission.Mission_State < kFirstFinishedState) {
        return;
    }
    for (const std::string* text : textsOf(mission)) {
        if (!text->empty()) {
            return;
        }
    }
    Mission content;
    if (!fromContent(mission.ID, database, data, content)) {
        return;
    }
    const auto own = textsOf(mission);
    const auto given = textsOf(content);
    for (std::size_t i = 0; i < own.size(); ++i) {
        *own[i] = *given[i];
    }
}

}  // namespace kv
