#include <gtest/gtest.h>

#include <string>

#include "PersistenceFixture.h"
#include "context/Game.h"
#include "info/InformationScreens.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"
#include "stations/Bar.h"
#include "stations/StationVisit.h"
#include "stations/StorageServices.h"
#include "world/NewGame.h"

namespace kv::test {
namespace {

// A wingman hired at the bar and a weapon fitted from storage are still there
// after saving and loading, and the wingman shows in the information screens.
TEST(StationServicesSave, AHiredWingmanAndAFittedStoredWeaponSurviveSaveAndLoad) {
    SaveFolder folder;
    execute((folder.path() / "kvDatabase.sqlite").string(), "INSERT INTO Rank_Data VALUES (1, 'Private')");
    GameHarness& h = folder.start("Rook\n1\n1\n31\n102\n");
    Game& game = h.game();
    startNewGame(game);
    ASSERT_EQ(game.player.Laser_Banks.size(), 2u);
    ASSERT_TRUE(game.player.Laser_Banks[1].Weapon.isEmpty());

    Station depot;
    depot.Name = "Depot";
    depot.Storage_Slots[3] = {2, 1, 0, "Weapon", {}};  // an Ion-Particle Blaster
    game.universe.Stations = {depot};
    game.universe.Current_Station = depot;
    game.universe.Current_Station_Index = 0;
    game.player.Cargo.Xarn = 1000;

    // The first pilot: race 1, rank 1, the Arcon, lasers 1 and 2; no missile or bomb row exists.
    h.random().script({0, 0, 0, 0, 1, 0, 0, 0});
    drawPilotsForHire(game);
    ASSERT_TRUE(hireWingman(game, 0));
    ASSERT_TRUE(fitStoredWeapon(game, 3));
    departStation(game);
    ASSERT_TRUE(saveGame(game));

    GameHarness& loaded = folder.start();
    ASSERT_TRUE(loadGame(loaded.game()));
    const Player& player = loaded.player();
    EXPECT_EQ(player.Cargo.Xarn, 900);  // 100 for a Private in a ship of no Xarn price
    EXPECT_EQ(player.Laser_Banks[1].Weapon.Weapon_Name, "Ion-Particle Blaster");
    ASSERT_EQ(player.Wingmen.size(), 1u);
    const Player& wingman = player.Wingmen[0];
    EXPECT_EQ(wingman.Pilot_Name, "Ayla Venn");
    EXPECT_EQ(wingman.Rank, "Private");
    EXPECT_EQ(wingman.CEXPLvl, 1);
    EXPECT_EQ(wingman.Name, "Arcon");
    EXPECT_EQ(wingman.HPoints, 300.0f);
    ASSERT_EQ(wingman.Laser_Banks.size(), 2u);
    EXPECT_EQ(wingman.Laser_Banks[0].Weapon.Weapon_Name, "Low-Tech Phaser Array");
    EXPECT_EQ(wingman.Laser_Banks[1].Weapon.Weapon_Name, "Ion-Particle Blaster");
    ASSERT_EQ(loaded.game().universe.Stations.size(), 1u);
    const Station& station = loaded.game().universe.Stations[0];
    EXPECT_EQ(station.Storage_Slots.size(), 10u);
    for (const StationStorageSlot& slot : station.Storage_Slots) {
        EXPECT_TRUE(slot.isEmpty());
    }

    loaded.takeOutput();
    showDetailedPlayerInformation(loaded.game());
    EXPECT_NE(loaded.output().find("Player Wingmen:\nName:\t\t\t\t\tAyla Venn\nRank:\t\t\t\t\tPrivate\n"
                                   "Ship:\t\t\t\t\tArcon (Frigate)\nHull Strength:\t\t\t100.0% (300 / 300)\n"),
              std::string::npos)
        << loaded.output();
}

}  // namespace
}  // namespace kv::test
