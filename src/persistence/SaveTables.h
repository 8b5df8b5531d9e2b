// The seventeen tables of kvSave.sqlite, each described once (see
// data/TableDescription.h): its columns in column order and the field of its row
// record each fills, its flag tag in Save_Flags and its progress texts. The save
// writes, the load reads and the save-file check (data/FileCheck.h) compares a
// save of the current version with these.
//
// The saved tables' names and column order are those of every save ever written:
// never rename or reorder a column. New saved state goes into a new table here
// (and in SaveTableList below) or into a column added at the END of one, each
// also in content/save_schema.sql; tests/data/SaveSchemaTest.cpp compares the two.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ContentTables.h"
#include "data/GameDatabase.h"
#include "data/SaveSchema.h"
#include "data/TableDescription.h"
#include "persistence/SaveRows.h"

namespace kv {

namespace save_tables {

// The columns of a ship, after the table's own leading columns.
template <class R, class Visit>
void shipColumns(R& s, Visit&& c) {
    c("Name", s.Name);
    c("Class", s.Class);
    c("TLevel", s.TLevel);
    c("SPoints", s.SPoints);
    c("APoints", s.APoints);
    c("HPoints", s.HPoints);
    c("MSPoints", s.MSPoints);
    c("MAPoints", s.MAPoints);
    c("MHPoints", s.MHPoints);
    c("MInit", s.MInit);
    c("LB", s.LB);
    c("MT", s.MT);
    c("BH", s.BH);
    c("RM", s.RM);
    c("HWB", s.HWB);
    c("WHP", s.WHP);
    c("ULB", s.ULB);
    c("UMT", s.UMT);
    c("UBH", s.UBH);
    c("URM", s.URM);
    c("UHWB", s.UHWB);
    c("Max_Weapon_Spreads", s.Max_Weapon_Spreads);
}

// `tag` is the table's entry in Save_Flags (empty for the tables that always get
// their row); `saving` is printed before its rows are written, `loading` names it
// when loading it fails.
struct Player_Data {
    using Row = PlayerRow;
    static constexpr std::string_view name = "Player_Data", tag = "", saving = "Saving player data",
                                      loading = "loading player data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("Name", r.Name);
        c("Rank", r.Rank);
        c("CEXPLvl", r.CEXPLvl);
        c("Planets_Destroyed", r.Planets_Destroyed);
        c("FKills", r.FKills);
        c("DKills", r.DKills);
        c("CKills", r.CKills);
        c("BCKills", r.BCKills);
        c("BKills", r.BKills);
        c("MKills", r.MKills);
        c("TKills", r.TKills);
        c("CEXP", r.CEXP);
        c("CEXPTNL", r.CEXPTNL);
        c("Xarn", r.Xarn);
        c("Rubies", r.Rubies);
        c("Diamonds", r.Diamonds);
        c("Draconic", r.Draconic);
        c("Lithium", r.Lithium);
        c("Platinum", r.Platinum);
        c("Uranium", r.Uranium);
        c("Plutonium", r.Plutonium);
        c("Nuclear_Waste", r.Nuclear_Waste);
        c("Affiliated", r.Affiliated);
        c("Trips", r.Trips);  // added by the station markets step
    }
};

struct PShip_Data {
    using Row = ShipRow;
    static constexpr std::string_view name = "PShip_Data", tag = "", saving = "Saving ship data",
                                      loading = "loading player ship data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        shipColumns(r.Ship, c);
        c("Selected_Spread", r.Selected_Spread);  // added by save version 1
        c("Selected_System", r.Selected_System);  // added by the selections and wing step
    }
};

struct PShip_WSpreads {
    using Row = SpreadRow;
    static constexpr std::string_view name = "PShip_WSpreads", tag = "PSWSpreads",
                                      saving = "Saving ship weapon spread data",
                                      loading = "loading player ship spread data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("HPWeapType", r.HPWeapType);
        c("Spread_ID", r.Spread_ID);
    }
};

struct PShip_WHPVect {
    using Row = HardpointRow;
    static constexpr std::string_view name = "PShip_WHPVect", tag = "PSWHPVect",
                                      saving = "Saving ship weapon data",
                                      loading = "loading player ship weapon hardpoint data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("Weap_ID", r.Weap_ID);
        c("Weap_Type", r.Weap_Type);
    }
};

struct Player_W_Data {
    using Row = WingmanRow;
    static constexpr std::string_view name = "Player_W_Data", tag = "PWData", saving = "Saving player wingmen data",
                                      loading = "loading wingmen data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("Name", r.Name);
        c("Rank", r.Rank);
        c("CEXPLvl", r.CEXPLvl);
        c("Race", r.Race);  // added by the selections and wing step
    }
};

struct PWShip_Data {
    using Row = WingmanShipRow;
    static constexpr std::string_view name = "PWShip_Data", tag = "PWSData",
                                      saving = "Saving player wingmen ship data",
                                      loading = "loading wingmen ship data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("TID", r.TID);
        c("WID", r.WID);
        shipColumns(r.Ship, c);
        c("Selected_Spread", r.Selected_Spread);  // added by the selections and wing step
    }
};

struct PWShip_WSpreads {
    using Row = WingmanSpreadRow;
    static constexpr std::string_view name = "PWShip_WSpreads", tag = "PWSWSpreads",
                                      saving = "Saving player wingmen ship weapon spread data",
                                      loading = "loading wingmen weapon spreads";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("HPWeapType", r.HPWeapType);
        c("WID", r.WID);
        c("Spread_ID", r.Spread_ID);
    }
};

struct PWShip_WHPVect {
    using Row = WingmanHardpointRow;
    static constexpr std::string_view name = "PWShip_WHPVect", tag = "PWSWHPVect",
                                      saving = "Saving player wingmen ship weapon data",
                                      loading = "loading wingmen weapon hardpoints";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("Weap_ID", r.Weap_ID);
        c("Weap_Type", r.Weap_Type);
        c("WID", r.WID);
    }
};

struct Mission_Data {
    using Row = MissionRow;
    static constexpr std::string_view name = "Mission_Data", tag = "PMData", saving = "Saving player mission data",
                                      loading = "loading player mission data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("Name", r.Name);
        c("Description", r.Description);
        c("Type", r.Type);
        missionTermColumns(r, c);
        c("Mission_State", r.Mission_State);
        c("Closed_Trip", r.Closed_Trip);  // added by the station markets step
        c("Taken_At", r.Taken_At);        // added by the contract delivery step
    }
};

struct Relationship_Data {
    using Row = RelationshipRow;
    static constexpr std::string_view name = "Relationship_Data", tag = "PRData",
                                      saving = "Saving player relationship data",
                                      loading = "loading player relation data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("RID", r.RID);
        c("Relation_Name", r.Relation_Name);
        c("Relation_Affinity", r.Relation_Affinity);
    }
};

struct Generated_Stations {
    using Row = StationRow;
    static constexpr std::string_view name = "Generated_Stations", tag = "GStats", saving = "Saving station data",
                                      loading = "loading station data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("Name", r.Name);
        c("Affiliation", r.Affiliation);
        c("Disposition", r.Disposition);
        c("TLevel", r.TLevel);
        c("SLevel", r.SLevel);
        c("Current_Used_Player_Storage_Sapce", r.Current_Used_Player_Storage_Sapce);
        c("Max_Player_Storage_Space", r.Max_Player_Storage_Space);
        c("Current_Used_Player_Storage_Slots", r.Current_Used_Player_Storage_Slots);
        c("Max_Player_Storage_Slots", r.Max_Player_Storage_Slots);
        c("Cost_Multiplier", r.Cost_Multiplier);
    }
};

struct Player_Station_Inv {
    using Row = StationInventoryRow;
    static constexpr std::string_view name = "Player_Station_Inv", tag = "GSInv",
                                      saving = "Saving station inventory data",
                                      loading = "loading station inventory data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("TID", r.TID);
        c("SID", r.SID);
        c("IID", r.IID);
        c("Number_Of_Items", r.Number_Of_Items);
        c("Item_Type", r.Item_Type);
        c("Ship_SPoints", r.Ship_SPoints);  // added by the stored ship condition step
        c("Ship_APoints", r.Ship_APoints);
        c("Ship_HPoints", r.Ship_HPoints);
        c("Compartment", r.Compartment);  // added by the compartment positions step
    }
};

struct Offered_Stations {
    using Row = OfferedStationRow;
    static constexpr std::string_view name = "Offered_Stations", tag = "OStats",
                                      saving = "Saving offered station data",
                                      loading = "loading offered station data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("OID", r.OID);
        c("Name", r.Name);
        c("Affiliation", r.Affiliation);
        c("Disposition", r.Disposition);
        c("TLevel", r.TLevel);
        c("SLevel", r.SLevel);
        c("Cost_Multiplier", r.Cost_Multiplier);
    }
};

// Added by the station markets step: one row per resource of each station with a market.
struct Station_Markets {
    using Row = StationMarketRow;
    static constexpr std::string_view name = "Station_Markets", tag = "GSMarket",
                                      saving = "Saving station market data", loading = "loading station market data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("SID", r.SID);
        c("Resource_Name", r.Resource_Name);
        c("Capacity", r.Capacity);
        c("Stock_Level", r.Stock_Level);
        c("Stock", r.Stock);
        c("Demand_Level", r.Demand_Level);
        c("Demand", r.Demand);
        c("Market_Trip", r.Market_Trip);
    }
};

struct Generated_Planets {
    using Row = PlanetRow;
    static constexpr std::string_view name = "Generated_Planets", tag = "GPlanets", saving = "Saving planet data",
                                      loading = "loading planet data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("Name", r.Name);
        c("Affiliation", r.Affiliation);
        c("Disposition", r.Disposition);
        c("Race", r.Race);
        c("Player_Owned", r.Player_Owned);
        c("Is_Destroyed", r.Is_Destroyed);
        c("EKS", r.EKS);
        c("Planet_Size", r.Planet_Size);
        c("Current_Pop", r.Current_Pop);
        c("Max_Pop", r.Max_Pop);
    }
};

struct Planetary_Defenses {
    using Row = PlanetDefenseRow;
    static constexpr std::string_view name = "Planetary_Defenses", tag = "GPDef",
                                      saving = "Saving planetary defense data",
                                      loading = "loading planet defense data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("TID", r.TID);
        c("PID", r.PID);
        c("PDID", r.PDID);
        c("Integrity", r.Integrity);  // added by the planetary damage step
    }
};

struct Planetary_Shields {
    using Row = PlanetShieldRow;
    static constexpr std::string_view name = "Planetary_Shields", tag = "GPShd",
                                      saving = "Saving planetary shield data", loading = "loading planet shield data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("TID", r.TID);
        c("PID", r.PID);
        c("MID", r.MID);
        c("Shield_Strength", r.Shield_Strength);  // added by the planetary damage step
    }
};

struct Save_Flags {
    using Row = SaveFlagRow;
    static constexpr std::string_view name = "Save_Flags", tag = "", saving = "Saving save flags",
                                      loading = "loading save flags";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("Flag_Name", r.Flag_Name);
        c("Flag_Value", r.Flag_Value);
    }
};

}  // namespace save_tables

// Every table of the save, in the order a save writes them.
using SaveTableList =
    TableList<save_tables::Player_Data, save_tables::PShip_Data, save_tables::PShip_WSpreads,
              save_tables::PShip_WHPVect, save_tables::Player_W_Data, save_tables::PWShip_Data,
              save_tables::PWShip_WSpreads, save_tables::PWShip_WHPVect, save_tables::Mission_Data,
              save_tables::Relationship_Data, save_tables::Generated_Stations, save_tables::Player_Station_Inv,
              save_tables::Station_Markets, save_tables::Generated_Planets, save_tables::Planetary_Defenses,
              save_tables::Planetary_Shields, save_tables::Offered_Stations, save_tables::Save_Flags>;

// The described tables as a schema, in name order, without defaults: what a save
// of the current version must hold (data/FileCheck.h compares it).
SchemaShape describedSaveShape();

// The columns of the saved table `table` that hold 64-bit numbers (every other
// INTEGER column fills an int); none for a table the save does not have.
std::vector<std::string> wideSaveColumns(std::string_view table);

// The value bound for one field.
inline SqlValue sqlValueOf(int field) { return field; }
inline SqlValue sqlValueOf(std::int64_t field) { return field; }
inline SqlValue sqlValueOf(float field) { return static_cast<double>(field); }
inline SqlValue sqlValueOf(const std::string& field) { return field; }

// The values of one row, in the column order of `Table`.
template <class Table>
std::vector<SqlValue> rowValues(const typename Table::Row& row) {
    std::vector<SqlValue> values;
    values.reserve(columnsOf<Table>().size());
    Table::columns(row, [&](std::string_view, const auto& field) { values.push_back(sqlValueOf(field)); });
    return values;
}

}  // namespace kv
