// The row records of the seventeen save tables of kvSave.sqlite, one field per
// column in column order. The save fills them from the world, the load from the file.
#pragma once

#include <cstdint>
#include <string>

#include "missions/Mission.h"

namespace kv {

struct PlayerRow {
    int ID = 1;
    std::string Name;
    std::string Rank;
    int CEXPLvl = 0;
    int Planets_Destroyed = 0;
    int FKills = 0, DKills = 0, CKills = 0, BCKills = 0, BKills = 0, MKills = 0, TKills = 0;
    int CEXP = 0;
    int CEXPTNL = 0;
    int Xarn = 0, Rubies = 0, Diamonds = 0, Draconic = 0, Lithium = 0, Platinum = 0, Uranium = 0,
        Plutonium = 0, Nuclear_Waste = 0;
    std::string Affiliated;
    int Trips = 0;  // added by the station markets step
};

// The ship columns shared by PShip_Data (after ID) and PWShip_Data (after TID, WID).
struct ShipColumns {
    std::string Name;
    std::string Class;
    int TLevel = 0;
    float SPoints = 0, APoints = 0, HPoints = 0;
    float MSPoints = 0, MAPoints = 0, MHPoints = 0;
    int MInit = 0;
    int LB = 0, MT = 0, BH = 0, RM = 0, HWB = 0;
    int WHP = 0;
    int ULB = 0, UMT = 0, UBH = 0, URM = 0, UHWB = 0;
    int Max_Weapon_Spreads = 0;
};

struct ShipRow {
    int ID = 1;
    ShipColumns Ship;
    int Selected_Spread = 0;  // the spread "Fire weapon spread" offers first; 0 for none
    std::string Selected_System;  // the kind "Fire weapon system" fires; empty for none
};

struct SpreadRow {
    int ID = 0;  // the member's hardpoint slot number
    std::string HPWeapType;
    int Spread_ID = 0;
};

struct HardpointRow {
    int ID = 0;  // the hardpoint slot number
    int Weap_ID = -1;
    std::string Weap_Type;
};

struct WingmanRow {
    int ID = 0;
    std::string Name;
    std::string Rank;
    int CEXPLvl = 0;
    std::string Race;  // empty in saves that did not keep it
};

struct WingmanShipRow {
    int TID = 0;
    int WID = 0;
    ShipColumns Ship;
    int Selected_Spread = 0;
};

struct WingmanSpreadRow {
    int ID = 0;
    std::string HPWeapType;
    int WID = 0;
    int Spread_ID = 0;
};

struct WingmanHardpointRow {
    int ID = 0;
    int Weap_ID = -1;
    std::string Weap_Type;
    int WID = 0;
};

// A saved mission holds exactly the fields of the mission record, in its order.
using MissionRow = Mission;

struct RelationshipRow {
    int RID = 0;
    std::string Relation_Name;
    int Relation_Affinity = 0;
};

struct StationRow {
    int ID = 0;
    std::string Name;
    std::string Affiliation;
    std::string Disposition;
    int TLevel = 0;
    int SLevel = 0;
    float Current_Used_Player_Storage_Sapce = 0;
    float Max_Player_Storage_Space = 0;
    int Current_Used_Player_Storage_Slots = 0;
    int Max_Player_Storage_Slots = 0;
    float Cost_Multiplier = 0;
};

// A station the station list offered and the player has not docked at: the
// traits its card showed, which its name keeps.
struct OfferedStationRow {
    int OID = 0;
    std::string Name;
    std::string Affiliation;
    std::string Disposition;
    int TLevel = 0;
    int SLevel = 0;
    float Cost_Multiplier = 0;
};

// One resource of a station's market (SID the 1-based position of the station),
// with the trip count the station's market was last brought up to date at.
struct StationMarketRow {
    int SID = 0;
    std::string Resource_Name;
    int Capacity = 0;
    int Stock_Level = 0;
    int Stock = 0;
    int Demand_Level = 0;
    int Demand = 0;
    int Market_Trip = 0;
};

struct StationInventoryRow {
    int TID = 0;
    int SID = 0;  // 1-based position of the station
    int IID = 0;
    std::string Number_Of_Items;  // stored as text
    std::string Item_Type;
    float Ship_SPoints = -1, Ship_APoints = -1, Ship_HPoints = -1;  // a stored ship's pools; -1: as built
    int Compartment = -1;  // 0-based; -1: the first free one
};

struct PlanetRow {
    int ID = 0;
    std::string Name;
    std::string Affiliation;
    std::string Disposition;
    std::string Race;
    int Player_Owned = 0;
    int Is_Destroyed = 0;
    float EKS = 0;
    float Planet_Size = 0;
    std::int64_t Current_Pop = 0;
    std::int64_t Max_Pop = 0;
};

struct PlanetDefenseRow {
    int TID = 0;
    int PID = 0;  // 1-based position of the planet
    int PDID = 0;
    float Integrity = -1;  // -1: as built (saves before this was kept)
};

struct PlanetShieldRow {
    int TID = 0;
    int PID = 0;
    int MID = 0;
    float Shield_Strength = -1;  // -1: as built
};

struct SaveFlagRow {
    int ID = 0;
    std::string Flag_Name;
    int Flag_Value = 0;
};

}  // namespace kv
