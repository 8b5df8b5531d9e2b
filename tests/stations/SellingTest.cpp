/*
 * Plays the sell menu with fitted weapons, stored goods and cargo resources, and checks the
 * offers, the payment and what is left behind. An offer starts from the station's own price,
 * surcharge included, and is half of that, less the repair cost for a damaged stored ship;
 * resources go through the market line instead, at a falling bid and within its demand. Menu
 * entries are numbered by what can be sold at that moment, so the typed inputs depend on the goods
 * in each scene and shift after a sale.
 */
#include <gtest/gtest.h>

#include "StationFixtures.h"
#include "stations/Market.h"
#include "stations/Pricing.h"
#include "stations/Selling.h"
#include "stations/StationMarket.h"

namespace kv::test {
namespace {

void sellingRows(FixtureDatabase& db) {
    db.ship({.id = 1, .name = "Skiff", .shipClass = "Frigate", .lasers = 2, .missiles = 1, .xarn = 900});
    // The odd amounts make both truncations visible: 301 Rubies raised by half is 451.5, kept as
    // 451, and half of that is 225.5, paid as 225.
    db.ship({.id = 2, .name = "Bastion", .shipClass = "Cruiser", .xarn = 1000, .rubies = 301});
    db.weapon({.id = 3, .name = "Pulse Laser", .xarn = 100, .rubies = 30, .lithium = 5});
    db.weapon({.id = 33, .name = "Dart", .weaponType = 2, .xarn = 41});
    db.item(1, "Basic Clone", 600);
}

// Docked at a station with surcharge 0.5, flying a Skiff with the Pulse Laser in
// laser bank 1 and the Dart in the missile turret.
struct SellScene : StationScene {
    SellScene() : StationScene(sellingRows) {
        dockAt(withMarket(stationNamed("Mart Alpha", 0.5f), fullLine(100)));
        // The Skiff's row gives two laser hardpoints and one for missiles, so the class is set up
        // before the weapons are installed.
        player().setupFromClass(1, game().stationData);
        player().installWeapon(3, "Laser", game().stationData);
        player().installWeapon(33, "Missile", game().stationData);
    }
};

TEST(Selling, AnItemFetchesHalfItsPriceHereInEachResource) {
    SellScene scene;
    // Price here: 150 Xarn, 45 Rubies, 7 Lithium (each 100, 30, 5 raised by half and truncated).
    const Purchase laser = pricePurchase(scene.game(), "Weapon", 3);
    // Halving truncates once more after the surcharge: 45 Rubies give 22 and 7 Lithium give 3.
    const Resources offer = sellPrice(laser);
    EXPECT_EQ(offer.Xarn, 75);
    EXPECT_EQ(offer.Rubies, 22);
    EXPECT_EQ(offer.Lithium, 3);
    EXPECT_EQ(describeAmounts(offer), "75 Xarn, 22 Rubies, 3 Lithium");
    EXPECT_EQ(describeAmounts(Resources{}), "nothing");
}

TEST(Selling, AFittedWeaponLeavesItsHardpointFreeAndIsPaidFor) {
    SellScene scene;
    scene.player().Cargo.Xarn = 10;
    // The payment itself changes the menu: the Rubies and Lithium received become entries 2 and 3
    // behind the Dart, which moves the way back to 4. Xarn is the currency and gets no entry.
    scene.input("1\n1\n4\n");  // the laser, yes, then back (below the Dart, the Rubies and the Lithium)
    sellMenu(scene.game());

    const Player& player = scene.player();
    EXPECT_TRUE(player.Laser_Banks[0].Weapon.isEmpty());
    EXPECT_EQ(player.ULB, 0);
    EXPECT_EQ(player.Missile_Turrets[0].Weapon.Weapon_Name, "Dart");
    EXPECT_EQ(player.Cargo.Xarn, 10 + 75);
    EXPECT_EQ(player.Cargo.Rubies, 22);
    const std::string out = scene.output();
    EXPECT_NE(out.find("The station buys weapons, ships and items for 50% of its own price, and resources at its "
                       "rates.\nYour Skiff can't be sold while you are aboard.\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("1) Pulse Laser (fitted, Laser hardpoint 1): 75 Xarn, 22 Rubies, 3 Lithium\n"
                       "2) Dart (fitted, Missile hardpoint 1): 30 Xarn\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("You sold the Pulse Laser for 75 Xarn, 22 Rubies, 3 Lithium."), std::string::npos);
    // The Skiff is never on offer.
    EXPECT_EQ(out.find("Skiff ("), std::string::npos);
}

TEST(Selling, StoredGoodsLeaveTheirCompartmentEmptyAndKeepIt) {
    SellScene scene;
    scene.station().Storage_Slots[2] = {2, 1, 0, "Ship", {}};
    scene.station().Storage_Slots[5] = {1, 2, 0, "Item", {}};
    // The first 3 is the Bastion, behind the two fitted weapons. Once it is gone the clones move
    // up to 3, and the Rubies it paid take 4, so 5 leads back.
    scene.input("3\n1\n3\n1\n5\n");  // the Bastion, yes; then one of the two clones, yes; back
    sellMenu(scene.game());

    const Station& station = scene.station();
    // The slots are cleared in place, not erased, so the list keeps its ten entries and the goods
    // behind keep their positions.
    ASSERT_EQ(station.Storage_Slots.size(), 10u);
    EXPECT_TRUE(station.Storage_Slots[2].isEmpty());
    // A sale from a stack takes one unit and leaves the rest in the slot.
    EXPECT_EQ(station.Storage_Slots[5].Number_Of_Items, 1);
    EXPECT_EQ(scene.player().Cargo.Xarn, 750 + 450);  // half of 1500 and of 900
    EXPECT_EQ(scene.player().Cargo.Rubies, 225);      // half of 451
    EXPECT_NE(scene.output().find("3) Bastion (stored Ship): 750 Xarn, 225 Rubies\n"), std::string::npos);
}

// A damaged stored ship sells for its share less what the docks here would ask to
// mend it: 1 Xarn, 1 Ruby, 1 Diamond and 1 Draconic a point for allies, more for others.
TEST(Selling, ADamagedStoredShipIsOfferedLessItsRepair) {
    struct Case {
        const char* name;
        int affinity;
        ShipCondition condition;
        const char* offer;
    };
    // Conditions are shield, armor and hull, against 100, 200 and 300 as built. Armor at half is
    // 50 points, so allies deduct 50 from each resource: 700 Xarn and 175 Rubies. Neutral rates
    // take 3 Xarn and 2 Rubies for each of 90 points, leaving 480 and 45. Enemies ask 900 Xarn and
    // 600 Rubies for 100 points, more than the ship's share, and the offer stops at nothing
    // instead of going negative.
    const Case cases[] = {
        {"as built", 90, {}, "750 Xarn, 225 Rubies"},
        {"a shield down is no damage to mend", 90, {0, 200, 300}, "750 Xarn, 225 Rubies"},
        {"armor at half, allies", 90, {100, 100, 300}, "700 Xarn, 175 Rubies"},
        {"armor and hull at half, enemies", -90, {100, 100, 150}, "nothing"},
        {"hull at a tenth, neutral", 0, {100, 200, 30}, "480 Xarn, 45 Rubies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SellScene scene;
        // Gives the owner a known affinity, which fixes the repair rates the offer is reduced by.
        scene.player().Relationships = {{scene.station().Affiliation, c.affinity}};
        scene.station().Storage_Slots[2] = {2, 1, 0, "Ship", c.condition};
        scene.input("3\n2\n4\n");  // the Bastion, no; back
        sellMenu(scene.game());
        const std::string out = scene.output();
        EXPECT_NE(out.find(std::string("3) Bastion (stored Ship): ") + c.offer + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("The station offers ") + c.offer + " for the Bastion."), std::string::npos);
    }
}

TEST(Selling, Refusals) {
    struct Case {
        const char* name;
        const char* input;
        int rubiesLeft;
        int xarnLeft;
        const char* shown;
    };
    // Entries 1 and 2 are the weapons and 3 the Rubies, with 4 leading back. Selling all ten
    // Rubies removes their entry, so that row leaves with 3. Its 41 Xarn is below ten times the
    // opening bid of 4.23, since the bid drops with each unit.
    const Case cases[] = {
        {"the offer declined", "1\n2\n4\n", 10, 0, "Sell the Pulse Laser?\n1) Yes\n2) No\n"},
        {"more rubies than held", "3\n11\n4\n", 10, 0, "You hold only 10 Rubies."},
        {"none counts as a change of mind", "3\n0\n4\n", 10, 0, "How many Rubies do you sell? (0 to cancel)"},
        {"rubies at the bid here, unit by unit", "3\n10\n3\n", 0, 41, "You sold 10 Rubies for 41 Xarn."},
        {"the bid shown", "3\n0\n4\n", 10, 0,
         "The station pays 4.23 Xarn for the next unit of Rubies, less for each one after, and buys up to 100 more."},
    };
    for (const Case& c : cases) {
        SellScene scene;
        scene.player().Cargo.Rubies = 10;
        scene.input(c.input);
        sellMenu(scene.game());
        EXPECT_EQ(scene.player().Cargo.Rubies, c.rubiesLeft) << c.name;
        EXPECT_EQ(scene.player().Cargo.Xarn, c.xarnLeft) << c.name;
        EXPECT_EQ(scene.player().Laser_Banks[0].Weapon.Weapon_Name, "Pulse Laser") << c.name;
        EXPECT_NE(scene.output().find(c.shown), std::string::npos) << c.name;
    }
}

// The market's demand bounds a sale; an enemy of the Earth Alliance buys no
// resources through the sell menu (nor trades them at its trade desk).
TEST(Selling, ResourcesSellWithinTheDemandAndNotAtAnEnemyStation) {
    {
        SellScene scene;
        marketLine(scene.station(), Resource::Rubies).Demand = 4;
        scene.player().Cargo.Rubies = 10;
        // Asks for 5 Rubies against a demand of 4 and is refused outright, not cut down to 4; the
        // second try for 4 then uses up the demand.
        scene.input("3\n5\n3\n4\n4\n");
        sellMenu(scene.game());
        const std::string out = scene.output();
        EXPECT_NE(out.find("The station buys only 4 more Rubies."), std::string::npos) << out;
        EXPECT_NE(out.find("Rubies (you hold 6): the station buys no more for now"), std::string::npos) << out;
        EXPECT_EQ(scene.player().Cargo.Rubies, 6);
        EXPECT_EQ(marketLine(scene.station(), Resource::Rubies).Demand, 0);
    }
    {
        SellScene scene;
        scene.station().Affiliation = "Juslorth Empire";
        scene.player().Cargo.Rubies = 10;
        // The Rubies take no number here, so the way back follows the two weapons directly.
        scene.input("3\n");  // the last entry: back
        sellMenu(scene.game());
        const std::string out = scene.output();
        EXPECT_NE(out.find("This station buys no resources from pilots of the Earth Alliance.\n"), std::string::npos)
            << out;
        EXPECT_EQ(out.find("Rubies (you hold"), std::string::npos) << out;
        EXPECT_EQ(scene.player().Cargo.Rubies, 10);
    }
}

TEST(Selling, NothingToSellSaysSoAndGoesBack) {
    StationScene scene(sellingRows);
    scene.dockAt(stationNamed("Bare Alpha"));
    scene.player().setupFromClass(1, scene.game().stationData);
    // No input is set: with no weapon fitted, nothing stored and an empty cargo, the menu has to
    // return without asking.
    sellMenu(scene.game());  // reads nothing
    EXPECT_NE(scene.output().find("You have nothing the station will buy.\n"), std::string::npos);
}

TEST(Selling, TheEmporiumOffersSellStorageAndTrade) {
    SellScene scene;
    // Sell, the laser, yes, back to the emporium, then back to the station menu; the first 4
    // counts the Dart, the Rubies and the Lithium.
    scene.input("6\n1\n1\n4\n4\n");
    stationEmporium(scene.game());
    const std::string out = scene.output();
    EXPECT_NE(out.find("1) Weapons\n2) Ships\n3) Modules\n4) Back to station menu\n6) Sell\n7) Storage\n"
                       "8) Trade resources\n>"),
              std::string::npos)
        << out;
    EXPECT_TRUE(scene.player().Laser_Banks[0].Weapon.isEmpty());
}

}  // namespace
}  // namespace kv::test
