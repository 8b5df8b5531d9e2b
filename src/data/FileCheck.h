// The start-up check of the game's two database files: a damaged or incomplete
// file is named in a clear line and logged, and never changed.
#pragma once

#include <array>
#include <ostream>
#include <string_view>

namespace kv {

class GameDatabase;

inline constexpr std::array<std::string_view, 11> kStaticTables = {
    "Ship_Data",  "Weapon_Data", "Mission_Data", "Msg_Data",    "Rank_Data", "Race_Data",
    "Dispo_Data", "Planet_Names", "Def_Data",    "Module_Data", "Item_Data"};

inline constexpr std::array<std::string_view, 16> kSaveTables = {
    "Player_Data",     "PShip_Data",        "PShip_WSpreads",     "PShip_WHPVect",    "Player_W_Data",
    "PWShip_Data",     "PWShip_WSpreads",   "PWShip_WHPVect",     "Mission_Data",     "Relationship_Data",
    "Generated_Stations", "Player_Station_Inv", "Generated_Planets", "Planetary_Defenses", "Planetary_Shields",
    "Save_Flags"};

struct FileHealth {
    bool contentUsable = true;
    bool saveUsable = true;
};

// Checks kvDatabase.sqlite and kvSave.sqlite with `database` (closed again after),
// telling the player on `out` what is wrong with each and what to do about it.
FileHealth checkGameFiles(GameDatabase& database, std::ostream& out);

// True when the save database holds all sixteen tables readable whole.
bool saveFileUsable(GameDatabase& database);

}  // namespace kv
