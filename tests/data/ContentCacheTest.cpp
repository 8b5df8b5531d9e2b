#include <gtest/gtest.h>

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

// The content once read, looked up after kvDatabase.sqlite is gone: what a
// lookup finds, and what it reports, comes from what was read.
class ContentCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::writeDatabase(paths.staticDatabase(), test::staticSchemaSql() + R"(
INSERT INTO Ship_Data VALUES (1, 'Arcon', 'A scout.', 'Frigate', 12.5, 0.1, 300, 3, 1, 1, 0, 0, 1, 10, 1,
  100, 0, 0, 0, 0, 0);
INSERT INTO Ship_Data (ID, Name, Description, Ship_Class) VALUES (2, NULL, NULL, 'Frigate');
INSERT INTO Msg_Data VALUES (5, 'Invalid choice.');
INSERT INTO Msg_Data VALUES (9, NULL);
INSERT INTO Mission_Data (ID, Name, Item_Reward) VALUES (4, 'Ship Prize', 'S1');
INSERT INTO Planet_Names VALUES (1, 'Vega');
INSERT INTO Planet_Names VALUES (2, NULL);
)");
    }

    std::string log() const {
        std::ifstream in(paths.log());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int records() const { return test::countOf(log(), "Bug Name: "); }

    test::TempDir dir;
    GamePaths paths{dir.path()};
    std::ostringstream console;
    ErrorLog errorLog{console, "https://bugs.test/bugs/index.php"};
    GameDatabase database{paths, errorLog};
    DataManager data{database};
};

TEST_F(ContentCacheTest, AMissingOrNullRowReportsAtEachLookupAsTheFileWould) {
    database.loadContent();
    std::filesystem::remove(paths.staticDatabase());
    EXPECT_EQ(records(), 0);  // reading it reports nothing by itself

    data.query(1, "Ship_Data");
    ASSERT_EQ(data.ships.size(), 1u);
    EXPECT_EQ(data.firstShip().Name, "Arcon");
    EXPECT_FLOAT_EQ(data.firstShip().Max_Shield_Capacity, 12.5f);
    EXPECT_EQ(records(), 0);

    struct Case {
        const char* table;
        int id;
        const char* bugName;
        const char* description;
        int reports;
    };
    const Case cases[] = {
        {"Ship_Data", 99, "SQL Code 8", "No row queried", 1},
        {"Ship_Data", -1, "SQL Code 8", "No row queried", 1},
        {"Ship_Data", 2, "SQL Code 6", "Data returned equals NULL", 2},  // two NULL texts, two reports
        {"Msg_Data", 404, "SQL Code 8", "no more rows available", 1},    // SQLite's own words
        {"Msg_Data", 9, "SQL Code 6", "Data returned equals NULL", 1},
        {"Mission_Data", 404, "SQL Code 8", "No row queried", 1},
        {"Planet_Names", 0, "SQL Code 6", "Data returned equals NULL", 1},
    };
    for (const Case& c : cases) {
        for (int lookup = 0; lookup < 2; ++lookup) {  // again at the next lookup, not only the first
            const int before = records();
            data.query(c.id, c.table);
            EXPECT_EQ(records(), before + c.reports) << c.table << " " << c.id;
            EXPECT_EQ(errorLog.bugName(), c.bugName) << c.table << " " << c.id;
            EXPECT_EQ(errorLog.bugDescription(), c.description) << c.table << " " << c.id;
        }
    }

    // The lists are what the file gave: no ship, one empty text, one blank mission.
    data.query(99, "Ship_Data");
    EXPECT_TRUE(data.ships.empty());
    data.query(2, "Ship_Data");
    ASSERT_EQ(data.ships.size(), 1u);
    EXPECT_EQ(data.firstShip().Ship_Class, "Frigate");
    EXPECT_EQ(MessageCatalog(database).getMessage(404), "");
    data.query(404, "Mission_Data");
    ASSERT_EQ(data.missions.size(), 1u);
    EXPECT_EQ(data.firstMission().Name, "");
    std::vector<std::string> names;
    data.planetNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Vega", ""}));
    EXPECT_FALSE(std::filesystem::exists(paths.staticDatabase()));
}

TEST_F(ContentCacheTest, ATableMissingFromTheFileIsReadFromItAtEachLookup) {
    test::executeSql(paths.staticDatabase(), "DROP TABLE Weapon_Data; DROP TABLE Planet_Names;");
    database.loadContent();

    // SQLite's report, once per lookup, and an empty list, as without the cache.
    for (int lookup = 1; lookup <= 2; ++lookup) {
        data.query(7, "Weapon_Data");
        EXPECT_TRUE(data.weapons.empty());
        EXPECT_EQ(errorLog.bugName(), "SQL Code 3");
        EXPECT_EQ(errorLog.bugDescription(), "no such table: Weapon_Data");
        EXPECT_EQ(records(), lookup);
    }
    std::vector<std::string> names{"kept"};
    data.planetNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(errorLog.bugDescription(), "no such table: Planet_Names");
    EXPECT_EQ(records(), 3);
    EXPECT_FALSE(database.isOpen());

    // The tables that were read are still answered from what was read.
    std::filesystem::remove(paths.staticDatabase());
    data.query(1, "Ship_Data");
    EXPECT_EQ(data.firstShip().Name, "Arcon");
    EXPECT_EQ(records(), 3);
}

TEST_F(ContentCacheTest, AFileThatCannotBeOpenedIsTriedAtEachLookup) {
    std::filesystem::remove(paths.staticDatabase());
    database.loadContent();
    EXPECT_EQ(MessageCatalog(database).getMessage(5), "");
    EXPECT_EQ(errorLog.bugName(), "SQL Code 3");
    EXPECT_EQ(errorLog.bugDescription(), "unable to open database file");
    const int afterOne = records();
    EXPECT_EQ(afterOne, 2);  // the open, then the prepare
    data.query(1, "No_Such_Table");
    EXPECT_EQ(records(), afterOne + 1);  // the open still fails for a table of no name
    EXPECT_FALSE(std::filesystem::exists(paths.staticDatabase()));
}

TEST_F(ContentCacheTest, IdsThatAreNotIntegersLeaveTheTableToTheFile) {
    // SQLite compares such IDs by its own rules; the table is looked up in the file.
    test::executeSql(paths.staticDatabase(), "INSERT INTO Msg_Data VALUES (7.5, 'Odd.');");
    database.loadContent();
    EXPECT_EQ(MessageCatalog(database).getMessage(5), "Invalid choice.");
    std::filesystem::remove(paths.staticDatabase());
    EXPECT_EQ(MessageCatalog(database).getMessage(5), "");
    data.query(1, "Ship_Data");
    EXPECT_EQ(data.firstShip().Name, "Arcon");
}

TEST_F(ContentCacheTest, RowsAreCountedFromWhatWasReadElseInTheFile) {
    test::executeSql(paths.staticDatabase(), "DROP TABLE Weapon_Data; INSERT INTO Msg_Data VALUES (7.5, 'Odd.');");
    database.loadContent();
    bool failed = true;

    // Msg_Data was not read whole: the file counts it, the odd row too.
    EXPECT_EQ(database.countContentRows(failed, "Msg_Data"), 3);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(database.isOpen());
    EXPECT_EQ(database.countContentRows(failed, "Weapon_Data"), 0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(errorLog.bugDescription(), "no such table: Weapon_Data");
    const int reports = records();

    std::filesystem::remove(paths.staticDatabase());
    EXPECT_EQ(database.countContentRows(failed, "Ship_Data"), 2);
    EXPECT_FALSE(failed);
    EXPECT_EQ(database.countContentRows(failed, "Mission_Data"), 1);
    EXPECT_FALSE(failed);
    EXPECT_EQ(records(), reports);  // nothing of that reached the file
    EXPECT_EQ(database.countContentRows(failed, "Msg_Data"), 0);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(std::filesystem::exists(paths.staticDatabase()));
}

}  // namespace
}  // namespace kv
