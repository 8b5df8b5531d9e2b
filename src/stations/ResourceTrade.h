// Trading resources: what one unit of each resource is worth in Xarn at a
// station (its value raised by the station's Cost_Multiplier, like every price
// there), the exchange of one resource for another at those rates, and the
// trade dialog that stations and friendly hailed ships and planets offer.
#pragma once

#include <string>

#include "world/Stats.h"

namespace kv {

class Game;

// Xarn per unit before any surcharge: Xarn 1, Rubies 3, Diamonds 4, Draconic 2,
// Lithium 3, Platinum 10, Uranium 8, Plutonium 12, Nuclear Waste 1.
int resourceValue(Resource which);

// The Xarn one unit is worth at a station with `multiplier`: the value raised as
// every price (truncated), and never below 1. Xarn itself is always 1.
int resourceRate(Resource which, float multiplier);

// What `amount` of `give` fetches of `take`: amount x rate(give) / rate(take),
// rounded down.
long long tradeYield(long long amount, Resource give, Resource take, float multiplier);

// The trade dialog at rates of `multiplier`: the player picks the resource to give,
// the one to take and how much to give; refused when the player holds too little or
// the amount buys not one unit. Repeats until the player goes back.
void tradeResources(Game& game, float multiplier);

// The station's trade desk: refused at an enemy of the Earth Alliance, otherwise
// the trade dialog at the Current_Station's rates.
void stationTrade(Game& game);

}  // namespace kv
