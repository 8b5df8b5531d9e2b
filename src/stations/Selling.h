// Selling to the station: weapons fitted to the ship, weapons, ships and items in
// this station's storage, and resources. An item fetches half of what the
// station asks for it, paid in the same resources; resources sell at the
// station's market (see StationMarket.h), except at an enemy of the Earth Alliance. The ship the player flies is not for sale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/Stats.h"

namespace kv {

class Game;
struct Purchase;
struct Ship;
struct StationStorageSlot;

// The share of its price at this station that an item sells for, in percent.
inline constexpr int kSellSharePercent = 50;

// A weapon fitted to a ship: its hardpoint kind, the position in that list, its ID and name.
struct FittedWeapon {
    std::string kind;
    int position = 0;
    int id = 0;
    std::string name;
};

// Every fitted weapon, kind by kind (Laser, Missile, Bomb, Rail, Heavy), in slot order.
std::vector<FittedWeapon> fittedWeapons(const Ship& ship);

// What the station pays for `purchase`: the share of each resource's price here,
// rounded down.
Resources sellPrice(const Purchase& purchase);

// What the station pays for the item of `slot` (`item` its price here): the share
// of sellPrice(), less for a damaged stored ship what the repair docks here would
// ask to mend its armor and hull (per percentage point, by the affinity with the
// station's owner), never below nothing.
Resources storedSalePrice(Game& game, const StationStorageSlot& slot, const Purchase& item);

// Sells the ship of Ship_Data row `shipId` that `ship` is (just left for another)
// to the station at storedSalePrice(), with a line saying what it fetched. False
// when the station has no price for it.
bool sellShipFlownIn(Game& game, int shipId, const Ship& ship);

// Sells a weapon taken off a ship that could not be fitted or stored here to the
// station at sellPrice(), with a line saying what it fetched, so that it is never
// lost without a word. False when the station has no price for it.
bool sellWeaponLeftOver(Game& game, int weaponId, const std::string& name);

// The same for a mission's reward of `kind` ("Weapon" or "Ship") that found no
// compartment here. False when the station has no price for it.
bool sellRewardLeftOver(Game& game, const std::string& kind, int id, const std::string& name);

// "450 Xarn, 125 Rubies": the non-zero amounts in the usual resource order, or
// "nothing".
std::string describeAmounts(const Resources& amounts);

// The sell menu: lists what can be sold with the price offered, sells the chosen
// entry after a yes, and repeats until the player goes back.
void sellMenu(Game& game);

// Offers the price of the weapon in hardpoint `position` of `kind` and, after a yes,
// takes it off the ship and pays. True when sold.
bool sellFittedWeapon(Game& game, const FittedWeapon& weapon);

// Offers the price of one item of storage slot `position` at the Current_Station and,
// after a yes, takes it out and pays. True when sold.
bool sellStoredItem(Game& game, int position);

// Asks how many of `which` to sell (at most the station's demand) and pays what
// they fetch at the station's bid, unit by unit, in whole Xarn rounded down. An
// enemy of the Earth Alliance buys none.
void sellResource(Game& game, Resource which);

}  // namespace kv
