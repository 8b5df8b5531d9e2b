/*
 * Lets a save leave out a finished mission's texts when they equal those of its content row, and
 * puts them back on load. When saving, findFinished fills the cache first; leavesTextsToContent
 * then only reads it through found, and missionTextColumns marks the columns to blank. When
 * loading, restoreContentTexts goes through find, which may add to the cache. Both directions rely
 * on textsOf listing the texts in one fixed order, so they can be paired by index.
 */
#include "persistence/ClosedMissions.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "data/ContentCache.h"
#include "data/DataManager.h"
#include "data/GameDatabase.h"
#include "persistence/SaveTables.h"

namespace kv {

namespace {

// Open missions, in states 0 and 1, stay below this and keep their texts in the save.
constexpr int kFirstFinishedState = 2;

// Every text a held mission copies from its content row.
template <class M>
auto textsOf(M& mission) {
    using Text = std::conditional_t<std::is_const_v<M>, const std::string, std::string>;
    // The pointers reach into the mission and last only as long as it does. The size must match
    // the list, since a missing entry would be a null pointer that the loops dereference. A text
    // not listed here is saved in full.
    return std::array<Text*, 11>{&mission.Name,          &mission.Description,   &mission.Type,
                                 &mission.Ship_Class_Req, &mission.Item_Req,     &mission.Difficulty,
                                 &mission.Locale_Sector,  &mission.Locale_System, &mission.Target_Name,
                                 &mission.Target_Ship_Class, &mission.Item_Reward};
}

}  // namespace

const Mission* ContentMissions::find(int id) {
    // A new ID starts as an empty optional and stays so when no row is found, so misses are
    // remembered too. Map entries do not move, so pointers returned earlier survive later lookups.
    const auto [entry, first] = made_.try_emplace(id);
    if (first) {
        const CachedTable<MissionDataTable>& missions = database_.content().table<MissionDataTable>();
        if (missions.whole && missions.find(id) >= 0) {
            entry->second.emplace();
            entry->second->fillMission(id, data_);
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

void ContentMissions::findFinished(const std::vector<Mission>& missions) {
    // A long history holds a few content rows many times over: a row just asked
    // for is told by a glance at the last ID asked in its slot of a small table.
    constexpr std::size_t kSlots = 64;
    std::array<std::optional<int>, kSlots> asked{};
    for (const Mission& mission : missions) {
        if (mission.Mission_State < kFirstFinishedState) {
            continue;
        }
        // The unsigned cast keeps a negative ID from giving a negative index. IDs 3 and 67 share
        // slot 3; if they alternate, find is merely asked again and answers from its map.
        std::optional<int>& last = asked[static_cast<std::size_t>(static_cast<unsigned>(mission.ID)) % kSlots];
        if (last != mission.ID) {
            find(mission.ID);
            last = mission.ID;
        }
    }
}

const Mission* ContentMissions::found(int id) const {
    const auto entry = made_.find(id);
    // Looks up without inserting, because a change to the map would break reading from several
    // threads.
    return entry != made_.end() && entry->second ? &*entry->second : nullptr;
}

bool leavesTextsToContent(const Mission& mission, const ContentMissions& content) {
    // A row that was not looked up beforehand counts as absent, and the mission then keeps its
    // texts.
    const Mission* made = mission.Mission_State >= kFirstFinishedState ? content.found(mission.ID) : nullptr;
    if (made == nullptr) {
        return false;
    }
    const auto own = textsOf(mission);
    const auto given = textsOf(*made);
    bool anyText = false;
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (*own[i] != *given[i]) {
            return false;
        }
        anyText = anyText || !own[i]->empty();
    }
    return anyText;
}

// Told once, from the places of the fields of one mission.
const std::vector<bool>& missionTextColumns() {
    static const std::vector<bool> texts = [] {
        const Mission probe;
        const auto own = textsOf(probe);
        std::vector<bool> list;
        save_tables::Mission_Data::columns(probe, [&](std::string_view, const auto& field) {
            // A column is a text when its address is that of one of the probe's texts, so both
            // lists must come from the same object.
            list.push_back(std::find(own.begin(), own.end(), static_cast<const void*>(&field)) != own.end());
        });
        return list;
    }();
    return texts;
}

void restoreContentTexts(Mission& mission, ContentMissions& content) {
    if (mission.Mission_State < kFirstFinishedState) {
        return;
    }
    for (const std::string* text : textsOf(mission)) {
        // A single text present means the mission was saved with its own, so none is overwritten.
        if (!text->empty()) {
            return;
        }
    }
    const Mission* made = content.find(mission.ID);
    if (made == nullptr) {
        return;
    }
    const auto own = textsOf(mission);
    const auto given = textsOf(*made);
    for (std::size_t i = 0; i < own.size(); ++i) {
        *own[i] = *given[i];
    }
}

}  // namespace kv
