#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "PersistenceFixture.h"
#include "context/Game.h"
#include "data/FileCheck.h"
#include "data/GameDatabase.h"
#include "persistence/ClosedMissions.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveFingerprint.h"
#include "persistence/SaveGame.h"
#include "persistence/SaveSeal.h"
#include "persistence/PreparedRows.h"
#include "persistence/SaveWriter.h"
#include "persistence/WorldRows.h"
#include "missions/MissionRecords.h"

namespace kv::test {
namespace {

void addOffers(Game& game) {
    game.universe.Offered_Stations = {{"Tarsis Chi", {4, 7, 0.5f, "Prokl Unity", "Allied"}},
                                      {"Vek Delta", {2, 2, 0.02f, "Earth Alliance", "Allied"}}};
}

SaveCheck checkOnItsOwn(const SaveFolder& folder) {
    GameHarness fresh("", 1, folder.path());
    return checkSaveFile(fresh.game().database);
}

// A save over the file the game last wrote writes only the rows that differ; the
// file it leaves must hold exactly the rows a save of every row would, and check
// whole with its stored checksum, whatever the change: rows changed in place,
// rows added after the last, rows dropped from the end, a table cut to fewer
// rows than it loses, a table emptied.
TEST(RowChecksumSave, ASaveOfTheChangedRowsLeavesWhatASaveOfEveryRowWould) {
    struct Case {
        const char* change;
        std::function<void(Game&)> apply;
    };
    const Case cases[] = {
        {"nothing", [](Game&) {}},
        {"the pilot and a planet", [](Game& g) {
             g.player.changeXarn(4321, "set");
             g.universe.Planets.back().Max_Pop = 7;
         }},
        {"an item stored, a mission taken", [](Game& g) {
             g.universe.Stations[0].storeItem(7, 2, "Weapon");
             g.player.Missions.push_back(g.player.Missions.front());
         }},
        {"a wingman and a station's market gone", [](Game& g) {
             g.player.Wingmen.pop_back();
             g.universe.Stations[0].Has_Market = false;
         }},
        {"an item taken from the first station, before the second's", [](Game& g) {
             g.universe.Stations[0].removeOneItem(0);
         }},
        {"a held mission completed", [](Game& g) { completeMission(g.player, 0); }},
        {"all relations but the first gone, the pilot changed", [](Game& g) {
             g.player.Relationships.resize(1);  // fewer kept than lost: the table is emptied and written
             g.player.changeXarn(17, "set");
         }},
        {"every offer gone, every relation changed", [](Game& g) {
             g.universe.Offered_Stations.clear();
             for (Relationship& relation : g.player.Relationships) {
                 relation.Relation_Affinity += 5;
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        SaveFolder known;
        Game& game = known.harness().game();
        buildSampleWorld(game);
        addOffers(game);
        ASSERT_TRUE(saveGame(game));
        c.apply(game);
        ASSERT_TRUE(saveGame(game));  // over the file it just wrote: the changed rows only
        EXPECT_FALSE(worldChangedSinceSave(game));  // nothing left unsaved to ask about

        SaveFolder whole;
        Game& copy = whole.harness().game();
        copy.player = game.player;
        copy.universe = game.universe;
        ASSERT_TRUE(saveGame(copy));  // a fresh file: every row

        EXPECT_EQ(dumpSave(known.save()), dumpSave(whole.save()));
        EXPECT_EQ(query(known.save(), "Select Count(*) From Station_Markets"),
                  query(whole.save(), "Select Count(*) From Station_Markets"));
        EXPECT_EQ(query(known.save(), "Select * From Offered_Stations Order By rowid"),
                  query(whole.save(), "Select * From Offered_Stations Order By rowid"));
        EXPECT_TRUE(checkOnItsOwn(known).whole());
        GameHarness& again = known.start();
        EXPECT_TRUE(loadGame(again.game())) << again.output();
    }
}

// The steps a save of `game` takes (each a count, delete, prepared statement, row
// written, transaction boundary or file copy), found by failing each in turn:
// every row the save writes is one of them.
int stepsOfASave(Game& game) {
    for (int step = 1; step < 100000; ++step) {
        game.database.failNthStep(step);
        const bool saved = saveGame(game);
        game.database.failNthStep(0);
        if (saved) {
            return step - 1;
        }
    }
    return -1;
}

// A long game's rows stay where they are while rows are added or taken before
// them: an item stored or taken at the first of many stations, or a held mission
// completed ahead of many finished ones, writes a few rows, not every row after it.
TEST(RowChecksumSave, AChangeBeforeManyRowsWritesOnlyTheRowsItChanges) {
    struct Case {
        const char* change;
        std::function<void(Game&)> apply;
    };
    const Case cases[] = {
        {"nothing", [](Game&) {}},
        {"an item stored at the first station", [](Game& g) { g.universe.Stations[0].storeItem(7, 1, "Weapon"); }},
        {"an item taken from the first station", [](Game& g) { g.universe.Stations[0].removeOneItem(0); }},
        {"a held mission completed", [](Game& g) { completeMission(g.player, 0); }},
    };
    constexpr int kMany = 60;
    int unchanged = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        SaveFolder folder;
        Game& game = folder.harness().game();
        buildSampleWorld(game);
        // As many as play can bring: five stations to a named planet, and the
        // finished missions of as many trips.
        game.player.Trips = kMany;
        for (int k = 0; k < kMany / 5; ++k) {
            Planet planet;
            planet.ID = static_cast<int>(game.universe.Planets.size()) + 1;
            planet.Name = "Waypoint " + std::to_string(k);
            game.universe.Planets.push_back(planet);
        }
        for (int i = 0; i < kMany; ++i) {
            Station station;
            station.Name = "Tarsis " + std::to_string(i) + " Tau";
            game.universe.foundStation(station);
            game.universe.Stations.back().storeItem(31, 1, "Weapon");
            game.player.Other_Missions.push_back(game.player.Other_Missions.front());
            game.player.Other_Missions.back().Closed_Trip = i;  // each row of its own
        }
        ASSERT_TRUE(saveGame(game));
        c.apply(game);
        const int steps = stepsOfASave(game);
        ASSERT_GT(steps, 0);
        if (unchanged < 0) {
            unchanged = steps;  // the save of no change
        }
        EXPECT_LT(steps, unchanged + 10);
        EXPECT_FALSE(worldChangedSinceSave(game));
        const Player pilot = game.player;
        const Universe universe = game.universe;
        GameHarness& again = folder.start();  // a game of its own: `game` is gone
        ASSERT_TRUE(loadGame(again.game())) << again.output();
        expectSameSavedWorld(again.player(), again.game().universe, pilot, universe);
    }
}

// The checksum by row covers every saved table, the station markets and the
// offered stations among them: one value changed behind the game's back, in any
// of them, makes the file a damaged save.
TEST(RowChecksumSave, AValueChangedInAnySavedTableIsFound) {
    const char* edits[] = {
        "Update Player_Data Set Xarn = Xarn + 1",
        "Update Mission_Data Set Duration = Duration + 1 Where rowid = (Select Max(rowid) From Mission_Data)",
        "Update Player_Station_Inv Set IID = 5 Where rowid = (Select Min(rowid) From Player_Station_Inv)",
        "Update Station_Markets Set Stock = Stock + 1 Where rowid = (Select Max(rowid) From Station_Markets)",
        "Update Offered_Stations Set TLevel = 3 Where Name = 'Vek Delta'",
        "Update Planetary_Shields Set Shield_Strength = 11 Where rowid = 1",
        "Update Save_Flags Set Flag_Value = 0 Where Flag_Name = 'GPDef'",
    };
    for (const char* edit : edits) {
        SCOPED_TRACE(edit);
        SaveFolder folder;
        Game& game = folder.harness().game();
        buildSampleWorld(game);
        addOffers(game);
        ASSERT_TRUE(saveGame(game));
        ASSERT_TRUE(checkOnItsOwn(folder).whole());
        execute(folder.save(), edit);
        EXPECT_EQ(checkOnItsOwn(folder).verdict, SaveVerdict::Damaged);
    }
}

// The save tells a changed row by hashing the row it is about to write as the
// file will hash it once written; a row hashed otherwise would be written again
// at every save. Values SQLite keeps in another form are the ones to watch: -0.0
// reads back as 0.0, a NaN as NULL.
TEST(RowChecksumSave, TheSaveHashesEachRowAsTheFileWillHoldIt) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    buildSampleWorld(game);
    addOffers(game);
    game.player.SPoints = -0.0f;
    game.universe.Planets.front().EKS = std::numeric_limits<float>::quiet_NaN();
    game.universe.Stations[0].Name = "Ünïcødé Station ✓";
    game.player.Pilot_Name = std::string(70, 'x');
    ASSERT_TRUE(saveGame(game));

    GameDatabase::RowsDigest read;
    GameDatabase& database = folder.harness().game().database;
    bool failed = false;
    database.openSaveDatabase(failed);
    ASSERT_FALSE(failed);
    database.digestRowsByRow(failed, rowSummedTables(), kRowsChecksumFlag, read);
    database.closeDatabase(failed);
    ASSERT_FALSE(failed);

    const PreparedRows prepared = prepareRowsToSave(game);
    const SaveRowSet& rows = prepared.rows;
    std::size_t place = 0;
    SaveTableList::forEach([&](auto table) {
        using Table = decltype(table);
        if constexpr (!std::is_same_v<Table, save_tables::Save_Flags>) {
            const auto& list = rows.of<Table>();
            ASSERT_EQ(read.rowHashes[place].size(), list.size()) << Table::name;
            for (std::size_t i = 0; i < list.size(); ++i) {
                EXPECT_EQ(read.rowHashes[place].rowids[i], rows.rowidOf<Table>(i)) << Table::name << " row " << i + 1;
                EXPECT_EQ(rowHashOf<Table>(place, rows.rowidOf<Table>(i), list[i]), read.rowHashes[place].hashes[i])
                    << Table::name << " row " << i + 1;
            }
        }
        ++place;
    });
}

}  // namespace
}  // namespace kv::test
