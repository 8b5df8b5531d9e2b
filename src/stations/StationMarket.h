// A station's resource market: what it asks for a unit it sells and bids for a
// unit it buys, how a trade of many units moves those prices, how the market is
// drawn when the station is first docked at, and how it recovers over trips.
//
// Prices are whole hundredths of Xarn. The middle price of a resource is its
// worth raised by the station's Cost_Multiplier (worth x (100 + percent)). The
// station sells from a stock: the next unit's ask is 106% of the middle price
// with a full store (Capacity) and rises evenly to 146% as the store empties. It
// buys up to a demand: the next unit's bid is 94% of the middle price while it
// wants a full store's worth and falls evenly to 54% as its demand is met. So a
// station's ask stays above its own bid by more than a tenth (106/94), whatever
// the market holds. Each unit is priced in turn (ask rounded up, bid down, to the
// hundredth), and a trade's total is rounded once to whole Xarn, in the
// station's favour.
#pragma once

#include <string>

#include "universe/Station.h"
#include "world/Stats.h"

namespace kv {

class Random;

// The trips a sold-out stock (or a demand met in full) takes to come back.
inline constexpr int kMarketRecoveryTrips = 8;

// The Xarn's worth of each resource a station of level 10 can store.
inline constexpr int kMarketStoreWorth = 1000;

// Rubies to Nuclear Waste, the resources a market line exists for.
bool isMarketResource(Resource which);
// The station's line for `which`, a market resource.
MarketLine& marketLine(Station& station, Resource which);
const MarketLine& marketLine(const Station& station, Resource which);

// The highest bid a station with `multiplier` makes for a unit of `which`, in
// hundredths: its bid while it wants a full store.
long long bestBid(Resource which, float multiplier);

// The middle price in hundredths of Xarn: worth x (100 + the multiplier in whole
// percent), never below 1.
long long middlePrice(Resource which, float multiplier);

// The next unit's ask and bid in hundredths; 0 when the stock is gone, or the
// demand met.
long long askPrice(const MarketLine& line, long long middle);
long long bidPrice(const MarketLine& line, long long middle);

// The hundredths that `units` cost, bought one after another from `line` (at most
// its Stock), and the hundredths `units` fetch, sold one after another (at most
// its Demand). The line itself is not changed.
long long buyCost(const MarketLine& line, long long middle, int units);
long long sellWorth(const MarketLine& line, long long middle, int units);

// The most units (up to the Stock) bought for at most `budget` hundredths.
int unitsWithin(const MarketLine& line, long long middle, long long budget);

// Whole Xarn: a cost rounded up, a payment rounded down.
long long xarnToPay(long long hundredths);
long long xarnPaidOut(long long hundredths);

// "3.30": hundredths as Xarn with two decimals.
std::string hundredthsText(long long hundredths);

// Draws the station's market from its traits: for each market resource in order,
// one draw for its stock level, then one for its demand level (each 40% to 100%
// of the store; high technology stocks more of the refined resources and less of
// the raw ores; each faction has one resource in plenty and one it wants). The
// store holds kMarketStoreWorth Xarn of each at level 10, more at larger stations.
// Stocks and demands start at their levels.
void drawMarket(Station& station, Random& random);

// Brings the market to trip `trip`: every stock and demand moves back toward its
// level by an eighth of the level (rounded up) for each trip since Market_Trip.
void recoverMarket(Station& station, int trip);

// On docking: draws the market of a station that has none (a new station, one of
// a save made before markets, or one whose saved market lacks a line), else lets
// it recover; Market_Trip becomes `trip`.
void openMarket(Station& station, int trip, Random& random);

}  // namespace kv
