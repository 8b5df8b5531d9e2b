// One whole visit to the information database: every screen in turn for a
// known pilot, compared with the transcript the player sees.
#include <gtest/gtest.h>

#include <string>

#include "InfoFixture.h"

namespace kv::test {
namespace {

// Fills in a pilot whose values can be traced one by one into the transcript below. Fields that
// are left out, such as cruiser kills or diamonds, are expected to print as 0. Changing a value
// here means changing the expected text with it.
void buildKnownPlayer(Player& p) {
    p.Pilot_Name = "Vexa";
    p.Rank = "Lieutenant";
    p.CEXPLvl = 3;
    p.CEXP = 9300;
    // The threshold is a total, not a remainder: the pilot screen derives the points still needed
    // as 13799 - 9300 = 4499.
    p.CEXPTNL = 13799;
    p.FKills = 4;
    p.DKills = 2;
    p.BCKills = 1;
    p.Planets_Destroyed = 1;
    p.Cargo.Xarn = 25000;
    p.Cargo.Rubies = 12;
    p.Cargo.Platinum = 3;
    p.Cargo.Nuclear_Waste = 40;

    p.Name = "Corsair";
    p.Class = "Frigate";
    // Each strength line shows current over maximum as a percentage: 90 / 120 gives 75.0%, 50 /
    // 200 gives 25.0% and 37.5 / 150 gives 25.0%. The fractional hull value also checks that the
    // half point is printed and not cut off.
    p.SPoints = 90;
    p.MSPoints = 120;
    p.APoints = 50;
    p.MAPoints = 200;
    p.HPoints = 37.5f;
    p.MHPoints = 150;
    p.MInit = 7;

    Weapon laser;
    laser.Weapon_Name = "Pulse Laser";
    laser.Min_Damage = 4;
    laser.Max_Damage = 9;
    laser.Min_Targeting_Distance = 100;
    laser.Min_Optimum_Distance = 200;
    laser.Max_Optimum_Distance = 400;
    laser.Max_Targeting_Distance = 600;
    // The text "null" in this field is shown to the player as None, while a type such as the
    // lance's emp is printed unchanged.
    laser.Damage_Type = "null";
    laser.Required_Ship_Class = "Frigate";
    laser.Technology_Level = 1;
    p.LB = 2;
    p.ULB = 1;
    // Only the first of the two banks is filled. The header must read 1 of 2, and the empty slot 1
    // must add no entry to the list.
    p.Laser_Banks = {makeSlot("Laser", 0, laser), makeSlot("Laser", 1)};

    Weapon missile;
    missile.Weapon_Name = "Calamity Lite Standard";
    missile.Min_Damage = 20;
    missile.Max_Damage = 35;
    // Only the greatest targeting distance is set, and the missile screen prints that alone as
    // 1500 KM. The laser screen prints four distances as 100(200)-600(400), with the optimum ones
    // in brackets.
    missile.Max_Targeting_Distance = 1500;
    missile.Damage_Type = "null";
    missile.Required_Ship_Class = "Frigate";
    missile.Technology_Level = 1;
    p.MT = 1;
    p.UMT = 1;
    p.Missile_Turrets = {makeSlot("Missile", 0, missile)};

    Weapon lance;
    lance.Weapon_Name = "Nova Lance";
    lance.Min_Damage = 80;
    lance.Max_Damage = 120;
    lance.Min_Targeting_Distance = 50;
    lance.Min_Optimum_Distance = 60;
    lance.Max_Optimum_Distance = 90;
    lance.Max_Targeting_Distance = 100;
    lance.Damage_Type = "emp";
    // The lance asks for a Cruiser although the ship is a Frigate: the screen reports what is
    // installed and the class it requires, without judging one against the other.
    lance.Required_Ship_Class = "Cruiser";
    lance.Technology_Level = 5;
    p.HWB = 1;
    p.UHWB = 1;
    p.Heavy_Weapon_Bays = {makeSlot("Heavy", 0, lance)};

    // One value for each of three wordings: 80 reads as Allies, -100 as Enemies and 13 as
    // Acquaintances. The screen keeps the order of this list.
    p.Relationships = {{"Earth Alliance", 80}, {"Juslorth Empire", -100}, {"Drifters", 13}};

    // Mission_State is left at its default, which the active list words as In Progress.
    Mission bounty;
    bounty.Name = "Red Comet";
    bounty.Type = "Bounty";
    bounty.Duration = 10;
    bounty.Difficulty = "Hard";
    bounty.CBE_Lvl_Req = 2;
    bounty.Ship_Class_Req = "Frigate";
    bounty.Item_Req = "No Information";
    bounty.Locale_Sector = "Orion";
    bounty.Locale_System = "Kepler";
    bounty.Target_Name = "Red Comet";
    bounty.Target_Ship_Class = "Destroyer";
    bounty.Bounty = 5000;
    // The reward list of a bounty shows the 5000 of Bounty and has no line for Xarn_Reward, so 999
    // must not turn up in the transcript.
    bounty.Xarn_Reward = 999;
    bounty.Diamond_Reward = 2;
    bounty.Item_Reward = "No Reward";
    p.Missions = {bounty};

    Mission mining;
    mining.Name = "Deep Vein";
    mining.Type = "Mining";
    // State 2 is worded Completed. The inactive list prints neither trips left nor rewards, so the
    // 1200 Xarn set below do not show.
    mining.Mission_State = 2;
    mining.Duration = 5;
    mining.Difficulty = "Easy";
    mining.CBE_Lvl_Req = 1;
    mining.Ship_Class_Req = "Frigate";
    mining.Item_Req = "Mining Laser";
    mining.Locale_Sector = "Cygnus";
    mining.Locale_System = "Tarsis";
    mining.Target_Name = "No Information";
    mining.Target_Ship_Class = "No Information";
    mining.Xarn_Reward = 1200;
    p.Other_Missions = {mining};
}

TEST(InformationTranscript, EveryScreenForAKnownPilot) {
    InfoFixture fixture;
    buildKnownPlayer(fixture.player());
    Station kepler;
    kepler.Name = "Kepler Alpha";
    // Storage is given an id, a count and a type but no name, so the Pulse Laser on the assets
    // screen has to be looked up from the id.
    kepler.storeItem(kPulseLaserId, 2, "Weapon");
    Station orin;
    orin.Name = "Orin Beta";
    // Orin Beta comes first but stores nothing, so the assets screen must pass over it and open
    // with Kepler Alpha's inventory.
    fixture.universe().Stations = {orin, kepler};

    // Held as std::string so that + can join them to the literals below; neighbouring literals
    // merge by themselves, but two literals cannot be added.
    const std::string menu = kInfoMenu;
    const std::string pause = kPauseLine;
    // Shared by choices 1 and 3: the longer pilot screen opens with the same lines and then adds
    // kills and resources.
    const std::string pilot =
        "Player Status Information:\n"
        "Name:\t\t\t\t\tVexa\n"
        "Rank:\t\t\t\t\tLieutenant\n"
        "C.E. Level:\t\t\t\t3\n"
        "CEXP:\t\t\t\t\t9300\n"
        "CXP to Next Level:\t\t\t13799\n"
    "CXP Still Needed:\t\t\t4499\n";
    // Shared by choices 2 and 4; the latter goes on with the movement initiative and the weapon
    // lists.
    const std::string ship =
        "Player Ship Information:\n"
        "Name:\t\t\t\tCorsair\n"
        "Class:\t\t\t\tFrigate\n"
        "Shield Strength:\t\t75.0% (90 / 120)\n"
        "Armor Strength:\t\t\t25.0% (50 / 200)\n"
        "Hull Strength:\t\t\t25.0% (37.5 / 150)\n";

    // Built in the order of the choices, with one menu before each screen and a ninth menu from
    // which choice 9 leaves. The pauses count too: the laser and heavy sections end in two after
    // their single weapon, the missile section in one, and the empty bomb and railgun sections in
    // none.
    const std::string expected =
        menu + pilot + pause +
        menu + ship + pause +
        menu + pilot +
        "Player Kill Record:\n"
        "Frigate Kills:\t\t\t\t4\n"
        "Destroyer Kills:\t\t\t2\n"
        "Cruiser Kills:\t\t\t\t0\n"
        "B. Cruiser Kills:\t\t\t1\n"
        "Battleship Kills:\t\t\t0\n"
        "Mothership Kills:\t\t\t0\n"
        "Titan Kills:\t\t\t\t0\n"
        "Planets Destroyed:\t\t\t1\n"
        "Planets Conquered:\t\t\t0\n"
        "Player Resources:\n"
        "Xarn:\t\t\t\t\t25000\n"
        "Rubies:\t\t\t\t\t12\n"
        "Diamonds:\t\t\t\t0\n"
        "Draconic:\t\t\t\t0\n"
        "Lithium:\t\t\t\t0\n"
        "Platinum:\t\t\t\t3\n"
        "Uranium:\t\t\t\t0\n"
        "Plutonium:\t\t\t\t0\n"
        "Nuclear Waste:\t\t\t\t40\n" +
        pause +
        menu + ship +
        "Movement Initiative:\t\t7\n" + pause +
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
        "\n" + pause + pause +
        "1 of 1 missile turrets used.\n"
        "\n"
        "Installed missile weapons:\n"
        "Name:\t\t\t\t\tCalamity Lite Standard\n"
        "Damage:\t\t\t\t\t20-35\n"
        "Range:\t\t\t\t\t1500 KM\n"
        "Damage Type:\t\t\t\tNone\n"
        "Class:\t\t\t\t\tFrigate\n"
        "Technology Level:\t\t\t1\n"
        "\n" + pause +
        "0 of 0 bomb holds used.\n"
        "\n"
        "Installed bomb weapons:\n"
        "0 of 0 railgun mounts used.\n"
        "\n"
        "Installed railgun weapons:\n"
        "1 of 1 heavy weapon bays used.\n"
        "\n"
        "Installed heavy weapons:\n"
        "Name:\t\t\t\t\tNova Lance\n"
        "Damage:\t\t\t\t\t80-120\n"
        "Damage Intensity:\t\t\t80-120\n"
        "Range:\t\t\t\t\t50(60)-100(90)\n"
        "Damage Type:\t\t\t\temp\n"
        "Class:\t\t\t\t\tCruiser\n"
        "Technology Level:\t\t\t5\n"
        "\n" + pause + pause +
        menu +
        "Player Relations:\n"
        "Name:\t\tEarth Alliance\n"
        "Affinity:\tAllies (80)\n"
        "\n"
        "Name:\t\tJuslorth Empire\n"
        "Affinity:\tEnemies (-100)\n"
        "\n"
        "Name:\t\tDrifters\n"
        "Affinity:\tAcquaintances (13)\n"
        "\n" + pause +
        menu +
        "Player's Active Missions:\n"
        "Name:\t\t\t\tRed Comet\n"
        "Type:\t\t\t\tBounty\n"
        "State:\t\t\t\tIn Progress\n"
        "Duration:\t\t\t10\n"
        "Difficulty:\t\t\tHard\n"
        "\n"
        "Mission Requirements:\n"
        "Required Level:\t\t\t2\n"
        "Required Ship Class:\t\tFrigate\n"
        "Required Equipment:\t\tNo Information\n"
        "\n"
        "Mission Location/Target:\n"
        "Sector:\t\t\t\tOrion\n"
        "System:\t\t\t\tKepler\n"
        "Target Name:\t\t\tRed Comet\n"
        "Target Ship Class:\t\tDestroyer\n"
        "\n"
        "Trips Left:\t\t\t10\n"
        "Mission Rewards:\n"
        "Bounty:\t\t\t\t5000 Xarn\n"
        "Rubies:\t\t\t\t0\n"
        "Diamonds:\t\t\t2\n"
        "Draconic:\t\t\t0\n"
        "Lithium:\t\t\t0\n"
        "Platinum:\t\t\t0\n"
        "Uranium:\t\t\t0\n"
        "Plutonium:\t\t\t0\n"
        "Nuclear Waste:\t\t\t0\n"
        "Equipment:\t\t\tNo Reward\n" + pause + pause +
        menu +
        "Player's Inactive Missions:\n"
        "Name:\t\t\t\tDeep Vein\n"
        "Type:\t\t\t\tMining\n"
        "State:\t\t\t\tCompleted\n"
        "Duration:\t\t\t5\n"
        "Difficulty:\t\t\tEasy\n"
        "\n"
        "Mission Requirements:\n"
        "Required Level:\t\t\t1\n"
        "Required Ship Class:\t\tFrigate\n"
        "Required Equipment:\t\tMining Laser\n"
        "\n"
        "Mission Location/Target:\n"
        "Sector:\t\t\t\tCygnus\n"
        "System:\t\t\t\tTarsis\n"
        "Target Name:\t\t\tNo Information\n"
        "Target Ship Class:\t\tNo Information\n"
        "\n" + pause + pause +
        menu +
        "Player Assets and Location\n"
        "Kepler Alpha's Inventory:\n"
        "Location:\t\t\t\tIn reach: listed among the stations within 200LY\n"
        "Item Name:\t\t\t\tPulse Laser\n"
        "Number of Items:\t\t\t2\n"
        "\n" + pause + pause +
        menu;

    // The whole output is compared at once, so a missing tab or an extra pause fails the test. The
    // input holds just the nine menu choices, with no line for the pauses between them.
    EXPECT_EQ(fixture.run("1\n2\n3\n4\n5\n6\n7\n8\n9\n"), expected);
}

}  // namespace
}  // namespace kv::test
