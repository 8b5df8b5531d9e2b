// A station the list offered keeps its card across a save and a continue: one
// name, one station all game. Looking at the list is no change to ask about.
#include <gtest/gtest.h>

#include <string>

#include "PersistenceFixture.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveFingerprint.h"
#include "persistence/SaveGame.h"

namespace kv::test {
namespace {

// One game draws the offers and saves them; a second game loads them and opens the list again, and
// stations offered in both must show the same card.
TEST(OfferedStationsSave, AnOfferedStationKeepsItsCardAfterAContinue) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    game.database.loadContent();
    buildSampleWorld(game);
    game.universe.buildNearbyStations(game.random);
    ASSERT_FALSE(game.universe.Offered_Stations.empty());
    // Looking at the list changes nothing a save is asked for.
    markWorldSaved(game);
    game.universe.buildNearbyStations(game.random);
    EXPECT_FALSE(worldChangedSinceSave(game));
    // A copy, because folder.start() destroys this game together with its map.
    const std::map<std::string, OfferedTraits> offered = game.universe.Offered_Stations;
    ASSERT_TRUE(saveGame(game));

    GameHarness& again = folder.start();
    again.game().database.loadContent();
    ASSERT_TRUE(loadGame(again.game()));
    Universe& universe = again.game().universe;
    ASSERT_EQ(universe.Offered_Stations.size(), offered.size());
    // Each opening uses the random generator, so several of them give more chances to meet a
    // station offered before the save.
    for (int opening = 0; opening < 3; ++opening) {
        universe.buildNearbyStations(again.game().random);
        for (const Station& entry : universe.Nearby_Stations) {
            const auto before = offered.find(entry.Name);
            // An entry already known, or whose name was not among the saved offers, has no earlier
            // card to be held to.
            if (entry.Known || before == offered.end()) {
                continue;
            }
            EXPECT_EQ(entry.TLevel, before->second.TLevel) << entry.Name;
            EXPECT_EQ(entry.SLevel, before->second.SLevel) << entry.Name;
            EXPECT_EQ(entry.Affiliation, before->second.Affiliation) << entry.Name;
            EXPECT_EQ(entry.Disposition, before->second.Disposition) << entry.Name;
            EXPECT_EQ(entry.Cost_Multiplier, before->second.Cost_Multiplier) << entry.Name;
        }
    }
}

// Each case saves the same two offers, edits the file and loads it. An edit that the loader must
// correct or drop makes loadGame return false and is reported in the output, while the offers that
// can be kept still load.
TEST(OfferedStationsSave, EditedOffersAreBroughtIntoRangeAndNamed) {
    struct Case {
        const char* sql;
        bool problem;
        int tLevel;  // of "Tarsis Chi" after loading
        std::size_t offers;
    };
    // When both rows are named Tarsis Chi one offer is left, and its TLevel of 4 shows that it is
    // the original Tarsis Chi and not the renamed Vek Delta, which had 2.
    const Case cases[] = {
        {"", false, 4, 2},
        {"Update Offered_Stations Set TLevel = 99 Where Name = 'Tarsis Chi'", true, 10, 2},
        {"Update Offered_Stations Set Name = 'Tarsis Chi'", true, 4, 1},  // one name, one station
        {"Update Offered_Stations Set Name = ''", true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        SaveFolder folder;
        Game& game = folder.harness().game();
        game.database.loadContent();
        buildSampleWorld(game);
        game.universe.Offered_Stations = {{"Tarsis Chi", {4, 7, stationCostMultiplier(4, 7), "Prokl Unity", "Allied"}},
                                          {"Vek Delta", {2, 2, 0.02f, "Earth Alliance", "Allied"}}};
        ASSERT_TRUE(saveGame(game));
        // With no statement to run, the save stays exactly as the game wrote it.
        if (*c.sql != '\0') {
            editSave(folder.save(), c.sql);
        }
        GameHarness& again = folder.start();
        again.game().database.loadContent();
        EXPECT_EQ(loadGame(again.game()), !c.problem);
        const std::string out = again.output();
        EXPECT_EQ(out.find("A problem occurred while loading offered station data") != std::string::npos, c.problem)
            << out;
        const auto& loaded = again.game().universe.Offered_Stations;
        EXPECT_EQ(loaded.size(), c.offers);
        const auto tarsis = loaded.find("Tarsis Chi");
        // -1 stands for an offer that is no longer there.
        EXPECT_EQ(tarsis == loaded.end() ? -1 : tarsis->second.TLevel, c.tLevel);
        // The level 99 is cut to 10, and the multiplier has to follow it: it is worked out from 10
        // and the unchanged SLevel 7, not kept from 4 and 7.
        if (c.tLevel == 10) {
            EXPECT_EQ(tarsis->second.Cost_Multiplier, stationCostMultiplier(10, 7));
        }
    }
}

}  // namespace
}  // namespace kv::test
