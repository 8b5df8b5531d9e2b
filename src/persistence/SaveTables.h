// The sixteen tables of kvSave.sqlite as the save writes them: each table's
// column names in column order, its flag tag and progress text, and the values
// of one row record in the same order (every value is bound, never spliced in).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/GameDatabase.h"
#include "persistence/SaveRows.h"

namespace kv {

struct SaveTable {
    std::string_view name;
    std::span<const std::string_view> columns;
    std::string_view tag;       // empty for Player_Data and PShip_Data, which always get their row
    std::string_view progress;  // printed before the rows are written
};

namespace save_tables {
extern const SaveTable Player_Data;
extern const SaveTable PShip_Data;
extern const SaveTable PShip_WSpreads;
extern const SaveTable PShip_WHPVect;
extern const SaveTable Player_W_Data;
extern const SaveTable PWShip_Data;
extern const SaveTable PWShip_WSpreads;
extern const SaveTable PWShip_WHPVect;
extern const SaveTable Mission_Data;
extern const SaveTable Relationship_Data;
extern const SaveTable Generated_Stations;
extern const SaveTable Player_Station_Inv;
extern const SaveTable Generated_Planets;
extern const SaveTable Planetary_Defenses;
extern const SaveTable Planetary_Shields;
extern const SaveTable Save_Flags;
}  // namespace save_tables

// The values of one row, in the column order of its table.
std::vector<SqlValue> rowValues(const PlayerRow& row);
std::vector<SqlValue> rowValues(const ShipRow& row);
std::vector<SqlValue> rowValues(const SpreadRow& row);
std::vector<SqlValue> rowValues(const HardpointRow& row);
std::vector<SqlValue> rowValues(const WingmanRow& row);
std::vector<SqlValue> rowValues(const WingmanShipRow& row);
std::vector<SqlValue> rowValues(const WingmanSpreadRow& row);
std::vector<SqlValue> rowValues(const WingmanHardpointRow& row);
std::vector<SqlValue> rowValues(const MissionRow& row);
std::vector<SqlValue> rowValues(const RelationshipRow& row);
std::vector<SqlValue> rowValues(const StationRow& row);
std::vector<SqlValue> rowValues(const StationInventoryRow& row);
std::vector<SqlValue> rowValues(const PlanetRow& row);
std::vector<SqlValue> rowValues(const PlanetDefenseRow& row);
std::vector<SqlValue> rowValues(const PlanetShieldRow& row);
std::vector<SqlValue> rowValues(const SaveFlagRow& row);

}  // namespace kv
