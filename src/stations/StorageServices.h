// What the player can do with the storage at the station being visited: fit a
// stored weapon, board a stored ship, sell what is stored, and put a fitted
// weapon into storage.
#pragma once

#include <string>

namespace kv {

class Game;
struct Station;
struct StationStorageSlot;

// The storage menu loop; returns to the market menu.
void storageMenu(Game& game);

// Takes one item out of slot `position`: a slot holding several keeps the rest; a
// slot holding one is emptied, and the compartment stays.
void takeFromSlot(Station& station, int position);

// The name of what `slot` holds ("Pulse Laser"), or its kind and ID when no row
// names it.
std::string storedItemLabel(Game& game, const StationStorageSlot& slot);

// Fits the weapon of storage slot `position` to a free hardpoint of its kind;
// refused (with a line saying why) when the ship's class is too low or no hardpoint
// of that kind is free. True when fitted.
bool fitStoredWeapon(Game& game, int position);

// Boards the ship of storage slot `position`: the current ship goes into storage,
// and the equipment question of a bought ship decides where the weapons go.
// Refused when the current ship cannot be stored. True when boarded.
bool boardStoredShip(Game& game, int position);

// The Ship_Data row of the ship the player flies, found by its name and class; 0
// when none.
int currentShipId(Game& game);

// Lists the fitted weapons and puts the chosen one into storage here. True when stored.
bool storeFittedWeapon(Game& game);

}  // namespace kv
