// The definition records of the eleven static tables of kvDatabase.sqlite.
// Plain values, copied freely; data/ContentTables.h says which column fills which field.
#pragma once

#include <array>
#include <string>

namespace kv {

struct ShipDefinition {
    int ID = 0;
    std::string Name;
    std::string Description;
    std::string Ship_Class;
    float Max_Shield_Capacity = 0;
    float Armor_Strength = 0;
    float Max_Hull_Integrity = 0;
    int Total_Hardpoints = 0;
    int Laser_Hardpoints = 0;
    int Missile_Hardpoints = 0;
    int Railgun_Hardpoints = 0;
    int Heavy_Weapons_Bays = 0;
    int Bomb_Hardpoints = 0;
    int Movement_Initiative = 0;
    int Technology_Level = 0;
    int Xarn_Cost = 0;
    int Rubies_Cost = 0;
    int Diamonds_Cost = 0;
    int Draconic_Cost = 0;
    int Uranium_Cost = 0;
    int Plutonium_Cost = 0;
};

struct WeaponDefinition {
    int ID = 0;
    std::string Name;
    std::string Description;
    float Min_Damage = 0;
    float Max_Damage = 0;
    float Weight = 0;
    int Min_Targeting_Distance = 0;
    int Min_Optimum_Distance = 0;
    int Max_Optimum_Distance = 0;
    int Max_Targeting_Distance = 0;
    int Technology_Level = 0;
    std::string Required_Ship_Class;
    int Xarn_Cost = 0;
    int Rubies_Cost = 0;
    int Diamonds_Cost = 0;
    int Draconic_Cost = 0;
    int Lithium_Cost = 0;
    int Uranium_Cost = 0;
    int Plutonium_Cost = 0;
    int Nuclear_Waste_Cost = 0;
    int Weapon_Type = 0;
    std::string Damage_Type;
};

// The fields a mission template of the content and a mission the player holds
// share; their tables order them differently.
struct MissionFields {
    int ID = 0;
    std::string Name;
    std::string Description;
    std::string Type;
    int CBE_Lvl_Req = 0;
    std::string Ship_Class_Req;
    std::string Item_Req;
    int Duration = 0;
    std::string Difficulty;
    std::string Locale_Sector;
    std::string Locale_System;
    std::string Target_Name;
    std::string Target_Ship_Class;
    int Bounty = 0;
    int Xarn_Reward = 0;
    int Ruby_Reward = 0;
    int Diamond_Reward = 0;
    int Draconic_Reward = 0;
    int Lithium_Reward = 0;
    int Platinum_Reward = 0;
    int Uranium_Reward = 0;
    int Plutonium_Reward = 0;
    int Nuclear_Waste_Reward = 0;
    int CEXP_Reward = 0;
    std::string Item_Reward;  // the content's reward code; a held mission's reward name
};

// A row of the content's Mission_Data.
struct MissionDefinition : MissionFields {
    // What a "Main" or "EA" mission asks: "Destroy", "Reach" or "Hold" (see MissionRules.h).
    std::string Objective;
    int Objective_Count = 0;  // "Hold": the trips to hold out
    int Repeatable = 0;       // 1: offered again once fulfilled
};

// The one text column of Msg_Data, Rank_Data, Race_Data, Dispo_Data and Planet_Names.
struct TextRow {
    int ID = 0;
    std::string Text;
};

struct DefenseDefinition {
    int ID = 0;
    std::string Name;
    std::string Description;
    std::string Damage_Type;
    int Column_4 = 0;
    int Column_5 = 0;
    float Integrity = 0;
    float Column_7 = 0;
    float Column_8 = 0;
    int Column_9 = 0;
    std::array<int, 8> Columns_10_To_17{};  // read, not used
    int CEXP_Reward = 0;
    int Column_19 = 0;  // read, not used
};

struct ModuleDefinition {
    int ID = 0;
    std::string Name;
    std::string Description;
    int Column_3 = 0;
    int Column_4 = 0;
    float Shield_Strength = 0;
    float Column_6 = 0;
    std::array<int, 9> Columns_7_To_15{};  // read, not used
};

struct ItemDefinition {
    int ID = 0;
    std::string Name;
    std::string Description;
    std::string Column_3;  // read, not used
    int Xarn_Cost = 0;
    int Rubies_Cost = 0;
    int Diamonds_Cost = 0;
    int Draconic_Cost = 0;
    int Lithium_Cost = 0;
    int Uranium_Cost = 0;
    int Plutonium_Cost = 0;
    int Nuclear_Waste_Cost = 0;
};

}  // namespace kv
