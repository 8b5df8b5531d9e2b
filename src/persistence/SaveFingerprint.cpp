#include "persistence/SaveFingerprint.h"

#include <string>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "context/Game.h"
#include "persistence/SaveTables.h"
#include "persistence/SaveWriter.h"
#include "persistence/WorldRows.h"

namespace kv {

std::uint64_t saveFingerprint(const Player& player, const Universe& universe) {
    return saveFingerprint(gatherSaveRows(player, universe));
}

std::uint64_t saveFingerprint(const SaveRowSet& rows) {
    // The sum of the row hashes a save would write (each holds its table and
    // place), so that any change of a value, a row's place or a table's length shows.
    std::uint64_t sum = 0;
    std::size_t place = 0;
    SaveTableList::forEach([&](auto table) {
        using Table = decltype(table);
        // What the station list offered is kept, but looking at a list is no
        // change worth asking to save.
        if constexpr (!std::is_same_v<Table, save_tables::Save_Flags> &&
                      !std::is_same_v<Table, save_tables::Offered_Stations>) {
            const auto& list = rows.of<Table>();
            for (std::size_t i = 0; i < list.size(); ++i) {
                sum += rowHashOf<Table>(place, static_cast<std::int64_t>(i) + 1, list[i]);
            }
        }
        ++place;
    });
    return sum;
}

void markWorldSaved(Game& game) { game.shell.savedFingerprint = saveFingerprint(game.player, game.universe); }

bool worldChangedSinceSave(Game& game) {
    return saveFingerprint(game.player, game.universe) != game.shell.savedFingerprint;
}

}  // namespace kv
