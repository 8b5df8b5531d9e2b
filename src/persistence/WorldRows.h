// The translation between the world (player, wingmen, universe) and the row
// records of the save: gathering every row of one save, and applying loaded rows
// through the world model's own operations.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "persistence/ClosedMissions.h"
#include "persistence/SavedRows.h"
#include "persistence/SaveRows.h"
#include "persistence/SaveTables.h"
#include "universe/Universe.h"
#include "world/Player.h"

namespace kv {

// Every row one save writes, one list per table (Save_Flags is made while writing),
// and the rowid each row is saved at. Row i of a table is saved at rowid i + 1,
// unless the table's rows are given keys of their own: then at its key (the keys
// rise from row to row). A row that keeps its key while rows are added or taken
// before it is not written again. The rows of the missions and of the stations
// point into the world (SavedRows.h): a row set is used before the world changes
// again.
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
    // The rows of `next` after this set's own, table by table, with their keys:
    // `next` gives keys to a table just when this set does, or this set's table is
    // empty, and its keys rise past this set's.
    void append(SaveRowSet&& next) {
        appendEach(next, std::make_index_sequence<std::tuple_size_v<decltype(rows_)>>{});
    }

private:
    template <class List>
    static void appendList(List& to, List& from) {
        if (to.empty()) {
            to = std::move(from);
        } else {
            to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
        }
    }
    template <std::size_t... Place>
    void appendEach(SaveRowSet& next, std::index_sequence<Place...>) {
        (appendList(std::get<Place>(rows_), std::get<Place>(next.rows_)), ...);
        (appendList(std::get<Place>(keys_).rowids, std::get<Place>(next.keys_).rowids), ...);
    }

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
// offered), the stations' (their own rows, what is stored and what is traded at
// them), and a row for each mission, its texts kept.
void gatherPilotRows(const Player& player, const Universe& universe, SaveRowSet& rows);
void gatherStationsAndGoodsRows(const Universe& universe, SaveRowSet& rows);
void gatherMissionRows(const Player& player, SaveRowSet& rows);

// Whether the stored goods of stations [begin, end) are saved at keys of their
// own (a station of more compartments than the keys leave room for, or a universe
// whose keys would not fit the TID column, saves them a row at its place).
bool storedGoodsKeyed(const Universe& universe, std::size_t begin, std::size_t end);
// The rows of stations [begin, end) as gatherStationsAndGoodsRows gives them,
// appended to `rows`: so a list of stations can be gathered by ranges, each into
// a row set of its own, and the sets joined in order. `keyed` is
// storedGoodsKeyed's answer; unkeyed goods only come from the whole list at once.
void gatherStationRange(const Universe& universe, std::size_t begin, std::size_t end, bool keyed, SaveRowSet& rows);
// The rows of missions [begin, end), counted over the held missions and then
// the others, as gatherMissionRows gives them, appended to `rows`.
void gatherMissionRange(const Player& player, std::size_t begin, std::size_t end, SaveRowSet& rows);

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
