/*
 * Prices and lists the clones that have a row, takes one menu choice, and on a yes pays for the
 * clone and puts it in storage. The Purchase built for the list is the one later confirmed, paid
 * and stored, so the price shown is the price charged.
 */
#include "stations/MedFacility.h"

#include <vector>

#include "context/Game.h"
#include "context/Prompts.h"
#include "stations/Pricing.h"
#include "stations/Storage.h"

namespace kv {

void eMedFacility(Game& game) {
    std::ostream& out = game.out();
    out << "Welcome to the E-Med Facility.  Here you can have a clone of yourself grown and kept in storage at this "
           "station, ready to wake should your ship be lost."
        << '\n';
    printMessage(game, 1);

    std::vector<Purchase> clones;
    Menu menu;
    menu.prompt = ">";
    // Back takes 3 + 1 = 4, which no clone in the list can have as its ID, so choosing it passes
    // through the last loop without a sale.
    menu.defaultChoice = kLastCloneId + 1;
    for (int id = kFirstCloneId; id <= kLastCloneId; ++id) {
        Purchase clone = pricePurchase(game, "Item", id);
        if (!clone.found) {
            continue;
        }
        out << id << ") " << clone.name << '\n' << game.stationData.firstItem().Description << '\n';
        printCostLines(out, clone);
        out << '\n';
        // The menu number is the clone's own ID, so a missing row leaves a gap and the later
        // clones keep their numbers.
        menu.alsoAccepted.push_back(id);
        clones.push_back(std::move(clone));
    }
    menu.options = {{kLastCloneId + 1, "Back to station menu"}};
    const int choice = askMenu(game, game.choices.menuChoice, menu);
    for (const Purchase& clone : clones) {
        if (clone.id == choice) {
            if (askToPurchase(game, clone, "clone")) {
                payPurchase(game.player, clone);
                printMessage(game, 13);
                storePurchase(game, clone);
            }
            return;
        }
    }
}

}  // namespace kv
