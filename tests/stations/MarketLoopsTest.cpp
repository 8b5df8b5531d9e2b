// The trading loops a sharp player tries, played through the station menus as
// typed: none of them may turn Xarn into more Xarn without limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "StationFixtures.h"
#include "missions/MissionProgress.h"
#include "stations/ResourceTrade.h"
#include "stations/StationVisit.h"

namespace kv::test {
namespace {

// The trade screen lists Xarn first, then Rubies to Nuclear Waste; Back is 10.
int listNumber(Resource which) {
    for (std::size_t i = 0; i < kResourceOrder.size(); ++i) {
        if (kResourceOrder[i] == which) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

class Trader {
public:
    explicit Trader(StationScene& scene) : scene_(scene) {}

    // Docks at `station`, offers `amount` of `give` for `take` at the trade desk
    // ("1) Station Emporium", "8) Trade resources"), and departs.
    void trade(const std::string& station, Resource give, Resource take, int amount) {
        scene_.input("1\n8\n" + std::to_string(listNumber(give)) + "\n" + std::to_string(listNumber(take)) + "\n" +
                     std::to_string(amount) + "\n10\n4\n8\n");
        visitStation(scene_.game(), station);
        scene_.output();
    }

    // Sells as much of `which` as the station takes: all of it, or when that is
    // refused, half as much, and so on; then tries the rest again.
    void sellAll(const std::string& station, Resource which) {
        int amount = held(which);
        while (amount > 0) {
            const int before = held(which);
            trade(station, which, Resource::Xarn, amount);
            amount = before == held(which) ? amount / 2 : held(which);
        }
    }

    int held(Resource which) { return resourceAmount(scene_.player().Cargo, which); }

    // The next unit's bid and ask of each resource in hundredths, as the trade
    // screen of `station` shows them ("-" reads as 0); empty for a screen that
    // shows no market.
    struct Quote {
        long long bid = 0;
        long long ask = 0;
        int stock = 0;
        int demand = 0;
    };
    std::map<Resource, Quote> screen(const std::string& station) {
        scene_.input("1\n8\n10\n4\n8\n");
        visitStation(scene_.game(), station);
        const std::string out = scene_.output();
        std::map<Resource, Quote> quotes;
        const std::regex line(R"(\d+\) ([A-Za-z ]+): bid ([-0-9.]+), ask ([-0-9.]+), stock (\d+), demand (\d+))");
        for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
            for (Resource which : kResourceOrder) {
                if (resourceLabel(which) == (*it)[1].str()) {
                    quotes[which] = Quote{hundredths((*it)[2].str()), hundredths((*it)[3].str()),
                                          std::stoi((*it)[4].str()), std::stoi((*it)[5].str())};
                }
            }
        }
        return quotes;
    }

private:
    static long long hundredths(const std::string& text) {
        return text == "-" ? 0 : std::llround(std::stod(text) * 100);
    }
    StationScene& scene_;
};

Station tradingStation(const std::string& name, int technology, int level, float multiplier) {
    Station station = stationNamed(name, multiplier, "Earth Alliance");
    station.TLevel = technology;
    station.SLevel = level;
    return station;
}

// The audited loop: six round trips between the cheapest station there can be
// (technology 1, level 20: 28% below worth) and the dearest (technology 10, level
// 1: 36% above), buying every resource with all the Xarn at one and selling it
// all at the other, took 2,315 Xarn to 158,322 in twelve trips. A trader may
// earn from the difference, but no more per trip than a fighting pilot's median
// (about 270 Xarn a trip).
TEST(MarketLoops, TheArbitrageRoundTripBetweenTheCheapestAndDearestStationsIsBounded) {
    StationScene scene;
    Universe& universe = scene.game().universe;
    universe.Stations = {tradingStation("Cheap Alpha", 1, 20, -0.28f), tradingStation("Dear Beta", 10, 1, 0.36f)};
    for (std::size_t i = 0; i < universe.Stations.size(); ++i) {
        universe.Stations[i].ID = static_cast<int>(i);
    }
    scene.player().Cargo = Resources{};
    scene.player().Cargo.Xarn = 2315;
    Trader trader(scene);
    std::vector<int> xarnAfterEachRoundTrip;
    // A sharp trader reads both screens and buys in lots of a tenth of the stock
    // while the cheap ask stays below what the dear station is expected to bid
    // for the lot (its bid falls by more than half as its demand is met), then
    // sells all it can. A screen without a market (one rate for all) is played
    // all in.
    std::map<Resource, Trader::Quote> dear = trader.screen("Dear Beta");
    for (int roundTrip = 0; roundTrip < 6; ++roundTrip) {
        startTrip(scene.game());
        for (std::size_t i = 1; i < kResourceOrder.size(); ++i) {
            const Resource which = kResourceOrder[i];
            if (dear.empty()) {
                trader.trade("Cheap Alpha", Resource::Xarn, which, trader.held(Resource::Xarn));
                continue;
            }
            const Trader::Quote sellTo = dear[which];
            while (true) {
                const Trader::Quote cheap = trader.screen("Cheap Alpha")[which];
                const int lot = std::max(1, cheap.stock / 10);
                const int carried = trader.held(which) + lot;
                const long long expectedBid =
                    sellTo.demand == 0 ? 0 : sellTo.bid - sellTo.bid * 55 * carried / (100 * sellTo.demand);
                const long long xarn = (cheap.ask * lot + 99) / 100;
                if (cheap.ask <= 0 || cheap.ask >= expectedBid || xarn > trader.held(Resource::Xarn)) {
                    break;
                }
                trader.trade("Cheap Alpha", Resource::Xarn, which, static_cast<int>(xarn));
            }
        }
        startTrip(scene.game());
        for (std::size_t i = 1; i < kResourceOrder.size(); ++i) {
            trader.sellAll("Dear Beta", kResourceOrder[i]);
        }
        if (!dear.empty()) {
            dear = trader.screen("Dear Beta");
        }
        xarnAfterEachRoundTrip.push_back(trader.held(Resource::Xarn));
    }
    // What is left unsold counts at the best bid any station could make for it.
    long long worth = trader.held(Resource::Xarn);
    for (std::size_t i = 1; i < kResourceOrder.size(); ++i) {
        worth += static_cast<long long>(trader.held(kResourceOrder[i])) * resourceValue(kResourceOrder[i]) * 136 *
                 90 / 10000;
    }
    std::string path;
    for (int xarn : xarnAfterEachRoundTrip) {
        path += " " + std::to_string(xarn);
    }
    EXPECT_LE(worth - 2315, 12 * 270) << "Xarn after each round trip:" << path;
    EXPECT_GT(worth, 2315) << "the difference between stations is still worth a trip:" << path;
}

// Buying a resource and selling it straight back, or bartering it for another and
// back, at the same station always costs the trader. (With one rate for buying
// and selling, the straight round trip cost nothing.)
TEST(MarketLoops, ARoundTripInsideOneStationLoses) {
    for (std::size_t i = 1; i < kResourceOrder.size(); ++i) {
        const Resource which = kResourceOrder[i];
        const Resource other = which == Resource::Rubies ? Resource::Diamonds : Resource::Rubies;
        SCOPED_TRACE(std::string(resourceLabel(which)));
        StationScene scene;
        scene.game().universe.Stations = {tradingStation("Mart Alpha", 5, 10, 0.0f)};
        scene.player().Cargo = Resources{};
        Trader trader(scene);
        // Anything the station would not take back counts at 94% of its worth,
        // the best bid it makes.
        const auto worth = [&] {
            return trader.held(Resource::Xarn) +
                   static_cast<long long>(trader.held(which)) * resourceValue(which) * 94 / 100 +
                   static_cast<long long>(trader.held(other)) * resourceValue(other) * 94 / 100;
        };
        for (bool barter : {false, true}) {
            SCOPED_TRACE(barter ? "through a barter" : "straight back");
            for (int trip = 0; trip < 8; ++trip) {
                startTrip(scene.game());  // the market is full again
            }
            scene.player().Cargo = Resources{};
            scene.player().Cargo.Xarn = 300;
            trader.trade("Mart Alpha", Resource::Xarn, which, 300);
            ASSERT_GT(trader.held(which), 0);
            if (barter) {
                trader.trade("Mart Alpha", which, other, trader.held(which));
                trader.trade("Mart Alpha", other, which, trader.held(other));
            }
            trader.sellAll("Mart Alpha", which);
            trader.sellAll("Mart Alpha", other);
            EXPECT_LT(worth(), 300);
        }
    }
}

}  // namespace
}  // namespace kv::test
