/*
 * Turns a static table row into a Purchase that carries both the static costs and this station's
 * prices, and shows, tests, pays and refunds from that one record. pricePurchase must come first
 * and its found flag be checked; askToPurchase then tests the holdings and gets the player's
 * consent, and payPurchase takes the resources. Because the prices are kept in the Purchase, later
 * steps don't recompute them.
 */
#include "stations/Pricing.h"

#include <utility>

#include "context/Game.h"
#include "context/Prompts.h"

namespace kv {

namespace {

std::string_view costLabel(Resource which) {
    switch (which) {
        case Resource::Xarn: return "Xarn:\t\t\t";
        case Resource::Rubies: return "Rubies:\t\t";
        case Resource::Diamonds: return "Diamonds:\t\t";
        case Resource::Draconic: return "Draconic:\t\t";
        case Resource::Lithium: return "Lithium:\t\t";
        case Resource::Uranium: return "Uranium:\t\t";
        case Resource::Plutonium: return "Plutonium:\t\t";
        case Resource::Nuclear_Waste: return "Nuclear Waste: ";
        // Platinum is not in kPriceOrder, so printCostLines does not ask for its label.
        case Resource::Platinum: break;
    }
    return "";
}

void setBase(Purchase& p, int xarn, int rubies, int diamonds, int draconic, int lithium, int uranium,
             int plutonium, int nuclearWaste) {
    p.base.Xarn = xarn;
    p.base.Rubies = rubies;
    p.base.Diamonds = diamonds;
    p.base.Draconic = draconic;
    p.base.Lithium = lithium;
    p.base.Uranium = uranium;
    p.base.Plutonium = plutonium;
    p.base.Nuclear_Waste = nuclearWaste;
}

}  // namespace

// The fraction is dropped, not rounded: base 10 with multiplier 0.25 gives 12.5 and so 12. A
// multiplier of 0 leaves the base price.
int stationPrice(int base, float multiplier) {
    const float b = static_cast<float>(base);
    return static_cast<int>(b + b * multiplier);
}

std::string shortPrice(const Resources& price) {
    // Short names, so that a list of prices keeps one line per entry.
    constexpr std::pair<Resource, const char*> kShort[] = {
        {Resource::Rubies, "Ru"},   {Resource::Diamonds, "Di"}, {Resource::Draconic, "Dr"},
        {Resource::Lithium, "Li"},  {Resource::Platinum, "Pt"}, {Resource::Uranium, "U"},
        {Resource::Plutonium, "Pu"}, {Resource::Nuclear_Waste, "NW"}};
    std::string line = std::to_string(price.Xarn) + " Xarn";
    std::string others;
    // Every entry brings its own leading space, so the parts join as "120 Xarn" + " +" + " 36 Ru
    // 10 Dr". Xarn is shown even at 0, while the others are left out at 0.
    for (const auto& [resource, name] : kShort) {
        if (resourceAmount(price, resource) != 0) {
            others += " " + std::to_string(resourceAmount(price, resource)) + " " + name;
        }
    }
    return others.empty() ? line : line + " +" + others;
}

// An unknown kind or an ID without a row comes back with found still false and an empty name.
// Callers test found before they show or sell the Purchase.
Purchase pricePurchase(Game& game, const std::string& kind, int id) {
    Purchase p;
    p.kind = kind;
    p.id = id;
    DataManager& data = game.stationData;
    if (kind == "Weapon") {
        data.query(id, "Weapon_Data");
        if (!data.weapons.empty()) {
            const WeaponDefinition& w = data.weapons.front();
            p.found = true;
            p.name = w.Name;
            setBase(p, w.Xarn_Cost, w.Rubies_Cost, w.Diamonds_Cost, w.Draconic_Cost, w.Lithium_Cost,
                    w.Uranium_Cost, w.Plutonium_Cost, w.Nuclear_Waste_Cost);
        }
    } else if (kind == "Ship") {
        data.query(id, "Ship_Data");
        if (!data.ships.empty()) {
            const ShipDefinition& s = data.ships.front();
            p.found = true;
            p.name = s.Name;
            // The two zeros stand in the Lithium and Nuclear Waste places: a ship costs neither,
            // so they are not listed or paid.
            setBase(p, s.Xarn_Cost, s.Rubies_Cost, s.Diamonds_Cost, s.Draconic_Cost, 0, s.Uranium_Cost,
                    s.Plutonium_Cost, 0);
        }
    } else if (kind == "Item") {
        data.query(id, "Item_Data");
        if (!data.items.empty()) {
            const ItemDefinition& i = data.items.front();
            p.found = true;
            p.name = i.Name;
            setBase(p, i.Xarn_Cost, i.Rubies_Cost, i.Diamonds_Cost, i.Draconic_Cost, i.Lithium_Cost,
                    i.Uranium_Cost, i.Plutonium_Cost, i.Nuclear_Waste_Cost);
        }
    }
    const float multiplier = game.universe.Current_Station.Cost_Multiplier;
    // Each resource is truncated on its own, so these whole numbers are what is shown, compared
    // and paid.
    for (Resource r : kPriceOrder) {
        resourceAmount(p.price, r) = stationPrice(resourceAmount(p.base, r), multiplier);
    }
    return p;
}

void printCostLines(std::ostream& out, const Purchase& purchase) {
    out << "Resource Cost: " << '\n';
    for (Resource r : kPriceOrder) {
        // The test is on the static cost, not the price. A base of 1 with multiplier -0.5 gives a
        // price of 0 and still gets its line.
        if (resourceAmount(purchase.base, r) != 0) {
            out << costLabel(r) << resourceAmount(purchase.price, r) << '\n';
        }
    }
}

bool canAfford(const Player& player, const Purchase& purchase) {
    for (Resource r : kPriceOrder) {
        if (resourceAmount(player.Cargo, r) < resourceAmount(purchase.price, r)) {
            return false;
        }
    }
    return true;
}

// The holdings are not tested here; askToPurchase must have returned true for this Purchase first,
// with the cargo unchanged since.
void payPurchase(Player& player, const Purchase& purchase) {
    for (Resource r : kPriceOrder) {
        if (resourceAmount(purchase.base, r) != 0) {
            player.changeResource(r, resourceAmount(purchase.price, r), "sub");
        }
    }
}

// Uses the same test and the stored prices of the same Purchase as payPurchase, so the amounts
// match even if the player is at another station by now.
void refundPurchase(Player& player, const Purchase& purchase) {
    for (Resource r : kPriceOrder) {
        if (resourceAmount(purchase.base, r) != 0) {
            player.changeResource(r, resourceAmount(purchase.price, r), "add");
        }
    }
}

bool askToPurchase(Game& game, const Purchase& purchase, const std::string& noun) {
    std::ostream& out = game.out();
    // Affordability comes before the question, so a player who cannot pay is never asked.
    if (!canAfford(game.player, purchase)) {
        out << "You do not have enough resources to purchase this item." << '\n';
        return false;
    }
    while (true) {
        out << "Do you want to purchase this " << noun << "?" << '\n' << "1) Yes" << '\n' << "2) No" << '\n' << ">";
        const std::optional<int> answer = readChoice(game, game.choices.menuChoice);
        out << '\n' << '\n';
        // An empty answer equals neither 1 nor 2, so input that gives no number gets message 12
        // and the question again, as does any other number.
        if (answer == 1) {
            return true;
        }
        if (answer == 2) {
            return false;
        }
        printMessage(game, 12);
    }
}

}  // namespace kv
