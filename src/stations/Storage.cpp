/*
 * Places one item in a slot of Current_Station and sells the player more room when it does not
 * fit. The three store functions share storeItem and differ in whether a refund or a ship's
 * condition goes with the item. storeItem loops: it checks space, then slots, offers the matching
 * dialog, and checks again after a sale. The two buy functions only take the Xarn and return what
 * was sold; their caller has to add the room to the station.
 */
#include "stations/Storage.h"

#include <cmath>
#include <optional>

#include "context/Game.h"
#include "context/Prompts.h"
#include "stations/Pricing.h"
#include "universe/Station.h"

namespace kv {

namespace {

constexpr const char* kCubic = "\xC2\xB3";  // the superscript three

constexpr const char* kThankYou = "Thank you for your purchase.  Have a nice day.";

// The way out of a dialog that asks again: the player may always buy nothing.
const char* kBuyNone = "Enter 0 to buy none.";

void notEnoughXarn(std::ostream& out, long long price) {
    out << "We are sorry, you do not have the " << price
        << " Xarn required to complete your purchase.  Please enter a lower number of units to purchase." << '\n'
        << kBuyNone << '\n'
        << '\n';
}

// The number typed at a purchase dialog, after its empty line. Text and negative
// numbers get message 5 and no value, so the dialog asks again.
std::optional<int> readPurchaseCount(Game& game) {
    // Zero passes through as a valid count, since both dialogs use it as their way out.
    const std::optional<int> entered = readChoice(game, game.choices.menuChoice);
    game.out() << '\n';
    if (!entered || *entered < 0) {
        printInvalidChoice(game);
        return std::nullopt;
    }
    return entered;
}

// The storage dialog; `refund` is the purchase to give back when it fails (or null),
// `condition` the pools of a ship flown in (null: as built).
bool storeItem(Game& game, int itemId, const std::string& kindWord, const Purchase* refund,
               const ShipCondition* condition = nullptr) {
    Station& station = game.universe.Current_Station;
    while (true) {
        const float used = station.usedStorageSpace();
        // The test looks at what is already stored, not at the size of the new item, and a store
        // filled exactly to its limit counts as full. Storing can therefore carry the used space
        // past the limit, which gives the next dialog a positive shortfall.
        if (used < station.Max_Player_Storage_Space) {
            if (station.hasEmptySlot()) {
                const int position = station.storeItem(itemId, 1, kindWord);
                // The shield, armor and hull values can only be attached once the item has a slot,
                // so a negative position is skipped.
                if (condition != nullptr && position >= 0) {
                    station.Storage_Slots[static_cast<std::size_t>(position)].Condition = *condition;
                }
                return true;
            }
            printMessage(game, 16);
            const int bought = buyCompartments(game, static_cast<int>(station.Storage_Slots.size()));
            if (bought > 0) {
                // The Xarn is already paid at this point. The loop then starts over instead of
                // storing at once, so both space and slots are tested against the enlarged
                // station.
                station.changeStorageSlots(bought, "add");
                printMessage(game, 17);
                continue;
            }
            printMessage(game, 18);
            // Items that were not bought come with a null refund, so giving up on them returns no
            // Xarn.
            if (refund != nullptr) {
                refundPurchase(game.player, *refund);
            }
            return false;
        }

        printMessage(game, 20);
        bool boughtSomething = false;
        // The answer carries either a number of units or one of two codes. With at most 50
        // compartments the capacity is 500,000, or 1000 units of 500, so an accepted count stays
        // below the codes 1001 and 1002.
        const int answer = buyCargoSpace(game, used, station.Max_Player_Storage_Space,
                                         used - station.Max_Player_Storage_Space);
        if (answer == kWantsCompartments) {
            // More compartments raise the capacity that buyCargoSpace allows, which is what
            // stopped the player from buying the space asked for.
            const int bought = buyCompartments(game, static_cast<int>(station.Storage_Slots.size()));
            if (bought > 0) {
                station.changeStorageSlots(bought, "add");
                printMessage(game, 18);
                boughtSomething = true;
            }
        } else if (answer != kGivesUp && answer > 0) {
            // Units are turned into space here: 3 units add 1500 to the limit. An answer of 0 or
            // kGivesUp leaves boughtSomething false and ends in the refund below.
            station.changeMaxPlayerStorageSpace(static_cast<float>(kSpaceUnit * answer), "add");
            boughtSomething = true;
        }
        if (boughtSomething) {
            printMessage(game, 17);
            continue;
        }
        printMessage(game, 19);
        if (refund != nullptr) {
            refundPurchase(game.player, *refund);
        }
        return false;
    }
}

}  // namespace

bool storePurchase(Game& game, const Purchase& purchase) {
    // The purchase is passed twice over: its id and kind describe the item, and its address lets
    // storeItem refund it.
    return storeItem(game, purchase.id, purchase.kind, &purchase);
}

bool storeAtStation(Game& game, int itemId, const std::string& kindWord) {
    return storeItem(game, itemId, kindWord, nullptr);
}

bool storeFlownShip(Game& game, int shipId, const Ship& ship) {
    // Without these values the stored ship would count as built new, and its damage would be
    // forgotten.
    const ShipCondition condition{ship.SPoints, ship.APoints, ship.HPoints};
    return storeItem(game, shipId, "Ship", nullptr, &condition);
}

int buyCompartments(Game& game, int current) {
    std::ostream& out = game.out();
    while (true) {
        out << "You currently have " << current
            << " inventory units.  Each additional unit will cost 150 Xarn times your current number of units (up "
               "to a max of 50)."
            << '\n'
            << "How many compartments do you want to buy?" << '\n'
            << ">";
        const std::optional<int> entered = readPurchaseCount(game);
        if (!entered) {
            continue;
        }
        const int n = *entered;
        if (n == 0) {
            return 0;  // the way out: nothing bought
        }
        // Added as long long so that a very large entry cannot overflow. A player who already
        // holds 50 gets every positive number refused and leaves with 0.
        if (static_cast<long long>(current) + n > kMaxCompartments) {
            out << "You entered " << n
                << ".  This takes you above the maximum number of cargohold units per individual.  Please choose a lower "
                   "number of units to purchase."
                << '\n'
                << kBuyNone << '\n'
                << '\n';
            continue;
        }
        // All units of one purchase are priced by the count held before it: 2 more on top of 4
        // cost 2 * 4 * 150 = 1200 Xarn. The limit above is tested first, which keeps the price
        // small enough for the int cast below.
        const long long price = static_cast<long long>(n) * current * kCompartmentPrice;
        if (game.player.Cargo.Xarn < price) {
            notEnoughXarn(out, price);
            continue;
        }
        out << kThankYou << '\n' << '\n';
        game.player.changeXarn(static_cast<int>(price), "sub");
        return n;
    }
}

int buyCargoSpace(Game& game, float used, float limit, float required) {
    std::ostream& out = game.out();
    // The ceiling follows from the compartments held: 3 of them allow 30,000 in total, whatever
    // limit has been paid for so far.
    const int capacity = static_cast<int>(game.universe.Current_Station.Storage_Slots.size()) * kSpacePerCompartment;
    const float needed = required > 0 ? required : 0.0f;
    // Rounded up to whole units, so a shortfall of 1200 is quoted as 3 units for 300 Xarn. A
    // negative shortfall counts as 0. The figure is only information; the player may buy fewer
    // units, and storeItem then asks again if the space is still short.
    const long long requiredUnits = static_cast<long long>(std::ceil(needed / static_cast<float>(kSpaceUnit)));
    while (true) {
        out << "You currently have " << used << " of " << limit << " cargohold space used.  You require at least "
            << needed << " cm" << kCubic << " more cargo space to store your current purchase." << '\n'
            << "Cargohold space is sold in 500 cm" << kCubic
            << " increments at 100 Xarn per increment.  Rent for cargohold space, however, is calculated by 1000 cm"
            << kCubic << " increments at 250 Xarn per 1000 cm" << kCubic
            << " of cargohold space used (rounded up to the next thousand) up to a max of 10,000 cm" << kCubic
            << " per cargohold compartment." << '\n'
            << "To learn more about the terms of use of our cargo services please enter '3' into the menu prompt "
               "below."
            << '\n'
            << '\n'
            << "The total cost for the required space will be " << requiredUnits * kSpaceUnitPrice << " Xarn.  "
            << "How many units of 500 cm" << kCubic << " of cargo space do you want to buy?" << '\n'
            << ">";
        const std::optional<int> entered = readPurchaseCount(game);
        if (!entered) {
            continue;
        }
        const int units = *entered;
        if (units == 0) {
            return 0;  // the way out: nothing bought
        }
        // The new limit may equal the capacity but not pass it. With a limit of 10,000 and 2
        // compartments, 20 units are accepted and 21 are not. The sum is made in float, so a huge
        // entry cannot overflow an int.
        if (static_cast<float>(units) * kSpaceUnit + limit > static_cast<float>(capacity)) {
            out << "We are sorry, you have selected too much space.  We only have the capacity to store 10,000 cm"
                << kCubic << " per cargohold compartment.  This means you have a total maximum storage space of "
                << capacity << "." << '\n';
            while (true) {
                out << "Do you want to buy more cargohold compartments?" << '\n' << "1) Yes" << '\n' << "2) No" << '\n'
                    << ">";
                const std::optional<int> answer = readChoice(game, game.choices.menuChoice);
                out << '\n';
                // Text gives an empty answer, which equals neither 1 nor 2, so the question is
                // repeated.
                if (answer == 1) {
                    return kWantsCompartments;
                }
                if (answer == 2) {
                    out << "You do not have enough space to store the item.  Returning you to the 'store item' menu."
                        << '\n';
                    return kGivesUp;
                }
                printMessage(game, 11);
            }
        }
        const long long price = static_cast<long long>(units) * kSpaceUnitPrice;
        if (game.player.Cargo.Xarn < price) {
            notEnoughXarn(out, price);
            continue;
        }
        out << kThankYou << '\n' << '\n';
        // Only the payment happens here; the caller raises the station's limit by the returned
        // units.
        game.player.changeXarn(static_cast<int>(price), "sub");
        return units;
    }
}

}  // namespace kv
