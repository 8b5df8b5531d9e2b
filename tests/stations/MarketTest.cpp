/*
 * Checks buying at a station, from the price formula up to the complete menu walk. A list returns
 * the chosen row's id, the item sheet shows the station's prices and asks for a yes, and the
 * purchase then takes the payment and fits, stores or boards the item. The tests call these steps
 * separately and once together through the emporium menu. They work on one scene, whose player
 * cargo, ship and station storage carry the results, so the station, ship, cargo and typed answers
 * are set up before the call under test.
 */
#include <gtest/gtest.h>

#include "StationFixtures.h"
#include "stations/Market.h"
#include "stations/Pricing.h"

namespace kv::test {
namespace {

// The multiplier is added to one and the fraction dropped, never rounded: 25 at 0.5 gives 37.5 and
// costs 37, 3 at 0.5 gives 4.5 and costs 4, and 7 at 0.1 gives 7.7 and stays at 7. A base of 0
// stays free.
TEST(MarketPrice, BaseRaisedByTheMultiplierAndTruncated) {
    struct Case {
        int base;
        float multiplier;
        int price;
    };
    const Case cases[] = {{25, 0.0f, 25}, {25, 0.5f, 37}, {0, 0.5f, 0}, {3, 0.5f, 4}, {10, 1.0f, 20}, {7, 0.1f, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(stationPrice(c.base, c.multiplier), c.price) << c.base << " x " << c.multiplier;
    }
}

// At a multiplier of 0.5 this row costs 37 Xarn, 15 Rubies and 6 Nuclear Waste. The sheet tests
// set their cargo around those three numbers, so a change here must be carried over to them.
WeaponRow pricedLaser() {
    return {.id = 5, .name = "Pulse Laser", .xarn = 25, .rubies = 10, .nuclearWaste = 4};
}

TEST(MarketDetail, WeaponSheetShowsPricesOfNonZeroCostsOnly) {
    StationScene scene([](FixtureDatabase& db) { db.weapon(pricedLaser()); });
    scene.dockAt(stationNamed("Sheet Alpha", 0.5f));
    // Exactly the price, which must be enough to reach the question. With one Ruby less, the
    // refusal test below gets no question at all.
    scene.player().Cargo = {.Xarn = 37, .Rubies = 15, .Nuclear_Waste = 6};
    scene.input("3\n2\n");  // an invalid answer, then no
    EXPECT_FALSE(itemDetail(scene.game(), "Weapon", 5, "Laser"));
    const std::string out = scene.output();
    EXPECT_NE(out.find("Pulse Laser\nDescription:\nA weapon.\nRequired Ship Class: Frigate\nMinimum Damage: 3\n"
                       "Maximum Damage: 7\nMinimum Targeting Distance: 1\nMinimum Optimum Targeting Distance: 2\n"
                       "Maximum Optimum Targeting Distance: 3\nMaximum Targeting Distance: 4\nTechnology Level: 1\n\n"
                       "Resource Cost: \nXarn:\t\t\t37\nRubies:\t\t15\nNuclear Waste: 6\n"
                       "Do you want to purchase this weapon?\n1) Yes\n2) No\n>"),
              std::string::npos)
        << out;
    // Lithium costs nothing in this row, so its line must be missing rather than show 0.
    EXPECT_EQ(out.find("Lithium"), std::string::npos);
    EXPECT_EQ(countOf(out, "<msg 12>"), 1);
    // The answer 3 brings one error message and the question a second time; the 2 that follows
    // declines, which makes the result false.
    EXPECT_EQ(countOf(out, "Do you want to purchase this weapon?"), 2);
}

// The same database row is shown three times and only the kind passed in changes, so the choice of
// lines must come from that argument. Missiles leave out the minimum distance, bombs show a weight
// and no targeting lines, and railguns have no optimum range.
TEST(MarketDetail, SheetLinesFollowTheWeaponKind) {
    struct Case {
        const char* type;
        const char* present;
        const char* absent;
    };
    const Case cases[] = {
        {"Missile", "Maximum Damage: 7\nMaximum Targeting Distance: 4\nTechnology Level", "Minimum Targeting"},
        {"Bomb", "Maximum Damage: 7\nWeight: 12\nTechnology Level", "Targeting"},
        {"Rail", "Minimum Targeting Distance: 1\nMaximum Targeting Distance: 4\n", "Optimum"},
    };
    for (const Case& c : cases) {
        StationScene scene([](FixtureDatabase& db) { db.weapon(pricedLaser()); });
        scene.dockAt(stationNamed("Sheet Beta"));
        scene.input("2\n");
        // Plenty of each priced resource, so the sheet ends in the question that the scripted 2
        // answers.
        scene.player().Cargo.Xarn = 1000;
        scene.player().Cargo.Rubies = 1000;
        scene.player().Cargo.Nuclear_Waste = 1000;
        itemDetail(scene.game(), "Weapon", 5, c.type);
        const std::string out = scene.output();
        EXPECT_NE(out.find(c.present), std::string::npos) << c.type;
        EXPECT_EQ(out.find(c.absent), std::string::npos) << c.type;
    }
}

TEST(MarketDetail, ShortOfOneResourceRefusesBeforeTheQuestion) {
    StationScene scene([](FixtureDatabase& db) { db.weapon(pricedLaser()); });
    scene.dockAt(stationNamed("Poor Alpha", 0.5f));
    // Rubies are the only shortage: 10 at 0.5 costs 15 and the player holds 14. No input is
    // scripted, because the refusal must come before anything is asked.
    scene.player().Cargo = {.Xarn = 37, .Rubies = 14, .Nuclear_Waste = 6};
    EXPECT_FALSE(itemDetail(scene.game(), "Weapon", 5, "Laser"));
    const std::string out = scene.output();
    EXPECT_NE(out.find("You do not have enough resources to purchase this item."), std::string::npos);
    EXPECT_EQ(out.find("Do you want to purchase"), std::string::npos);
}

TEST(MarketDetail, ShipSheet) {
    StationScene scene([](FixtureDatabase& db) {
        db.ship({.id = 4, .name = "Warden", .shipClass = "Cruiser", .shield = 150.5f, .lasers = 3, .bombs = 2,
                 .xarn = 100, .plutonium = 8});
    });
    scene.dockAt(stationNamed("Yard Alpha"));
    scene.player().Cargo = {.Xarn = 100, .Plutonium = 8};
    scene.input("1\n");
    EXPECT_TRUE(itemDetail(scene.game(), "Ship", 4, ""));
    // The total of 6 hardpoints is the sum of the lines under it: 3 lasers, 1 missile, 2 bombs and
    // none of the other two. A fractional shield prints as 150.5, while whole values print without
    // decimals.
    EXPECT_NE(scene.output().find("Warden\nDescription:\nA ship.\nShip Class: Cruiser\nMaximum Shield Capacity: 150.5\n"
                                  "Armor Strength: 200\nMaximum Hull Integrity: 300\nTotal Hardpoint Locations: 6\n"
                                  "Laser Hardpoint Locations: 3\nMissile Hardpoint Locations: 1\nBomb Holds: 2\n"
                                  "Railgun Hardpoint Locations: 0\nHeavy Weapons Bays: 0\nMovement Initiative: 5\n"
                                  "Technology Level: 1\n\nResource Cost: \nXarn:\t\t\t100\nPlutonium:\t\t8\n"
                                  "Do you want to purchase this ship?"),
              std::string::npos);
}

// Ids decide which list a weapon shows up in: 1 to 30 are lasers, 32 to 35 missiles, 132 to 151
// railguns and 152 to 171 heavy weapons. Missiles stop at 35 on purpose, to leave a page with
// gaps.
void listRows(FixtureDatabase& db) {
    db.weapons(1, 30);
    db.weapons(32, 35, 2);
    db.weapons(132, 151, 4);
    db.weapons(152, 171, 5);
    for (int id = 1; id <= 50; ++id) {
        db.ship({.id = id, .name = "Ship " + std::to_string(id)});
    }
}

TEST(MarketList, PagesAndTheirBounds) {
    // Here result is the id that browsing returns, or 0 for going back to the menu, and nextLines
    // counts the pages shown that offered a further page.
    struct Case {
        const char* name;
        const MarketList* list;
        const char* input;
        int result;
        std::vector<std::string> present;
        int nextLines;
    };
    // Entries are numbered by row id, and the two numbers after a page's ten ids mean next page
    // and return. On the first laser page 11 turns the page and 12 leaves; on the second, 11 is a
    // weapon, 21 turns and 22 leaves. The last page has no next line, so its return moves up to
    // 31. An invalid number gives an error and the page's first item: 0 yields 1 or 11, and the
    // missing row 36 yields 32.
    const std::vector<Case> cases = {
        {"first laser page", &kLasers, "12\n", 0,
         {"<msg 1>\n1) Weapon 1\n2) Weapon 2\n", "10) Weapon 10\n11) Next 10 items\n12) Return to weapons menu\n> \n\n"},
         1},
        {"second laser page", &kLasers, "11\n15\n", 15,
         {"11) Weapon 11\n", "20) Weapon 20\n21) Next 10 items\n22) Return to weapons menu\n"}, 2},
        {"third laser page", &kLasers, "11\n21\n31\n", 0,
         {"21) Weapon 21\n", "30) Weapon 30\n31) Return to weapons menu\n> "}, 2},
        {"0 on the first page", &kLasers, "0\n", 1, {"<msg 5>"}, 1},
        {"0 on the second page", &kLasers, "11\n0\n", 11, {"<msg 5>"}, 2},
        {"railguns", &kRailguns, "142\n152\n", 0,
         {"132) Weapon 132\n", "141) Weapon 141\n142) Next 10 items\n143) Return to weapons menu\n",
          "151) Weapon 151\n152) Return to weapons menu\n"},
         1},
        {"heavy weapons", &kHeavyWeapons, "162\n171\n", 171,
         {"152) Weapon 152\n", "162) Next 10 items\n163) Return", "171) Weapon 171\n172) Return to weapons menu\n"}, 1},
        {"ships", &kShips, "11\n21\n31\n41\n51\n", 0,
         {"40) Ship 40\n41) Next 10 items\n42) Return", "50) Ship 50\n51) Return to market menu\n"}, 4},
        {"missing rows are left off", &kMissiles, "36\n", 32,
         {"32) Weapon 32\n33) Weapon 33\n34) Weapon 34\n35) Weapon 35\n", "42) Next 10 items\n", "<msg 5>"}, 1},
    };
    for (const Case& c : cases) {
        StationScene scene(listRows);
        scene.input(c.input);
        EXPECT_EQ(browseList(scene.game(), *c.list), c.result) << c.name;
        const std::string out = scene.output();
        for (const std::string& text : c.present) {
            EXPECT_NE(out.find(text), std::string::npos) << c.name << ": " << text;
        }
        EXPECT_EQ(countOf(out, "Next 10 items"), c.nextLines) << c.name;
        // Row 36 does not exist, so it may not appear even on the missile page that spans 32 to
        // 41.
        EXPECT_EQ(out.find(") Weapon 36"), std::string::npos) << c.name;
    }
}

// A ship may carry weapons of its own class or a lower one. Two names stand outside the usual
// ladder: a Shuttle is allowed Battleship weapons but refused Commandship ones, and a weapon that
// requires a Relic fits even a Frigate.
TEST(MarketFitting, ClassOrder) {
    struct Case {
        const char* ship;
        const char* required;
        bool fits;
    };
    const Case cases[] = {
        {"Frigate", "Frigate", true},         {"Titan", "Frigate", true},
        {"Frigate", "Destroyer", false},      {"Destroyer", "Destroyer", true},
        {"Battlecruiser", "Cruiser", true},   {"Cruiser", "Battlecruiser", false},
        {"Battleship", "Commandship", false}, {"Commandship", "Commandship", true},
        {"Titan", "Mothership", true},        {"Mothership", "Titan", false},
        {"Shuttle", "Battleship", true},      {"Shuttle", "Commandship", false},
        {"Frigate", "Relic", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classAllowsWeapon(c.ship, c.required), c.fits) << c.ship << " / " << c.required;
    }
}

// A Frigate with two empty laser banks and one missile turret.
void frigate(StationScene& scene) {
    // Sets the ship up from row 1, so the scene's database must already hold a Frigate under that
    // id.
    scene.player().setupFromClass(1, scene.game().stationData);
    ASSERT_EQ(scene.player().Class, "Frigate");
}

// The two lasers cost the same and differ in required class, so a different outcome on the Frigate
// can only come from the class rule.
void fittingRows(FixtureDatabase& db) {
    db.ship({.id = 1, .name = "Skiff", .shipClass = "Frigate", .lasers = 2, .missiles = 1});
    db.weapon({.id = 3, .name = "Light Laser", .requiredClass = "Frigate", .xarn = 10});
    db.weapon({.id = 4, .name = "Heavy Laser", .requiredClass = "Destroyer", .xarn = 10});
}

// Each purchase costs the full 10 Xarn wherever the weapon ends up. Asking to install is only a
// wish: if the class is too low or both banks are taken, the weapon goes to the first storage slot
// instead.
TEST(MarketPurchase, WeaponIsFittedStoredOrKeptByTheRules) {
    struct Case {
        const char* name;
        int weapon;
        int lasersFitted;  // laser banks already holding a weapon
        const char* input;
        int expectedULB;
        bool stored;
        std::vector<std::string> present;
    };
    const std::vector<Case> cases = {
        {"a fitting weapon is installed and said so", 3, 0, "1\n", 1, false,
         {"The Light Laser is fitted to a Laser hardpoint.\n\n"}},
        {"a Destroyer weapon on a Frigate is stored", 4, 0, "1\n", 0, true, {"<msg 12>\n\n<msg 13>"}},
        {"no free bank: stored, not lost", 3, 2, "1\n", 2, true, {"<msg 13>"}},
        {"store on request", 3, 0, "2\n", 0, true, {"<msg 13>"}},
        {"an invalid option is asked again", 3, 0, "5\n1\n", 1, false,
         {"Please choose one of the following options:\n1) Install purchase\n2) Store purchase\n>\n"
          "Your choice was not valid.  Please enter a valid choice.\n\n"}},
    };
    for (const Case& c : cases) {
        StationScene scene(fittingRows);
        scene.dockAt(stationNamed("Fit Alpha"));
        frigate(scene);
        for (int i = 0; i < c.lasersFitted; ++i) {
            scene.player().installWeapon(3, "Laser", scene.game().stationData);
        }
        // Exactly the price of either laser, so a purchase that charged twice or not at all would
        // not leave 0.
        scene.player().Cargo.Xarn = 10;
        scene.input(c.input);
        purchaseItem(scene.game(), "Weapon", c.weapon, "Laser");
        const std::string out = scene.output();
        EXPECT_EQ(scene.player().ULB, c.expectedULB) << c.name;
        EXPECT_EQ(scene.player().Cargo.Xarn, 0) << c.name;
        const StationStorageSlot& slot = scene.station().Storage_Slots[0];
        // An id of 0 marks an empty slot, which is what a fitted weapon must leave behind.
        EXPECT_EQ(slot.IID, c.stored ? c.weapon : 0) << c.name;
        if (c.stored) {
            EXPECT_EQ(slot.Item_Type, "Weapon") << c.name;
        } else {
            EXPECT_EQ(scene.player().Laser_Banks[0].Weapon.Weap_ID, c.weapon) << c.name;
        }
        for (const std::string& text : c.present) {
            EXPECT_NE(out.find(text), std::string::npos) << c.name << ": " << out;
        }
        // The fitted message must appear exactly when the weapon was not stored, so a stored
        // weapon is never announced as installed.
        EXPECT_EQ(out.find("is fitted to a") != std::string::npos, !c.stored) << c.name;
    }
}

// Each cargo amount is the base price times 1.5 with the fraction dropped: 3 Diamonds become 4, 7
// Draconic become 10, 1 Lithium stays 1 and 9 Nuclear Waste become 13. Platinum is not part of any
// price and must stay at 11.
TEST(MarketPurchase, ExactPriceLeavesZeroOfEveryResourcePaid) {
    StationScene scene([](FixtureDatabase& db) {
        db.ship({.id = 1, .name = "Skiff"});
        db.weapon({.id = 3, .xarn = 25, .rubies = 10, .diamonds = 3, .draconic = 7, .lithium = 1, .uranium = 2,
                   .plutonium = 5, .nuclearWaste = 9});
    });
    scene.dockAt(stationNamed("Exact Alpha", 0.5f));
    frigate(scene);
    scene.player().Cargo = {.Xarn = 37, .Rubies = 15, .Diamonds = 4, .Draconic = 10, .Lithium = 1,
                            .Uranium = 3, .Plutonium = 7, .Platinum = 11, .Nuclear_Waste = 13};
    // The two answers go to two calls: the item sheet takes the yes and the purchase takes the
    // store. Since the cargo covers one price only, the two calls together may charge just once.
    scene.input("1\n2\n");  // yes, then store
    ASSERT_TRUE(itemDetail(scene.game(), "Weapon", 3, "Laser"));
    purchaseItem(scene.game(), "Weapon", 3, "Laser");
    const Resources& left = scene.player().Cargo;
    for (Resource r : kPriceOrder) {
        EXPECT_EQ(resourceAmount(left, r), 0) << resourceLabel(r);
    }
    EXPECT_EQ(left.Platinum, 11);
    EXPECT_EQ(scene.station().Storage_Slots[0].IID, 3);
}

// The Bastion is shaped to sort the old weapons: its one laser bank can take the Light Laser, it
// has no turret for the Dart, and as a Cruiser it ranks below the Titan that the lance requires.
void boardingRows(FixtureDatabase& db) {
    db.ship({.id = 1, .name = "Skiff", .shipClass = "Frigate", .lasers = 2, .missiles = 1, .xarn = 900});
    db.ship({.id = 2, .name = "Bastion", .shipClass = "Cruiser", .shield = 400, .armor = 500, .hull = 600, .lasers = 1,
             .missiles = 0, .rails = 2, .initiative = 9, .techLevel = 4, .xarn = 300, .uranium = 20});
    db.weapon({.id = 3, .name = "Light Laser", .requiredClass = "Frigate"});
    db.weapon({.id = 4, .name = "Titan Lance", .requiredClass = "Titan"});
    db.weapon({.id = 33, .name = "Dart", .requiredClass = "Frigate", .weaponType = 2});
}

// A damaged Frigate carrying a Titan lance, a light laser and a dart, with one spread.
void equippedFrigate(StationScene& scene) {
    Player& player = scene.player();
    frigate(scene);
    DataManager& data = scene.game().stationData;
    // A lance fitted by a shipwright who ignored the class rules.
    player.Laser_Banks[0].Weapon.Weap_ID = 4;
    player.Laser_Banks[0].Weapon.Weapon_Name = "Titan Lance";
    player.Laser_Banks[0].Weapon.Required_Ship_Class = "Titan";
    // The lance was written straight into the first bank, so the count of used banks is raised by
    // hand. Together with the Light Laser installed next, two banks are then in use.
    player.ULB = 1;
    player.installWeapon(3, "Laser", data);
    player.installWeapon(33, "Missile", data);
    player.addSpreadMember(1, 0, "laser");
    player.Max_Weapon_Spreads = 2;
    player.HPoints = 10;
    player.Pilot_Name = "Vance";
    // The Bastion costs 300 Xarn and 20 Uranium, so 50 Xarn and no Uranium remain after buying it.
    // The Platinum shows that unpriced cargo is left alone.
    player.Cargo = {.Xarn = 350, .Uranium = 20, .Platinum = 5};
}

TEST(MarketBoarding, TransferMovesFittingWeaponsAndStoresTheRest) {
    StationScene scene(boardingRows);
    scene.dockAt(stationNamed("Yard Beta"));
    equippedFrigate(scene);
    scene.input("1\n1\n");  // assemble and board, transfer equipment
    purchaseItem(scene.game(), "Ship", 2, "");
    const Player& player = scene.player();
    EXPECT_EQ(player.Class, "Cruiser");
    EXPECT_EQ(player.Name, "Bastion");
    EXPECT_EQ(player.HPoints, 600.0f);
    EXPECT_EQ(player.MHPoints, 600.0f);
    EXPECT_EQ(player.APoints, 500.0f);
    EXPECT_EQ(player.SPoints, 400.0f);
    EXPECT_EQ(player.MInit, 9);
    EXPECT_EQ(player.TLevel, 4);
    ASSERT_EQ(player.Laser_Banks.size(), 1u);
    // The lance is passed over without using up the only bank, so the Light Laser moves from the
    // old second bank to the new first one.
    EXPECT_EQ(player.Laser_Banks[0].Weapon.Weap_ID, 3);
    EXPECT_EQ(player.ULB, 1);
    EXPECT_TRUE(player.Missile_Turrets.empty());
    EXPECT_EQ(player.UMT, 0);
    EXPECT_EQ(player.Rail_Mounts.size(), 2u);
    // The old spread pointed at a bank of the ship left behind, so its members are dropped, while
    // the number of spreads allowed, the pilot's name and the remaining cargo come along.
    EXPECT_EQ(player.spreadSize(1), 0);
    EXPECT_EQ(player.Max_Weapon_Spreads, 2);
    EXPECT_EQ(player.Pilot_Name, "Vance");
    EXPECT_EQ(player.Cargo.Xarn, 50);
    EXPECT_EQ(player.Cargo.Uranium, 0);
    EXPECT_EQ(player.Cargo.Platinum, 5);
    const std::vector<StationStorageSlot>& slots = scene.station().Storage_Slots;
    EXPECT_EQ(slots[0].IID, 4);  // the lance needs a Titan
    EXPECT_EQ(slots[1].IID, 33);  // no missile turret on the new ship
    EXPECT_EQ(slots[1].Item_Type, "Weapon");
    // The Skiff flown in is kept behind its weapons, as damaged as it came.
    EXPECT_EQ(slots[2].IID, 1);
    EXPECT_EQ(slots[2].Item_Type, "Ship");
    EXPECT_EQ(slots[2].Condition.HPoints, 10.0f);
    EXPECT_EQ(slots[3].IID, 0);
    EXPECT_NE(scene.output().find("Your Skiff is in storage here."), std::string::npos);
}

// Nothing is moved over, even though the Light Laser would fit. Storage fills in a fixed order:
// the laser banks from first to last, then the missile turret, and the old ship after its weapons.
TEST(MarketBoarding, StoreAllEquipmentStoresEveryWeapon) {
    StationScene scene(boardingRows);
    scene.dockAt(stationNamed("Yard Gamma"));
    equippedFrigate(scene);
    scene.input("1\n2\n");
    purchaseItem(scene.game(), "Ship", 2, "");
    const Player& player = scene.player();
    EXPECT_EQ(player.Class, "Cruiser");
    EXPECT_TRUE(player.Laser_Banks[0].Weapon.isEmpty());
    EXPECT_EQ(player.ULB, 0);
    const std::vector<StationStorageSlot>& slots = scene.station().Storage_Slots;
    EXPECT_EQ(slots[0].IID, 4);
    EXPECT_EQ(slots[1].IID, 3);
    EXPECT_EQ(slots[2].IID, 33);
    EXPECT_EQ(slots[3].IID, 1);  // the Skiff
}

// With no room for the old ship and none bought, the station buys it at its
// price here (half of 900, less 50 points of hull at 3 Xarn): never lost without
// a word.
TEST(MarketBoarding, AnOldShipWithoutRoomIsSoldToTheStation) {
    StationScene scene(boardingRows);
    scene.dockAt(stationNamed("Yard Epsilon"));
    frigate(scene);
    scene.player().HPoints = 150;
    // Full storage makes the game offer a compartment for what has to be stored. This Frigate
    // carries no weapons, so the one 0 in the input is for the ship itself.
    fillStorage(scene.station());
    scene.player().Cargo.Xarn = 300;
    scene.player().Cargo.Uranium = 20;
    scene.input("1\n2\n0\n");  // board, store all equipment; buy no compartment
    purchaseItem(scene.game(), "Ship", 2, "");
    EXPECT_EQ(scene.player().Name, "Bastion");
    EXPECT_EQ(scene.player().Cargo.Xarn, 300);  // paid 300 for the Bastion, 300 for the Skiff
    const std::string out = scene.output();
    EXPECT_NE(out.find("The station buys your old Skiff for 300 Xarn."), std::string::npos) << out;
}

// A weapon that neither fits the new ship nor finds a compartment is bought by
// the station, never left on a hull that is stored without its weapons.
TEST(MarketBoarding, AWeaponWithoutRoomIsSoldToTheStation) {
    StationScene scene(boardingRows);
    scene.dockAt(stationNamed("Yard Zeta"));
    equippedFrigate(scene);
    fillStorage(scene.station());
    // Four refusals are needed, one for each of the three weapons and one for the old ship.
    scene.input("1\n2\n0\n0\n0\n0\n");  // board, store all equipment; buy no compartment
    purchaseItem(scene.game(), "Ship", 2, "");
    EXPECT_EQ(scene.player().Name, "Bastion");
    const std::string out = scene.output();
    EXPECT_EQ(out.find("left behind"), std::string::npos) << out;
    for (const char* weapon : {"Titan Lance", "Light Laser", "Dart"}) {
        // The text searched for stops before the amount, so this test fixes that a sale takes
        // place but not its price.
        EXPECT_NE(out.find(std::string("There is no room for the ") + weapon + ": the station buys it for "),
                  std::string::npos)
            << weapon << "\n" << out;
    }
}

// Storing the purchase still costs the full 300 Xarn, but the player keeps flying the Frigate with
// both lasers in place, and the first slot holds the new ship instead of the old one. The invalid
// 7 only brings the question back.
TEST(MarketBoarding, StoringTheShipKeepsTheOldVessel) {
    StationScene scene(boardingRows);
    scene.dockAt(stationNamed("Yard Delta"));
    equippedFrigate(scene);
    scene.input("7\n2\n");
    purchaseItem(scene.game(), "Ship", 2, "");
    EXPECT_NE(scene.output().find("1) Assemble and Board Ship\n2) Store Ship\n>\nYour choice was not valid."),
              std::string::npos);
    EXPECT_EQ(scene.player().Class, "Frigate");
    EXPECT_EQ(scene.player().ULB, 2);
    EXPECT_EQ(scene.station().Storage_Slots[0].IID, 2);
    EXPECT_EQ(scene.station().Storage_Slots[0].Item_Type, "Ship");
    EXPECT_EQ(scene.player().Cargo.Xarn, 50);
}

TEST(MarketMenus, BuyingALaserThroughTheMenus) {
    StationScene scene(fittingRows);
    scene.dockAt(stationNamed("Shop Alpha"));
    frigate(scene);
    scene.player().Cargo.Xarn = 10;
    // Weapons, Lasers, weapon 3, yes, install, back to market, an invalid number (counts as
    // Weapons), back, then leave.
    scene.input("1\n1\n3\n1\n1\n6\n9\n6\n4\n");
    // Runs the whole chain on one script, so a menu that read one answer more or less would shift
    // all the later ones.
    stationEmporium(scene.game());
    EXPECT_EQ(scene.player().Laser_Banks[0].Weapon.Weapon_Name, "Light Laser");
    const std::string out = scene.output();
    EXPECT_NE(out.find("<msg 1>\n1) Lasers\n2) Missiles\n3) Bombs\n4) Heavy Weapons\n5) Railguns\n"
                       "6) Back to market menu\n>"),
              std::string::npos);
    EXPECT_EQ(countOf(out, "<msg 5>"), 1);
    // The weapons menu shows three times: on entering, after the purchase, and after the invalid
    // 9, which also causes the single error message.
    EXPECT_EQ(countOf(out, "1) Lasers"), 3);
}

}  // namespace
}  // namespace kv::test
