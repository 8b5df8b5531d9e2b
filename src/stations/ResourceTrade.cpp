#include "stations/ResourceTrade.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "context/Game.h"
#include "context/Prompts.h"
#include "stations/Pricing.h"
#include "stations/ServicePrompts.h"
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

// One exchange; false when the player went back.
bool tradeOnce(Game& game, float multiplier) {
    std::ostream& out = game.out();
    const std::optional<Resource> give = pickResource(game, "Which resource do you offer?", multiplier);
    if (!give) {
        return false;
    }
    const std::optional<Resource> take = pickResource(game, "Which resource do you want in return?", multiplier);
    if (!take) {
        return false;
    }
    const std::string giveName(resourceLabel(*give));
    const std::string takeName(resourceLabel(*take));
    if (*give == *take) {
        out << "Choose two different resources to trade." << '\n' << '\n';
        return true;
    }
    const int held = resourceAmount(game.player.Cargo, *give);
    const int amount = readCount(game, "How many " + giveName + " do you offer? (0 to cancel)");
    if (amount == 0) {
        return true;
    }
    if (amount > held) {
        out << "You hold only " << held << " " << giveName << "." << '\n' << '\n';
        return true;
    }
    const long long yield = tradeYield(amount, *give, *take, multiplier);
    const long long room = static_cast<long long>(INT32_MAX) - resourceAmount(game.player.Cargo, *take);
    if (yield <= 0) {
        out << amount << " " << giveName << " is not worth a single unit of " << takeName << " here." << '\n'
            << '\n';
        return true;
    }
    if (yield > room) {
        out << "You cannot carry that much " << takeName << "." << '\n' << '\n';
        return true;
    }
    game.player.changeResource(*give, amount, "sub");
    game.player.changeResource(*take, static_cast<int>(yield), "add");
    out << "You trade " << amount << " " << giveName << " for " << yield << " " << takeName << "." << '\n'
        << '\n';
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
    tradeResources(game, game.universe.Current_Station.Cost_Multiplier);
}

}  // namespace kv
