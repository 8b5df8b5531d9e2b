#include <gtest/gtest.h>

#include <string>

#include "PersistenceFixture.h"
#include "SavePlay.h"
#include "SavedGame.h"
#include "persistence/SaveGame.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

// Saves edited so that an ID, count or position read from them points past what
// the game holds. Each is played through continue, every screen, save, load and a
// travel to the first planet in reach: the game never indexes, sizes or loops by
// such a value unchecked, names the table in a notice, plays on with the value
// brought into its range, and saves.
TEST(OutOfRangeSave, AnIdCountOrPositionPastWhatTheGameHoldsIsNamedAndHarmless) {
    struct Case {
        const char* sql;
        const char* notice;
    };
    const Case cases[] = {
        {"Update Generated_Planets Set ID = ID + 100000", "loading planet data"},
        {"Update Generated_Planets Set ID = -ID", "loading planet data"},
        {"Update Generated_Planets Set ID = 2", "loading planet data"},
        {"Update Generated_Stations Set ID = ID + 100000", "loading station data"},
        {"Update Planetary_Defenses Set PID = 100000", "loading planet defense data"},
        {"Update Planetary_Shields Set PID = -4", "loading planet shield data"},
        {"Update Planetary_Defenses Set Integrity = 1e8", "loading planet defense data"},
        {"Update Planetary_Defenses Set Integrity = -50", "loading planet defense data"},
        {"Update Planetary_Shields Set Shield_Strength = 1e9", "loading planet shield data"},
        {"Update Player_Station_Inv Set SID = 2147483647", "loading station inventory data"},
        {"Update Player_Station_Inv Set Number_Of_Items = '-5'", "loading station inventory data"},
        {"Update Player_Station_Inv Set Ship_HPoints = -20", "loading station inventory data"},
        {"Update Player_Station_Inv Set Compartment = 2147483647", "loading station inventory data"},
        {"Update Player_Station_Inv Set Compartment = 0", "loading station inventory data"},  // all in one
        {"Update Player_Station_Inv Set Ship_SPoints = -5", "loading station inventory data"},
        {"Update Generated_Stations Set Max_Player_Storage_Slots = 2147483647", "loading station data"},
        {"Update Generated_Stations Set Max_Player_Storage_Slots = -3", "loading station data"},
        {"Update PShip_Data Set Max_Weapon_Spreads = 2147483647", "loading player ship data"},
        {"Update PShip_Data Set Max_Weapon_Spreads = -2", "loading player ship data"},
        {"Update PShip_WSpreads Set Spread_ID = 100000", "loading player ship spread data"},
        {"Update PShip_WSpreads Set ID = -7", "loading player ship spread data"},
        {"Update PShip_WHPVect Set ID = 100000", "loading player ship weapon hardpoint data"},
        {"Update PShip_WHPVect Set Weap_ID = 100000", "loading player ship weapon hardpoint data"},
        {"Update PWShip_Data Set WID = 100000", "loading wingmen ship data"},
        {"Update PWShip_WSpreads Set WID = -1", "loading wingmen weapon spreads"},
        {"Update PWShip_WHPVect Set WID = 0", "loading wingmen weapon hardpoints"},
        {"Update PWShip_Data Set Max_Weapon_Spreads = 100000", "loading wingmen ship data"},
        {"Update PWShip_Data Set Selected_Spread = 100000", "loading wingmen ship data"},
        {"Update PShip_Data Set Selected_System = 'Plasma'", nullptr},  // a kind the game lacks selects none
        {"Update Mission_Data Set ID = 100000", nullptr},  // a mission the content lacks is shown blank
        {"Update Mission_Data Set Mission_State = 99", nullptr},
        {"Update Player_Data Set CEXPLvl = 2147483647", "loading player data"},
        {"Update Player_Data Set CEXPLvl = -5", "loading player data"},
        {"Update Player_W_Data Set CEXPLvl = -2147483648", "loading wingmen data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        SaveFolder folder;
        buildSampleWorld(folder.harness().game());
        ASSERT_TRUE(saveGame(folder.harness().game()));
        editSave(folder.save(), c.sql);
        const std::string out = fuzz::playSaveFile(GamePaths{folder.path()}, readFile(folder.save()));
        if (c.notice != nullptr) {
            EXPECT_NE(out.find(std::string("A problem occurred while ") + c.notice), std::string::npos) << out;
            // The notice sends the player to the log: the log names the table.
            const std::string table = std::string(c.sql).substr(7, std::string(c.sql).find(" Set") - 7);
            EXPECT_NE(readFile((folder.path() / "KV_Log.txt").string()).find("The table " + table + " holds values out of range"),
                      std::string::npos);
        }
        EXPECT_NE(out.find("Player data saved successfully!"), std::string::npos);
    }
}

// A ship flies with at most four wingmen: a save holding eight loads the first
// four, names the table, and the next save keeps those four.
TEST(OutOfRangeSave, WingmenPastTheShipsLimitAreDroppedAndNamed) {
    SaveFolder folder;
    buildSampleWorld(folder.harness().game());
    ASSERT_TRUE(saveGame(folder.harness().game()));
    editSave(folder.save(), "Insert Into Player_W_Data Select ID + 2, Name || ' Too', Rank, CEXPLvl, Race From Player_W_Data;"
                            "Insert Into Player_W_Data Select ID + 4, Name || ' Again', Rank, CEXPLvl, Race From Player_W_Data");
    ASSERT_EQ(query(folder.save(), "Select Count(*) From Player_W_Data")[0][0], "8");
    const std::string out = fuzz::playSaveFile(GamePaths{folder.path()}, readFile(folder.save()));
    EXPECT_NE(out.find("A problem occurred while loading wingmen data"), std::string::npos) << out;
    EXPECT_NE(out.find("Player data saved successfully!"), std::string::npos);
    const auto names = query(folder.save(), "Select Name From Player_W_Data Order By rowid");
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[3][0].find(" Again"), std::string::npos) << names[3][0];
}

// More stations or missions than play can bring (five stations to each named
// planet; per mission of the content one held, one failure a trip and its
// fulfilments) come only from an edited save: the rows past that are left out and
// the table named, the stations holding goods are kept whatever their place, and
// the next save holds what was kept. Each edit keeps IDs and places as play
// writes them, so only the count is out of range.
TEST(OutOfRangeSave, StationsOrMissionsPastWhatPlayCanBringAreLeftOutAndNamed) {
    struct Case {
        const char* sql;
        const char* table;
        const char* notice;
        int rowsBefore;       // rows of `table` after the edit
        const char* goodsAt;  // the station holding the weapon first stored at Vek Beta
    };
    // 2000 stations, copies of Vek Beta with their places as IDs; Vek Beta's goods
    // (station 2) are moved to the last of them.
    const char* stations =
        "With Recursive n(i) As (Select 2 Union All Select i + 1 From n Where i < 1999) "
        "Insert Into Generated_Stations Select i, 'Edited ' || i, s.Affiliation, s.Disposition, s.TLevel, s.SLevel, "
        "s.Current_Used_Player_Storage_Sapce, s.Max_Player_Storage_Space, s.Current_Used_Player_Storage_Slots, "
        "s.Max_Player_Storage_Slots, s.Cost_Multiplier From n, (Select * From Generated_Stations Where ID = 1) s;"
        "Update Player_Station_Inv Set SID = 2000 Where SID = 2";
    // No trips made, and 3000 more failed copies of one mission.
    const char* missions =
        "Update Player_Data Set Trips = 0;"
        "With Recursive n(i) As (Select 1 Union All Select i + 1 From n Where i < 3000) "
        "Insert Into Mission_Data Select m.* From n, (Select * From Mission_Data Where Mission_State = 4) m";
    const Case cases[] = {
        {stations, "Generated_Stations", "loading station data", 2000, "Edited 1999"},
        {missions, "Mission_Data", "loading player mission data", 3004, "Vek Beta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        SaveFolder folder;
        buildSampleWorld(folder.harness().game());
        ASSERT_TRUE(saveGame(folder.harness().game()));
        editSave(folder.save(), c.sql);
        const std::string count = std::string("Select Count(*) From ") + c.table;
        ASSERT_EQ(query(folder.save(), count)[0][0], std::to_string(c.rowsBefore));
        const std::string goods = "Select Count(*) From Player_Station_Inv";
        const std::string goodsBefore = query(folder.save(), goods)[0][0];
        const std::string out = fuzz::playSaveFile(GamePaths{folder.path()}, readFile(folder.save()));
        EXPECT_NE(out.find(std::string("A problem occurred while ") + c.notice), std::string::npos) << out;
        EXPECT_NE(readFile((folder.path() / "KV_Log.txt").string())
                      .find(std::string("The table ") + c.table + " holds values out of range"),
                  std::string::npos);
        EXPECT_NE(out.find("Player data saved successfully!"), std::string::npos);
        EXPECT_LT(std::stoi(query(folder.save(), count)[0][0]), c.rowsBefore);
        // Nothing stored is lost, the goods moved to the last station included.
        EXPECT_EQ(query(folder.save(), goods)[0][0], goodsBefore);
        EXPECT_EQ(query(folder.save(), std::string("Select Count(*) From Player_Station_Inv i Join Generated_Stations s "
                                                   "On s.ID = i.SID - 1 Where s.Name = '") + c.goodsAt + "'")[0][0],
                  "1");
        // The open missions come first and stay.
        EXPECT_EQ(query(folder.save(), "Select Count(*) From Mission_Data Where Mission_State In (0, 1)")[0][0], "2");
    }
}

// Travel finds the chosen planet by its ID: after loading a save whose planet IDs
// were changed, each planet's ID is its place again, so every travel lands on a
// planet the game holds (this save once crashed the game at its first assault).
TEST(OutOfRangeSave, PlanetIdsOfAWholeUniverseAreTheirPlacesAfterLoading) {
    for (const char* sql : {"Update Generated_Planets Set ID = ID + 100000", "Update Generated_Planets Set ID = -ID",
                            "Update Generated_Planets Set ID = 1"}) {
        SCOPED_TRACE(sql);
        SavedGameFolder folder;
        editSave(folder.save(), sql);
        GameHarness harness("2\n", 1, folder.file(""));
        EXPECT_EQ(harness.run(), 0);
        EXPECT_NE(harness.output().find("A problem occurred while loading planet data."), std::string::npos);
        const std::vector<Planet>& planets = harness.game().universe.Planets;
        ASSERT_GT(planets.size(), 100u);
        for (std::size_t i = 0; i < planets.size(); ++i) {
            ASSERT_EQ(planets[i].ID, static_cast<int>(i) + 1);
        }
    }
}

}  // namespace
}  // namespace kv::test
