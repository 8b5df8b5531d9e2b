// The station's trade screen ("8) Trade resources" in the Emporium) prints, each
// time the player is asked for a resource, one line per resource in this order,
// numbered as a menu, then "10) Back":
//   "1) Xarn: you hold <held>"
//   "<n>) <Resource>: bid <bid>, ask <ask>, stock <stock>, demand <demand>, you hold <held>"
// <bid> and <ask> are the next unit's prices in Xarn with two decimals ("2.70"),
// or "-" when the station buys no more (its demand is met) or has none left;
// <stock> is what the station can sell, <demand> what it still buys, <held> the
// player's own. The hailed ships' and planets' barter keeps the flat rates below.
#include "stations/ResourceTrade.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "context/Game.h"
#include "context/Prompts.h"
#include "stations/Pricing.h"
#include "stations/ServicePrompts.h"
#include "stations/StationMarket.h"
#include "stations/StationVisit.h"

namespace kv {

namespace {

// The resource list of the trade dialog, with this station's rates and the holdings.
std::optional<Resource> pickResource(Game& game, const std::string& question, float multiplier) {
    std::vector<std::string> labels;
    for (Resource which : kResourceOrder) {
        labels.push_back(std::string(resourceLabel(which)) + " (worth " +
                         std::to_string(resourceRate(which, multiplier)) + " Xarn each, you hold " +
                         std::to_string(resourceAmount(game.player.Cargo, which)) + ")");
    }
    const std::optional<std::size_t> picked = pickFromList(game, question, labels, "Back");
    if (!picked) {
        return std::nullopt;
    }
    return kResourceOrder[*picked];
}

// What a trade gives and takes.
struct TradePair {
    Resource give;
    Resource take;
};

// What is offered, then what is wanted in return, each picked with
// `pick(question)`; none when the player went back at either question.
template <class Pick>
std::optional<TradePair> pickTradePair(Pick pick) {
    const std::optional<Resource> give = pick("Which resource do you offer?");
    if (!give) {
        return std::nullopt;
    }
    const std::optional<Resource> take = pick("Which resource do you want in return?");
    if (!take) {
        return std::nullopt;
    }
    return TradePair{*give, *take};
}

// How many of `give` the player offers: none when the answer was 0 or more than
// is held (which is said).
std::optional<int> readOffer(Game& game, Resource give) {
    const std::string name(resourceLabel(give));
    const int held = resourceAmount(game.player.Cargo, give);
    const int amount = readCount(game, "How many " + name + " do you offer? (0 to cancel)");
    if (amount == 0) {
        return std::nullopt;
    }
    if (amount > held) {
        game.out() << "You hold only " << held << " " << name << "." << '\n' << '\n';
        return std::nullopt;
    }
    return amount;
}

// One exchange; false when the player went back.
bool tradeOnce(Game& game, float multiplier) {
    std::ostream& out = game.out();
    const std::optional<TradePair> pair =
        pickTradePair([&](const std::string& question) { return pickResource(game, question, multiplier); });
    if (!pair) {
        return false;
    }
    const Resource give = pair->give;
    const Resource take = pair->take;
    const std::string giveName(resourceLabel(give));
    const std::string takeName(resourceLabel(take));
    if (give == take) {
        out << "Choose two different resources to trade." << '\n' << '\n';
        return true;
    }
    const std::optional<int> offered = readOffer(game, give);
    if (!offered) {
        return true;
    }
    const int amount = *offered;
    const long long yield = tradeYield(amount, give, take, multiplier);
    const long long room = static_cast<long long>(INT32_MAX) - resourceAmount(game.player.Cargo, take);
    if (yield <= 0) {
        out << amount << " " << giveName << " is not worth a single unit of " << takeName << " here." << '\n'
            << '\n';
        return true;
    }
    if (yield > room) {
        out << "You cannot carry that much " << takeName << "." << '\n' << '\n';
        return true;
    }
    game.player.changeResource(give, amount, "sub");
    game.player.changeResource(take, static_cast<int>(yield), "add");
    out << "You trade " << amount << " " << giveName << " for " << yield << " " << takeName << "." << '\n'
        << '\n';
    return true;
}

// A price in Xarn for the trade screen, or "-" for none.
std::string priceText(long long hundredths) { return hundredths > 0 ? hundredthsText(hundredths) : "-"; }

// The resource list of the station's trade screen (see the top of this file).
std::optional<Resource> pickMarketResource(Game& game, const std::string& question) {
    const Station& station = game.universe.Current_Station;
    std::vector<std::string> labels;
    for (Resource which : kResourceOrder) {
        std::string label = std::string(resourceLabel(which)) + ": ";
        if (isMarketResource(which)) {
            const MarketLine& line = marketLine(station, which);
            const long long middle = middlePrice(which, station.Cost_Multiplier);
            label += "bid " + priceText(bidPrice(line, middle)) + ", ask " + priceText(askPrice(line, middle)) +
                     ", stock " + std::to_string(line.Stock) + ", demand " + std::to_string(line.Demand) + ", ";
        }
        labels.push_back(label + "you hold " + std::to_string(resourceAmount(game.player.Cargo, which)));
    }
    const std::optional<std::size_t> picked = pickFromList(game, question, labels, "Back");
    if (!picked) {
        return std::nullopt;
    }
    return kResourceOrder[*picked];
}

// One exchange at the station's market; false when the player went back. What is
// offered is sold at the bid (Xarn counts at 1), what is asked for bought at the
// ask with the proceeds, and what is left over paid in Xarn: each of the two sums
// is exact in hundredths and rounded once, in the station's favour.
bool marketTradeOnce(Game& game) {
    std::ostream& out = game.out();
    Station& station = game.universe.Current_Station;
    const std::optional<TradePair> pair =
        pickTradePair([&](const std::string& question) { return pickMarketResource(game, question); });
    if (!pair) {
        return false;
    }
    const Resource give = pair->give;
    const Resource take = pair->take;
    const std::string giveName(resourceLabel(give));
    const std::string takeName(resourceLabel(take));
    if (give == take) {
        out << "Choose two different resources to trade." << '\n' << '\n';
        return true;
    }
    if (isMarketResource(take) && marketLine(station, take).Stock <= 0) {
        out << "The station has no " << takeName << " left to sell." << '\n' << '\n';
        return true;
    }
    const std::optional<int> offered = readOffer(game, give);
    if (!offered) {
        return true;
    }
    const int amount = *offered;
    if (isMarketResource(give) && amount > marketLine(station, give).Demand) {
        out << "The station buys only " << marketLine(station, give).Demand << " more " << giveName << "." << '\n'
            << '\n';
        return true;
    }
    // What the offer is worth here, in hundredths of Xarn.
    const long long worth = isMarketResource(give)
                                ? sellWorth(marketLine(station, give), middlePrice(give, station.Cost_Multiplier), amount)
                                : static_cast<long long>(amount) * 100;
    long long yield = 0;
    long long change = 0;
    int given = amount;
    if (isMarketResource(take)) {
        const MarketLine& line = marketLine(station, take);
        const long long middle = middlePrice(take, station.Cost_Multiplier);
        yield = unitsWithin(line, middle, worth);
        const long long cost = buyCost(line, middle, static_cast<int>(yield));
        if (give == Resource::Xarn) {
            given = static_cast<int>(xarnToPay(cost));  // only what the units cost is taken
        } else {
            change = xarnPaidOut(worth - cost);
        }
    } else {
        yield = xarnPaidOut(worth);
    }
    if (yield <= 0) {
        out << amount << " " << giveName << " is not worth a single unit of " << takeName << " here." << '\n'
            << '\n';
        return true;
    }
    const long long room = static_cast<long long>(INT32_MAX) - resourceAmount(game.player.Cargo, take);
    const long long xarnRoom = static_cast<long long>(INT32_MAX) - game.player.Cargo.Xarn;
    if (yield > room || change > xarnRoom) {
        out << "You cannot carry that much " << takeName << "." << '\n' << '\n';
        return true;
    }
    if (isMarketResource(give)) {
        marketLine(station, give).Demand -= given;
    }
    if (isMarketResource(take)) {
        marketLine(station, take).Stock -= static_cast<int>(yield);
    }
    game.player.changeResource(give, given, "sub");
    game.player.changeResource(take, static_cast<int>(yield), "add");
    out << "You trade " << given << " " << giveName << " for " << yield << " " << takeName << "." << '\n';
    if (change > 0) {
        game.player.changeXarn(static_cast<int>(change), "add");
        out << "The station pays the rest in Xarn: " << change << " Xarn." << '\n';
    }
    out << '\n';
    return true;
}

}  // namespace

int resourceValue(Resource which) {
    switch (which) {
        case Resource::Xarn: return 1;
        case Resource::Rubies: return 3;
        case Resource::Diamonds: return 4;
        case Resource::Draconic: return 2;
        case Resource::Lithium: return 3;
        case Resource::Platinum: return 10;
        case Resource::Uranium: return 8;
        case Resource::Plutonium: return 12;
        case Resource::Nuclear_Waste: return 1;
    }
    return 1;
}

int resourceRate(Resource which, float multiplier) {
    if (which == Resource::Xarn) {
        return 1;
    }
    const int rate = stationPrice(resourceValue(which), multiplier);
    return rate < 1 ? 1 : rate;
}

long long tradeYield(long long amount, Resource give, Resource take, float multiplier) {
    if (amount <= 0) {
        return 0;
    }
    return amount * resourceRate(give, multiplier) / resourceRate(take, multiplier);
}

void tradeResources(Game& game, float multiplier) {
    game.out() << "Resources are traded by their worth in Xarn: what you offer is paid for in what you ask for."
               << '\n';
    while (tradeOnce(game, multiplier)) {
    }
}

void stationTrade(Game& game) {
    if (isEnemyStation(game)) {
        game.out() << "This station does not trade with pilots of the Earth Alliance." << '\n' << '\n';
        return;
    }
    game.out() << "Resources are traded by their worth in Xarn: what you offer is paid for in what you ask for."
               << '\n'
               << "The station buys at its bid and sells at its ask, from a limited stock and up to a limited "
                  "demand; every unit traded moves its price."
               << '\n';
    while (marketTradeOnce(game)) {
    }
}

}  // namespace kv
