/*
 * Checks the lookups of game content, and the database class beneath them, against SQLite files
 * written anew for each test in a temporary directory. A lookup goes from DataManager or
 * MessageCatalog to GameDatabase, which reads the file and reports trouble to the ErrorLog; the
 * tests compare the lists it filled and count the records in the log. Nothing here loads the
 * content beforehand, so the lookups are answered from the file itself. The later tests open the
 * database explicitly, since counting and deleting work on an open one, and use the save file to
 * check kinds of values.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/DataManager.h"
#include "data/GameDatabase.h"
#include "data/MessageCatalog.h"
#include "diagnostics/ErrorLog.h"
#include "support/Fixtures.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv {
namespace {

// A file that does not exist gives an empty string, so a log that was never written counts as zero
// records.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DatabaseLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows are chosen for their edges: NULL texts in ship 2 and message 9, and one mission
        // for each form of reward code. Several tests rely on these IDs and on Msg_Data having
        // exactly three rows.
        test::writeDatabase(paths.staticDatabase(), test::staticSchemaSql() + R"(
INSERT INTO Ship_Data VALUES (1, 'Arcon', 'A scout.', 'Frigate', 12.5, 0.1, 300, 3, 1, 1, 0, 0, 1, 10, 1,
  100, 0, 0, 0, 0, 0);
INSERT INTO Ship_Data (ID, Name, Description, Ship_Class) VALUES (2, NULL, 'Nameless.', 'Frigate');
INSERT INTO Weapon_Data VALUES (7, 'Pulse', 'Hot.', 3.9, 7.99, 0, 1, 2, 3, 4, 1, 'Frigate',
  1, 2, 3, 4, 5, 6, 7, 8, 4, 'null');
INSERT INTO Msg_Data VALUES (5, 'Invalid choice.');
INSERT INTO Msg_Data VALUES (6, 'Second text.');
INSERT INTO Msg_Data VALUES (9, NULL);
INSERT INTO Mission_Data VALUES (3, 'First Steps', 'Go.', 0, 'Frigate', 'Null', 5, 'Easy', 'Null', 'null',
  'Null', 'Null', 0, 10, 1, 2, 3, 4, 5, 6, 7, 8, 100, 'W7', 'Main');
INSERT INTO Mission_Data (ID, Name, Item_Reward) VALUES (4, 'Ship Prize', 'S1');
INSERT INTO Mission_Data (ID, Name, Item_Reward) VALUES (5, 'Nothing', '0');
INSERT INTO Mission_Data (ID, Name, Item_Reward) VALUES (6, 'Odd', 'X5');
INSERT INTO Planet_Names VALUES (1, 'Vega');
INSERT INTO Planet_Names VALUES (2, 'Altair');
)");
    }

    int records() const { return test::countOf(readFile(paths.log()), "Bug Name: "); }
    std::string log() const { return readFile(paths.log()); }

    // The order of these members matters: each is built from ones above it, and the directory,
    // being first, is destroyed last, after the database is gone.
    test::TempDir dir;
    GamePaths paths{dir.path()};
    std::ostringstream console;
    ErrorLog errorLog{console, "https://bugs.test/bugs/index.php"};
    GameDatabase database{paths, errorLog};
    DataManager data{database};
};

TEST_F(DatabaseLayerTest, SelectQueryTextByIdAndOperationWord) {
    database.setTableName("Ship_Data");
    // ID 0 stands for the whole table, so it gets no Where clause. The operation word is compared
    // with its case: "Select From" drops the ID 3 as well. A negative ID keeps its clause and so
    // matches no row.
    database.buildSelectQuery(5, "select from");
    EXPECT_EQ(database.queryText(), "Select * From Ship_Data Where ID = 5");
    database.buildSelectQuery(0, "select from");
    EXPECT_EQ(database.queryText(), "Select * From Ship_Data");
    database.buildSelectQuery(3, "Select From");
    EXPECT_EQ(database.queryText(), "Select * From Ship_Data");
    database.buildSelectQuery(-1, "select from");
    EXPECT_EQ(database.queryText(), "Select * From Ship_Data Where ID = -1");
}

TEST_F(DatabaseLayerTest, ReadsColumnsByPositionIntoTheirTypes) {
    data.query(1, "Ship_Data");
    ASSERT_EQ(data.ships.size(), 1u);
    const ShipDefinition ship = data.firstShip();
    EXPECT_EQ(ship.Name, "Arcon");
    EXPECT_EQ(ship.Ship_Class, "Frigate");
    EXPECT_FLOAT_EQ(ship.Max_Shield_Capacity, 12.5f);
    // The file stores 0.1 as a double, and narrowing it must give exactly the float 0.1f, hence
    // the strict comparison.
    EXPECT_EQ(ship.Armor_Strength, 0.1f);
    EXPECT_EQ(ship.Laser_Hardpoints, 1);
    EXPECT_EQ(ship.Bomb_Hardpoints, 1);
    EXPECT_EQ(ship.Movement_Initiative, 10);
    EXPECT_EQ(ship.Xarn_Cost, 100);
    EXPECT_EQ(records(), 0);

    // The weapon row ends in 1 to 8, then the type number 4 and the damage type. As neighbors
    // differ, a read that is off by one column would show up here as a wrong cost or type.
    data.query(7, "Weapon_Data");
    EXPECT_EQ(data.firstWeapon().ID, 7);
    EXPECT_EQ(data.weaponTypeName(), "Rail");
    EXPECT_EQ(data.weaponTypeNumber, 4);
    EXPECT_EQ(data.firstWeapon().Nuclear_Waste_Cost, 8);
}

TEST_F(DatabaseLayerTest, ANullTextIsLeftEmptyWithOneReportAndTheRestIsRead) {
    data.query(2, "Ship_Data");
    ASSERT_EQ(data.ships.size(), 1u);
    EXPECT_EQ(data.firstShip().Name, "");
    EXPECT_EQ(data.firstShip().Description, "Nameless.");
    // Only the NULL name is reported; the number columns this row leaves out add no record of
    // their own.
    EXPECT_EQ(records(), 1);
    EXPECT_NE(log().find("Bug Name: SQL Code 6\n\nBug Description: Data returned equals NULL"), std::string::npos);
}

TEST_F(DatabaseLayerTest, AMissingRowLeavesNoRecordExceptForMessagesAndMissions) {
    // "Record" in the test's name means an entry in the result list. The missing ship leaves its
    // list empty but still writes one report to the log.
    data.query(99, "Ship_Data");
    EXPECT_TRUE(data.ships.empty());
    EXPECT_EQ(records(), 1);
    EXPECT_NE(log().find("SQL Code 8\n\nBug Description: No row queried"), std::string::npos);

    MessageCatalog messages(database);
    EXPECT_EQ(messages.getMessage(404), "");
    EXPECT_EQ(records(), 2);

    data.query(404, "Mission_Data");
    // A missing mission yields one blank entry instead of an empty list, so emptiness does not
    // tell a caller that nothing was found.
    ASSERT_EQ(data.missions.size(), 1u);
    EXPECT_EQ(data.firstMission().Name, "");
}

TEST_F(DatabaseLayerTest, AFoundMissionLeavesOneBlankRecordBehindIt) {
    data.query(3, "Mission_Data");
    // The found row comes first and a blank one follows it, so code that walks the whole list has
    // to expect an entry without a name. Here two entries mean found, and one means missing.
    ASSERT_EQ(data.missions.size(), 2u);
    EXPECT_EQ(data.missions[0].Name, "First Steps");
    EXPECT_EQ(data.missions[1].Name, "");
}

TEST_F(DatabaseLayerTest, EveryLookupReadsTheFileAfresh) {
    MessageCatalog messages(database);
    EXPECT_EQ(messages.getMessage(5), "Invalid choice.");
    EXPECT_EQ(messages.getMessage(6), "Second text.");
    EXPECT_EQ(messages.getMessage(9), "");  // a NULL text
    // A lookup closes the file again before it returns, even when the text it read was NULL.
    EXPECT_FALSE(database.isOpen());
}

TEST_F(DatabaseLayerTest, MissionRewardCodesAndNullTexts) {
    struct Case {
        int mission;
        std::string reward;
    };
    // The letter picks the table and the number the row: W7 is weapon 7, "Pulse", and S1 is ship
    // 1, "Arcon". A plain 0 means no reward, and an unknown letter is dropped, so X5 comes back as
    // "5".
    for (const Case& c : {Case{3, "Pulse"}, Case{4, "Arcon"}, Case{5, "No Reward"}, Case{6, "5"}}) {
        data.query(c.mission, "Mission_Data");
        EXPECT_EQ(data.missionRewardName(), c.reward) << "mission " << c.mission;
    }
    // The loop ended on mission 6, so mission 3 has to be loaded again before its texts are read.
    data.query(3, "Mission_Data");
    EXPECT_EQ(DataManager::missionText(data.firstMission().Locale_Sector), "No Information");
    // The replacement depends on case: "Null" becomes "No Information", while "null" is passed
    // through as it stands.
    EXPECT_EQ(DataManager::missionText(data.firstMission().Locale_System), "null");
}

TEST_F(DatabaseLayerTest, PlanetNamesAreReadWholeInRowOrder) {
    // The list starts with an entry to show that names are appended: the blank one must survive in
    // front of the two that are read.
    std::vector<std::string> names{""};
    data.planetNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"", "Vega", "Altair"}));
}

TEST_F(DatabaseLayerTest, ANegativeIdFindsNoRowInsteadOfRepeatingTheLastLookup) {
    // This lookup fills the list first, so the next one has to clear it and not merely leave it
    // alone.
    data.query(1, "Ship_Data");
    data.query(-1, "Ship_Data");
    EXPECT_TRUE(data.ships.empty());
}

TEST_F(DatabaseLayerTest, AnUnknownTableNameChangesNoList) {
    data.query(1, "Ship_Data");
    // Table names are matched with their case. Unlike a missing row, an unknown table leaves the
    // list untouched, so the ship of the previous lookup is still there.
    data.query(1, "ship_data");
    EXPECT_EQ(data.ships.size(), 1u);
}

TEST_F(DatabaseLayerTest, CountsAndDeletesOnTheOpenDatabase) {
    // The flag starts as true, so the assertion below proves that a successful open resets it.
    bool failed = true;
    database.openStaticDatabase(failed);
    ASSERT_FALSE(failed);
    EXPECT_EQ(database.countRows(failed, "Msg_Data"), 3);
    EXPECT_FALSE(failed);
    // An empty table and a missing one both count 0; only the flag tells them apart, so it has to
    // be read after each call.
    EXPECT_EQ(database.countRows(failed, "Rank_Data"), 0);
    EXPECT_FALSE(failed);
    EXPECT_EQ(database.countRows(failed, "No_Such_Table"), 0);
    EXPECT_TRUE(failed);
    database.closeDatabase(failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(records(), 1);
}

TEST_F(DatabaseLayerTest, TheStaticDatabaseIsOpenedReadOnly) {
    bool failed = false;
    database.openStaticDatabase(failed);
    ASSERT_FALSE(failed);
    database.deleteAllRows(failed, "Msg_Data");
    database.closeDatabase(failed);
    // Counted over a separate connection after the close, so the figure is what the file really
    // holds: all three messages outlived the delete.
    EXPECT_EQ(test::queryInteger(paths.staticDatabase(), "Select Count(*) From Msg_Data"), 3);
}

TEST_F(DatabaseLayerTest, AMissingStaticDatabaseIsNotCreatedByALookup) {
    std::filesystem::remove(paths.staticDatabase());
    MessageCatalog messages(database);
    EXPECT_EQ(messages.getMessage(5), "");
    // SQLite can create a missing file when it opens one. A lookup must not, or an empty database
    // would take the place of the missing content.
    EXPECT_FALSE(std::filesystem::exists(paths.staticDatabase()));
    EXPECT_NE(log().find("SQL Code 1"), std::string::npos);
}

// The value-kind check of a saved table: a row counts once, whatever number of
// its values is of a kind the game never writes there or out of its field's range.
TEST_F(DatabaseLayerTest, RowsHoldingAValueOfAKindTheGameNeverWritesAreCounted) {
    const TableShape shape{"Kinds",
                           {{"Count", "INTEGER", "", false},
                            {"Weight", "REAL", "", false},
                            {"Label", "TEXT", "", false},
                            {"People", "INTEGER", "", false}}};
    // Columns named here may use the full 64 bits. Count is not among them, so 2147483648 is
    // already odd there, while 9000000000 is fine in People.
    const std::vector<std::string> wide = {"People"};
    struct Case {
        const char* row;  // Count, Weight, Label, People
        int odd;
    };
    // Weight may run from -1000000000 to 1000000000, bounds included, so half a unit beyond is
    // odd. SQLite reads 9e999 as infinity, which fails the same check.
    const Case cases[] = {
        {"2147483647, 1.5, 'a', 9000000000", 0},
        {"-2147483648, -1000000000, '', -9223372036854775808", 0},  // the very bounds, a whole REAL
        {"2147483648, 1.5, 'a', 1", 1},                              // an int field holds 32 bits
        {"-2147483649, 1.5, 'a', 1", 1},
        {"1.0, 1.5, 'a', 1", 1},  // a REAL where an integer belongs
        {"'1', 1.5, 'a', 1", 1},
        {"NULL, 1.5, 'a', 1", 1},
        {"1, 1000000000.5, 'a', 1", 1},
        {"1, -1000000001, 'a', 1", 1},
        {"1, 9e999, 'a', 1", 1},
        {"1, '1.5', 'a', 1", 1},
        {"1, x'00', 'a', 1", 1},
        {"1, 1.5, 12, 1", 1},  // a number where text belongs
        {"1, 1.5, x'61', 1", 1},
        {"1, 1.5, NULL, 1", 1},
        {"1, 1.5, 'a', 2.5", 1},
        {"NULL, NULL, NULL, NULL", 1},  // one row, however many of its values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Each case starts from a new file, so the odd row of the previous case cannot be counted
        // again.
        std::filesystem::remove(paths.saveDatabase());
        // Columns of no declared type keep each value of the kind it is written as.
        test::writeDatabase(paths.saveDatabase(), std::string("CREATE TABLE Kinds (Count, Weight, Label, People); "
                                                              "INSERT INTO Kinds VALUES (1, 1.5, 'fine', 1); "
                                                              "INSERT INTO Kinds VALUES (") +
                                                      c.row + ");");
        bool failed = true;
        database.openSaveDatabase(failed);
        ASSERT_FALSE(failed);
        // The table also holds a row with ordinary values, so the count must come from the case's
        // row alone and not from every row present.
        EXPECT_EQ(database.countOddValues(failed, shape, wide), c.odd);
        EXPECT_FALSE(failed);
        database.closeDatabase(failed);
    }
    // Odd values are only counted and leave nothing in the log.
    EXPECT_EQ(records(), 0);

    // A table the file lacks cannot be counted: SQLite's words, and nothing counted.
    bool failed = false;
    // The file left by the last case holds Kinds but no table Gone. The count is 0 as for a sound
    // table, so the flag has to carry the failure.
    database.openSaveDatabase(failed);
    EXPECT_EQ(database.countOddValues(failed, TableShape{"Gone", shape.columns}, wide), 0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(errorLog.bugDescription(), "no such table: Gone");
    database.closeDatabase(failed);
}

// "yyyy-mm-dd hh:mm:ss" of the local clock now.
std::string localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    // Every field has a fixed width and the largest unit comes first, so comparing two such
    // strings compares the times. The 19 characters and the closing zero fit easily into the
    // buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

TEST_F(DatabaseLayerTest, ReportsNameTheSourceLineAndTheTimeOfWriting) {
    const std::string before = localNow();
    data.query(99, "Ship_Data");
    const std::string after = localNow();
    const std::string text = log();
    EXPECT_NE(text.find("Where Bug Occurred: File: database  Line: "), std::string::npos);
    const std::size_t at = text.find("Timestamp: ");
    ASSERT_NE(at, std::string::npos);
    // 11 is the length of "Timestamp: ", and the stamp is as long as the string from localNow.
    // Taking the clock before and after the lookup allows for a second that passes in between.
    const std::string stamp = text.substr(at + 11, before.size());
    EXPECT_LE(before, stamp);  // the format sorts as the time does
    EXPECT_LE(stamp, after);
}

TEST(DatabaseLayerShortRows, MissingColumnsStayBlankWithoutAReport) {
    test::TempDir dir;
    GamePaths paths{dir.path()};
    std::ostringstream console;
    ErrorLog errorLog(console, "x");
    GameDatabase database(paths, errorLog);
    // This table ends after 21 columns, one short of the usual weapon row, so the damage type is
    // missing altogether. The last value, 2, is still read as the weapon type.
    test::writeDatabase(paths.staticDatabase(),
                        "CREATE TABLE Weapon_Data (ID INTEGER, Name TEXT, Description TEXT, A REAL, B REAL, C REAL,"
                        " D INTEGER, E INTEGER, F INTEGER, G INTEGER, H INTEGER, I TEXT, J INTEGER, K INTEGER,"
                        " L INTEGER, M INTEGER, N INTEGER, O INTEGER, P INTEGER, Q INTEGER, R INTEGER);"
                        "INSERT INTO Weapon_Data (ID, Name, Description, I, R) VALUES (1, 'Short', '', 'Frigate', 2);");
    DataManager data(database);
    data.query(1, "Weapon_Data");
    ASSERT_EQ(data.weapons.size(), 1u);
    EXPECT_EQ(data.firstWeapon().Damage_Type, "");
    EXPECT_EQ(data.firstWeapon().Weapon_Type, 2);
    // A column that does not exist is not a NULL text: it is left blank without a report, so no
    // log file comes into being.
    EXPECT_FALSE(std::filesystem::exists(paths.log()));
}

}  // namespace
}  // namespace kv
