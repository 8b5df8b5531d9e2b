// The Station Emporium: weapon and ship lists in pages of ten, an item's data
// sheet with its price here, and delivering a purchase (fitting or storing a
// weapon, boarding or storing a ship).
#pragma once

#include <string>
#include <string_view>

#include "universe/Station.h"

namespace kv {

class Game;
struct Ship;

// One list of the market: rows of `table` from `firstId`; "Next 10 items" is
// offered while the next page's first ID is below `bound`.
struct MarketList {
    std::string_view table;
    int firstId = 1;
    int bound = 31;
    std::string_view typeWord;  // the hardpoint kind of a weapon list; empty for ships
};

inline constexpr MarketList kLasers{"Weapon_Data", 1, 31, "Laser"};
inline constexpr MarketList kMissiles{"Weapon_Data", 32, 101, "Missile"};
inline constexpr MarketList kBombs{"Weapon_Data", 102, 125, "Bomb"};
inline constexpr MarketList kRailguns{"Weapon_Data", 132, 151, "Rail"};
inline constexpr MarketList kHeavyWeapons{"Weapon_Data", 152, 171, "Heavy"};
inline constexpr MarketList kShips{"Ship_Data", 1, 43, ""};

// The market menu loop; returns to the station menu.
void stationEmporium(Game& game);
// The weapon-kind menu loop; returns to the market menu.
void weaponsMenu(Game& game);

// Shows pages of `list`; returns the chosen ID, or 0 to go back. A number that is
// not offered prints message 5 and chooses the page's first ID. IDs without a row
// are left off the page and are not offered.
int browseList(Game& game, const MarketList& list);

// The data sheet and price of weapon or ship `id` ("Weapon" or "Ship"); true when
// the player can pay and wants to buy.
bool itemDetail(Game& game, const std::string& kind, int id, std::string_view typeWord);

// Pays for item `id` and delivers it: a weapon is fitted (typeWord names its
// hardpoint kind) or stored, a ship boarded or stored.
void purchaseItem(Game& game, const std::string& kind, int id, std::string_view typeWord);

// Whether a ship of class `shipClass` may carry a weapon requiring `requiredClass`.
// A ship of a class outside the class order takes weapons of the first five classes;
// a requirement outside the order is no requirement.
bool classAllowsWeapon(std::string_view shipClass, std::string_view requiredClass);

// True when the ship has an empty hardpoint of kind `kindWord`.
bool hasFreeHardpoint(const Ship& ship, std::string_view kindWord);

// Replaces the player's vessel with a fresh one of Ship_Data row `shipId`: with
// `transferEquipment` every fitting weapon moves to the first free hardpoint of its
// kind, every other weapon is stored at the station; otherwise all are stored.
// A ship taken out of storage keeps the shield, armor and hull of its `condition`.
void boardShip(Game& game, int shipId, bool transferEquipment, const ShipCondition& condition = {});

}  // namespace kv
