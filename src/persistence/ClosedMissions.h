// A finished mission of the content is saved by its ID, state and figures: its
// texts are the content's and come back from there when the save is loaded, so
// a save grows with the game, not with its history.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "missions/Mission.h"
#include "persistence/SaveTables.h"

namespace kv {

class DataManager;
class GameDatabase;

// The missions of the content as a held mission copies them, looked up once per
// ID for one save or load.
class ContentMissions {
public:
    ContentMissions(GameDatabase& database, DataManager& data) : database_(database), data_(data) {}
    // The mission of content row `id`; none without such a row in the content
    // read at start-up (then nothing is looked up in a file, nor reported).
    const Mission* find(int id);
    // Looks up the content row of every finished mission of `missions`, in their
    // order, so that leavesTextsToContent can then be asked of them from any thread.
    void findFinished(const std::vector<Mission>& missions);
    // Only what find() already looked up: none for an ID it was not asked.
    const Mission* found(int id) const;

private:
    GameDatabase& database_;
    DataManager& data_;
    std::map<int, std::optional<Mission>> made_;
};

// True when `mission` is saved without its texts: it is finished (state 2 and
// above), has a text, and all its texts are those of its content row (read whole
// at start-up). A mission of texts of its own keeps them. Reads `content` only:
// its row must have been found before (findFinished).
bool leavesTextsToContent(const Mission& mission, const ContentMissions& content);

// Which of a mission's saved columns, by their place, are the texts it copies
// from its content row.
const std::vector<bool>& missionTextColumns();

// Calls `visit(name, field)` for every saved column of `mission`, as
// save_tables::Mission_Data::columns does, each text given as empty when
// `textsLeftOut`: the row the save writes, read from the mission itself.
template <class Visit>
void missionColumnsAsSaved(const Mission& mission, bool textsLeftOut, Visit&& visit) {
    static const std::string noText;
    const std::vector<bool>& texts = missionTextColumns();
    std::size_t at = 0;
    save_tables::Mission_Data::columns(mission, [&](std::string_view name, const auto& field) {
        const bool leftOut = textsLeftOut && at < texts.size() && texts[at];
        ++at;
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
            if (leftOut) {
                visit(name, noText);
                return;
            }
        }
        visit(name, field);
    });
}

// The texts of a finished mission saved without them, from its content row; a
// mission with any text of its own, or without a content row, stays as it is.
void restoreContentTexts(Mission& mission, ContentMissions& content);

}  // namespace kv
