/*
 * Collects the item rows into a local list, lets the player pick one by position, then prices it
 * from its ID, asks, takes payment and stores it. Payment comes after the last point where the
 * player can back out, and the same Purchase serves the quote, the payment and the storing.
 */
#include "stations/ModulesMenu.h"

#include <optional>
#include <vector>

#include "context/Game.h"
#include "context/Prompts.h"
#include "stations/Pricing.h"
#include "stations/ServicePrompts.h"
#include "stations/Storage.h"

namespace kv {

void modulesMenu(Game& game) {
    std::ostream& out = game.out();
    DataManager& data = game.stationData;
    std::vector<ItemDefinition> items;
    bool failed = false;
    const int rows = game.database.countContentRows(failed, "Item_Data");
    for (int id = 1; id <= rows; ++id) {
        data.query(id, "Item_Data");
        if (!data.items.empty()) {
            // The row is copied because the same DataManager is queried again for the next ID and
            // later by pricePurchase.
            items.push_back(data.items.front());
        }
    }
    if (items.empty()) {
        out << "Nothing on offer here fits or can be carried by your ship." << '\n' << '\n';
        return;
    }
    out << "Shield modules are built into planets and are not sold to pilots.  For your ship we offer:" << '\n';
    std::vector<std::string> labels;
    for (const ItemDefinition& item : items) {
        labels.push_back(item.Name);
    }
    const std::optional<std::size_t> picked = pickFromList(game, message(game, 1), labels, "Back to market menu");
    if (!picked) {
        return;
    }
    // The pick is a position, not an ID: labels was filled in step with items, so it indexes items
    // directly. If ID 2 had no row, position 1 would hold ID 3, which is why the price is looked
    // up by item.ID.
    const ItemDefinition& item = items[*picked];
    const Purchase purchase = pricePurchase(game, "Item", item.ID);
    if (!purchase.found) {
        return;
    }
    out << item.Name << '\n' << "Description:" << '\n' << item.Description << '\n' << '\n';
    printCostLines(out, purchase);
    if (!askToPurchase(game, purchase, "item")) {
        return;
    }
    payPurchase(game.player, purchase);
    printMessage(game, 13);
    storePurchase(game, purchase);
}

}  // namespace kv
