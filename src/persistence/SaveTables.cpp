#include "persistence/SaveTables.h"

#include <array>

namespace kv {

namespace {

using Columns = std::string_view;

constexpr std::array<Columns, 24> kPlayerColumns = {
    "ID",     "Name",    "Rank",   "CEXPLvl",  "Planets_Destroyed", "FKills",  "DKills",   "CKills",
    "BCKills", "BKills", "MKills", "TKills",   "CEXP",              "CEXPTNL", "Xarn",     "Rubies",
    "Diamonds", "Draconic", "Lithium", "Platinum", "Uranium",       "Plutonium", "Nuclear_Waste", "Affiliated"};

constexpr std::array<Columns, 23> kShipColumns = {
    "ID",      "Name",     "Class",    "TLevel", "SPoints", "APoints", "HPoints", "MSPoints",
    "MAPoints", "MHPoints", "MInit",   "LB",     "MT",      "BH",      "RM",      "HWB",
    "WHP",     "ULB",      "UMT",      "UBH",    "URM",     "UHWB",    "Max_Weapon_Spreads"};

constexpr std::array<Columns, 3> kSpreadColumns = {"ID", "HPWeapType", "Spread_ID"};
constexpr std::array<Columns, 3> kHardpointColumns = {"ID", "Weap_ID", "Weap_Type"};
constexpr std::array<Columns, 4> kWingmanColumns = {"ID", "Name", "Rank", "CEXPLvl"};

constexpr std::array<Columns, 24> kWingmanShipColumns = {
    "TID",     "WID",      "Name",     "Class",  "TLevel",  "SPoints", "APoints", "HPoints",
    "MSPoints", "MAPoints", "MHPoints", "MInit", "LB",      "MT",      "BH",      "RM",
    "HWB",     "WHP",      "ULB",      "UMT",    "UBH",     "URM",     "UHWB",    "Max_Weapon_Spreads"};

constexpr std::array<Columns, 4> kWingmanSpreadColumns = {"ID", "HPWeapType", "WID", "Spread_ID"};
constexpr std::array<Columns, 4> kWingmanHardpointColumns = {"ID", "Weap_ID", "Weap_Type", "WID"};

constexpr std::array<Columns, 26> kMissionColumns = {
    "ID",           "Name",           "Description",     "Type",          "CBE_Lvl_Req",     "Ship_Class_Req",
    "Item_Req",     "Duration",       "Difficulty",      "Locale_Sector", "Locale_System",   "Target_Name",
    "Target_Ship_Class", "Bounty",    "Xarn_Reward",     "Ruby_Reward",   "Diamond_Reward",  "Draconic_Reward",
    "Lithium_Reward", "Platinum_Reward", "Uranium_Reward", "Plutonium_Reward", "Nuclear_Waste_Reward",
    "CEXP_Reward",  "Item_Reward",    "Mission_State"};

constexpr std::array<Columns, 3> kRelationshipColumns = {"RID", "Relation_Name", "Relation_Affinity"};

constexpr std::array<Columns, 11> kStationColumns = {
    "ID",     "Name",   "Affiliation", "Disposition", "TLevel", "SLevel", "Current_Used_Player_Storage_Sapce",
    "Max_Player_Storage_Space", "Current_Used_Player_Storage_Slots", "Max_Player_Storage_Slots",
    "Cost_Multiplier"};

constexpr std::array<Columns, 5> kInventoryColumns = {"TID", "SID", "IID", "Number_Of_Items", "Item_Type"};

constexpr std::array<Columns, 11> kPlanetColumns = {"ID",           "Name",         "Affiliation", "Disposition",
                                                    "Race",         "Player_Owned", "Is_Destroyed", "EKS",
                                                    "Planet_Size",  "Current_Pop",  "Max_Pop"};

constexpr std::array<Columns, 3> kDefenseColumns = {"TID", "PID", "PDID"};
constexpr std::array<Columns, 3> kShieldColumns = {"TID", "PID", "MID"};
constexpr std::array<Columns, 3> kFlagColumns = {"ID", "Flag_Name", "Flag_Value"};

// The ship columns after the table's own leading columns.
void appendShip(std::vector<SqlValue>& v, const ShipColumns& s) {
    v.insert(v.end(), {s.Name,
                       s.Class,
                       s.TLevel,
                       static_cast<double>(s.SPoints),
                       static_cast<double>(s.APoints),
                       static_cast<double>(s.HPoints),
                       static_cast<double>(s.MSPoints),
                       static_cast<double>(s.MAPoints),
                       static_cast<double>(s.MHPoints),
                       s.MInit,
                       s.LB,
                       s.MT,
                       s.BH,
                       s.RM,
                       s.HWB,
                       s.WHP,
                       s.ULB,
                       s.UMT,
                       s.UBH,
                       s.URM,
                       s.UHWB,
                       s.Max_Weapon_Spreads});
}

}  // namespace

namespace save_tables {
const SaveTable Player_Data{"Player_Data", kPlayerColumns, "", "Saving player data"};
const SaveTable PShip_Data{"PShip_Data", kShipColumns, "", "Saving ship data"};
const SaveTable PShip_WSpreads{"PShip_WSpreads", kSpreadColumns, "PSWSpreads", "Saving ship weapon spread data"};
const SaveTable PShip_WHPVect{"PShip_WHPVect", kHardpointColumns, "PSWHPVect", "Saving ship weapon data"};
const SaveTable Player_W_Data{"Player_W_Data", kWingmanColumns, "PWData", "Saving player wingmen data"};
const SaveTable PWShip_Data{"PWShip_Data", kWingmanShipColumns, "PWSData", "Saving player wingmen ship data"};
const SaveTable PWShip_WSpreads{"PWShip_WSpreads", kWingmanSpreadColumns, "PWSWSpreads",
                                "Saving player wingmen ship weapon spread data"};
const SaveTable PWShip_WHPVect{"PWShip_WHPVect", kWingmanHardpointColumns, "PWSWHPVect",
                               "Saving player wingmen ship weapon data"};
const SaveTable Mission_Data{"Mission_Data", kMissionColumns, "PMData", "Saving player mission data"};
const SaveTable Relationship_Data{"Relationship_Data", kRelationshipColumns, "PRData",
                                  "Saving player relationship data"};
const SaveTable Generated_Stations{"Generated_Stations", kStationColumns, "GStats", "Saving station data"};
const SaveTable Player_Station_Inv{"Player_Station_Inv", kInventoryColumns, "GSInv",
                                   "Saving station inventory data"};
const SaveTable Generated_Planets{"Generated_Planets", kPlanetColumns, "GPlanets", "Saving planet data"};
const SaveTable Planetary_Defenses{"Planetary_Defenses", kDefenseColumns, "GPDef", "Saving planetary defense data"};
const SaveTable Planetary_Shields{"Planetary_Shields", kShieldColumns, "GPShd", "Saving planetary shield data"};
const SaveTable Save_Flags{"Save_Flags", kFlagColumns, "", "Saving save flags"};
}  // namespace save_tables

std::vector<SqlValue> rowValues(const PlayerRow& r) {
    return {r.ID,     r.Name,    r.Rank,     r.CEXPLvl,  r.Planets_Destroyed, r.FKills,    r.DKills,
            r.CKills, r.BCKills, r.BKills,   r.MKills,   r.TKills,            r.CEXP,      r.CEXPTNL,
            r.Xarn,   r.Rubies,  r.Diamonds, r.Draconic, r.Lithium,           r.Platinum,  r.Uranium,
            r.Plutonium, r.Nuclear_Waste, r.Affiliated};
}

std::vector<SqlValue> rowValues(const ShipRow& r) {
    std::vector<SqlValue> v{r.ID};
    appendShip(v, r.Ship);
    return v;
}

std::vector<SqlValue> rowValues(const SpreadRow& r) { return {r.ID, r.HPWeapType, r.Spread_ID}; }
std::vector<SqlValue> rowValues(const HardpointRow& r) { return {r.ID, r.Weap_ID, r.Weap_Type}; }
std::vector<SqlValue> rowValues(const WingmanRow& r) { return {r.ID, r.Name, r.Rank, r.CEXPLvl}; }

std::vector<SqlValue> rowValues(const WingmanShipRow& r) {
    std::vector<SqlValue> v{r.TID, r.WID};
    appendShip(v, r.Ship);
    return v;
}

std::vector<SqlValue> rowValues(const WingmanSpreadRow& r) { return {r.ID, r.HPWeapType, r.WID, r.Spread_ID}; }
std::vector<SqlValue> rowValues(const WingmanHardpointRow& r) { return {r.ID, r.Weap_ID, r.Weap_Type, r.WID}; }

std::vector<SqlValue> rowValues(const MissionRow& r) {
    return {r.ID,
            r.Name,
            r.Description,
            r.Type,
            r.CBE_Lvl_Req,
            r.Ship_Class_Req,
            r.Item_Req,
            r.Duration,
            r.Difficulty,
            r.Locale_Sector,
            r.Locale_System,
            r.Target_Name,
            r.Target_Ship_Class,
            r.Bounty,
            r.Xarn_Reward,
            r.Ruby_Reward,
            r.Diamond_Reward,
            r.Draconic_Reward,
            r.Lithium_Reward,
            r.Platinum_Reward,
            r.Uranium_Reward,
            r.Plutonium_Reward,
            r.Nuclear_Waste_Reward,
            r.CEXP_Reward,
            r.Item_Reward,
            r.Mission_State};
}

std::vector<SqlValue> rowValues(const RelationshipRow& r) { return {r.RID, r.Relation_Name, r.Relation_Affinity}; }

std::vector<SqlValue> rowValues(const StationRow& r) {
    return {r.ID,
            r.Name,
            r.Affiliation,
            r.Disposition,
            r.TLevel,
            r.SLevel,
            static_cast<double>(r.Current_Used_Player_Storage_Sapce),
            static_cast<double>(r.Max_Player_Storage_Space),
            r.Current_Used_Player_Storage_Slots,
            r.Max_Player_Storage_Slots,
            static_cast<double>(r.Cost_Multiplier)};
}

std::vector<SqlValue> rowValues(const StationInventoryRow& r) {
    return {r.TID, r.SID, r.IID, r.Number_Of_Items, r.Item_Type};
}

std::vector<SqlValue> rowValues(const PlanetRow& r) {
    return {r.ID,
            r.Name,
            r.Affiliation,
            r.Disposition,
            r.Race,
            r.Player_Owned,
            r.Is_Destroyed,
            static_cast<double>(r.EKS),
            static_cast<double>(r.Planet_Size),
            r.Current_Pop,
            r.Max_Pop};
}

std::vector<SqlValue> rowValues(const PlanetDefenseRow& r) { return {r.TID, r.PID, r.PDID}; }
std::vector<SqlValue> rowValues(const PlanetShieldRow& r) { return {r.TID, r.PID, r.MID}; }
std::vector<SqlValue> rowValues(const SaveFlagRow& r) { return {r.ID, r.Flag_Name, r.Flag_Value}; }

}  // namespace kv
