#include "persistence/SaveFingerprint.h"

#include <string>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "context/Game.h"
#include "persistence/ClosedMissions.h"
#include "persistence/PreparedRows.h"
#include "persistence/SaveTables.h"
#include "persistence/WorldRows.h"

namespace kv {

bool countsInFingerprint(std::size_t place) {
    // What the station list offered is kept, but looking at a list is no change
    // worth asking to save.
    static const std::vector<bool> counts = [] {
        std::vector<bool> list;
        SaveTableList::forEach([&](auto table) {
            using Table = decltype(table);
            list.push_back(!std::is_same_v<Table, save_tables::Save_Flags> &&
                           !std::is_same_v<Table, save_tables::Offered_Stations>);
        });
        return list;
    }();
    return place < counts.size() && counts[place];
}

std::uint64_t saveFingerprint(const SaveRowSet& rows) {
    // Each row hash holds its table and place, so a change of a value, of a row's
    // place or of a table's length shows.
    std::uint64_t sum = 0;
    std::size_t place = 0;
    SaveTableList::forEach([&](auto table) {
        using Table = decltype(table);
        if (countsInFingerprint(place)) {
            const auto& list = rows.of<Table>();
            for (std::size_t i = 0; i < list.size(); ++i) {
                sum += rowHashOf<Table>(place, rows.rowidOf<Table>(i), list[i]);
            }
        }
        ++place;
    });
    return sum;
}

PreparedRows prepareRowsToSave(Game& game) {
    ContentMissions content(game.database, game.worldData);
    return RowsInPreparation(game.player, game.universe, content, game.workers).take();
}

std::uint64_t saveFingerprint(Game& game) { return prepareRowsToSave(game).fingerprint; }

void markWorldSaved(Game& game) { game.shell.savedFingerprint = saveFingerprint(game); }

bool worldChangedSinceSave(Game& game) {
    return saveFingerprint(game) != game.shell.savedFingerprint;
}

}  // namespace kv
