// The player's storage at the station being visited: storing a purchase in a
// free slot, buying more compartments or cargohold space when it is full, and
// the refund when the player gives up.
#pragma once

#include <string>

namespace kv {

class Game;
struct Purchase;
struct Ship;

inline constexpr int kMaxCompartments = 50;
inline constexpr int kCompartmentPrice = 150;     // Xarn, times the compartments held
inline constexpr int kSpacePerCompartment = 10000;
inline constexpr int kSpaceUnit = 500;
inline constexpr int kSpaceUnitPrice = 100;       // Xarn per unit
inline constexpr int kWantsCompartments = 1001;   // buyCargoSpace: buy compartments instead
inline constexpr int kGivesUp = 1002;             // buyCargoSpace: the player gives up

// Stores one `purchase` at the Current_Station; when it cannot be stored the
// purchase is refunded (after message 18 or 19). True when stored.
bool storePurchase(Game& game, const Purchase& purchase);

// Stores one item that was not bought (equipment of an old hull, a mission reward)
// by the same dialog; nothing is refunded. True when stored.
bool storeAtStation(Game& game, int itemId, const std::string& kindWord);

// Stores the ship of Ship_Data row `shipId` that `ship` is, keeping its shield,
// armor and hull, by the same dialog. True when stored.
bool storeFlownShip(Game& game, int shipId, const Ship& ship);

// The compartment dialog for a station holding `current` compartments: pays for and
// returns the number bought; 0 buys nothing.
int buyCompartments(Game& game, int current);

// The cargohold dialog: pays for and returns the 500-units bought, 0 for none, or
// kWantsCompartments / kGivesUp.
int buyCargoSpace(Game& game, float used, float limit, float required);

}  // namespace kv
