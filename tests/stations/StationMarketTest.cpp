#include <gtest/gtest.h>

#include "StationFixtures.h"
#include "context/Random.h"
#include "stations/StationMarket.h"

namespace kv::test {
namespace {

// Over every state of a small market and every multiplier a station can have,
// the station's bid stays below its ask by at least a tenth; buying raises the
// ask and selling lowers the bid, so a lot costs more (and fetches less) than
// its first unit's price times its size.
TEST(StationMarket, TheSpreadHoldsAndLotsMoveThePriceAgainstTheTrader) {
    for (float multiplier : {-0.28f, -0.01f, 0.0f, 0.36f}) {
        for (Resource which : {Resource::Nuclear_Waste, Resource::Draconic, Resource::Plutonium}) {
            const long long middle = middlePrice(which, multiplier);
            SCOPED_TRACE(std::string(resourceLabel(which)) + " at " + std::to_string(multiplier));
            long long highestBid = 0;
            long long lowestAsk = 1LL << 40;
            long long lastAsk = 0;
            long long lastBid = 1LL << 40;
            for (int left = 12; left >= 1; --left) {
                const MarketLine line{12, 12, left, 12, left};
                const long long ask = askPrice(line, middle);
                const long long bid = bidPrice(line, middle);
                EXPECT_GE(ask, lastAsk);
                EXPECT_LE(bid, lastBid);
                lastAsk = ask;
                lastBid = bid;
                highestBid = std::max(highestBid, bid);
                lowestAsk = std::min(lowestAsk, ask);
            }
            EXPECT_GE(lowestAsk * 100, highestBid * 110);
            const MarketLine full = fullLine(12);
            EXPECT_GT(buyCost(full, middle, 12), 12 * askPrice(full, middle));
            EXPECT_LT(sellWorth(full, middle, 12), 12 * bidPrice(full, middle));
        }
    }
    const MarketLine empty{12, 12, 0, 12, 0};
    EXPECT_EQ(askPrice(empty, 300), 0);
    EXPECT_EQ(bidPrice(empty, 300), 0);
    EXPECT_EQ(buyCost(empty, 300, 5), 0);
}

TEST(StationMarket, PricesAndRounding) {
    struct Case {
        const char* name;
        long long value;
        long long expected;
    };
    const MarketLine full = fullLine(100);
    const Case cases[] = {
        {"middle of Rubies at +50%", middlePrice(Resource::Rubies, 0.5f), 450},
        {"middle of Nuclear Waste at -28%", middlePrice(Resource::Nuclear_Waste, -0.28f), 72},
        {"ask with a full store: 106%, rounded up", askPrice(full, 450), 477},
        {"bid with a full demand: 94%, rounded down", bidPrice(full, 450), 423},
        {"the last unit's ask: 146% less one step", askPrice(MarketLine{100, 100, 1, 100, 100}, 450), 656},
        {"the last unit's bid: 54% and one step", bidPrice(MarketLine{100, 100, 100, 100, 1}, 450), 244},
        {"units within 48.55", unitsWithin(full, 450, 4855), 10},
        {"not one more", unitsWithin(full, 450, 4854), 9},
        {"a cost is rounded up", xarnToPay(4801), 49},
        {"a payment is rounded down", xarnPaidOut(4899), 48},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
    EXPECT_EQ(hundredthsText(305), "3.05");
    EXPECT_EQ(hundredthsText(1240), "12.40");
}

// A sold-out stock and a met demand come back by an eighth of their level a trip,
// all of it in eight trips; a stock above its level (none is yet) would fall back.
TEST(StationMarket, StocksAndDemandsRecoverOverTrips) {
    struct Case {
        int trips;
        int stock;
        int demand;
    };
    const Case cases[] = {{0, 0, 3}, {1, 10, 11}, {3, 30, 27}, {7, 70, 59}, {8, 80, 64}, {50, 80, 64}};
    for (const Case& c : cases) {
        Station station = withMarket(stationNamed("Depot"), MarketLine{100, 80, 0, 64, 3});
        station.Market_Trip = 20;
        recoverMarket(station, 20 + c.trips);
        EXPECT_EQ(station.Market[0].Stock, c.stock) << c.trips;
        EXPECT_EQ(station.Market[0].Demand, c.demand) << c.trips;
        EXPECT_EQ(station.Market_Trip, 20 + c.trips);
    }
}

// The market is drawn once, at the first docking: two draws a resource, in order,
// shaped by the station's level (the store), technology (refined resources) and
// faction (the Earth Alliance has Lithium in plenty and wants Uranium).
TEST(StationMarket, AMarketIsDrawnOnceFromTheStationsTraits) {
    Station station = stationNamed("Forge Alpha", 0, "Earth Alliance");
    station.TLevel = 9;
    station.SLevel = 10;
    Random random;
    random.script({0, 0, 60, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    openMarket(station, 7, random);
    EXPECT_EQ(random.scriptedLeft(), 0u);
    ASSERT_TRUE(station.Has_Market);
    EXPECT_EQ(station.Market_Trip, 7);
    const MarketLine& rubies = marketLine(station, Resource::Rubies);
    EXPECT_EQ(rubies, (MarketLine{333, 93, 93, 133, 133}));  // 40% less 12 for a raw ore; 40%
    const MarketLine& diamonds = marketLine(station, Resource::Diamonds);
    EXPECT_EQ(diamonds.Stock_Level, 250 * 88 / 100);  // 100% less 12
    EXPECT_EQ(diamonds.Demand_Level, 250);
    EXPECT_EQ(marketLine(station, Resource::Lithium).Stock_Level, 333 * 72 / 100);  // 40% + 12 + 20
    EXPECT_EQ(marketLine(station, Resource::Uranium).Demand_Level, 125 * 60 / 100);  // 40% + 20
    EXPECT_EQ(marketLine(station, Resource::Plutonium).Capacity, 83);
    EXPECT_EQ(marketLine(station, Resource::Nuclear_Waste).Capacity, 1000);

    random.script({5});
    marketLine(station, Resource::Rubies).Stock = 0;
    openMarket(station, 8, random);  // drawn already: it only recovers
    EXPECT_EQ(random.scriptedLeft(), 1u);
    EXPECT_EQ(marketLine(station, Resource::Rubies).Stock, 12);
}

}  // namespace
}  // namespace kv::test
