// The trader's side of the steady pilot: which station of the list it flies to
// and what it buys and sells at the trade desk, read from the markets it has seen
// and the cards of the stations in reach; and the campaign's worth and thirds.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ScreenLines.h"
#include "SteadyPilot.h"
#include "context/Game.h"
#include "stations/ResourceTrade.h"
#include "stations/StationMarket.h"

namespace kv::balance {


std::int64_t xarnWorth(const Resources& r) {
    std::int64_t worth = 0;
    for (const Resource which : kResourceOrder) {
        worth += static_cast<std::int64_t>(resourceAmount(r, which)) * resourceValue(which);
    }
    return worth;
}

int thirdOf(int trip, int trips) {
    const int per = std::max(1, (trips + kThirds - 1) / kThirds);
    return std::clamp((trip - 1) / per, 0, kThirds - 1);
}

std::int64_t resourceTotal(const Resources& r) {
    return static_cast<std::int64_t>(r.Xarn) + r.Rubies + r.Diamonds + r.Draconic + r.Lithium + r.Platinum +
           r.Uranium + r.Plutonium + r.Nuclear_Waste;
}

bool SteadyPilot::tradingStation(const Station& station) const {
    return station.Affiliation != "Juslorth Empire" && station.Affiliation != "Sluikan Imperium";
}

namespace {

// What the pilot has seen of `name`'s market: the lasting station once docked at.
const Station* knownMarket(const Game& game, const std::string& name) {
    for (const Station& station : game.universe.Stations) {
        if (station.Name == name && station.Has_Market) {
            return &station;
        }
    }
    return nullptr;
}

long long bidAt(const Station& station, Resource which) {
    return bidPrice(marketLine(station, which), middlePrice(which, station.Cost_Multiplier));
}

// The bid the pilot expects at `station` of the list: the one seen at its market, or,
// for a station not docked at yet, the bid of a market that wants a full store (94%
// of the middle price its card's multiplier gives).
long long expectedBid(const Game& game, const Station& station, Resource which) {
    if (const Station* known = knownMarket(game, station.Name)) {
        return bidAt(*known, which);
    }
    return middlePrice(which, station.Cost_Multiplier) * 94 / 100;
}

}  // namespace

// The first station of the list. The trader picks, among the trading stations, the
// one it expects to bid most for what it holds (expectedBid), or, holding nothing,
// the cheapest.
std::string SteadyPilot::stationChoice(const std::string& screen) {
    int chosen = 0;
    double best = -1e18;
    for (const auto& [number, label] : numberedLines(screen)) {
        if (number <= 0) {
            continue;
        }
        if (chosen == 0) {
            chosen = number;
        }
        if (!settings_.trader) {
            break;
        }
        for (const Station& station : game_.universe.Nearby_Stations) {
            if (station.Name.empty() || label.rfind(station.Name, 0) != 0 || !tradingStation(station)) {
                continue;
            }
            double score = -station.Cost_Multiplier;
            if (tradeGood_) {
                score = static_cast<double>(expectedBid(game_, station, *tradeGood_));
            }
            if (score > best) {
                best = score;
                chosen = number;
            }
            break;
        }
    }
    return chosen == 0 ? "0" : std::to_string(chosen);
}

// The trade desk of this visit: sell what was bought for trade (as much as this
// market still buys), then buy the resource whose ask here is lowest against the
// best bid expected at another station in reach, with half the Xarn above a
// reserve for repairs, as much as that station is expected to buy.
void SteadyPilot::planTrades() {
    const Station& here = game_.universe.Current_Station;
    if (!tradingStation(here) || !here.Has_Market) {
        return;
    }
    const Player& p = game_.player;
    const auto trade = [this](Resource give, Resource take, long long amount) {
        const auto number = [](Resource which) {
            return std::to_string(std::find(kResourceOrder.begin(), kResourceOrder.end(), which) -
                                  kResourceOrder.begin() + 1);
        };
        for (const std::string& line : {std::string("1"), std::string("8"), number(give), number(take),
                                        std::to_string(amount), std::to_string(kResourceOrder.size() + 1),
                                        std::string("4")}) {
            queued_.push_back(line);
        }
    };
    if (tradeGood_) {
        const int held = std::min({tradeHeld_, resourceAmount(p.Cargo, *tradeGood_),
                                   marketLine(here, *tradeGood_).Demand});
        if (held > 0 && bidAt(here, *tradeGood_) > 0) {
            trade(*tradeGood_, Resource::Xarn, held);
            ++stats_.trades;
        }
        tradeGood_.reset();
        tradeHeld_ = 0;
    }
    constexpr int kReserve = 1500;
    const int spare = (p.Cargo.Xarn - kReserve) / 2;
    double bestRatio = 1.0;
    std::optional<Resource> good;
    int wanted = 0;
    for (const Resource which : kResourceOrder) {
        if (!isMarketResource(which)) {
            continue;
        }
        const long long ask = askPrice(marketLine(here, which), middlePrice(which, here.Cost_Multiplier));
        if (ask <= 0) {
            continue;
        }
        for (const Station& other : game_.universe.Nearby_Stations) {
            if (other.Name == here.Name || !tradingStation(other)) {
                continue;
            }
            const double ratio = static_cast<double>(expectedBid(game_, other, which)) / static_cast<double>(ask);
            if (ratio > bestRatio) {
                bestRatio = ratio;
                good = which;
                const Station* known = knownMarket(game_, other.Name);
                wanted = known != nullptr ? marketLine(*known, which).Demand : kMarketStoreWorth / resourceValue(which);
            }
        }
    }
    if (good && spare > 0) {
        const MarketLine& line = marketLine(here, *good);
        const long long middle = middlePrice(*good, here.Cost_Multiplier);
        const int units = std::min(unitsWithin(line, middle, static_cast<long long>(spare) * 100), wanted);
        if (units > 0) {
            trade(Resource::Xarn, *good, xarnToPay(buyCost(line, middle, units)));
            tradeGood_ = good;
            tradeHeld_ = units;
        }
    }
    trading_ = !queued_.empty();
}


}  // namespace kv::balance
