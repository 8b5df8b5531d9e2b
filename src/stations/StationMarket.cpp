/*
 * Runs a station's resource market in whole hundredths of Xarn. openMarket() draws a new market or
 * lets the present one recover, and trades then work on the line that marketLine() returns. A
 * unit's price depends on how much Stock or Demand is left, so the functions for many units step
 * through a copy of the line, and the caller lowers the real one after a trade. Totals are turned
 * into whole Xarn at the very end.
 */
#include "stations/StationMarket.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "context/Random.h"
#include "stations/ResourceTrade.h"

namespace kv {

namespace {

// The ask climbs from 106% to 146% of the middle price as the stock empties; the
// bid falls from 94% to 54% as the demand is met.
constexpr long long kAskFull = 106;
// Must stay below kAskFull: the ask starts at its lowest and the bid at its highest, so a unit
// bought here cannot be sold back at a gain.
constexpr long long kBidFull = 94;
constexpr long long kSwing = 40;

std::size_t lineIndex(Resource which) {
    for (std::size_t i = 1; i < kResourceOrder.size(); ++i) {
        if (kResourceOrder[i] == which) {
            return i - 1;
        }
    }
    return 0;
}

// Ask of the unit taken while `stock` are left (1 to Capacity), rounded up.
long long askAt(long long capacity, long long stock, long long middle) {
    // With a Capacity of 100, 99 in stock and a middle price of 300 this is 300 x 10640 = 3192000;
    // divided by 10000 that is 319.2, rounded up to 320. Capacity must be above 0.
    const long long numerator = middle * (kAskFull * capacity + kSwing * (capacity - stock));
    const long long denominator = 100 * capacity;
    return (numerator + denominator - 1) / denominator;
}

// Bid for the unit taken while `demand` are wanted (1 to Capacity), rounded down.
long long bidAt(long long capacity, long long demand, long long middle) {
    // With a Capacity of 100, a demand of 99 and a middle price of 300 this is 300 x 9360 / 10000
    // = 280.8, cut to 280.
    return middle * ((kBidFull - kSwing) * capacity + kSwing * demand) / (100 * capacity);
}

bool isRefined(Resource which) {
    return which == Resource::Lithium || which == Resource::Platinum || which == Resource::Uranium ||
           which == Resource::Plutonium;
}

// What each faction's stations hold in plenty and what they want.
struct FactionTrade {
    std::string_view affiliation;
    Resource plenty;
    Resource wanted;
};
constexpr FactionTrade kFactionTrade[] = {
    {"Earth Alliance", Resource::Lithium, Resource::Uranium},
    {"Sluikan Imperium", Resource::Plutonium, Resource::Rubies},
    {"Juslorth Empire", Resource::Uranium, Resource::Diamonds},
    {"Visar Collectorate", Resource::Diamonds, Resource::Platinum},
    {"Adent Council", Resource::Rubies, Resource::Plutonium},
    {"Prokl Unity", Resource::Draconic, Resource::Lithium},
    {"Groz Hermiteag", Resource::Platinum, Resource::Draconic},
};
constexpr int kFactionBias = 20;

// Moves `value` toward `level` by `step` for each of `trips` trips.
int recovered(int value, int level, int step, int trips) {
    // The move stops at the level from either side. From 10 toward 50 by 7, three trips give 31,
    // and eight would give 66 but stop at 50.
    const long long moved = static_cast<long long>(step) * trips;
    if (value < level) {
        return static_cast<int>(std::min<long long>(level, value + moved));
    }
    return static_cast<int>(std::max<long long>(level, value - moved));
}

}  // namespace

bool isMarketResource(Resource which) { return which != Resource::Xarn; }

MarketLine& marketLine(Station& station, Resource which) { return station.Market[lineIndex(which)]; }

const MarketLine& marketLine(const Station& station, Resource which) { return station.Market[lineIndex(which)]; }

long long middlePrice(Resource which, float multiplier) {
    // Rounded, not truncated, because a float such as 0.29 can lie just under its decimal value
    // and would lose a percent. Rubies at 0.1 give 3 x 110 = 330.
    const long long percent = std::lround(static_cast<double>(multiplier) * 100.0);
    return std::max<long long>(1, resourceValue(which) * (100 + percent));
}

long long bestBid(Resource which, float multiplier) {
    // A demand of 1 in a store of 1 stands for a full store, since the store's size cancels out: a
    // middle price of 330 gives 310.
    return bidAt(1, 1, middlePrice(which, multiplier));
}

long long askPrice(const MarketLine& line, long long middle) {
    // The Capacity test also guards the division in askAt().
    if (line.Stock <= 0 || line.Capacity <= 0) {
        return 0;
    }
    // Stock above Capacity is priced as a full store, which keeps the ask from falling under 106%.
    return askAt(line.Capacity, std::min(line.Stock, line.Capacity), middle);
}

long long bidPrice(const MarketLine& line, long long middle) {
    if (line.Demand <= 0 || line.Capacity <= 0) {
        return 0;
    }
    return bidAt(line.Capacity, std::min(line.Demand, line.Capacity), middle);
}

long long buyCost(const MarketLine& line, long long middle, int units) {
    long long cost = 0;
    MarketLine left = line;
    // Units beyond the Stock add nothing to the cost, so a caller must check the Stock itself.
    for (int i = 0; i < units && left.Stock > 0; ++i) {
        cost += askPrice(left, middle);
        --left.Stock;
    }
    return cost;
}

long long sellWorth(const MarketLine& line, long long middle, int units) {
    long long worth = 0;
    MarketLine left = line;
    for (int i = 0; i < units && left.Demand > 0; ++i) {
        worth += bidPrice(left, middle);
        --left.Demand;
    }
    return worth;
}

int unitsWithin(const MarketLine& line, long long middle, long long budget) {
    int units = 0;
    MarketLine left = line;
    while (left.Stock > 0) {
        const long long ask = askPrice(left, middle);
        // Asks do not fall as the stock shrinks, so no later unit fits once one does not. A budget
        // of 1000 at a middle price of 300 and a full store of 100 buys units at 318, 320 and 321,
        // and the 41 left ends the loop at 3.
        if (ask > budget) {
            break;
        }
        budget -= ask;
        --left.Stock;
        ++units;
    }
    return units;
}

// 841 hundredths cost 9 Xarn here, while xarnPaidOut() pays 8 for them.
long long xarnToPay(long long hundredths) { return hundredths <= 0 ? 0 : (hundredths + 99) / 100; }

long long xarnPaidOut(long long hundredths) { return hundredths <= 0 ? 0 : hundredths / 100; }

std::string hundredthsText(long long hundredths) {
    const long long cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

void drawMarket(Station& station, Random& random) {
    const FactionTrade* faction = nullptr;
    for (const FactionTrade& entry : kFactionTrade) {
        if (station.Affiliation == entry.affiliation) {
            faction = &entry;
        }
    }
    // A TLevel of 8 gives 9, which adds 9 points to the stock of refined resources and takes 9
    // from the others.
    const int techBias = 3 * (station.TLevel - 5);
    for (std::size_t i = 1; i < kResourceOrder.size(); ++i) {
        const Resource which = kResourceOrder[i];
        // Both draws are made for every resource before any trait is looked at, so the number of
        // draws is the same for every station.
        int stockPercent = 40 + random.next() % 61;
        int demandPercent = 40 + random.next() % 61;
        stockPercent += isRefined(which) ? techBias : -techBias;
        if (faction != nullptr && faction->plenty == which) {
            stockPercent += kFactionBias;
        }
        if (faction != nullptr && faction->wanted == which) {
            demandPercent += kFactionBias;
        }
        MarketLine& line = marketLine(station, which);
        // Plutonium, worth 12, gives 1000 / 12 = 83 units at SLevel 10 and 41 at SLevel 0. The
        // floor of 10 keeps Capacity above 0, which openMarket() takes as the mark of a usable
        // line.
        line.Capacity = std::max(10, kMarketStoreWorth / resourceValue(which) * (50 + 5 * station.SLevel) / 100);
        line.Stock_Level = std::max(1, line.Capacity * std::clamp(stockPercent, 20, 100) / 100);
        line.Demand_Level = std::max(1, line.Capacity * std::clamp(demandPercent, 20, 100) / 100);
        line.Stock = line.Stock_Level;
        line.Demand = line.Demand_Level;
    }
    station.Has_Market = true;
}

void recoverMarket(Station& station, int trip) {
    // A trip earlier than Market_Trip counts as none. Eight trips are enough, since the steps are
    // rounded up: a level of 50 has a step of 7, and 8 x 7 covers it.
    const int trips = std::clamp(trip - station.Market_Trip, 0, kMarketRecoveryTrips);
    for (MarketLine& line : station.Market) {
        const int stockStep = (line.Stock_Level + kMarketRecoveryTrips - 1) / kMarketRecoveryTrips;
        const int demandStep = (line.Demand_Level + kMarketRecoveryTrips - 1) / kMarketRecoveryTrips;
        line.Stock = recovered(line.Stock, line.Stock_Level, stockStep, trips);
        line.Demand = recovered(line.Demand, line.Demand_Level, demandStep, trips);
    }
    station.Market_Trip = std::max(station.Market_Trip, trip);
}

void openMarket(Station& station, int trip, Random& random) {
    const bool whole = std::all_of(station.Market.begin(), station.Market.end(),
                                   [](const MarketLine& line) { return line.Capacity > 0; });
    if (!station.Has_Market || !whole) {
        // Redraws every line even if a single one was unusable. The trip is then stamped so that
        // recovery counts from this docking.
        drawMarket(station, random);
        station.Market_Trip = trip;
        return;
    }
    recoverMarket(station, trip);
}

}  // namespace kv
