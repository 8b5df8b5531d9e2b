// The translation between the world (player, wingmen, universe) and the row
// records of the save: gathering every row of one save, and applying loaded rows
// through the world model's own operations.
#pragma once

#include <cstdint>
#include <functional>

#include <tuple>
#include <type_traits>
#include <vector>

#include "persistence/ClosedMissions.h"
#include "persistence/SaveRows.h"
#include "persistence/SaveTables.h"
#include "universe/Universe.h"
#include "world/Player.h"

namespace kv {

// A mission's row as a save writes it, read from the player's own record: its
// texts left out when they are the content's (leavesTextsToContent).
struct SavedMission {
    const Mission* mission = nullptr;
    bool textsLeftOut = false;
};

// The row a save holds for each row of `Table`: its row record, or for a
// mission the mission itself.
template <class Table>
struct SavedRow {
    using type = typename Table::Row;
};
template <>
struct SavedRow<save_tables::Mission_Data> {
    using type = SavedMission;
};

// Every row one save writes, one list per table (Save_Flags is made while writing),
// and the rowid each row is saved at. Row i of a table is saved at rowid i + 1,
// unless the table's rows are given keys of their own: then at its key (the keys
// rise from row to row). A row that keeps its key while rows are added or taken
// before it is not written again. The missions' rows point into the player's
// lists: a row set is used before the world changes again.
class SaveRowSet {
public:
    template <class Table>
    using List = std::vector<typename SavedRow<Table>::type>;

    template <class Table>
    List<Table>& of() {
        return std::get<List<Table>>(rows_);
    }
    template <class Table>
    const List<Table>& of() const {
        return std::get<List<Table>>(rows_);
    }
    // The keys of `Table`'s rows, one a row, or none (each row at its place).
    template <class Table>
    std::vector<std::int64_t>& keysOf() {
        return std::get<Keys<Table>>(keys_).rowids;
    }
    template <class Table>
    std::int64_t rowidOf(std::size_t i) const {
        const std::vector<std::int64_t>& keys = std::get<Keys<Table>>(keys_).rowids;
        return keys.empty() ? static_cast<std::int64_t>(i) + 1 : keys[i];
    }
    // The number of rows of every table.
    std::size_t size() const {
        return std::apply([](const auto&... lists) { return (lists.size() + ...); }, rows_);
    }

private:
    template <class Table>
    struct Keys {
        std::vector<std::int64_t> rowids;
    };
    template <class List>
    struct Lists;
    template <class... Tables>
    struct Lists<TableList<Tables...>> {
        using type = std::tuple<List<Tables>...>;
        using keys = std::tuple<Keys<Tables>...>;
    };
    typename Lists<SaveTableList>::type rows_;
    typename Lists<SaveTableList>::keys keys_;
};

// Whether a save leaves `mission`'s texts to the content.
using MissionTextsLeftOut = std::function<bool(const Mission& mission)>;

// Reads the whole world into rows; changes nothing and looks nothing up.
// Row numbers count from 1 within each table; wingmen, stations and planets are
// numbered by their 1-based position in their lists. Each mission's row is the
// whole mission, unless `textsLeftOut` says its texts are left out.
SaveRowSet gatherSaveRows(const Player& player, const Universe& universe,
                          const MissionTextsLeftOut& textsLeftOut = {});

// The parts of gatherSaveRows, each filling tables of `rows` that no other part
// fills, so that they can be gathered at the same time: the pilot's (the player,
// the ship and the wingmen, the relationships, the planets and the stations
// offered), the stations' own rows, what is stored and traded at the stations,
// and a row for each mission, its texts kept.
void gatherPilotRows(const Player& player, const Universe& universe, SaveRowSet& rows);
void gatherStationRows(const Universe& universe, SaveRowSet& rows);
void gatherStoredGoodsRows(const Universe& universe, SaveRowSet& rows);
void gatherMissionRows(const Player& player, SaveRowSet& rows);
// The row of one station, as gatherStationRows gives it.
StationRow stationRowOf(const Station& station);

// The values of a mission's row, as rowValues gives them for a row record.
template <class Table>
    requires std::is_same_v<Table, save_tables::Mission_Data>
std::vector<SqlValue> rowValues(const SavedMission& row) {
    std::vector<SqlValue> values;
    values.reserve(columnsOf<Table>().size());
    missionColumnsAsSaved(*row.mission, row.textsLeftOut,
                          [&](std::string_view, const auto& field) { values.push_back(sqlValueOf(field)); });
    return values;
}

// The player's own columns: identity (race becomes "Human"), counters, the exact
// saved experience (no level-up check runs), resources and affiliation.
void applyPlayerRow(Player& player, const PlayerRow& row);
// The vessel columns of the player's or a wingman's ship.
void applyShipColumns(Ship& ship, const ShipColumns& row);
// A fresh wingman with the row's name, rank and level.
Player wingmanFromRow(WingmanRow row);
// Each mission of `rows` joins the open list in states 0 and 1, else the other
// list, in their order (the list of the others may be `rows` itself, taken over).
void applyMissionRows(Player& player, std::vector<MissionRow> rows);
// A station with the row's fields and as many storage slots as it had when saved.
Station stationFromRow(StationRow row);
// One resource of a station's market; false (nothing changed) for a resource the
// market does not trade or values no market can hold. A station with any market
// row has a market; a resource without its row keeps an empty line.
bool applyMarketRow(Station& station, const StationMarketRow& row);
// A planet with the row's fields, without defenses or shields.
Planet planetFromRow(PlanetRow row);

}  // namespace kv
