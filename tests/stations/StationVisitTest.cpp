/*
 * Drives whole station visits through scripted console numbers and random draws, then checks the
 * printed text, the universe's list of stations and the player. An input script has to hold the
 * numbers the menus and services will read, in order, with 8 to depart. A visit to an unknown name
 * founds a station, which takes the four scripted draws; a test that puts its station in place
 * beforehand scripts none. During a visit the station is worked on as Current_Station, and
 * departing is what brings it back into the list.
 */
#include <gtest/gtest.h>

#include "StationFixtures.h"
#include "battle/BattleOutcome.h"
#include "stations/StationVisit.h"

namespace kv::test {
namespace {

// The draws of founding a station: disposition, faction (Earth Alliance), levels.
void foundAnAlliedStation(StationScene& scene) { scene.game().random.script({0, 0, 0, 0}); }

// The ids match the numbers typed at the E-Med Facility, so choosing 3 there buys item 3. The
// three prices differ, which lets the Xarn left over tell which clone was bought.
void clones(FixtureDatabase& db) {
    db.item(1, "Basic Clone", 100);
    db.item(2, "Improved Clone", 200);
    db.item(3, "Perfect Clone", 300);
}

// The station is looked up by its name: the second visit scripts no founding draws and must find
// the first visit's station with the clone still in slot 0. A new name is then added behind it, at
// index 1.
TEST(StationVisit, TwoVisitsToOneNameMakeOneStationThatKeepsItsStorage) {
    StationScene scene(clones);
    scene.player().Cargo.Xarn = 1000;
    // First visit: buy the first clone at the E-Med Facility, then depart.
    scene.input("6\n1\n1\n8\n");
    // The draws have to be scripted before the visit, because an unknown name is founded as soon
    // as the player arrives.
    foundAnAlliedStation(scene);
    visitStation(scene.game(), "Vega Alpha");
    const std::string first = scene.output();
    EXPECT_NE(first.find("Welcome to Vega Alpha Station."), std::string::npos);
    EXPECT_NE(first.find("<msg 14>Vega Alpha.  <msg 15>\n"), std::string::npos);

    // Departing at once buys nothing, so the slot and the 900 Xarn checked below (1000 less 100
    // for the Basic Clone) come from the first visit alone.
    scene.input("8\n");
    visitStation(scene.game(), "Vega Alpha");
    const Universe& universe = scene.game().universe;
    ASSERT_EQ(universe.Stations.size(), 1u);
    EXPECT_EQ(universe.Current_Station_Index, 0);
    // This reference points into the list of stations, which the visit to Vega Beta adds to, so it
    // must not be used after that visit.
    const StationStorageSlot& slot = universe.Stations[0].Storage_Slots[0];
    EXPECT_EQ(slot.IID, 1);
    EXPECT_EQ(slot.Number_Of_Items, 1);
    EXPECT_EQ(slot.Item_Type, "Item");
    EXPECT_EQ(scene.player().Cargo.Xarn, 900);

    scene.input("8\n");
    foundAnAlliedStation(scene);
    visitStation(scene.game(), "Vega Beta");
    EXPECT_EQ(universe.Stations.size(), 2u);
    EXPECT_EQ(universe.Current_Station_Index, 1);
}

// Buying and searching have to agree on where a clone lies. The purchase goes through the menus,
// and findClone must then report the station's index and name and the item's id.
TEST(StationVisit, CloneBoughtAtAStationIsWhereTheCloneSearchLooks) {
    StationScene scene(clones);
    // Far Delta holds index 0, so Near Chi is founded at index 1. A search that just reported the
    // first station would fail here.
    scene.game().universe.Stations = {stationNamed("Far Delta")};
    scene.player().Cargo.Xarn = 1000;
    scene.input("6\n3\n1\n8\n");
    foundAnAlliedStation(scene);
    visitStation(scene.game(), "Near Chi");

    ASSERT_TRUE(findClone(scene.game()));
    const Player& player = scene.player();
    EXPECT_EQ(player.Clone_Station_Index, 1);
    EXPECT_EQ(player.Clone_Item_ID, 3);
    EXPECT_EQ(player.Clone_Station_Name, "Near Chi");
}

// Once 8 is read the visit is over: no further input is consumed, and Current_Station is no longer
// tied to the entry in the list.
TEST(StationVisit, DepartingWritesBackEveryChangeAndEndsTheVisitAtOnce) {
    StationScene scene;
    Station station = stationNamed("Ross Epsilon", 0.25f);
    scene.game().universe.Stations = {station};
    scene.input("8\n1\n");  // the 1 must stay unread
    visitStation(scene.game(), "Ross Epsilon");
    scene.game().universe.Current_Station.Max_Player_Storage_Space = 1;  // after departure: not written back
    const std::string out = scene.output();
    EXPECT_NE(out.find("The current sales rate is 25.0%."), std::string::npos);
    EXPECT_NE(out.find("Please note that due to <msg 2019>our prices have been changed."), std::string::npos);
    EXPECT_EQ(countOf(out, "Welcome to Ross Epsilon Station."), 1);
    // The entry keeps its 1000 although Current_Station now says 1, which shows that the two are
    // separate copies after departure.
    EXPECT_EQ(scene.game().universe.Stations[0].Max_Player_Storage_Space, 1000.0f);
    // Reading the leftover 1 here proves that the visit stopped at the 8.
    EXPECT_EQ(scene.game().console.readNumber(), 1);
}

// The note on the prices comes once a visit, however often the station menu comes
// back, and says which way the prices differ from the usual.
TEST(StationVisit, ThePriceNoteComesOnceAVisitAndSaysAboveOrBelow) {
    const struct {
        float multiplier;
        // Both lines are matched as one string, so they must follow each other directly. The rate
        // keeps its sign while the note turns it into a word: -0.05 gives "-5.0%" and then "5.0%
        // below".
        const char* said;
    } cases[] = {
        {0.25f, "The current sales rate is 25.0%.\nPrices here are 25.0% above the usual.\n"},
        {-0.05f, "The current sales rate is -5.0%.\nPrices here are 5.0% below the usual.\n"},
        {0.0f, "The current sales rate is 0.0%.\nPrices here are the usual ones.\n"},
    };
    for (const auto& c : cases) {
        StationScene scene;
        scene.game().universe.Stations = {stationNamed("Ross Epsilon", c.multiplier)};
        scene.input("1\n4\n1\n4\n8\n");  // the Emporium and back, twice, then depart
        visitStation(scene.game(), "Ross Epsilon");
        const std::string out = scene.output();
        // The greeting comes with each showing of the station menu: once on arrival and once after
        // each of the two returns from the Emporium. The note must not follow that rhythm.
        EXPECT_EQ(countOf(out, "Welcome to Ross Epsilon Station."), 3) << c.said;
        EXPECT_EQ(countOf(out, "our prices have been changed"), 1) << c.said;
        EXPECT_NE(out.find(c.said), std::string::npos) << out;
    }
}

// At an enemy station a number other than 8 leads to the Emporium. Numbers of ordinary services
// get the enemy message, while 12 and 0, which are on no menu, get message 5 first.
TEST(StationVisit, EnemyStationSendsEveryNumberButDepartToTheEmporium) {
    struct Case {
        const char* choice;
        const char* expected;
    };
    const Case cases[] = {
        {"1", "This station is currently an enemy of the Earth Alliance.  Defaulting to the first menu option..."},
        {"3", "This station is currently an enemy of the Earth Alliance."},
        {"5", "This station is currently an enemy of the Earth Alliance."},
        {"12", "<msg 5>"},
        {"0", "<msg 5>"},
    };
    for (const Case& c : cases) {
        StationScene scene;
        scene.dockAt(stationNamed("Hostile Alpha", 0, "Juslorth Empire"));
        scene.input(std::string(c.choice) + "\n4\n8\n");  // the number, back from the Emporium, depart
        visitStation(scene.game(), "Hostile Alpha");
        const std::string out = scene.output();
        EXPECT_NE(out.find(c.expected), std::string::npos) << c.choice;
        EXPECT_NE(out.find("1) Weapons\n2) Ships\n3) Modules\n4) Back to station menu"), std::string::npos) << c.choice;
        // The ordinary menu's entries must not be offered here, so the Field Office line serves as
        // the sign that the wrong menu was shown.
        EXPECT_EQ(out.find("5) Earth Alliance Field Office"), std::string::npos) << c.choice;
        EXPECT_EQ(out.find("<msg 2001>"), std::string::npos) << c.choice;
        EXPECT_NE(out.find("<msg 14>Hostile Alpha."), std::string::npos) << c.choice;
    }
}

// The affiliation has to match a full faction name exactly. A shortened name, other capitals or an
// empty affiliation make no enemy.
TEST(StationVisit, EnemyStationsAreTheJuslorthAndSluikanFactions) {
    const std::pair<const char*, bool> cases[] = {
        {"Juslorth Empire", true}, {"Sluikan Imperium", true}, {"Juslorth", false},       {"Sluikan", false},
        {"Earth Alliance", false}, {"", false},                {"juslorth empire", false},
    };
    for (const auto& [affiliation, enemy] : cases) {
        StationScene scene;
        scene.dockAt(stationNamed("X Alpha", 0, affiliation));
        EXPECT_EQ(isEnemyStation(scene.game()), enemy) << affiliation;
    }
}

// Each choice must reach its own service and come back to the menu. The numbers 0 and 9 are
// outside the menu and end up at the docks, just as 2 does.
TEST(StationVisit, OrdinaryStationMenuDispatch) {
    struct Case {
        // The numbers after the first one leave the service again. Without them the service would
        // take the 8 meant for departing.
        const char* input;  // the choice and what its service reads
        const char* expected;
    };
    const Case cases[] = {
        {"2\n", "<msg 2009>\nYour armor and hull are at full strength; there is nothing to repair."},
        {"0\n", "<msg 2009>\nYour armor and hull are at full strength; there is nothing to repair."},
        {"9\n", "<msg 2009>\nYour armor and hull are at full strength; there is nothing to repair."},
        {"3\n4\n", "You step into the bar."},
        {"7\n0\n", "Welcome to the Casino."},
        {"6\n4\n", "Welcome to the E-Med Facility."},
        {"1\n4\n", "1) Weapons"},
        {"4\n3\n", "Welcome to the Bounty Procurement offices"},
        {"5\n3\n", "Welcome to the Earth Alliance Field offices"},
    };
    for (const Case& c : cases) {
        StationScene scene(clones);
        scene.dockAt(stationNamed("Calm Beta", 0, "Earth Alliance"));
        scene.input(std::string(c.input) + "8\n");
        visitStation(scene.game(), "Calm Beta");
        const std::string out = scene.output();
        EXPECT_NE(out.find(c.expected), std::string::npos) << c.input;
        EXPECT_NE(out.find("5) Earth Alliance Field Office\n6) E-Med Facility\n7) Casino\n8) Depart\n\n>"),
                  std::string::npos);
        // One greeting is for the arrival and one for the return from the service. A third would
        // mean that a number was read by the wrong menu.
        EXPECT_EQ(countOf(out, "Welcome to Calm Beta Station."), 2) << c.input;
        EXPECT_TRUE(scene.player().Relationships.empty()) << c.input;  // the docks meet no one when nothing needs repair
    }
}

}  // namespace
}  // namespace kv::test
