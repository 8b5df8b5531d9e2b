// The rows a save writes straight from the world: a mission, a station, a stored
// item and a line of a market are each read where they are, not copied into a
// row record, so that a long game's save copies no names or texts to write them.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "persistence/ClosedMissions.h"
#include "persistence/SaveRows.h"
#include "persistence/SaveTables.h"
#include "universe/Station.h"
#include "missions/Mission.h"
#include "world/Stats.h"

namespace kv {

// A mission's row, read from the player's own record: its texts left out when
// they are the content's (leavesTextsToContent).
struct SavedMission {
    const Mission* mission = nullptr;
    bool textsLeftOut = false;
};

// A station's row, read from the station. The space and the compartments in use
// are counted from its compartments, the station untouched.
struct SavedStation {
    const Station* station = nullptr;
};

// A stored item's row, read from its compartment (`Compartment` of the station at
// 1-based position `SID`), saved as `TID`.
struct SavedStoredItem {
    const StationStorageSlot* slot = nullptr;
    int TID = 0;
    int SID = 0;
    int Compartment = 0;
};

// Line `line` of the market of the station at 1-based position `SID`.
struct SavedMarketLine {
    const Station* station = nullptr;
    int SID = 0;
    int line = 0;
};

// The row a save holds for each row of `Table`: its row record, or the world's
// own record read in place.
template <class Table>
struct SavedRow {
    using type = typename Table::Row;
};
template <>
struct SavedRow<save_tables::Mission_Data> {
    using type = SavedMission;
};
template <>
struct SavedRow<save_tables::Generated_Stations> {
    using type = SavedStation;
};
template <>
struct SavedRow<save_tables::Player_Station_Inv> {
    using type = SavedStoredItem;
};
template <>
struct SavedRow<save_tables::Station_Markets> {
    using type = SavedMarketLine;
};

namespace saved_rows {

// The columns of each row read in place: the numbers of the row record's kinds,
// the names and texts referring to the world's own.
struct StationColumns {
    decltype(StationRow::ID) ID;
    const std::string& Name;
    const std::string& Affiliation;
    const std::string& Disposition;
    decltype(StationRow::TLevel) TLevel;
    decltype(StationRow::SLevel) SLevel;
    decltype(StationRow::Current_Used_Player_Storage_Sapce) Current_Used_Player_Storage_Sapce;
    decltype(StationRow::Max_Player_Storage_Space) Max_Player_Storage_Space;
    decltype(StationRow::Current_Used_Player_Storage_Slots) Current_Used_Player_Storage_Slots;
    decltype(StationRow::Max_Player_Storage_Slots) Max_Player_Storage_Slots;
    decltype(StationRow::Cost_Multiplier) Cost_Multiplier;
};

struct StoredItemColumns {
    decltype(StationInventoryRow::TID) TID;
    decltype(StationInventoryRow::SID) SID;
    decltype(StationInventoryRow::IID) IID;
    std::string Number_Of_Items;  // as text, as the table holds it
    const std::string& Item_Type;
    decltype(StationInventoryRow::Ship_SPoints) Ship_SPoints, Ship_APoints, Ship_HPoints;
    decltype(StationInventoryRow::Compartment) Compartment;
};

struct MarketLineColumns {
    decltype(StationMarketRow::SID) SID;
    std::string Resource_Name;
    decltype(StationMarketRow::Capacity) Capacity;
    decltype(StationMarketRow::Stock_Level) Stock_Level;
    decltype(StationMarketRow::Stock) Stock;
    decltype(StationMarketRow::Demand_Level) Demand_Level;
    decltype(StationMarketRow::Demand) Demand;
    decltype(StationMarketRow::Market_Trip) Market_Trip;
};

template <class Visit>
void visitColumns(const SavedMission& row, Visit&& visit) {
    missionColumnsAsSaved(*row.mission, row.textsLeftOut, visit);
}

template <class Visit>
void visitColumns(const SavedStation& row, Visit&& visit) {
    const Station& s = *row.station;
    const StationColumns columns{s.ID,
                                 s.Name,
                                 s.Affiliation,
                                 s.Disposition,
                                 s.TLevel,
                                 s.SLevel,
                                 s.storageSpaceInUse(),
                                 s.Max_Player_Storage_Space,
                                 static_cast<int>(s.Storage_Slots.size()),
                                 s.Max_Player_Storage_Slots,
                                 s.Cost_Multiplier};
    save_tables::Generated_Stations::columns(columns, visit);
}

template <class Visit>
void visitColumns(const SavedStoredItem& row, Visit&& visit) {
    const StationStorageSlot& slot = *row.slot;
    const StoredItemColumns columns{row.TID,
                                    row.SID,
                                    slot.IID,
                                    std::to_string(slot.Number_Of_Items),
                                    slot.Item_Type,
                                    slot.Condition.SPoints,
                                    slot.Condition.APoints,
                                    slot.Condition.HPoints,
                                    row.Compartment};
    save_tables::Player_Station_Inv::columns(columns, visit);
}

template <class Visit>
void visitColumns(const SavedMarketLine& row, Visit&& visit) {
    const Station& s = *row.station;
    const MarketLine& line = s.Market[static_cast<std::size_t>(row.line)];
    const MarketLineColumns columns{row.SID,
                                    std::string(resourceLabel(kResourceOrder[static_cast<std::size_t>(row.line) + 1])),
                                    line.Capacity,
                                    line.Stock_Level,
                                    line.Stock,
                                    line.Demand_Level,
                                    line.Demand,
                                    s.Market_Trip};
    save_tables::Station_Markets::columns(columns, visit);
}

}  // namespace saved_rows

// Calls `visit(name, field)` for every column of `row`, a row of `Table` as the
// save writes it, in the table's column order.
template <class Table, class Visit>
void visitSavedColumns(const typename SavedRow<Table>::type& row, Visit&& visit) {
    if constexpr (std::is_same_v<typename SavedRow<Table>::type, typename Table::Row>) {
        Table::columns(row, visit);
    } else {
        saved_rows::visitColumns(row, visit);
    }
}

// The values of a row read in place, as rowValues gives them for a row record.
template <class Table>
    requires(!std::is_same_v<typename SavedRow<Table>::type, typename Table::Row>)
std::vector<SqlValue> rowValues(const typename SavedRow<Table>::type& row) {
    std::vector<SqlValue> values;
    values.reserve(columnsOf<Table>().size());
    visitSavedColumns<Table>(row, [&](std::string_view, const auto& field) { values.push_back(sqlValueOf(field)); });
    return values;
}

}  // namespace kv
