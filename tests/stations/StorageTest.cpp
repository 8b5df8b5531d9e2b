/*
 * Checks that a purchase either finds a place in storage or is paid back in full. Storing needs a
 * free compartment and unused cargohold space; if one is lacking, a dialog offers more of it for
 * Xarn. The dialogs return how many units were bought, 0 for none, or for the cargohold a special
 * result that sends the player on to compartments or gives up. When nothing could be stored, the
 * whole purchase is undone by a refund, so the player's cargo and the station's slots have to
 * agree at the end.
 */
#include <gtest/gtest.h>

#include "StationFixtures.h"
#include "stations/Market.h"
#include "stations/Pricing.h"
#include "stations/Storage.h"

namespace kv::test {
namespace {

// The laser's price differs from one resource to the next, so a refund that leaves one out or
// swaps two of them would show.
void storageRows(FixtureDatabase& db) {
    db.ship({.id = 1, .name = "Skiff"});
    db.weapon({.id = 3, .name = "Costly Laser", .xarn = 25, .rubies = 10, .diamonds = 3, .draconic = 7,
               .lithium = 1, .uranium = 2, .plutonium = 5, .nuclearWaste = 9});
}

// The first weapon fills the last free slot without a question. The second finds none, and only
// then is the dialog opened.
TEST(Storage, FirstPurchaseTakesTheFreeSlotAndTheNextOpensTheCompartmentDialog) {
    StationScene scene(storageRows);
    Station station = stationNamed("Depot Alpha");
    // With all slots filled and slot 9 cleared again, there is exactly one place the first
    // purchase can go.
    fillStorage(station);
    station.Storage_Slots[9] = {};
    scene.dockAt(station);
    scene.player().Cargo.Xarn = 10000;
    const Purchase purchase = pricePurchase(scene.game(), "Weapon", 3);

    EXPECT_TRUE(storePurchase(scene.game(), purchase));
    EXPECT_EQ(scene.station().Storage_Slots[9].IID, 3);
    EXPECT_EQ(scene.output().find("<msg 16>"), std::string::npos);

    scene.input("3\n");
    EXPECT_TRUE(storePurchase(scene.game(), purchase));
    const std::string out = scene.output();
    EXPECT_NE(out.find("<msg 16>\nYou currently have 10 inventory units.  Each additional unit will cost 150 Xarn "
                       "times your current number of units (up to a max of 50).\nHow many compartments do you want "
                       "to buy?\n>\nThank you for your purchase.  Have a nice day.\n\n<msg 17>\n"),
              std::string::npos)
        << out;
    // Three compartments are added to the ten. The weapon takes the first new one, index 10, and
    // the next stays empty for later purchases.
    ASSERT_EQ(scene.station().Storage_Slots.size(), 13u);
    EXPECT_EQ(scene.station().Storage_Slots[10].IID, 3);
    EXPECT_EQ(scene.station().Storage_Slots[11].IID, 0);
    // Three units at 10 times 150 Xarn come to 4500. The laser's own 25 Xarn are missing from the
    // sum because storePurchase doesn't take the price of the item.
    EXPECT_EQ(scene.player().Cargo.Xarn, 10000 - 4500);
}

// A unit costs 150 Xarn times the compartments already owned, and the total may not pass 50. A
// refused number is asked for again, and Xarn is taken only for the number accepted.
TEST(Storage, CompartmentDialog) {
    struct Case {
        const char* name;
        int current;
        int xarn;
        const char* input;
        int bought;
        int xarnLeft;
        const char* shown;
    };
    // The cases sit on the limits. 10 and 41 make 51, one too many, while 49 and 1 make 50. 49
    // times 150 is 7350, so having exactly the price is enough, and 1499 is one short of 1500. At
    // 60 the limit is already passed, yet 0 must still be a way out.
    const Case cases[] = {
        {"three of ten", 10, 5000, "3\n", 3, 500, "Thank you for your purchase."},
        {"above fifty is refused", 10, 100000, "41\n3\n", 3, 95500,
         "You entered 41.  This takes you above the maximum number of cargohold units per individual.  Please choose a "
         "lower number of units to purchase.\nEnter 0 to buy none.\n\n"},
        {"up to fifty exactly", 49, 7350, "1\n", 1, 0, "Thank you"},
        {"negative is refused", 10, 5000, "-2\n1\n", 1, 3500, "<msg 5>"},
        {"too little Xarn", 10, 1499, "1\n0\n", 0, 1499,
         "We are sorry, you do not have the 1500 Xarn required to complete your purchase.  Please enter "
         "a lower number of units to purchase.\nEnter 0 to buy none.\n\n"},
        {"0 buys nothing, even above fifty", 60, 0, "0\n", 0, 0, "How many compartments"},
    };
    for (const Case& c : cases) {
        StationScene scene;
        scene.player().Cargo.Xarn = c.xarn;
        scene.input(c.input);
        EXPECT_EQ(buyCompartments(scene.game(), c.current), c.bought) << c.name;
        EXPECT_EQ(scene.player().Cargo.Xarn, c.xarnLeft) << c.name;
        EXPECT_NE(scene.output().find(c.shown), std::string::npos) << c.name;
    }
}

// A unit costs 100 Xarn and adds 500 of space, up to 10,000 for each of the ten compartments. From
// 1000, 198 units reach 100000 exactly, and 199 would reach 100500.
TEST(Storage, CargoholdDialog) {
    struct Case {
        const char* name;
        int xarn;
        const char* input;
        // Either the units bought, with 0 for none, or one of the two named results after too
        // large a number. Neither named result may cost Xarn.
        int result;
        int xarnLeft;
        const char* shown;
    };
    const Case cases[] = {
        {"two units", 1000, "2\n", 2, 800, "Thank you for your purchase."},
        {"too much, then more compartments", 1000, "199\n1\n", kWantsCompartments, 1000,
         "We are sorry, you have selected too much space.  We only have the capacity to store 10,000 cm\xC2\xB3 per "
         "cargohold compartment.  This means you have a total maximum storage space of 100000.\n"
         "Do you want to buy more cargohold compartments?\n1) Yes\n2) No\n"},
        {"too much, then give up", 1000, "199\n7\n2\n", kGivesUp, 1000,
         "<msg 11>\nDo you want to buy more cargohold compartments?"},
        {"the last unit that fits", 100000, "198\n", 198, 80200, "Thank you"},
        {"too little Xarn", 150, "2\n0\n", 0, 150,
         "We are sorry, you do not have the 200 Xarn required to complete your purchase."},
        {"negative is refused", 1000, "-1\n0\n", 0, 1000, "<msg 5>"},
    };
    for (const Case& c : cases) {
        StationScene scene;
        // The dialog works out the largest total from the docked station's compartments, so a
        // station is needed here.
        scene.dockAt(stationNamed("Hold Alpha"));
        scene.player().Cargo.Xarn = c.xarn;
        scene.input(c.input);
        // The last argument is the further space the purchase needs, shown as "at least 0" in the
        // text checked below.
        EXPECT_EQ(buyCargoSpace(scene.game(), 1000, 1000, 0), c.result) << c.name;
        EXPECT_EQ(scene.player().Cargo.Xarn, c.xarnLeft) << c.name;
        const std::string out = scene.output();
        EXPECT_NE(out.find(c.shown), std::string::npos) << c.name << "\n" << out;
        // The two escaped bytes are the raised 3 in UTF-8. The space after them ends the escape; a
        // hex digit there would be read as part of it.
        EXPECT_NE(out.find("You currently have 1000 of 1000 cargohold space used.  You require at least 0 cm\xC2\xB3 "
                           "more cargo space to store your current purchase.\n"),
                  std::string::npos)
            << c.name;
    }
}

// Here there are free compartments but no space, so the cargohold dialog must come instead of the
// other one. The purchase is stored once the space has been bought.
TEST(Storage, BuyingCargoholdSpaceWhenTheSpaceIsUsedUp) {
    StationScene scene(storageRows);
    Station station = stationNamed("Hold Beta");
    station.Storage_Slots[0] = {77, 1, 1000.6f, "Weapon", {}};  // a saved slot that takes space
    scene.dockAt(station);
    scene.player().Cargo.Xarn = 300;
    scene.input("2\n");
    const Purchase purchase = pricePurchase(scene.game(), "Weapon", 3);
    EXPECT_TRUE(storePurchase(scene.game(), purchase));
    // Two units add 2 times 500 to the 1000 the station had and cost 200 of the 300 Xarn.
    EXPECT_EQ(scene.station().Max_Player_Storage_Space, 2000.0f);
    EXPECT_EQ(scene.player().Cargo.Xarn, 100);
    EXPECT_EQ(scene.station().Storage_Slots[1].IID, 3);
    const std::string out = scene.output();
    EXPECT_NE(out.find("<msg 20>\n"), std::string::npos);
    EXPECT_NE(out.find("Have a nice day.\n\n<msg 17>\n"), std::string::npos);
}

// Goes through purchaseItem, which takes the price before it looks for a place, so each way of
// failing to store has to give back exactly what was taken.
TEST(Storage, AnUnstoredPurchaseIsRefundedInEveryResource) {
    struct Case {
        const char* name;
        bool spaceUsedUp;
        const char* input;  // store, then what the storage dialog reads
        const char* refundMessage;
    };
    const Case cases[] = {
        {"no compartment bought", false, "2\n0\n", "<msg 18>"},
        {"no cargohold space bought", true, "2\n0\n", "<msg 19>"},
        {"gives up on too much space", true, "2\n500\n2\n", "<msg 19>"},
    };
    for (const Case& c : cases) {
        StationScene scene(storageRows);
        // The multiplier moves the prices away from the listed ones. A refund of the listed price
        // would leave the cargo different from before.
        Station station = stationNamed("Full Alpha", 0.5f);
        fillStorage(station);
        // One item takes up all the space, and slot 8 is cleared so that a compartment is free.
        // Otherwise the compartment dialog would come and the cargohold would not be tested.
        if (c.spaceUsedUp) {
            station.Storage_Slots[9] = {78, 1, 1000.0f, "Weapon", {}};
            station.Storage_Slots[8] = {};
        }
        scene.dockAt(station);
        scene.player().setupFromClass(1, scene.game().stationData);
        // Each resource starts with its own amount, large enough to pay with, so the comparison
        // below can't succeed by mixing two of them up.
        const Resources before{.Xarn = 100, .Rubies = 20, .Diamonds = 30, .Draconic = 40, .Lithium = 50,
                               .Uranium = 60, .Plutonium = 70, .Platinum = 80, .Nuclear_Waste = 90};
        scene.player().Cargo = before;
        scene.input(c.input);
        purchaseItem(scene.game(), "Weapon", 3, "Laser");
        EXPECT_NE(scene.output().find(c.refundMessage), std::string::npos) << c.name;
        for (Resource r : kResourceOrder) {
            EXPECT_EQ(resourceAmount(scene.player().Cargo, r), resourceAmount(before, r))
                << c.name << ": " << resourceLabel(r);
        }
        // A purchase that failed must not leave an added compartment behind.
        EXPECT_EQ(scene.station().Storage_Slots.size(), 10u) << c.name;
    }
}

}  // namespace
}  // namespace kv::test
