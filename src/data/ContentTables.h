// The eleven tables of kvDatabase.sqlite, each described once (see
// data/TableDescription.h): the columns by position, and the field of the
// definition record each fills. Columns are read by position, so every column
// up to the last one read is listed; a table may hold more columns after them.
#pragma once

#include <iterator>
#include <string_view>

#include "data/Definitions.h"
#include "data/TableDescription.h"

namespace kv {

// The prices in the order the content lists them; a ship has no price in
// Lithium or Nuclear Waste.
template <class R, class Visit>
void costColumns(R& r, Visit&& c) {
    c("Xarn_Cost", r.Xarn_Cost);
    c("Rubies_Cost", r.Rubies_Cost);
    c("Diamonds_Cost", r.Diamonds_Cost);
    c("Draconic_Cost", r.Draconic_Cost);
    // Tests whether the record has the field. ShipDefinition has none, so this column is not
    // listed for ships and Uranium_Cost takes the position right after Draconic_Cost; listing it
    // anyway would move every later price by one.
    if constexpr (requires { r.Lithium_Cost; }) {
        c("Lithium_Cost", r.Lithium_Cost);
    }
    c("Uranium_Cost", r.Uranium_Cost);
    c("Plutonium_Cost", r.Plutonium_Cost);
    if constexpr (requires { r.Nuclear_Waste_Cost; }) {
        c("Nuclear_Waste_Cost", r.Nuclear_Waste_Cost);
    }
}

// The same eight prices where a record keeps them, unused, in the first eight
// places of an array.
template <class Array, class Visit>
void unusedCostColumns(Array& costs, Visit&& c) {
    // The order here is the column order, and place i of the array takes name i. The names also
    // matter to the range check: their ending _Cost gives each price 0 to 10,000,000.
    constexpr std::string_view kNames[] = {"Xarn_Cost",   "Rubies_Cost",    "Diamonds_Cost",    "Draconic_Cost",
                                           "Lithium_Cost", "Uranium_Cost", "Plutonium_Cost", "Nuclear_Waste_Cost"};
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        c(kNames[i], costs[i]);
    }
}

// The mission columns both Mission_Data tables hold in this order, from the
// level requirement to the reward.
template <class R, class Visit>
void missionTermColumns(R& r, Visit&& c) {
    // Follows the table's order, not that of MissionFields, which declares Type before
    // CBE_Lvl_Req. Moving a line here moves the column for both tables that share the list.
    c("CBE_Lvl_Req", r.CBE_Lvl_Req);
    c("Ship_Class_Req", r.Ship_Class_Req);
    c("Item_Req", r.Item_Req);
    c("Duration", r.Duration);
    c("Difficulty", r.Difficulty);
    c("Locale_Sector", r.Locale_Sector);
    c("Locale_System", r.Locale_System);
    c("Target_Name", r.Target_Name);
    c("Target_Ship_Class", r.Target_Ship_Class);
    c("Bounty", r.Bounty);
    c("Xarn_Reward", r.Xarn_Reward);
    c("Ruby_Reward", r.Ruby_Reward);
    c("Diamond_Reward", r.Diamond_Reward);
    c("Draconic_Reward", r.Draconic_Reward);
    c("Lithium_Reward", r.Lithium_Reward);
    c("Platinum_Reward", r.Platinum_Reward);
    c("Uranium_Reward", r.Uranium_Reward);
    c("Plutonium_Reward", r.Plutonium_Reward);
    c("Nuclear_Waste_Reward", r.Nuclear_Waste_Reward);
    c("CEXP_Reward", r.CEXP_Reward);
    c("Item_Reward", r.Item_Reward);
}

struct ShipDataTable {
    using Row = ShipDefinition;
    // DataManager::query picks the table by comparing its argument with this name, and a lookup in
    // the file passes it to setTableName, so it must match the table's name in both places.
    static constexpr std::string_view name = "Ship_Data";
    // R is deduced, so the same list serves a const row, as in contentRowFault, and one being
    // filled. The visitor must also accept an Unread temporary beside the record's own fields.
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        // Holds position 0 without handing over ShipDefinition::ID. Being neither int nor float,
        // it also gets no range, in contentRanges and contentRowFault alike, so their counts stay
        // in step.
        c("ID", Unread{ColumnType::Integer});
        c("Name", r.Name);
        c("Description", r.Description);
        c("Ship_Class", r.Ship_Class);
        c("Max_Shield_Capacity", r.Max_Shield_Capacity);
        c("Armor_Strength", r.Armor_Strength);
        c("Max_Hull_Integrity", r.Max_Hull_Integrity);
        c("Total_Hardpoints", r.Total_Hardpoints);
        c("Laser_Hardpoints", r.Laser_Hardpoints);
        c("Missile_Hardpoints", r.Missile_Hardpoints);
        c("Railgun_Hardpoints", r.Railgun_Hardpoints);
        c("Heavy_Weapons_Bays", r.Heavy_Weapons_Bays);
        c("Bomb_Hardpoints", r.Bomb_Hardpoints);
        c("Movement_Initiative", r.Movement_Initiative);
        c("Technology_Level", r.Technology_Level);
        // Passes the visitor on as an lvalue, so one that counts columns goes on counting. Ships
        // have six prices, at positions 15 to 20 counted from 0.
        costColumns(r, c);
    }
};

struct WeaponDataTable {
    using Row = WeaponDefinition;
    static constexpr std::string_view name = "Weapon_Data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("Name", r.Name);
        c("Description", r.Description);
        c("Min_Damage", r.Min_Damage);
        c("Max_Damage", r.Max_Damage);
        c("Weight", r.Weight);
        c("Min_Targeting_Distance", r.Min_Targeting_Distance);
        c("Min_Optimum_Distance", r.Min_Optimum_Distance);
        c("Max_Optimum_Distance", r.Max_Optimum_Distance);
        c("Max_Targeting_Distance", r.Max_Targeting_Distance);
        c("Technology_Level", r.Technology_Level);
        c("Required_Ship_Class", r.Required_Ship_Class);
        // All eight prices are listed here, positions 12 to 19, which puts Weapon_Type at 20 and
        // Damage_Type at 21.
        costColumns(r, c);
        c("Weapon_Type", r.Weapon_Type);
        c("Damage_Type", r.Damage_Type);
    }
};

struct MissionDataTable {
    using Row = MissionDefinition;
    static constexpr std::string_view name = "Mission_Data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("Name", r.Name);
        c("Description", r.Description);
        // Fills positions 3 to 23; the four columns after it, 24 to 27, belong to this table's own
        // list.
        missionTermColumns(r, c);
        c("Type", r.Type);
        c("Objective", r.Objective);
        c("Objective_Count", r.Objective_Count);
        c("Repeatable", r.Repeatable);
    }
};

// Msg_Data, Rank_Data, Race_Data, Dispo_Data and Planet_Names: an ID and one text.
template <const std::string_view& Name>
struct TextTable {
    using Row = TextRow;
    static constexpr std::string_view name = Name;
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", Unread{ColumnType::Integer});
        c("Text", r.Text);
    }
};

// TextTable takes its name by reference, so each name must be an object with static storage. Being
// inline, it is one object in the whole program, and TextTable<kMsgData> is the same type wherever
// this header is included.
inline constexpr std::string_view kMsgData = "Msg_Data";
inline constexpr std::string_view kRankData = "Rank_Data";
inline constexpr std::string_view kRaceData = "Race_Data";
inline constexpr std::string_view kDispoData = "Dispo_Data";
inline constexpr std::string_view kPlanetNames = "Planet_Names";
using MsgDataTable = TextTable<kMsgData>;
using RankDataTable = TextTable<kRankData>;
using RaceDataTable = TextTable<kRaceData>;
using DispoDataTable = TextTable<kDispoData>;
using PlanetNamesTable = TextTable<kPlanetNames>;

struct DefDataTable {
    using Row = DefenseDefinition;
    static constexpr std::string_view name = "Def_Data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", Unread{ColumnType::Integer});
        c("Name", r.Name);
        c("Description", r.Description);
        c("Damage_Type", r.Damage_Type);
        // The number in a Column_ field is the column's position counted from 0. The range goes by
        // the column name given here, so Column_4 is held to Technology_Level's 0 to 100, not to
        // the range of an int.
        c("Technology_Level", r.Column_4);
        c("Crew", r.Column_5);
        c("Integrity", r.Integrity);
        c("Armor_Rating", r.Column_7);
        c("Tracking_Rating", r.Column_8);
        c("Max_Damage", r.Column_9);
        // Eight prices from position 10 end at 17, so CEXP_Reward is 18 and Min_EKS_Band 19, as
        // Column_19 says.
        unusedCostColumns(r.Columns_10_To_17, c);
        c("CEXP_Reward", r.CEXP_Reward);
        c("Min_EKS_Band", r.Column_19);
    }
};

struct ModuleDataTable {
    using Row = ModuleDefinition;
    static constexpr std::string_view name = "Module_Data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", Unread{ColumnType::Integer});
        c("Name", r.Name);
        c("Description", r.Description);
        c("Technology_Level", r.Column_3);
        c("Power_Draw", r.Column_4);
        c("Shield_Strength", r.Shield_Strength);
        c("Coverage", r.Column_6);
        unusedCostColumns(r.Columns_7_To_15, c);
        // The prices fill places 0 to 7 of this array, positions 7 to 14. The ninth place, index
        // 8, is position 15 and holds no price.
        c("Min_EKS_Band", r.Columns_7_To_15[8]);
    }
};

struct ItemDataTable {
    using Row = ItemDefinition;
    static constexpr std::string_view name = "Item_Data";
    template <class R, class Visit> static void columns(R& r, Visit&& c) {
        c("ID", r.ID);
        c("Name", r.Name);
        c("Description", r.Description);
        c("Category", r.Column_3);
        // Not kept in the record, but it must stay listed: without it the prices, at positions 5
        // to 12, would each be read one column too early.
        c("Experience_Loss", Unread{ColumnType::Integer});
        costColumns(r, c);
    }
};

// Every table of the content, in the order the game checks and reads them.
using ContentTableList = TableList<ShipDataTable, WeaponDataTable, MissionDataTable, MsgDataTable, RankDataTable,
                                   RaceDataTable, DispoDataTable, PlanetNamesTable, DefDataTable, ModuleDataTable,
                                   ItemDataTable>;

}  // namespace kv
