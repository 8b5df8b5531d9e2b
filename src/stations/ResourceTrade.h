// Trading resources: what one unit of each resource is worth, the flat-rate
// barter that friendly hailed ships and planets offer, and the station's trade
// desk, which trades at the station's market.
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

// The barter of hailed ships and planets, at the flat rates of `multiplier`: the player picks the resource to give,
// the one to take and how much to give; refused when the player holds too little or
// the amount buys not one unit. Repeats until the player goes back.
void tradeResources(Game& game, float multiplier);

// The station's trade desk: refused at an enemy of the Earth Alliance, otherwise
// the trade dialog at the Current_Station's market (stations/StationMarket.h):
// the offer is sold at the station's bid, what is asked for bought at its ask,
// within its demand and its stock, and the rest of the offer's worth paid in Xarn.
void stationTrade(Game& game);

}  // namespace kv
