/*
 * Saves a new game or a prepared sample world and compares the resulting database, row by row,
 * with what the game held. Most cases build a world in a SaveFolder, save it, and then query the
 * file directly, so the result does not depend on the loading code. The remaining cases make the
 * save fail, either by spoiling the target file beforehand or by failing a chosen write. They
 * check that the failure is reported and, for a failed write, that the previous save and its
 * backup stay as they were and still load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "PersistenceFixture.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"
#include "context/Game.h"
#include "world/NewGame.h"

namespace kv::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The flag rows tell which parts of the save hold data. A new pilot has mounted weapons, a mission
// and relationships, so PSWHPVect, PMData and PRData are 1; without spreads, wingmen or generated
// stations and planets the others stay 0.
TEST(SaveGame, NewGameWritesFourteenFlagsWithTheWingmanFlagsAtZeroThenItsCountAndChecksum) {
    SaveFolder folder;
    // These lines answer the prompts of startNewGame in order: the pilot's name first, then four
    // numeric choices.
    GameHarness& h = folder.start("Rook\n1\n1\n31\n102\n");
    startNewGame(h.game());
    ASSERT_EQ(h.player().Missions.size(), 1u);  // the fixture gave the first mission
    ASSERT_TRUE(saveGame(h.game()));

    const Rows expected = {{"1", "PSWSpreads", "0"}, {"2", "PSWHPVect", "1"}, {"3", "PWData", "0"},
                           {"4", "PWSData", "0"},    {"5", "PWSWSpreads", "0"}, {"6", "PWSWHPVect", "0"},
                           {"7", "PMData", "1"},     {"8", "PRData", "1"},      {"9", "GStats", "0"},
                           {"10", "GSInv", "0"},     {"11", "GSMarket", "0"},   {"12", "GPlanets", "0"},
                           {"13", "GPDef", "0"},     {"14", "GPShd", "0"},      {"15", "OStats", "0"}};
    EXPECT_EQ(query(folder.save(), "Select * From Save_Flags Where ID <= 15"), expected);
    EXPECT_EQ(query(folder.save(), "Select ID, Flag_Name From Save_Flags Where ID > 15"),
              (Rows{{"16", "Save_Count"}, {"17", "Rows_Checksum"}}));
    EXPECT_EQ(query(folder.save(), "Select Flag_Value From Save_Flags Where Flag_Name = 'Save_Count'"),
              (Rows{{"1"}}));
    EXPECT_EQ(query(folder.save(), "Select Name, Rank, CEXPLvl, CEXP, CEXPTNL From Player_Data"),
              (Rows{{"Rook", "Private", "1", "0", "4599"}}));
}

// Each table's rows exactly as the sample world must write them.
TEST(SaveGame, WritesEveryTableOfTheWorld) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    buildSampleWorld(game);
    ASSERT_TRUE(saveGame(game));
    const std::string file = folder.save();

    struct Case {
        std::string sql;
        Rows rows;
    };
    // Every value is compared as text, so 100.0 and 100 differ and a column of the wrong type
    // shows up. Names such as O'Neil and Krell's "Fang" would break a statement that pasted text
    // in without escaping it. Planet 2 has populations beyond 32 bits: 3000000000 exceeds the
    // signed limit and 5000000001 the unsigned one. For the stored items, compartment 4 of station
    // 2 gives TID 2 * 64 + 4 + 1 = 133.
    const std::vector<Case> cases = {
        {"Select * From Player_Data",
         {{"1", "O'Neil", "Commander", "3", "2", "11", "12", "13", "14", "15", "16", "17", "20000", "13799", "1200",
           "130", "140", "150", "160", "170", "180", "190", "200", "Earth Alliance", "41"}}},
        {"Select * From PShip_Data",
         {{"1", "Arcon", "Frigate", "1", "0.5", "150.25", "280.75", "100.0", "200.0", "300.0", "5", "2", "1", "1",
           "0", "0", "4", "1", "1", "1", "0", "0", "2", "2", "Missile"}}},
        {"Select * From PShip_WSpreads", {{"0", "laser", "1"}, {"0", "missile", "1"}, {"0", "bomb", "2"},
                                          {"0", "laser", "2"}, {"0", "bomb", "9"}}},
        {"Select * From PShip_WHPVect",
         {{"0", "1", "Laser"}, {"1", "-1", "Laser"}, {"0", "31", "Missile"}, {"0", "102", "Bomb"}}},
        {"Select * From Player_W_Data",
         {{"1", "Vasquez", "Lieutenant", "2", "Human"}, {"2", "Hiro", "Sub-Lieutenant", "1", "Groz"}}},
        {"Select TID, WID, Name, Class, SPoints, LB, RM, BH, ULB, URM, Max_Weapon_Spreads, Selected_Spread "
         "From PWShip_Data",
         {{"1", "1", "Osprey", "Destroyer", "90.5", "1", "1", "0", "1", "1", "1", "1"},
          {"2", "2", "Rifter", "Frigate", "12.0", "1", "0", "1", "1", "0", "2", "2"}}},
        {"Select * From PWShip_WSpreads",
         {{"0", "rail", "1", "1"}, {"0", "laser", "2", "1"}, {"0", "laser", "2", "2"}, {"0", "laser", "2", "2"}}},
        {"Select * From PWShip_WHPVect",
         {{"0", "2", "Laser", "1"}, {"0", "7", "Rail", "1"}, {"0", "1", "Laser", "2"}, {"0", "-1", "Bomb", "2"}}},
        {"Select ID, Name, Item_Reward, Mission_State, Closed_Trip, Taken_At From Mission_Data",
         {{"3", "First Steps", "No Reward", "0", "0", "O'Neil Alpha"},
          {"8", "Convoy Run", "Rail Driver", "1", "0", ""},
          {"12", "Bounty: Krell's \"Fang\"", "Ion-Particle Blaster", "2", "37", ""},
          {"14", "Lost Probe", "No Reward", "4", "0", ""}}},
        {"Select * From Relationship_Data",
         {{"1", "Earth Alliance", "80"}, {"2", "Juslorth Empire", "-100"}, {"3", "Sluikan Imperium", "-85"},
          {"4", "Visar Collectorate", "13"}}},
        {"Select * From Generated_Stations",
         {{"0", "O'Neil Alpha", "Earth Alliance", "Allied", "4", "12", "0.0", "1500.0", "12", "12", "0.25"},
          {"1", "Vek Beta", "", "Default", "2", "3", "0.0", "1000.0", "10", "10", "0.0"}}},
        // A stored item's TID (and rowid) is its station's times 64 plus its compartment, plus 1.
        {"Select * From Player_Station_Inv",
         {{"65", "1", "2", "1", "Weapon", "-1.0", "-1.0", "-1.0", "0"},
          {"66", "1", "1", "3", "Ship", "-1.0", "-1.0", "-1.0", "1"},
          {"67", "1", "5", "2", "Item", "-1.0", "-1.0", "-1.0", "2"},
          {"68", "1", "1", "1", "Ship", "100.0", "12.5", "250.25", "3"},
          {"133", "2", "31", "1", "Weapon", "-1.0", "-1.0", "-1.0", "4"}}},
        {"Select * From Station_Markets Where Resource_Name In ('Rubies', 'Nuclear Waste')",
         {{"1", "Rubies", "100", "80", "30", "60", "5", "40"},
          {"1", "Nuclear Waste", "107", "87", "37", "67", "12", "40"}}},
        {"Select count(*), count(distinct SID) From Station_Markets", {{"8", "1"}}},
        {"Select ID, Name, Player_Owned, Is_Destroyed, Current_Pop, Max_Pop From Generated_Planets",
         {{"1", "", "0", "0", "1000", "2000"},
          {"2", "Tarsis", "1", "0", "3000000000", "5000000001"},
          {"3", "Vek", "0", "1", "0", "70000"}}},
        {"Select * From Planetary_Defenses",
         {{"1", "1", "1", "150.0"}, {"2", "2", "2", "100.0"}, {"3", "2", "3", "400.0"}}},
        {"Select * From Planetary_Shields", {{"1", "2", "1", "10.0"}, {"2", "2", "2", "20.0"}, {"3", "3", "2", "20.0"}}},
        {"Select count(*), sum(Flag_Value) From Save_Flags Where ID <= 15", {{"15", "14"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(query(file, c.sql), c.rows) << c.sql;
    }
    // Populations are 64-bit integers and pools keep their float values exactly.
    EXPECT_EQ(query(file, "Select typeof(Current_Pop), typeof(Max_Pop) From Generated_Planets Where ID = 2"),
              (Rows{{"integer", "integer"}}));
}

// Fails if the second save adds rows to those already there instead of replacing them, or if
// saving alters the world in memory that the next save is written from.
TEST(SaveGame, SavingTwiceLeavesTheSameRows) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    buildSampleWorld(game);
    ASSERT_TRUE(saveGame(game));
    const TableDump once = dumpSave(folder.save());
    ASSERT_TRUE(saveGame(game));
    EXPECT_EQ(dumpSave(folder.save()), once);
}

// Progress shows a dot for each row written, so the two relationships give two dots. Parts without
// rows, such as wingmen and missions here, must print no line at all, which is why the whole
// output is compared and not just searched.
TEST(SaveGame, PrintsTheProgressOfEachTableThatReceivesRows) {
    SaveFolder folder;
    GameHarness& h = folder.harness();
    Player& p = h.player();
    p.Pilot_Name = "Solo";
    p.restoreSlot(0, 1, "Laser", h.game().worldData);
    p.addRelationship("Earth Alliance", 80);
    p.addRelationship("Juslorth Empire", -100);
    // Drops whatever was printed during setup, so the comparison below sees only the text of the
    // save.
    h.takeOutput();

    saveGameFromMenu(h.game());

    EXPECT_EQ(h.output(),
              "Beginning saving process...\n"
              "Opening save database...\n"
              "Saving player data. Done\n\n"
              "Saving ship data.Done\n\n"
              "Saving ship weapon data.Done\n\n"
              "Saving player relationship data..Done\n\n"
              "Saving save flags...............Done\n\n"
              "Player data saved successfully!\n"
              "Press Enter to continue . . .\n");
    EXPECT_EQ(query(folder.save(), "Select count(*) From Mission_Data"), (Rows{{"0"}}));
    // An empty table is still recorded: its flag is written as 0, although no progress line
    // mentioned it.
    EXPECT_EQ(query(folder.save(), "Select Flag_Value From Save_Flags Where Flag_Name = 'PMData'"), (Rows{{"0"}}));
}

TEST(SaveGame, ASaveThatCannotBeWrittenReportsFailure) {
    struct Case {
        const char* name;
        // Spoils the save at the given path before the game tries to write it. The lambdas below
        // capture nothing, so they convert to this plain function pointer.
        void (*prepare)(const std::string& save);
        bool notice;  // the console notice of a save database that cannot be opened
    };
    const Case cases[] = {
        {"a folder in its place",
         [](const std::string& save) {
             std::filesystem::remove(save);
             std::filesystem::create_directory(save);
         },
         false},
        {"file without tables",
         [](const std::string& save) {
             std::filesystem::remove(save);
             // The braces matter: with parentheses this line would declare a variable named save
             // instead of creating a file. The temporary stream leaves a file of zero bytes, which
             // SQLite opens as an empty database, so the failure comes from the absent tables and
             // not from opening.
             std::ofstream{save};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        GameHarness& h = folder.harness();
        buildSampleWorld(h.game());
        c.prepare(folder.save());
        h.takeOutput();

        saveGameFromMenu(h.game());

        const std::string out = h.output();
        EXPECT_NE(out.find("Saving did not complete successfully.  Check the game log for more details.\n"),
                  std::string::npos);
        EXPECT_EQ(out.find("saved successfully"), std::string::npos);
        // Compares presence with expectation in both directions, so a notice that appears where
        // notice is false fails just as a lacking one would.
        EXPECT_EQ(out.find("A problem occurred while saving data.") != std::string::npos, c.notice);
        // A folder is refused before anything opens it, with a line naming it.
        EXPECT_EQ(out.find("The game was not saved: kvSave.sqlite is not a regular file") != std::string::npos,
                  std::string_view(c.name) == "a folder in its place");
        EXPECT_TRUE(std::filesystem::exists(h.file("KV_Log.txt")));
    }
}

// Makes one write of a save fail and checks that nothing of that save remains. The world is saved
// twice beforehand, so there is both a current save and a first backup to compare, and the file is
// finally loaded to show that it is usable and not merely unchanged.
TEST(SaveGame, AnInterruptedSaveLeavesThePreviousSaveWholeAndLoadable) {
    SaveFolder probe;
    buildSampleWorld(probe.harness().game());
    ASSERT_TRUE(saveGame(probe.harness().game()));
    // The number of rows in a complete save tells how many row writes there are to fail. Counting
    // them in a separate folder keeps this save out of the backups that the loop checks.
    const int rowsOfASave = totalRows(dumpSave(probe.save()));

    // Covers the first write, one in the middle and the last. In the last case nearly the whole
    // save has been written when the failure comes, and all of it must still be undone.
    for (const int failingWrite : {1, rowsOfASave / 2, rowsOfASave}) {
        SCOPED_TRACE("write " + std::to_string(failingWrite) + " of " + std::to_string(rowsOfASave));
        SaveFolder folder;
        GameHarness& h = folder.harness();
        buildSampleWorld(h.game());
        ASSERT_TRUE(saveGame(h.game()));
        // Gives the second save a value of its own, so that it can be told apart from the first
        // save in the backup and from the failed third one.
        h.player().changeXarn(1, "set");
        ASSERT_TRUE(saveGame(h.game()));  // kvSave.1 now holds the first save
        const TableDump previous = dumpSave(folder.save());
        const TableDump firstBackup = dumpSave(folder.backup(1));

        // Changes in tables before and after the failing write, same number of rows.
        Player& p = h.player();
        p.Pilot_Name = "Changed";
        p.changeXarn(999, "set");
        p.Relationships[0].Relation_Affinity = -3;
        h.game().universe.Planets.back().Max_Pop = 1;
        // Known whole but not row by row: every row is written again, so each can fail.
        h.game().checkedFiles.rememberWritten(folder.save(), currentSaveVersion());
        // Set only now, after the two good saves, so that the count applies to the save under
        // test.
        h.game().database.failNthWrite(failingWrite);
        h.takeOutput();
        h.setInput("y\n");  // the renamed pilot replaces the saved one
        saveGameFromMenu(h.game());

        EXPECT_NE(h.output().find("Saving did not complete successfully."), std::string::npos);
        EXPECT_EQ(dumpSave(folder.save()), previous);
        EXPECT_EQ(dumpSave(folder.backup(1)), firstBackup);
        // The backups must not have been shifted along: a second backup would mean that the failed
        // save had already pushed the first one down.
        EXPECT_FALSE(std::filesystem::exists(folder.backup(2)));
        EXPECT_FALSE(std::filesystem::exists(folder.backup(1) + ".new"));

        // A new harness on the same folder starts with an empty world, so what it knows after
        // loading comes from the file.
        GameHarness& next = folder.start();
        ASSERT_TRUE(loadGame(next.game()));
        EXPECT_EQ(next.player().Pilot_Name, "O'Neil");
        // The value 1 belongs to the second save; 999 would mean that a change from the failed
        // save had reached the file.
        EXPECT_EQ(next.player().Cargo.Xarn, 1);
    }
}

}  // namespace
}  // namespace kv::test
