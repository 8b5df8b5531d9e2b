// What an item costs at the station being visited, and paying for it: the
// static cost raised by the station's Cost_Multiplier, shown, tested and paid
// in the same whole numbers.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "world/Stats.h"

namespace kv {

class Game;
struct Player;

// The resources a market price can be made of, in the order they are listed,
// tested and paid.
inline constexpr std::array<Resource, 8> kPriceOrder = {
    Resource::Xarn,    Resource::Rubies,    Resource::Diamonds,     Resource::Draconic,
    Resource::Lithium, Resource::Uranium, Resource::Plutonium, Resource::Nuclear_Waste};

// One item on offer: its kind word ("Weapon", "Ship" or "Item"), its ID, its
// static costs and its price at this station.
struct Purchase {
    std::string kind;
    int id = 0;
    bool found = false;  // the static table holds the row
    std::string name;
    Resources base;
    Resources price;
};

// base + base x multiplier in single precision, truncated to a whole number.
int stationPrice(int base, float multiplier);

// Looks the item up in Weapon_Data, Ship_Data or Item_Data (by `kind`) and prices
// it with the Current_Station's Cost_Multiplier.
Purchase pricePurchase(Game& game, const std::string& kind, int id);

// The price in one short line: Xarn first, then the other resources it costs by
// short names, "120 Xarn + 36 Ru 10 Dr" (Ru Rubies, Di Diamonds, Dr Draconic,
// Li Lithium, Pt Platinum, U Uranium, Pu Plutonium, NW Nuclear Waste).
std::string shortPrice(const Resources& price);

// "Resource Cost: " and one line per resource with a non-zero static cost.
void printCostLines(std::ostream& out, const Purchase& purchase);

// True when the player holds at least the price of every resource.
bool canAfford(const Player& player, const Purchase& purchase);

// Subtracts ("sub") the price of every resource with a non-zero static cost.
void payPurchase(Player& player, const Purchase& purchase);
// Gives back ("add") exactly what payPurchase took.
void refundPurchase(Player& player, const Purchase& purchase);

// The affordability test and the question "Do you want to purchase this <noun>?";
// true when the player can pay and answers 1.
bool askToPurchase(Game& game, const Purchase& purchase, const std::string& noun);

}  // namespace kv
