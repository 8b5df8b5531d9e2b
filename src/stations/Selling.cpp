/*
 * Prices goods the player can sell and carries the sales out. Items are priced through
 * pricePurchase() and sellPrice(), with a damaged stored ship lowered by storedSalePrice(), and
 * are paid for with payOut(). Resources go through the station's market line instead, where a sale
 * lowers Demand and so the next bid. sellMenu() builds a fresh list on every pass, and the sale
 * function it calls works out the price again, asks, takes the goods and then pays. The leftover
 * sales and sellShipFlownIn() pay without asking, because the goods have nowhere else to go.
 */
#include "stations/Selling.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "context/Game.h"
#include "context/Prompts.h"
#include "stations/Pricing.h"
#include "stations/RepairDocks.h"
#include "stations/ResourceTrade.h"
#include "stations/ServicePrompts.h"
#include "stations/StationMarket.h"
#include "stations/StationVisit.h"
#include "stations/StorageServices.h"

namespace kv {

namespace {

// This order is the order of fitted weapons in the sell menu. fittedWeapons() dereferences what
// hardpoints() returns for these names without a check, so a name added here must be one that
// hardpoints() knows.
constexpr std::array<std::string_view, 5> kKinds = {"Laser", "Missile", "Bomb", "Rail", "Heavy"};

// Adds every amount to the player's stock; an amount that would not fit is capped.
void payOut(Player& player, const Resources& amounts) {
    for (Resource which : kResourceOrder) {
        const int amount = resourceAmount(amounts, which);
        if (amount == 0) {
            continue;
        }
        // Worked out in 64 bits so that neither the subtraction nor the comparison can overflow. A
        // player holding 2147483000 has room for 647, so a payment of 1000 adds 647 and the rest
        // is lost.
        const long long room = static_cast<long long>(INT32_MAX) - resourceAmount(player.Cargo, which);
        player.changeResource(which, amount > room ? static_cast<int>(room) : amount, "add");
    }
}

// The offer and the question; true for yes.
bool offerFor(Game& game, const std::string& name, const Resources& price) {
    game.out() << "The station offers " << describeAmounts(price) << " for the " << name << "." << '\n';
    return confirmChoice(game, "Sell the " + name + "?");
}

// The affinity the docks would price a repair by; 0 (neutral) for a faction not
// met yet, so that a look at the offers draws nothing.
int knownAffinity(const Player& player, const std::string& faction) {
    // The first relation with a matching name decides. Nothing is added to the list when none
    // matches, so listing prices leaves the player's relations as they were.
    for (const Relationship& relation : player.Relationships) {
        if (relation.Relation_Name == faction) {
            return relation.Relation_Affinity;
        }
    }
    return 0;
}

// One entry of the sell menu.
struct SaleEntry {
    // Tells which other field counts: `fitted` for Fitted, `slot` for Stored and `resource` for
    // Resource. The remaining fields hold placeholders.
    enum class Kind { Fitted, Stored, Resource } kind = Kind::Fitted;
    FittedWeapon fitted;
    int slot = 0;
    Resource resource = Resource::Xarn;
};

}  // namespace

std::vector<FittedWeapon> fittedWeapons(const Ship& ship) {
    std::vector<FittedWeapon> fitted;
    for (std::string_view kind : kKinds) {
        const std::vector<HardpointSlot>& list = *ship.hardpoints(kind);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Empty hardpoints are skipped but still counted by `i`, because removeWeapon() is
            // later given this position. A lone weapon in the third slot gets position 2, which
            // the menu shows as hardpoint 3.
            if (!list[i].Weapon.isEmpty()) {
                fitted.push_back({std::string(kind), static_cast<int>(i), list[i].Weapon.Weap_ID,
                                  list[i].Weapon.Weapon_Name});
            }
        }
    }
    return fitted;
}

Resources sellPrice(const Purchase& purchase) {
    Resources offer;
    for (Resource which : kResourceOrder) {
        // Held in 64 bits because the product can pass the int range: a price of 50000000 times 50
        // is 2500000000. The division truncates for each resource on its own, so 75 Rubies fetch
        // 37 and a price of 1 fetches nothing.
        const long long price = resourceAmount(purchase.price, which);
        resourceAmount(offer, which) = static_cast<int>(price * kSellSharePercent / 100);
    }
    return offer;
}

std::string describeAmounts(const Resources& amounts) {
    std::string text;
    for (Resource which : kResourceOrder) {
        const int amount = resourceAmount(amounts, which);
        if (amount != 0) {
            // The separator goes in front of an amount once the text holds something, so skipped
            // zero amounts leave no stray commas.
            text += (text.empty() ? "" : ", ") + std::to_string(amount) + " " + std::string(resourceLabel(which));
        }
    }
    return text.empty() ? "nothing" : text;
}

Resources storedSalePrice(Game& game, const StationStorageSlot& slot, const Purchase& item) {
    Resources offer = sellPrice(item);
    // Damage is charged for ships alone, and a ship in its built condition needs no lookup of its
    // maximums.
    if (slot.Item_Type != "Ship" || slot.Condition.asBuilt()) {
        return offer;
    }
    DataManager& data = game.stationData;
    data.query(slot.IID, "Ship_Data");
    // Without the ship's row there are no maximums to measure damage against, so the offer stays
    // at the plain share.
    if (data.ships.empty()) {
        return offer;
    }
    const ShipDefinition& built = data.ships.front();
    // A negative kept value counts as no damage, and a negative percentage is raised to 0, so a
    // condition above the maximum cannot add to the offer.
    auto points = [](float kept, float maximum) { return kept < 0 ? 0 : std::max(0, damagePercent(kept, maximum)); };
    // Armor and hull points are added together and charged at one rate. 30 points of armor damage
    // and 20 of hull make 50, which at a rate of 4 Xarn takes 200 off: an offer of 450 Xarn
    // becomes 250.
    const long long damage =
        points(slot.Condition.APoints, built.Armor_Strength) + points(slot.Condition.HPoints, built.Max_Hull_Integrity);
    const RepairRates rates =
        repairRates(knownAffinity(game.player, game.universe.Current_Station.Affiliation));
    const std::array<std::pair<Resource, int>, 4> perPoint = {{{Resource::Xarn, rates.Xarn},
                                                               {Resource::Rubies, rates.Rubies},
                                                               {Resource::Diamonds, rates.Diamonds},
                                                               {Resource::Draconic, rates.Draconic}}};
    for (const auto& [which, rate] : perPoint) {
        int& amount = resourceAmount(offer, which);
        // The floor of 0 applies to each resource separately, so a shortfall in one is not taken
        // from another. With 50 points at 3 Rubies, an offer of 100 Rubies drops to 0 while the
        // Xarn part loses just its own share. Resources outside `perPoint` keep their full amount.
        amount = static_cast<int>(std::max(0LL, amount - damage * rate));
    }
    return offer;
}

// Pays at once and removes nothing, so the caller must already have taken the ship from the
// player; otherwise it would be both kept and paid for.
bool sellShipFlownIn(Game& game, int shipId, const Ship& ship) {
    const Purchase item = pricePurchase(game, "Ship", shipId);
    if (!item.found) {
        return false;
    }
    // A slot that is never put into storage, filled in so that storedSalePrice() charges for the
    // ship's damage as it would for a stored one.
    StationStorageSlot slot;
    slot.IID = shipId;
    slot.Number_Of_Items = 1;
    slot.Item_Type = "Ship";
    slot.Condition = ShipCondition{ship.SPoints, ship.APoints, ship.HPoints};
    const Resources price = storedSalePrice(game, slot, item);
    payOut(game.player, price);
    game.out() << "The station buys your old " << ship.Name << " for " << describeAmounts(price) << "." << '\n';
    return true;
}

namespace {

// Buys what found no room (`kind` and `id` its table and row) at sellPrice(): `why`
// then ": the station buys it for" and the price, on one line.
bool buyWhatFoundNoRoom(Game& game, const std::string& kind, int id, const std::string& why) {
    const Purchase item = pricePurchase(game, kind, id);
    // Returns before anything is printed or paid, so on false the caller still has the item to
    // deal with.
    if (!item.found) {
        return false;
    }
    const Resources price = sellPrice(item);
    payOut(game.player, price);
    game.out() << why << ": the station buys it for " << describeAmounts(price) << "." << '\n';
    return true;
}

}  // namespace

bool sellWeaponLeftOver(Game& game, int weaponId, const std::string& name) {
    return buyWhatFoundNoRoom(game, "Weapon", weaponId, "There is no room for the " + name);
}

// `why` is the start of a sentence: for a reward this prints "Your reward, X, could not be stored:
// the station buys it for 450 Xarn."
bool sellRewardLeftOver(Game& game, const std::string& kind, int id, const std::string& name) {
    return buyWhatFoundNoRoom(game, kind, id, "Your reward, " + name + ", could not be stored");
}

// `weapon.position` must come from a fittedWeapons() list made since the last change to the
// hardpoints, since the weapon is removed by position and not by its ID.
bool sellFittedWeapon(Game& game, const FittedWeapon& weapon) {
    const Purchase item = pricePurchase(game, "Weapon", weapon.id);
    const Resources price = sellPrice(item);
    if (!offerFor(game, weapon.name, price)) {
        return false;
    }
    game.player.removeWeapon(weapon.kind, weapon.position);
    payOut(game.player, price);
    game.out() << "You sold the " << weapon.name << " for " << describeAmounts(price) << "." << '\n' << '\n';
    return true;
}

bool sellStoredItem(Game& game, int position) {
    Station& station = game.universe.Current_Station;
    // The sign is tested before the cast to an unsigned index, and the size before the slot is
    // read, so the order of these tests matters.
    if (position < 0 || position >= static_cast<int>(station.Storage_Slots.size()) ||
        station.Storage_Slots[static_cast<std::size_t>(position)].isEmpty()) {
        return false;
    }
    // A copy, so that the item being priced and asked about does not depend on the live slot,
    // which takeFromSlot() changes later.
    const StationStorageSlot slot = station.Storage_Slots[static_cast<std::size_t>(position)];
    const Purchase item = pricePurchase(game, slot.Item_Type, slot.IID);
    const std::string name = storedItemLabel(game, slot);
    if (!item.found) {
        game.out() << "The station does not buy the " << name << "." << '\n' << '\n';
        return false;
    }
    const Resources price = storedSalePrice(game, slot, item);
    if (!offerFor(game, name, price)) {
        return false;
    }
    // Takes one item, to match a price that is for one item even when the slot holds several.
    takeFromSlot(station, position);
    payOut(game.player, price);
    game.out() << "You sold the " << name << " for " << describeAmounts(price) << "." << '\n' << '\n';
    return true;
}

void sellResource(Game& game, Resource which) {
    std::ostream& out = game.out();
    const std::string name(resourceLabel(which));
    Station& station = game.universe.Current_Station;
    // Returns without a message; sellMenu() already leaves these entries out and tells the player
    // why.
    if (!isMarketResource(which) || isEnemyStation(game)) {
        return;
    }
    // A reference into the station, so that lowering Demand below changes the real market and the
    // next bid with it.
    MarketLine& line = marketLine(station, which);
    const long long middle = middlePrice(which, station.Cost_Multiplier);
    const int held = resourceAmount(game.player.Cargo, which);
    if (line.Demand <= 0) {
        out << "The station buys no more " << name << " for now." << '\n' << '\n';
        return;
    }
    out << "The station pays " << hundredthsText(bidPrice(line, middle)) << " Xarn for the next unit of " << name
        << ", less for each one after, and buys up to " << line.Demand << " more." << '\n';
    const int amount = readCount(game, "How many " + name + " do you sell? (0 to cancel)");
    if (amount == 0) {
        return;
    }
    if (amount > held) {
        out << "You hold only " << held << " " << name << "." << '\n' << '\n';
        return;
    }
    if (amount > line.Demand) {
        out << "The station buys only " << line.Demand << " more " << name << "." << '\n' << '\n';
        return;
    }
    // Must be worked out before Demand is lowered, because the bids start from the current Demand.
    // With a middle price of 300 and a Demand and Capacity of 100, three units fetch 282, 280 and
    // 279, together 841 hundredths, which pays 8 Xarn. Rounding once for the whole sale keeps more
    // than three single sales, which would pay 2 each.
    const long long paid = xarnPaidOut(sellWorth(line, middle, amount));
    // Compared by subtraction so that the sum cannot overflow. Unlike payOut(), a sale that does
    // not fit is refused whole, not capped.
    if (paid > static_cast<long long>(INT32_MAX) - game.player.Cargo.Xarn) {
        out << "You cannot carry that much Xarn." << '\n' << '\n';
        return;
    }
    // Changes begin here, after every refusal, so a sale that is turned down leaves the market and
    // the cargo untouched.
    line.Demand -= amount;
    game.player.changeResource(which, amount, "sub");
    game.player.changeXarn(static_cast<int>(paid), "add");
    out << "You sold " << amount << " " << name << " for " << paid << " Xarn." << '\n' << '\n';
}

void sellMenu(Game& game) {
    while (true) {
        // All of this is gathered again on each pass, because a sale can empty a slot, free a
        // hardpoint or lower a bid, which would make old positions and prices wrong.
        const Station& station = game.universe.Current_Station;
        const bool buysResources = !isEnemyStation(game);
        std::vector<SaleEntry> entries;
        std::vector<std::string> labels;
        for (const FittedWeapon& weapon : fittedWeapons(game.player)) {
            const Resources price = sellPrice(pricePurchase(game, "Weapon", weapon.id));
            // An entry and its label are pushed together throughout, so that the number picked
            // from `labels` is also the index into `entries`.
            entries.push_back({SaleEntry::Kind::Fitted, weapon, 0, Resource::Xarn});
            labels.push_back(weapon.name + " (fitted, " + weapon.kind + " hardpoint " +
                             std::to_string(weapon.position + 1) + "): " + describeAmounts(price));
        }
        for (std::size_t i = 0; i < station.Storage_Slots.size(); ++i) {
            const StationStorageSlot& slot = station.Storage_Slots[i];
            if (slot.isEmpty()) {
                continue;
            }
            const Purchase item = pricePurchase(game, slot.Item_Type, slot.IID);
            if (!item.found) {
                continue;
            }
            // Keeps the slot's own index, since empty slots and items without a price are passed
            // over and the place in the menu can differ from it.
            entries.push_back({SaleEntry::Kind::Stored, {}, static_cast<int>(i), Resource::Xarn});
            const std::string count = slot.Number_Of_Items > 1 ? " x" + std::to_string(slot.Number_Of_Items) : "";
            labels.push_back(item.name + " (stored " + slot.Item_Type + count + "): " +
                             describeAmounts(storedSalePrice(game, slot, item)) + (count.empty() ? "" : " each"));
        }
        for (Resource which : kResourceOrder) {
            const int held = resourceAmount(game.player.Cargo, which);
            // Xarn is left out here as well, being the money paid and not a market resource.
            if (!buysResources || !isMarketResource(which) || held <= 0) {
                continue;
            }
            const MarketLine& line = marketLine(station, which);
            // A bid of 0 means that the demand is met. The resource stays listed, and picking it
            // makes sellResource() say so.
            const long long bid = bidPrice(line, middlePrice(which, station.Cost_Multiplier));
            entries.push_back({SaleEntry::Kind::Resource, {}, 0, which});
            labels.push_back(std::string(resourceLabel(which)) + " (you hold " + std::to_string(held) + "): " +
                             (bid > 0 ? "bid " + hundredthsText(bid) + " Xarn, buys up to " +
                                            std::to_string(line.Demand) + " more"
                                      : std::string("the station buys no more for now")));
        }
        game.out() << "The station buys weapons, ships and items for " << kSellSharePercent
                   << "% of its own price, and resources at its rates." << '\n'
                   << "Your " << game.player.Name << " can't be sold while you are aboard." << '\n';
        if (!buysResources) {
            game.out() << "This station buys no resources from pilots of the Earth Alliance." << '\n';
        }
        // Leaves the menu at once, since there would be nothing to pick but the way back.
        if (entries.empty()) {
            game.out() << "You have nothing the station will buy." << '\n' << '\n';
            return;
        }
        const std::optional<std::size_t> picked =
            pickFromList(game, "What do you want to sell?", labels, "Back to market menu");
        if (!picked) {
            return;
        }
        const SaleEntry& entry = entries[*picked];
        // The results are ignored on purpose: sold, declined or refused, the loop goes round and
        // shows a current list.
        switch (entry.kind) {
            case SaleEntry::Kind::Fitted: sellFittedWeapon(game, entry.fitted); break;
            case SaleEntry::Kind::Stored: sellStoredItem(game, entry.slot); break;
            case SaleEntry::Kind::Resource: sellResource(game, entry.resource); break;
        }
    }
}

}  // namespace kv
