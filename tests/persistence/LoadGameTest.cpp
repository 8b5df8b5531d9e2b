/*
 * Saves a sample world, loads it again and compares the player, the universe and the printed
 * notices with what was saved. Most tests follow one order: saveSampleWorld, then perhaps an edit
 * of the rows in the save, then folder.start for a new game, then the load. An edit has to come
 * between the save and the load to have any effect. One test loads into the game that is still
 * running instead, and the last one checks the flag lookup without a save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"
#include "context/Game.h"

namespace kv::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The start of the notice for a table that could not be loaded. Counting it gives the number of
// tables reported, and its absence means that none was.
const std::string kNotice = "A problem occurred while ";

// The sample world saved in `folder`; its player and universe as they were saved.
struct SavedWorld {
    // Held by value, because the game they come from does not outlive folder.start, and the
    // comparison is made after that.
    Player player;
    Universe universe;
};

SavedWorld saveSampleWorld(SaveFolder& folder) {
    Game& game = folder.harness().game();
    buildSampleWorld(game);
    // EXPECT and not ASSERT, as a failing ASSERT returns without a value and so does not compile
    // in a function that returns one.
    EXPECT_TRUE(saveGame(game));
    return {game.player, game.universe};
}

TEST(LoadGame, RestoresTheSavedWorldExactly) {
    SaveFolder folder;
    const SavedWorld saved = saveSampleWorld(folder);

    GameHarness& h = folder.start();
    loadGameFromMenu(h.game());

    const std::string out = h.output();
    // The whole output is compared, so a single extra notice from any table fails the test even if
    // the world matches.
    EXPECT_EQ(out,
              "Beginning loading process...\n"
              "Opening the save database...\n"
              "Player data loaded successfully!\n"
              "Press Enter to continue . . .\n");
    expectSameSavedWorld(h.player(), h.game().universe, saved.player, saved.universe);
}

// Comparing rows covers the whole way round: a value lost or changed by the load would be written
// differently by the second save.
TEST(LoadGame, SaveLoadSaveWritesTheSameRows) {
    SaveFolder folder;
    saveSampleWorld(folder);
    // Taken before the second save, which writes to the same file.
    const TableDump first = dumpSave(folder.save());

    GameHarness& h = folder.start();
    ASSERT_TRUE(loadGame(h.game()));
    ASSERT_TRUE(saveGame(h.game()));
    EXPECT_EQ(dumpSave(folder.save()), first);
}

// The rows hold ID and state as 3/0, 12/2, 8/3, 14/4, 3/1. States 0 and 1 go to Missions and 2 to
// 4 to Other_Missions, each list in row order, whichever list a mission was saved from. The ID 3
// that occurs twice stays two missions.
TEST(LoadGame, MissionsJoinTheirListByState) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    buildSampleWorld(game);
    Player& p = game.player;
    // Saved as open, other, other, other, open: the load sorts them by state alone.
    const std::vector<Mission> open = p.Missions;        // ID 3 state 0, ID 8 state 1
    // Both lists are copied first, since the lines below overwrite the player's lists while still
    // picking from them.
    const std::vector<Mission> other = p.Other_Missions;  // ID 12 state 2, ID 14 state 4
    p.Missions = {open[0], other[0]};
    p.Other_Missions = {open[1], other[1], open[0]};
    p.Other_Missions[0].Mission_State = 3;
    p.Other_Missions[2].Mission_State = 1;
    ASSERT_TRUE(saveGame(game));

    GameHarness& h = folder.start();
    ASSERT_TRUE(loadGame(h.game()));
    std::vector<std::pair<int, int>> loadedOpen;
    std::vector<std::pair<int, int>> loadedOther;
    for (const Mission& m : h.player().Missions) loadedOpen.emplace_back(m.ID, m.Mission_State);
    for (const Mission& m : h.player().Other_Missions) loadedOther.emplace_back(m.ID, m.Mission_State);
    EXPECT_EQ(loadedOpen, (std::vector<std::pair<int, int>>{{3, 0}, {3, 1}}));
    EXPECT_EQ(loadedOther, (std::vector<std::pair<int, int>>{{12, 2}, {8, 3}, {14, 4}}));
}

// The rows stay in the table and just the flag is cleared, so what is missing afterwards was left
// out because of the flag. A cleared flag is no problem to report: the load succeeds without a
// notice.
TEST(LoadGame, AFlagOfZeroKeepsItsTableUnread) {
    struct Case {
        const char* tag;
        // Counts what the flagged table would have brought in, so zero means that it was not read.
        // The lambdas capture nothing and therefore convert to a plain function pointer.
        std::size_t (*count)(const Game&);
    };
    const Case cases[] = {
        {"PRData", [](const Game& g) { return g.player.Relationships.size(); }},
        {"PMData", [](const Game& g) { return g.player.Missions.size() + g.player.Other_Missions.size(); }},
        {"PWSWSpreads", [](const Game& g) { return g.player.Wingmen[0].copySpread(1).size(); }},
        {"GSInv",
         [](const Game& g) {
             // Stations come from another table and keep their slots, so the filled slots are
             // counted and not the slots themselves.
             std::size_t stored = 0;
             for (const Station& s : g.universe.Stations) {
                 for (const StationStorageSlot& slot : s.Storage_Slots) stored += slot.isEmpty() ? 0 : 1;
             }
             return stored;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        SaveFolder folder;
        saveSampleWorld(folder);
        editSave(folder.save(),
                std::string("Update Save_Flags Set Flag_Value = 0 Where Flag_Name = '") + c.tag + "'");

        GameHarness& h = folder.start();
        EXPECT_TRUE(loadGame(h.game()));
        EXPECT_EQ(h.output().find(kNotice), std::string::npos);
        EXPECT_EQ(c.count(h.game()), 0u);
        // The pilot still loads, which shows that a cleared flag holds back its own table and not
        // the whole load.
        EXPECT_EQ(h.player().Pilot_Name, "O'Neil");
    }
}

// The flag still promises rows, which makes the empty table a problem, unlike the cleared flag of
// the test before. It costs one notice and the closing line about an incomplete load, while the
// rest of the world comes in.
TEST(LoadGame, AFlaggedTableWithoutRowsIsReportedAndSkipped) {
    SaveFolder folder;
    saveSampleWorld(folder);
    editSave(folder.save(), "Delete From Relationship_Data");

    GameHarness& h = folder.start();
    loadGameFromMenu(h.game());

    const std::string out = h.output();
    EXPECT_EQ(countOf(out, kNotice), 1);
    EXPECT_NE(out.find(kNotice + "loading player relation data.  The operation was not carried out"),
              std::string::npos);
    EXPECT_NE(out.find("Loading did not complete successfully.  Check the game log for more details.\n"),
              std::string::npos);
    EXPECT_TRUE(h.player().Relationships.empty());
    EXPECT_EQ(h.game().universe.Stations.size(), 2u);  // the other tables still load
    EXPECT_EQ(h.game().universeData.problemCount, 1);
}

// The two wingmen differ in name, mounts, holds and spreads, so rows handed out by position
// instead of by WID would show up in nearly every check below.
TEST(LoadGame, EachWingmanGetsTheRowsOfItsOwnNumber) {
    SaveFolder folder;
    const SavedWorld saved = saveSampleWorld(folder);
    // The rows of the second wingman first: only WID may decide who gets what.
    for (const char* table : {"PWShip_Data", "PWShip_WSpreads", "PWShip_WHPVect"}) {
        const std::string t = table;
        // Emptying the table and filling it again from a sorted copy changes the order in which
        // the rows are stored, without changing their values.
        editSave(folder.save(), "Create Table Copy As Select * From " + t + "; Delete From " + t +
                                   "; Insert Into " + t + " Select * From Copy Order By WID Desc; Drop Table Copy");
    }
    // Makes sure the order really was reversed; otherwise the test could pass without trying
    // anything.
    ASSERT_EQ(query(folder.save(), "Select WID From PWShip_Data"), (Rows{{"2"}, {"1"}}));

    GameHarness& h = folder.start();
    ASSERT_TRUE(loadGame(h.game()));
    const std::vector<Player>& wingmen = h.player().Wingmen;
    ASSERT_EQ(wingmen.size(), 2u);
    EXPECT_EQ(wingmen[0].Pilot_Name, "Vasquez");
    EXPECT_EQ(wingmen[0].Name, "Osprey");
    EXPECT_EQ(wingmen[0].Rail_Mounts.size(), 1u);
    EXPECT_EQ(wingmen[0].Bomb_Holds.size(), 0u);
    EXPECT_EQ(wingmen[0].copySpread(1).size(), 1u);
    EXPECT_EQ(wingmen[1].Pilot_Name, "Hiro");
    EXPECT_EQ(wingmen[1].Name, "Rifter");
    EXPECT_EQ(wingmen[1].Rail_Mounts.size(), 0u);
    EXPECT_EQ(wingmen[1].Bomb_Holds.size(), 1u);
    EXPECT_EQ(wingmen[1].copySpread(2).size(), 2u);
    EXPECT_EQ(wingmen[1].Laser_Banks.at(0).Weapon.Weapon_Name, "Low-Tech Phaser Array");
}

// Rows of a wingman table naming a wingman the save lacks, read before the rows
// of those it holds: they are left out and the table named once, and the world
// comes back as it was saved.
TEST(LoadGame, WingmanRowsNamingNoSavedWingmanAreLeftOutAndNamed) {
    struct Case {
        const char* table;
        const char* loading;
    };
    const Case cases[] = {
        {"PWShip_Data", "loading wingmen ship data"},
        {"PWShip_WSpreads", "loading wingmen weapon spreads"},
        {"PWShip_WHPVect", "loading wingmen weapon hardpoints"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        SaveFolder folder;
        const SavedWorld saved = saveSampleWorld(folder);
        // The Update changes the rows where they stand, so 1 and 2 become 3 and 4 at the front,
        // and the Insert then puts the untouched copies behind them.
        const std::string t = c.table;
        // Wingmen 3 and 4 first (copies of the rows of 1 and 2), then the saved rows.
        editSave(folder.save(), "Create Table Copy As Select * From " + t + "; Update " + t +
                                    " Set WID = WID + 2; Insert Into " + t + " Select * From Copy; Drop Table Copy");
        // As many stray rows as saved ones, which proves that the edit took hold before the load
        // is judged.
        ASSERT_EQ(query(folder.save(), "Select Count(*) From " + t + " Where WID > 2"),
                  query(folder.save(), "Select Count(*) From " + t + " Where WID <= 2"));

        GameHarness& h = folder.start();
        // The load reports failure although the saved world is complete, because rows were left
        // out.
        EXPECT_FALSE(loadGame(h.game()));
        EXPECT_EQ(countOf(h.output(), kNotice), 1) << h.output();
        // With the count above, this shows that the one notice belongs to the edited table,
        // however many of its rows were stray.
        EXPECT_EQ(countOf(h.output(), kNotice + c.loading), 1) << h.output();
        std::ifstream log(folder.path() / "KV_Log.txt");
        const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_NE(logged.find("The table " + t + " holds values out of range"), std::string::npos);
        expectSameSavedWorld(h.player(), h.game().universe, saved.player, saved.universe);
    }
}

TEST(LoadGame, ExperienceRaceAndNameComeBackExactly) {
    SaveFolder folder;
    saveSampleWorld(folder);

    GameHarness& h = folder.start();
    // A race other than the saved one, so that "Human" below can come from nowhere but the save.
    h.player().Race = "Visar";
    ASSERT_TRUE(loadGame(h.game()));
    const Player& p = h.player();
    // The apostrophe matters: it would end a quoted SQL text early if the name were written or
    // read without care for it.
    EXPECT_EQ(p.Pilot_Name, "O'Neil");
    EXPECT_EQ(p.Race, "Human");
    EXPECT_EQ(p.CEXPLvl, 3);
    EXPECT_EQ(p.CEXP, 20000);
    EXPECT_EQ(p.CEXPTNL, 13799);
    EXPECT_EQ(p.SPoints, 0.5f);
    // Three billion is more than a signed 32-bit number can hold (2147483647), and the 5000000001
    // below is more than an unsigned one can. Its last digit would also be lost in a float.
    EXPECT_EQ(h.game().universe.Planets.at(1).Current_Pop, 3000000000LL);
    EXPECT_EQ(h.game().universe.Planets.at(1).Max_Pop, 5000000001LL);
    EXPECT_EQ(h.game().universe.Stations.at(0).Name, "O'Neil Alpha");
}

// Empty slots come back too, twelve and ten of them, and the filled ones keep their order. The two
// Ship entries with IID 1 stay apart with counts of 3 and 1 and are not merged into one of 4.
TEST(LoadGame, StationsComeBackWithTheirSlotsAndStoredItems) {
    SaveFolder folder;
    saveSampleWorld(folder);

    GameHarness& h = folder.start();
    ASSERT_TRUE(loadGame(h.game()));
    const std::vector<Station>& stations = h.game().universe.Stations;
    ASSERT_EQ(stations.size(), 2u);
    struct Stored {
        int IID;
        int count;
        std::string type;
        // Lets EXPECT_EQ compare whole vectors of these, field by field.
        bool operator==(const Stored&) const = default;
    };
    auto stored = [](const Station& s) {
        std::vector<Stored> items;
        for (const StationStorageSlot& slot : s.Storage_Slots) {
            if (!slot.isEmpty()) items.push_back({slot.IID, slot.Number_Of_Items, slot.Item_Type});
        }
        return items;
    };
    EXPECT_EQ(stations[0].Storage_Slots.size(), 12u);
    EXPECT_EQ(stored(stations[0]),
              (std::vector<Stored>{{2, 1, "Weapon"}, {1, 3, "Ship"}, {5, 2, "Item"}, {1, 1, "Ship"}}));
    EXPECT_EQ(stations[1].Storage_Slots.size(), 10u);
    EXPECT_EQ(stored(stations[1]), (std::vector<Stored>{{31, 1, "Weapon"}}));
}

// Both saves lack a pilot, but they are told differently: a missing player row is no failure,
// while a file without tables is. In either case the load must not touch the game in memory.
TEST(LoadGame, WithoutASavedPilotTheRunningGameStaysAsItWas) {
    struct Case {
        const char* name;
        void (*prepare)(const std::string& save);
        std::string notice;
        bool loadFailed;
    };
    const Case cases[] = {
        // A save of no pilot is told as Continue tells it (message 2017), not as a failure.
        {"no player row", [](const std::string& save) { editSave(save, "Delete From Player_Data"); },
         "No saved pilot\n", false},
        {"file without tables",
         [](const std::string& save) {
             std::filesystem::remove(save);
             // Opening the stream creates an empty file, so the save exists but holds no table.
             std::ofstream{save};
         },
         "The save file kvSave.sqlite is damaged or incomplete", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        saveSampleWorld(folder);
        c.prepare(folder.save());

        GameHarness& h = folder.start();
        Game& game = h.game();
        buildSampleWorld(game);
        game.player.Pilot_Name = "Running";
        // Now the running game differs from the save in its pilot's name and by one planet, so a
        // load that replaced any of the two would be noticed.
        game.universe.Planets.pop_back();
        const Player before = game.player;
        const Universe universeBefore = game.universe;
        loadGameFromMenu(game);

        const std::string out = h.output();
        EXPECT_NE(out.find(c.notice), std::string::npos) << out;
        EXPECT_EQ(out.find("Loading did not complete successfully.") != std::string::npos, c.loadFailed);
        // No single table is blamed, as the whole save is turned down.
        EXPECT_EQ(out.find(kNotice), std::string::npos) << out;
        EXPECT_EQ(game.player.Pilot_Name, "Running");
        EXPECT_EQ(game.player.Race, before.Race);
        EXPECT_EQ(game.player.Laser_Banks.size(), before.Laser_Banks.size());
        EXPECT_EQ(game.player.Relationships.size(), before.Relationships.size());
        EXPECT_EQ(game.player.Wingmen.size(), before.Wingmen.size());
        EXPECT_EQ(game.universe.Planets.size(), universeBefore.Planets.size());
        EXPECT_EQ(game.universe.Stations.size(), universeBefore.Stations.size());
    }
}

// Loading must clear what the running game holds before it fills in the save. A load that appended
// would leave the extra wingman, mission, planet and station in place, or double the saved ones.
TEST(LoadGame, LoadingDuringPlayReplacesTheWorldWithoutDoubling) {
    SaveFolder folder;
    const SavedWorld saved = saveSampleWorld(folder);
    Game& game = folder.harness().game();

    // Play on: the world grows after the save.
    game.player.addRelationship("Groz Hermiteag", 5);
    game.player.restoreSlot(2, 2, "Laser", game.worldData);
    game.player.addSpreadMember(1, 1, "laser");
    game.player.Wingmen.push_back(game.player.Wingmen[0]);
    game.player.Missions.push_back(game.player.Missions[0]);
    game.player.Race = "Human";
    game.universe.Planets.push_back(game.universe.Planets[0]);
    game.universe.createStation("Tarsis Chi", game.random);

    // The second round starts from a world that was just loaded, where the lists are already full
    // of the saved entries.
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        ASSERT_TRUE(loadGame(game));
        expectSameSavedWorld(game.player, game.universe, saved.player, saved.universe);
    }
}

// A planet left damaged meets its next assault as it was left: each defense and
// shield is built from its model and given the integrity or strength it was saved with.
TEST(LoadGame, DefensesAndShieldsComeBackFromTheirModelsAsDamagedAsTheyWereLeft) {
    SaveFolder folder;
    saveSampleWorld(folder);

    GameHarness& h = folder.start();
    ASSERT_TRUE(loadGame(h.game()));
    const std::vector<Planet>& planets = h.game().universe.Planets;
    ASSERT_EQ(planets.size(), 3u);
    // Generic, so that it serves both Defenses and Shields; the IDs are listed in the order held,
    // which the checks below compare as well.
    auto ids = [](const auto& list) {
        std::vector<int> out;
        for (const auto& item : list) out.push_back(item.ID);
        return out;
    };
    EXPECT_EQ(ids(planets[0].Defenses), (std::vector<int>{1}));
    EXPECT_EQ(ids(planets[1].Defenses), (std::vector<int>{2, 3}));
    // A planet saved without defenses gets an empty list, not those of its neighbour.
    EXPECT_EQ(ids(planets[2].Defenses), (std::vector<int>{}));
    EXPECT_EQ(ids(planets[0].Shields), (std::vector<int>{}));
    EXPECT_EQ(ids(planets[1].Shields), (std::vector<int>{1, 2}));
    EXPECT_EQ(ids(planets[2].Shields), (std::vector<int>{2}));
    const PlanetaryDefense& ion = planets[1].Defenses[0];
    EXPECT_EQ(ion.Name, "Ion Cannon");
    EXPECT_EQ(ion.Integrity, 100.0f);  // saved damaged at 100
    // The maximum is far above the loaded 100, so the load did not refill the cannon to full.
    EXPECT_EQ(ion.Max_Integrity, 275.5f);
    EXPECT_EQ(planets[1].Defenses[1].Integrity, 400.0f);
    EXPECT_EQ(planets[1].Shields[0].Shield_Strength, 10.0f);
    EXPECT_EQ(planets[1].Shields[1].Shield_Strength, 20.0f);
    EXPECT_EQ(planets[1].Shields[1].Name, "Aegis Dome");
}

// The same round trip through the game's own menus: "2" continues from the title, "5" saves and
// "7" quits. Since nothing is played in between, the rows must not change.
TEST(LoadGame, ContinuingFromTheTitleAndSavingAgainKeepsTheSameRows) {
    SaveFolder folder;
    saveSampleWorld(folder);
    const TableDump first = dumpSave(folder.save());

    GameHarness& h = folder.start("2\n5\n7\n");
    EXPECT_EQ(h.run(), 0);

    EXPECT_NE(h.output().find("Player data saved successfully!"), std::string::npos);
    EXPECT_EQ(h.output().find(kNotice), std::string::npos);
    EXPECT_EQ(dumpSave(folder.save()), first);
}

// PMData is in the list twice and the first row wins, giving 1 and not 0. Case counts, so "pmdata"
// is not found, and a tag that is not found gives 0, the same as a flag that is off.
TEST(LoadGame, GetSaveFlagTakesTheFirstExactMatch) {
    const std::vector<SaveFlagRow> flags = {{1, "PMData", 1}, {2, "PRData", 0}, {3, "PMData", 0}};
    EXPECT_EQ(getSaveFlag(flags, "PMData"), 1);
    EXPECT_EQ(getSaveFlag(flags, "PRData"), 0);
    EXPECT_EQ(getSaveFlag(flags, "pmdata"), 0);
    EXPECT_EQ(getSaveFlag(flags, "GStats"), 0);
}

}  // namespace
}  // namespace kv::test
