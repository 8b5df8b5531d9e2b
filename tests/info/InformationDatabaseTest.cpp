// The information database menu and the edge cases of its screens.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "InfoFixture.h"

namespace kv::test {
namespace {

const std::string kMenu = kInfoMenu;
// A std::string rather than the header's char pointer, so that it can start a chain of + with
// literals or other constants.
const std::string kPause = kPauseLine;

// Screen 3 opens with the same lines, so its test reuses this text. The last figure is derived:
// 13799 - 9300 = 4499 points still needed.
const std::string kScreenOne =
    "Player Status Information:\n"
    "Name:\t\t\t\t\tVexa\n"
    "Rank:\t\t\t\t\tLieutenant\n"
    "C.E. Level:\t\t\t\t3\n"
    "CEXP:\t\t\t\t\t9300\n"
    "CXP to Next Level:\t\t\t13799\n"
    "CXP Still Needed:\t\t\t4499\n";

// These values and kScreenOne belong together: change one and the other must follow.
void namePilot(Player& player) {
    player.Pilot_Name = "Vexa";
    player.Rank = "Lieutenant";
    player.CEXPLvl = 3;
    player.CEXP = 9300;
    player.CEXPTNL = 13799;
}

// The text between `from` (included) and `to` (excluded); empty when either is missing.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos) {
        return {};
    }
    // The search for the end starts behind `from`, so a `to` that occurs inside `from` or before
    // it is not taken for the end.
    const std::size_t end = text.find(to, start + from.size());
    return end == std::string::npos ? std::string{} : text.substr(start, end - start);
}

struct MenuCase {
    const char* name;
    std::string input;
    std::string expected;
};

// GoogleTest finds this overload through the argument's namespace and shows the case name in its
// messages instead of the raw bytes of the struct. The other PrintTo functions below serve the
// same purpose.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class InformationMenu : public testing::TestWithParam<MenuCase> {};

TEST_P(InformationMenu, ShowsTheChosenScreenOrFallsBackToTheFirst) {
    InfoFixture fixture;
    namePilot(fixture.player());
    // Compares the whole output, so an extra line, a missing pause or a second menu fails the case
    // as surely as a wrong value.
    EXPECT_EQ(fixture.run(GetParam().input), GetParam().expected);
}

// An invalid choice is not asked again: the message from Msg_Data is followed by the first screen,
// its pause and the next menu. The constants used here are defined above in this file, so they are
// already filled when this one is built.
const std::string kInvalidThenFirst =
    kMenu + kInvalidChoiceText + "\n" + kScreenOne + kPause + kMenu;

// Each script ends with 9, which leaves the menu. A pause needs no line of its own: in "1\n9\n"
// the 9 still reaches the second menu. Zero prints neither a screen nor a pause, just the menu
// again, while 12, -1 and a word all take the invalid path.
INSTANTIATE_TEST_SUITE_P(
    Choices, InformationMenu,
    testing::Values(MenuCase{"LeaveAtOnce", "9\n", kMenu},
                    MenuCase{"ZeroShowsNothing", "0\n9\n", kMenu + kMenu},
                    MenuCase{"FirstScreen", "1\n9\n", kMenu + kScreenOne + kPause + kMenu},
                    MenuCase{"AboveNine", "12\n9\n", kInvalidThenFirst},
                    MenuCase{"BelowZero", "-1\n9\n", kInvalidThenFirst},
                    MenuCase{"NotANumber", "ten\n9\n", kInvalidThenFirst}),
    [](const testing::TestParamInfo<MenuCase>& info) { return info.param.name; });

TEST(InformationMenu, StoresTheNumberReadInTheMenuChoice) {
    InfoFixture fixture;
    fixture.run("9\n");
    // The 9 is still stored after the screen has closed, so code that runs later sees the last
    // choice made here.
    EXPECT_EQ(fixture.game().choices.menuChoice, 9);
}

TEST(InformationMenu, EndOfInputLeavesThroughInputClosed) {
    InfoFixture fixture;
    // The 1 is taken by the first menu; the menu shown after that screen finds no input left and
    // must throw, as a loop that went on asking would never end.
    EXPECT_THROW(fixture.run("1\n"), InputClosed);
}

struct PoolCase {
    float current;
    float maximum;
    std::string expected;
};

void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.current << " of " << c.maximum; }

class PoolPercent : public testing::TestWithParam<PoolCase> {};

// Varies the armor alone, as one pool is enough to test the percentage format. The line ends
// around the searched text force a match of the whole line, so a longer number or trailing words
// would fail.
TEST_P(PoolPercent, ShowsShareCurrentAndMaximum) {
    InfoFixture fixture;
    fixture.player().APoints = GetParam().current;
    fixture.player().MAPoints = GetParam().maximum;
    const std::string out = fixture.run("2\n9\n");
    EXPECT_NE(out.find("\nArmor Strength:\t\t\t" + GetParam().expected + "\n"), std::string::npos) << out;
}

// The share has one decimal, so 1 of 3 gives 33.3%. The values in brackets keep a fraction only if
// they have one: 75.5, but 50. A negative pool is not raised to zero (-10 of 200 is -5.0%), and a
// maximum of 0 shows 0.0% instead of the result of a division by zero.
INSTANTIATE_TEST_SUITE_P(Armor, PoolPercent,
                         testing::Values(PoolCase{50, 200, "25.0% (50 / 200)"},
                                         PoolCase{200, 200, "100.0% (200 / 200)"},
                                         PoolCase{1, 3, "33.3% (1 / 3)"},
                                         PoolCase{75.5f, 100, "75.5% (75.5 / 100)"},
                                         PoolCase{-10, 200, "-5.0% (-10 / 200)"},
                                         PoolCase{0, 0, "0.0% (0 / 0)"}));

// Shield and armor are both at 25.0%, so only the figures in brackets, 30 / 120 and 50 / 200, tell
// whether each label got its own pool.
TEST(ShipScreen, ShowsEveryPoolWithItsOwnLabel) {
    InfoFixture fixture;
    Player& player = fixture.player();
    player.Name = "Corsair";
    player.Class = "Frigate";
    player.SPoints = 30;
    player.MSPoints = 120;
    player.APoints = 50;
    player.MAPoints = 200;
    player.HPoints = 150;
    player.MHPoints = 150;
    EXPECT_EQ(fixture.run("2\n9\n"), kMenu +
                                         "Player Ship Information:\n"
                                         "Name:\t\t\t\tCorsair\n"
                                         "Class:\t\t\t\tFrigate\n"
                                         "Shield Strength:\t\t25.0% (30 / 120)\n"
                                         "Armor Strength:\t\t\t25.0% (50 / 200)\n"
                                         "Hull Strength:\t\t\t100.0% (150 / 150)\n" +
                                         kPause + kMenu);
}

// Agrees with the Pulse Laser row of the fixture database in name, damage, distances, class and
// level, but is filled by hand, so the weapon screens can be tested on slots without a lookup. The
// damage type "null" is the one the screen prints as None.
Weapon pulseLaser() {
    Weapon weapon;
    weapon.Weapon_Name = kPulseLaserName;
    weapon.Min_Damage = 4;
    weapon.Max_Damage = 9;
    weapon.Min_Targeting_Distance = 100;
    weapon.Min_Optimum_Distance = 200;
    weapon.Max_Optimum_Distance = 400;
    weapon.Max_Targeting_Distance = 600;
    weapon.Damage_Type = "null";
    weapon.Required_Ship_Class = "Frigate";
    weapon.Technology_Level = 1;
    weapon.Weap_ID = kPulseLaserId;
    return weapon;
}

TEST(WeaponScreen, TwoLaserBanksWithOneFilledShowOneBlockAndPauseTwice) {
    InfoFixture fixture;
    Player& player = fixture.player();
    player.LB = 2;
    player.ULB = 1;
    // The second slot holds a default weapon and stands for an empty bank. It adds no block to the
    // list, yet the output still pauses twice.
    player.Laser_Banks = {makeSlot("Laser", 0, pulseLaser()), makeSlot("Laser", 1)};
    const std::string out = fixture.run("4\n9\n");
    // Cuts out the laser part, up to the count line of the missiles. If either mark were missing,
    // between would return an empty string and the comparison would fail.
    EXPECT_EQ(between(out, "Weapon Information: \n", "0 of 0 missile turrets"),
              "Weapon Information: \n"
              "1 of 2 laser banks used.\n"
              "\n"
              "Installed laser weapons:\n"
              "Name:\t\t\t\t\tPulse Laser\n"
              "Damage:\t\t\t\t\t4-9\n"
              "Range:\t\t\t\t\t100(200)-600(400) KM\n"
              "Damage Type:\t\t\t\tNone\n"
              "Class:\t\t\t\t\tFrigate\n"
              "Technology Level:\t\t\t1\n"
              "\n" +
                  kPause + kPause);
}

// With no weapon installed the screen still pauses in two places: after the last ship line, and
// after the heading of the heavy weapons, which ends the screen. The count at the end proves that
// the empty weapon lists add no pause.
TEST(WeaponScreen, PausesAfterTheShipLinesAndAtTheEnd) {
    InfoFixture fixture;
    fixture.player().MInit = 7;
    const std::string out = fixture.run("4\n9\n");
    EXPECT_NE(out.find("Movement Initiative:\t\t7\n" + kPause + "Weapon Information: \n"), std::string::npos);
    EXPECT_NE(out.find("Installed heavy weapons:\n" + kPause + kMenu), std::string::npos);
    EXPECT_EQ(countOf(out, kPause), 2);
}

// The two counters are given as pointers to members of Ship, so one test body can set a different
// pair for each kind; they work on a Player because it derives from Ship.
struct WeaponKindCase {
    const char* kindWord;
    int Ship::*used;
    int Ship::*total;
    std::string countLine;
    std::string heading;
    std::string rangeLines;  // what follows the damage line
};

void PrintTo(const WeaponKindCase& c, std::ostream* os) { *os << c.kindWord; }

class WeaponKinds : public testing::TestWithParam<WeaponKindCase> {};

TEST_P(WeaponKinds, EachKindShowsItsCountHeadingAndRangeLines) {
    const WeaponKindCase& c = GetParam();
    InfoFixture fixture;
    Player& player = fixture.player();
    // Starts from the laser and changes what the cases need: a weight for the bomb line, and a
    // damage type that is printed as it stands, unlike "null".
    Weapon weapon = pulseLaser();
    weapon.Weapon_Name = "Test Weapon";
    weapon.Weight = 35;
    weapon.Damage_Type = "piercing1";
    weapon.Technology_Level = 2;
    player.*c.used = 1;
    player.*c.total = 3;
    // The result of hardpoints is used unchecked, so each kindWord in the cases must be one it
    // knows. The list gets a single slot while the total is 3, which shows that the total in the
    // count line comes from the counter and not from the length of the list.
    player.hardpoints(c.kindWord)->push_back(makeSlot(c.kindWord, 0, weapon));
    const std::string out = fixture.run("4\n9\n");
    const std::string expected = c.countLine + "\n\n" + c.heading + "\n" +
                                 "Name:\t\t\t\t\tTest Weapon\n"
                                 "Damage:\t\t\t\t\t4-9\n" +
                                 c.rangeLines +
                                 "Damage Type:\t\t\t\tpiercing1\n"
                                 "Class:\t\t\t\t\tFrigate\n"
                                 "Technology Level:\t\t\t2\n"
                                 "\n" +
                                 kPause;
    EXPECT_NE(out.find(expected), std::string::npos) << out;
    // The label with its five tabs may occur once, so the weapon is listed under its own heading
    // and not repeated under another.
    EXPECT_EQ(countOf(out, "Name:\t\t\t\t\t"), 1);
}

// Reads as nearest(nearest optimum)-farthest(farthest optimum), from the four distances set in
// pulseLaser.
const std::string kBand = "100(200)-600(400)";

// The kinds differ in the lines after the damage. Lasers and railguns show the full band in KM,
// missiles only the farthest distance, and bombs their weight in place of a range. Heavy weapons
// repeat the damage as an intensity and show the band without a unit.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WeaponKinds,
    testing::Values(
        WeaponKindCase{"Laser", &Ship::ULB, &Ship::LB, "1 of 3 laser banks used.",
                       "Installed laser weapons:", "Range:\t\t\t\t\t" + kBand + " KM\n"},
        WeaponKindCase{"Missile", &Ship::UMT, &Ship::MT, "1 of 3 missile turrets used.",
                       "Installed missile weapons:", "Range:\t\t\t\t\t600 KM\n"},
        WeaponKindCase{"Bomb", &Ship::UBH, &Ship::BH, "1 of 3 bomb holds used.",
                       "Installed bomb weapons:", "Weight:\t\t\t\t\t35\n"},
        WeaponKindCase{"Rail", &Ship::URM, &Ship::RM, "1 of 3 railgun mounts used.",
                       "Installed railgun weapons:", "Range:\t\t\t\t\t" + kBand + " KM\n"},
        WeaponKindCase{"Heavy", &Ship::UHWB, &Ship::HWB, "1 of 3 heavy weapon bays used.",
                       "Installed heavy weapons:",
                       "Damage Intensity:\t\t\t4-9\nRange:\t\t\t\t\t" + kBand + "\n"}),
    [](const testing::TestParamInfo<WeaponKindCase>& info) { return std::string(info.param.kindWord); });

TEST(DetailedPlayerScreen, ShowsKillsPlanetsDestroyedAndCargo) {
    InfoFixture fixture;
    Player& player = fixture.player();
    namePilot(player);
    // Conquests are counted apart from destroyed worlds: two of three planets fly the flag.
    fixture.universe().Planets.resize(3);
    // Planets 0 and 2 are owned and planet 1 is not, giving 2 conquered, while Planets_Destroyed
    // is 8. The two figures differ, so a mix-up between them would show.
    fixture.universe().Planets[0].Player_Owned = true;
    fixture.universe().Planets[2].Player_Owned = true;
    player.FKills = 1;
    player.DKills = 2;
    player.CKills = 3;
    player.BCKills = 4;
    player.BKills = 5;
    player.MKills = 6;
    player.TKills = 7;
    player.Planets_Destroyed = 8;
    // Each amount is different, so a swapped pair of lines is caught. The screen does not follow
    // the field order: Platinum, with 17, is printed between Lithium (14) and Uranium (15).
    player.Cargo = Resources{10, 11, 12, 13, 14, 15, 16, 17, 18};  // Platinum is the 8th field
    EXPECT_EQ(fixture.run("3\n9\n"), kMenu + kScreenOne +
                                         "Player Kill Record:\n"
                                         "Frigate Kills:\t\t\t\t1\n"
                                         "Destroyer Kills:\t\t\t2\n"
                                         "Cruiser Kills:\t\t\t\t3\n"
                                         "B. Cruiser Kills:\t\t\t4\n"
                                         "Battleship Kills:\t\t\t5\n"
                                         "Mothership Kills:\t\t\t6\n"
                                         "Titan Kills:\t\t\t\t7\n"
                                         "Planets Destroyed:\t\t\t8\n"
        "Planets Conquered:\t\t\t2\n"
                                         "Player Resources:\n"
                                         "Xarn:\t\t\t\t\t10\n"
                                         "Rubies:\t\t\t\t\t11\n"
                                         "Diamonds:\t\t\t\t12\n"
                                         "Draconic:\t\t\t\t13\n"
                                         "Lithium:\t\t\t\t14\n"
                                         "Platinum:\t\t\t\t17\n"
                                         "Uranium:\t\t\t\t15\n"
                                         "Plutonium:\t\t\t\t16\n"
                                         "Nuclear Waste:\t\t\t\t18\n" +
                                         kPause + kMenu);
}

struct EmptyCase {
    const char* name;
    std::string input;
    int stationsVisited;
    std::string screen;
};

void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

class EmptyLists : public testing::TestWithParam<EmptyCase> {};

// The stations added here have a name but nothing stored. The full comparison proves that they get
// no inventory heading and that an empty list pauses once, not once per station.
TEST_P(EmptyLists, ShowOnlyTheHeadingTheNoticeAndOnePause) {
    InfoFixture fixture;
    for (int i = 0; i < GetParam().stationsVisited; ++i) {
        fixture.universe().Stations.emplace_back();
        fixture.universe().Stations.back().Name = "Station " + std::to_string(i);
    }
    EXPECT_EQ(fixture.run(GetParam().input), kMenu + GetParam().screen + kPause + kMenu);
}

// The asset screen has two notices: one when no station was visited, the other when stations are
// known but hold nothing. The last two cases keep them apart by the station count, 0 against 2,
// with the same input.
INSTANTIATE_TEST_SUITE_P(
    Screens, EmptyLists,
    testing::Values(
        EmptyCase{"NoRelations", "5\n9\n", 0, "Player Relations:\nPlayer has no relations\n"},
        EmptyCase{"NoActiveMissions", "6\n9\n", 0,
                  "Player's Active Missions:\nPlayer has no active missions\n"},
        EmptyCase{"NoInactiveMissions", "7\n9\n", 0,
                  "Player's Inactive Missions:\nPlayer has no inactive missions\n"},
        EmptyCase{"NoStationsVisited", "8\n9\n", 0,
                  "Player Assets and Location\nPlayer has not visited any stations\n"},
        EmptyCase{"StationsVisitedNothingStored", "8\n9\n", 2,
                  "Player Assets and Location\nPlayer has no assets stored in any station inventory\n"}),
    [](const testing::TestParamInfo<EmptyCase>& info) { return info.param.name; });

// The factions are not in alphabetical order, so a screen that sorted them by name would fail. The
// three scores each show another tier, including the zero between the hostile and the friendly
// side.
TEST(RelationshipScreen, ShowsEachFactionWithItsTierInListOrder) {
    InfoFixture fixture;
    fixture.player().Relationships = {{"Sluikan Imperium", -85}, {"Drifters", 0}, {"Earth Alliance", 77}};
    EXPECT_EQ(fixture.run("5\n9\n"), kMenu +
                                         "Player Relations:\n"
                                         "Name:\t\tSluikan Imperium\n"
                                         "Affinity:\tEnemies (-85)\n"
                                         "\n"
                                         "Name:\t\tDrifters\n"
                                         "Affinity:\tAmbivalent (0)\n"
                                         "\n"
                                         "Name:\t\tEarth Alliance\n"
                                         "Affinity:\tFriendly (77)\n"
                                         "\n" +
                                         kPause + kMenu);
}

// Both rewards are set whatever the type, so the line that is printed shows which of them the
// screen chose.
Mission missionOfType(const std::string& type) {
    Mission mission;
    mission.Name = type + " Run";
    mission.Type = type;
    mission.Bounty = 5000;
    mission.Xarn_Reward = 1200;
    return mission;
}

struct RewardCase {
    std::string type;
    std::string shown;
    std::string absent;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.type; }

class RewardLine : public testing::TestWithParam<RewardCase> {};

// The reward line must stand directly between the heading and the rubies. The second check covers
// the whole output and depends on the colon: a bounty mission prints "5000 Xarn" and the name
// "Bounty Run", but neither contains "Xarn:" or "Bounty:".
TEST_P(RewardLine, BountyMissionsPayTheBountyOthersTheXarn) {
    InfoFixture fixture;
    fixture.player().Missions = {missionOfType(GetParam().type)};
    const std::string out = fixture.run("6\n9\n");
    EXPECT_NE(out.find("Mission Rewards:\n" + GetParam().shown + "Rubies:\t\t\t\t0\n"), std::string::npos) << out;
    EXPECT_EQ(out.find(GetParam().absent), std::string::npos) << out;
}

// Mining adds a line for the ore between the Xarn and the rubies. The type is compared with its
// letter case, so "bounty" counts as another type and pays the 1200 Xarn instead of the 5000.
INSTANTIATE_TEST_SUITE_P(Types, RewardLine,
                         testing::Values(RewardCase{"Bounty", "Bounty:\t\t\t\t5000 Xarn\n", "Xarn:"},
                                         RewardCase{"Mining", "Xarn:\t\t\t\t1200\nOre to Deliver:\n", "Bounty:"},
                                         RewardCase{"bounty", "Xarn:\t\t\t\t1200\n", "Bounty:"}),
                         [](const testing::TestParamInfo<RewardCase>& info) {
                             // The index gives Bounty0, Mining1 and bounty2, so that the first and
                             // the last name differ in more than letter case.
                             return info.param.type + std::to_string(info.index);
                         });

TEST(MissionScreens, PauseAfterEveryMissionAndShowRewardsOnlyForOpenOnes) {
    InfoFixture fixture;
    Mission closed = missionOfType("Mining");
    // State 2 is the one shown as Completed below.
    closed.Mission_State = 2;
    fixture.player().Missions = {missionOfType("Bounty"), missionOfType("Escort")};
    fixture.player().Other_Missions = {closed};

    const std::string active = fixture.run("6\n9\n");
    EXPECT_EQ(countOf(active, "Player's Active Missions:\n"), 1);
    EXPECT_EQ(countOf(active, "Mission Rewards:\n"), 2);
    // The first mission ends with its equipment line and a pause before the name of the second, so
    // the missions are not run together on the screen.
    EXPECT_NE(active.find("Equipment:\t\t\t\n" + kPause + "Name:\t\t\t\tEscort Run\n"), std::string::npos);
    EXPECT_EQ(countOf(active, kPause), 3);  // one per mission, one at the end

    // Runs on the same fixture: the output of the first screen has been taken already, so the
    // heading "Mission Rewards:" cannot be left over from it.
    const std::string inactive = fixture.run("7\n9\n");
    EXPECT_NE(inactive.find("State:\t\t\t\tCompleted\n"), std::string::npos);
    EXPECT_EQ(inactive.find("Mission Rewards:"), std::string::npos);
    // One mission and still two pauses: the first follows the mission, the second ends the screen.
    EXPECT_NE(inactive.find("Target Ship Class:\t\t\n\n" + kPause + kPause + kMenu), std::string::npos);
}

TEST(AssetScreen, SaysWhetherTheStationListOffersEachStation) {
    InfoFixture fixture;
    Station first;
    first.Name = "Kepler Alpha";
    // Stored before the copies are made, so all three stations carry an item. A station with
    // nothing stored gets no heading, and its location line could not be tested.
    first.storeItem(kPulseLaserId, 1, "Weapon");
    Station nameless = first;  // from an older save: never listed
    nameless.Name = "";
    Station twin = first;  // a second station of one name: the list offers the first only
    // The order decides the result: the station that comes first under a name is in reach, and a
    // later one with the same name is not.
    fixture.universe().Stations = {first, nameless, twin};

    const std::string out = fixture.run("8\n9\n");
    const std::string inReach = "Location:\t\t\t\tIn reach: listed among the stations within 200LY\n";
    const std::string outOfReach = "Location:\t\t\t\tOut of reach\n";
    // The two Kepler Alpha headings are told apart by what stands before them: the title of the
    // screen for the first, the pause after the previous station's item for the twin.
    EXPECT_NE(out.find("Player Assets and Location\nKepler Alpha's Inventory:\n" + inReach), std::string::npos) << out;
    EXPECT_NE(out.find(kPause + "An unnamed station's Inventory:\n" + outOfReach), std::string::npos) << out;
    EXPECT_NE(out.find(kPause + "Kepler Alpha's Inventory:\n" + outOfReach), std::string::npos) << out;
    // A heading built from the empty name alone would begin the line with "'s Inventory:".
    EXPECT_EQ(countOf(out, "\n's Inventory:"), 0);
}

// In the fixture database each of the four ids used with a known kind exists in one table only: 3
// is a weapon, 4 a ship, 6 a module and 2 an item. A lookup in the wrong table would therefore
// find no row, and the expected name would be missing.
TEST(AssetScreen, LooksEachNameUpInTheTableOfItsKind) {
    InfoFixture fixture;
    Station kepler;
    kepler.Name = "Kepler Alpha";
    kepler.storeItem(kPulseLaserId, 2, "Weapon");
    kepler.storeItem(9, 1, "Gadget");  // a kind word of no table: skipped
    kepler.storeItem(kCorsairId, 1, "Ship");
    kepler.storeItem(kAegisModuleId, 1, "Module");
    Station orin;  // visited, nothing stored: no inventory heading
    orin.Name = "Orin Beta";
    Station vega;
    vega.Name = "Vega Chi";
    vega.storeItem(kCloneVatId, 3, "Item");
    fixture.universe().Stations = {kepler, orin, vega};

    // Items appear in the order they were stored, each with its own pause. The gadget leaves no
    // trace, not even a pause, and Orin Beta is passed over without a heading. Four items and the
    // end of the screen make five pauses.
    EXPECT_EQ(fixture.run("8\n9\n"), kMenu +
                                         "Player Assets and Location\n"
                                         "Kepler Alpha's Inventory:\n"
                                         "Location:\t\t\t\tIn reach: listed among the stations within 200LY\n"
                                         "Item Name:\t\t\t\tPulse Laser\n"
                                         "Number of Items:\t\t\t2\n"
                                         "\n" +
                                         kPause +
                                         "Item Name:\t\t\t\tCorsair\n"
                                         "Number of Items:\t\t\t1\n"
                                         "\n" +
                                         kPause +
                                         "Item Name:\t\t\t\tAegis Module\n"
                                         "Number of Items:\t\t\t1\n"
                                         "\n" +
                                         kPause +
                                         "Vega Chi's Inventory:\n"
                                         "Location:\t\t\t\tIn reach: listed among the stations within 200LY\n"
                                         "Item Name:\t\t\t\tClone Vat\n"
                                         "Number of Items:\t\t\t3\n"
                                         "\n" +
                                         kPause + kPause + kMenu);
}

}  // namespace
}  // namespace kv::test
