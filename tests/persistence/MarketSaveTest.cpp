#include <gtest/gtest.h>

#include <array>
#include <string>

#include "PersistenceFixture.h"
#include "context/Game.h"
#include "data/SaveSchema.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"
#include "stations/StationVisit.h"

namespace kv::test {
namespace {

// The save version before station markets: the one whose step adds them.
int versionBeforeMarkets() {
    for (int version = 0; version < currentSaveVersion(); ++version) {
        if (upgradeStepSql(version).find("CREATE TABLE Station_Markets") != std::string_view::npos) {
            return version;
        }
    }
    return -1;
}

// A save of the sample world made by the game before markets: loaded, it plays
// on with everything else it held, its stations have no market until the pilot
// docks there, and then the market is drawn and saved with the station.
TEST(MarketSave, ASaveFromBeforeMarketsLoadsAndItsStationsGetMarketsWhenDockedAt) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    buildSampleWorld(game);
    ASSERT_TRUE(saveGame(game));
    const int before = versionBeforeMarkets();
    ASSERT_GT(before, 0);
    // The steps after the markets' are undone too.
    editSave(folder.save(), "DELETE FROM Save_Flags WHERE Flag_Name In ('GSMarket', 'OStats');" + downgradeSql(before));

    GameHarness& h = folder.start("8\n");
    loadGameFromMenu(h.game());
    const std::string out = h.output();
    EXPECT_EQ(out.find("A problem occurred"), std::string::npos) << out;
    EXPECT_NE(out.find("Player data loaded successfully!"), std::string::npos) << out;
    Universe& universe = h.game().universe;
    ASSERT_EQ(universe.Stations.size(), 2u);
    EXPECT_EQ(h.player().Trips, 0);
    EXPECT_EQ(h.player().Other_Missions.front().Closed_Trip, 0);
    EXPECT_EQ(universe.Stations[0].Storage_Slots[1].IID, 1);  // the stored ship is still there
    for (const Station& station : universe.Stations) {
        EXPECT_FALSE(station.Has_Market) << station.Name;
    }

    h.player().Trips = 5;
    visitStation(h.game(), "Vek Beta");  // departs at once
    const Station& beta = universe.Stations[1];
    ASSERT_TRUE(beta.Has_Market);
    EXPECT_EQ(beta.Market_Trip, 5);
    for (const MarketLine& line : beta.Market) {
        EXPECT_GT(line.Capacity, 0);
        EXPECT_EQ(line.Stock, line.Stock_Level);
        EXPECT_EQ(line.Demand, line.Demand_Level);
    }
    EXPECT_FALSE(universe.Stations[0].Has_Market);

    const std::array<MarketLine, kMarketResources> drawn = beta.Market;
    ASSERT_TRUE(saveGame(h.game()));
    EXPECT_EQ(query(folder.save(), "Select count(*), min(SID), max(SID), min(Market_Trip) From Station_Markets"),
              (std::vector<std::vector<std::string>>{{"8", "2", "2", "5"}}));
    GameHarness& again = folder.start();
    ASSERT_TRUE(loadGame(again.game()));
    EXPECT_EQ(again.game().universe.Stations[1].Market, drawn);
    EXPECT_FALSE(again.game().universe.Stations[0].Has_Market);
}

// Market rows a save cannot hold (a station it lacks, a resource no market
// trades, more stock than the store) are reported and leave the station as it was.
TEST(MarketSave, MarketRowsThatCannotBeRightAreReported) {
    const char* cases[] = {
        "UPDATE Station_Markets SET SID = 9 WHERE Resource_Name = 'Rubies'",
        "UPDATE Station_Markets SET Resource_Name = 'Xarn' WHERE Resource_Name = 'Rubies'",
        "UPDATE Station_Markets SET Stock = Capacity + 1 WHERE Resource_Name = 'Rubies'",
        "UPDATE Station_Markets SET Demand = -1 WHERE Resource_Name = 'Rubies'",
    };
    for (const char* sql : cases) {
        SCOPED_TRACE(sql);
        SaveFolder folder;
        buildSampleWorld(folder.harness().game());
        ASSERT_TRUE(saveGame(folder.harness().game()));
        editSave(folder.save(), sql);
        GameHarness& h = folder.start();
        loadGameFromMenu(h.game());
        EXPECT_NE(h.output().find("A problem occurred while loading station market data"), std::string::npos);
        const Station& alpha = h.game().universe.Stations[0];
        EXPECT_TRUE(alpha.Has_Market);  // its other rows were read
        EXPECT_EQ(alpha.Market[0], MarketLine{});
    }
}

}  // namespace
}  // namespace kv::test
