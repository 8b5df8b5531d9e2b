/*
 * Checks how weapons and ships move between a station's compartments and the player's ship, and
 * that a refused move leaves both sides as they were. The scene starts with a Skiff and one stored
 * weapon; tests then change slot 4, the fitted weapons or the room left to bring about the case
 * they need. The services take the index of a slot, while the menus number only what they list.
 * Input has to be scripted before the call, since the services ask their questions while they run.
 */
#include <gtest/gtest.h>

#include "StationFixtures.h"
#include "stations/StorageServices.h"

namespace kv::test {
namespace {

// The rows are chosen for their differences: a Skiff has two laser banks and one missile turret, a
// Bastion three banks and no turret, so a laser can follow the player aboard it and a Dart can't.
// The Heavy Beam needs a larger class than the Skiff's Frigate.
void storageRows(FixtureDatabase& db) {
    db.ship({.id = 1, .name = "Skiff", .shipClass = "Frigate", .lasers = 2, .missiles = 1});
    db.ship({.id = 2, .name = "Bastion", .shipClass = "Cruiser", .shield = 400, .lasers = 3, .missiles = 0});
    db.weapon({.id = 3, .name = "Pulse Laser", .requiredClass = "Frigate"});
    db.weapon({.id = 4, .name = "Heavy Beam", .requiredClass = "Destroyer"});
    db.weapon({.id = 33, .name = "Dart", .requiredClass = "Frigate", .weaponType = 2});
}

// Docked at a station whose slot 4 holds a Pulse Laser, flying a bare Skiff.
struct StorageScene : StationScene {
    // The station is docked at before the ship is set up, and the ship is set up before a test
    // fits weapons, because installWeapon needs the Skiff's hardpoints.
    StorageScene() : StationScene(storageRows) {
        Station station = stationNamed("Vault Alpha");
        // The fields are the item's id, how many there are, the space they take, the kind and the
        // condition. Slot 4 leaves slots 0 to 3 free, so a test can see that newly stored things
        // go to the first free slot.
        station.Storage_Slots[4] = {3, 1, 0, "Weapon", {}};
        dockAt(station);
        player().setupFromClass(1, game().stationData);
    }
};

// Takes the whole path through the menus. The weapon must arrive in the free bank, the used-bank
// count must rise, and the slot must be emptied without being removed.
TEST(StorageServices, AStoredWeaponIsFittedToAFreeHardpointOfItsKind) {
    StorageScene scene;
    scene.player().installWeapon(3, "Laser", scene.game().stationData);  // bank 1 taken, bank 2 free
    scene.input("1\n1\n3\n");  // the stored laser, fit it, back
    storageMenu(scene.game());

    const Player& player = scene.player();
    // Banks count from 0, so index 1 is the second bank. The first one was filled above and must
    // not be overwritten.
    EXPECT_EQ(player.Laser_Banks[1].Weapon.Weapon_Name, "Pulse Laser");
    EXPECT_EQ(player.ULB, 2);
    ASSERT_EQ(scene.station().Storage_Slots.size(), 10u);  // the compartment stays
    EXPECT_TRUE(scene.station().Storage_Slots[4].isEmpty());
    const std::string out = scene.output();
    // The weapon lies in slot 4 but is listed as 1, since empty compartments are skipped. The
    // fixed options follow the stored items, so their numbers depend on how many items there are.
    EXPECT_NE(out.find("Your storage at Vault Alpha Station: 1 of 10 compartments in use.\nChoose a stored item, "
                       "or:\n1) Pulse Laser (Weapon)\n2) Put a fitted weapon into storage\n3) Back to market menu\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Pulse Laser:\n1) Fit it to your ship\n2) Sell it\n3) Leave it in storage\n"),
              std::string::npos);
    EXPECT_NE(out.find("The Pulse Laser is fitted to a Laser hardpoint."), std::string::npos);
}

// Each case leaves a single reason to refuse: the Heavy Beam meets two free banks, and the Pulse
// Laser has the right class but finds both banks taken. The weapon must stay in its slot and the
// bank count must not move.
TEST(StorageServices, FittingIsRefusedForTooSmallAShipOrNoFreeHardpoint) {
    struct Case {
        const char* name;
        StationStorageSlot stored;
        int lasersFitted;
        const char* shown;
    };
    const Case cases[] = {
        {"class too low", {4, 1, 0, "Weapon", {}}, 0,
         "Your Frigate can't carry the Heavy Beam: it needs a Destroyer or larger."},
        {"every laser bank taken", {3, 1, 0, "Weapon", {}}, 2, "Your ship has no free Laser hardpoint for the Pulse Laser."},
    };
    for (const Case& c : cases) {
        StorageScene scene;
        // Replaces the Pulse Laser the scene put there, so the call below is made on the case's
        // own weapon.
        scene.station().Storage_Slots[4] = c.stored;
        for (int i = 0; i < c.lasersFitted; ++i) {
            scene.player().installWeapon(3, "Laser", scene.game().stationData);
        }
        EXPECT_FALSE(fitStoredWeapon(scene.game(), 4)) << c.name;
        EXPECT_EQ(scene.station().Storage_Slots[4].IID, c.stored.IID) << c.name;
        EXPECT_EQ(scene.player().ULB, c.lasersFitted) << c.name;
        EXPECT_NE(scene.output().find(c.shown), std::string::npos) << c.name;
    }
}

// Changing ships is an exchange: the boarded ship leaves its slot, the old one takes a slot, and
// the weapons go along if the new ship has hardpoints for them. What doesn't fit must end up in
// storage and not be lost.
TEST(StorageServices, BoardingAStoredShipStoresTheCurrentOneAndMovesTheWeapons) {
    StorageScene scene;
    Station& station = scene.station();
    station.Storage_Slots[4] = {2, 1, 0, "Ship", {}};
    Player& player = scene.player();
    player.installWeapon(3, "Laser", scene.game().stationData);
    player.installWeapon(33, "Missile", scene.game().stationData);
    scene.input("1\n");  // transfer the equipment
    EXPECT_TRUE(boardStoredShip(scene.game(), 4));

    EXPECT_EQ(player.Name, "Bastion");
    EXPECT_EQ(player.Laser_Banks[0].Weapon.Weapon_Name, "Pulse Laser");
    // The Skiff goes into the first free compartment; the Dart has no turret on a Bastion and follows it.
    EXPECT_EQ(station.Storage_Slots[0].IID, 1);
    EXPECT_EQ(station.Storage_Slots[0].Item_Type, "Ship");
    EXPECT_EQ(station.Storage_Slots[1].IID, 33);
    EXPECT_EQ(station.Storage_Slots[1].Item_Type, "Weapon");
    // The Skiff went to slot 0 and not here, so the compartment the Bastion came from has to be
    // empty now.
    EXPECT_TRUE(station.Storage_Slots[4].isEmpty());
    EXPECT_NE(scene.output().find("Your Skiff is in storage here; you are aboard the Bastion."), std::string::npos);
}

// Two ships at one station are no free repair: a ship goes into storage with its
// damage and comes out with it, only a ship bought new is as built.
TEST(StorageServices, AShipSwappedThroughStorageKeepsItsDamage) {
    StorageScene scene;
    Station& station = scene.station();
    // The empty condition stands for a ship that has not been flown, which is why it comes out at
    // full strength below.
    station.Storage_Slots[4] = {2, 1, 0, "Ship", {}};  // a Bastion bought and stored
    Player& player = scene.player();
    player.SPoints = 10;
    player.APoints = 50;
    player.HPoints = 75;  // the Skiff of 100 / 200 / 300, badly hurt
    scene.input("2\n");
    ASSERT_TRUE(boardStoredShip(scene.game(), 4));
    EXPECT_EQ(player.Name, "Bastion");
    EXPECT_EQ(player.SPoints, 400);  // as built
    EXPECT_EQ(player.HPoints, player.MHPoints);
    ASSERT_EQ(station.Storage_Slots[0].IID, 1);
    // The three values are the shield, armor and hull points the Skiff had when it was left, in
    // that order.
    EXPECT_EQ(station.Storage_Slots[0].Condition, (ShipCondition{10, 50, 75}));

    player.APoints = 20;  // the Bastion takes a hit before the Skiff is boarded back
    scene.input("2\n");
    // The Skiff is now in slot 0, where the first exchange put it, so that is the index to board.
    ASSERT_TRUE(boardStoredShip(scene.game(), 0));
    EXPECT_EQ(player.Name, "Skiff");
    EXPECT_EQ(player.SPoints, 10);
    EXPECT_EQ(player.APoints, 50);
    EXPECT_EQ(player.HPoints, 75);
    // The maximum is back at the Skiff's own 300 while the hull stays at 75: the damage is
    // restored on top of the class's values.
    EXPECT_EQ(player.MHPoints, 300);
    // Boarding the Skiff vacates slot 0, which is then the first free compartment and takes the
    // Bastion with its damaged armor.
    ASSERT_EQ(station.Storage_Slots[0].IID, 2);
    EXPECT_EQ(station.Storage_Slots[0].Condition.APoints, 20);
}

// A refusal must come before anything has changed hands: the player keeps the Skiff and the
// Bastion stays in slot 4.
TEST(StorageServices, BoardingIsRefusedWhenTheCurrentShipCannotBeStored) {
    StorageScene scene;
    Station& station = scene.station();
    fillStorage(station);
    station.Storage_Slots[4] = {2, 1, 0, "Ship", {}};
    station.Max_Player_Storage_Space = 0;  // no space left: the cargohold dialog
    scene.player().Cargo.Xarn = 0;
    scene.input("0\n");  // buys no space
    EXPECT_FALSE(boardStoredShip(scene.game(), 4));
    EXPECT_EQ(scene.player().Name, "Skiff");
    EXPECT_EQ(station.Storage_Slots[4].IID, 2);
    const std::string out = scene.output();
    EXPECT_NE(out.find("There is no room to store your Skiff, so you stay aboard."), std::string::npos) << out;
}

// In the first part slot 0 is free and takes the Dart. In the second there is no room and no Xarn
// to buy any, so the Dart must stay in its turret and still be counted.
TEST(StorageServices, AFittedWeaponGoesIntoStorageOrStaysWhenThereIsNoRoom) {
    {
        StorageScene scene;
        scene.player().installWeapon(33, "Missile", scene.game().stationData);
        scene.input("1\n");
        EXPECT_TRUE(storeFittedWeapon(scene.game()));
        EXPECT_TRUE(scene.player().Missile_Turrets[0].Weapon.isEmpty());
        EXPECT_EQ(scene.player().UMT, 0);
        EXPECT_EQ(scene.station().Storage_Slots[0].IID, 33);
    }
    {
        StorageScene scene;
        fillStorage(scene.station());
        scene.player().installWeapon(33, "Missile", scene.game().stationData);
        scene.player().Cargo.Xarn = 0;
        scene.input("1\n0\n");  // the Dart; then no compartment bought
        EXPECT_FALSE(storeFittedWeapon(scene.game()));
        EXPECT_EQ(scene.player().Missile_Turrets[0].Weapon.Weapon_Name, "Dart");
        EXPECT_EQ(scene.player().UMT, 1);
        EXPECT_NE(scene.output().find("The Dart stays on your ship."), std::string::npos);
    }
}

// A slot can hold several of one item, so taking lowers the count and clears the slot only with
// the last one: 2, then 1, then empty.
TEST(StorageServices, TakingOneOfSeveralKeepsTheRest) {
    Station station;
    station.Storage_Slots[1] = {3, 2, 0, "Weapon", {}};
    takeFromSlot(station, 1);
    EXPECT_EQ(station.Storage_Slots[1].Number_Of_Items, 1);
    takeFromSlot(station, 1);
    EXPECT_TRUE(station.Storage_Slots[1].isEmpty());
    takeFromSlot(station, 40);  // outside: nothing
    // An index out of range must not make the list grow either.
    EXPECT_EQ(station.Storage_Slots.size(), 10u);
}

}  // namespace
}  // namespace kv::test
