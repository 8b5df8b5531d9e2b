/*
 * Checks the repair docks from the bottom up: first the percentage and rate functions alone, then
 * whole visits through repairDocks with typed answers. A visit turns lost armor or hull into
 * rounded percentage points, multiplies them by the rates for the player's affinity with the
 * station's owner, and asks before taking the cargo. The visits check the quoted text together
 * with the cargo and points left afterwards.
 */
#include <gtest/gtest.h>

#include "StationFixtures.h"
#include "stations/RepairDocks.h"

namespace kv::test {
namespace {

TEST(RepairDocks, DamagePercentRounding) {
    struct Case {
        float current;
        float maximum;
        int points;
    };
    // The lost share is what gets rounded, with halves going up: 90.5 of 100 has lost 9.5 percent
    // and gives 10, while 90.6 has lost 9.4 and gives 9. The maximum scales it, so 250 of 300 has
    // lost 16.67 percent and gives 17, and 45.5 of 50 gives 9.
    const Case cases[] = {{90.4f, 100, 10}, {90.5f, 100, 10}, {90.6f, 100, 9}, {99.6f, 100, 0},
                          {100, 100, 0},    {0, 100, 100},    {250, 300, 17},  {45.5f, 50, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(damagePercent(c.current, c.maximum), c.points) << c.current << " of " << c.maximum;
    }
}

TEST(RepairDocks, RatesByAffinityTier) {
    struct Case {
        int affinity;
        RepairRates rates;
    };
    // The rows sit on both sides of each tier edge, such as 78 and 77 or -22 and -23, so moving a
    // threshold by one fails a row. Affinity 0 is a tier of its own, with rates unlike those of 1
    // and -1.
    const Case cases[] = {
        {100, {1, 1, 1, 1}},  {78, {1, 1, 1, 1}},   {77, {1, 1, 1, 2}},   {52, {1, 1, 1, 2}},
        {51, {2, 1, 1, 3}},   {26, {2, 1, 1, 3}},   {25, {3, 2, 1, 3}},   {1, {3, 2, 1, 3}},
        {0, {3, 2, 2, 4}},    {-1, {4, 3, 3, 4}},   {-22, {4, 3, 3, 4}},  {-23, {6, 4, 3, 5}},
        {-48, {6, 4, 3, 5}},  {-49, {7, 5, 5, 7}},  {-74, {7, 5, 5, 7}},  {-75, {9, 6, 7, 12}},
        {-100, {9, 6, 7, 12}},
    };
    for (const Case& c : cases) {
        const RepairRates r = repairRates(c.affinity);
        EXPECT_EQ(r.Xarn, c.rates.Xarn) << c.affinity;
        EXPECT_EQ(r.Rubies, c.rates.Rubies) << c.affinity;
        EXPECT_EQ(r.Diamonds, c.rates.Diamonds) << c.affinity;
        EXPECT_EQ(r.Draconic, c.rates.Draconic) << c.affinity;
    }
}

// A player at affinity 80 with the Earth Alliance, docked at one of its stations.
void allied(StationScene& scene, float armor, float hull) {
    scene.dockAt(stationNamed("Home Alpha", 0, "Earth Alliance"));
    Player& player = scene.player();
    // Affinity 80 lies in the top tier, which starts at 78, so a point costs one of each of the
    // four resources and a cost equals the damage points.
    player.addRelationship("Earth Alliance", 80);
    player.MAPoints = 100;
    player.APoints = armor;
    player.MHPoints = 300;
    player.HPoints = hull;
}

TEST(RepairDocks, ArmorAtAffinity80WithExactlyEnoughLeavesZero) {
    StationScene scene;
    allied(scene, 90, 300);
    // 90 of 100 armor is 10 points, and at one of each per point that takes exactly the 10 held.
    // Lithium is no part of a repair price and has to come through unchanged.
    scene.player().Cargo = {.Xarn = 10, .Rubies = 10, .Diamonds = 10, .Draconic = 10, .Lithium = 4};
    scene.input("1\ny\n");
    repairDocks(scene.game());
    const Player& player = scene.player();
    EXPECT_EQ(player.APoints, 100.0f);
    EXPECT_EQ(player.Cargo.Xarn, 0);
    EXPECT_EQ(player.Cargo.Rubies, 0);
    EXPECT_EQ(player.Cargo.Diamonds, 0);
    EXPECT_EQ(player.Cargo.Draconic, 0);
    EXPECT_EQ(player.Cargo.Lithium, 4);
    EXPECT_NE(scene.output().find(
                  "<msg 2009>\nPlease choose how you want to proceed:\n1) Repair Armor\n>\n"
                  "Due to your current affinity with the entity that owns this station, 80, the cost for repairing "
                  "your armor to full strength will be, per percentage point (rounded):\n"
                  "Xarn Cost: 1\nRuby Cost: 1\nDiamond Cost: 1\nDraconic Cost: 1\n\n"
                  "Your armor is damaged by 10.0%.  The total cost to repair will be: \n"
                  "Xarn Cost: 10\nRuby Cost: 10\nDiamond Cost: 10\nDraconic Cost: 10\n\n"
                  "Continue with Repair?\n(Y/y)es, (N/n)o\n>"),
              std::string::npos)
        << scene.output();
}

TEST(RepairDocks, BothQuotesEachPartAndTheTotal) {
    StationScene scene;
    allied(scene, 90, 250);  // 10 and 17 points
    scene.player().Cargo = {.Xarn = 1000, .Rubies = 1000, .Diamonds = 1000, .Draconic = 1000};
    scene.input("3\nY\n");
    repairDocks(scene.game());
    const std::string out = scene.output();
    EXPECT_NE(out.find("1) Repair Armor\n2) Repair Hull\n3) Repair Both\n>"), std::string::npos);
    EXPECT_NE(out.find("the cost for repairing your armor and hull to full strength"), std::string::npos);
    EXPECT_NE(out.find("Your armor is damaged by 10.0%.  The cost to repair will be: \nXarn Cost: 10\n"),
              std::string::npos);
    // 250 of 300 hull is 16.67 percent lost, but the quote prints the rounded 17.0%, the same
    // figure that is charged.
    EXPECT_NE(out.find("Your hull is damaged by 17.0%.  The cost to repair will be: \nXarn Cost: 17\n"),
              std::string::npos);
    // The total adds the two quotes, 10 for armor and 17 for hull, and is taken in a single
    // payment after one confirmation.
    EXPECT_NE(out.find("The total cost to repair will be: \nXarn Cost: 27\nRuby Cost: 27\nDiamond Cost: 27\n"
                       "Draconic Cost: 27\n\nContinue"),
              std::string::npos);
    EXPECT_EQ(scene.player().Cargo.Draconic, 1000 - 27);
    EXPECT_EQ(scene.player().APoints, 100.0f);
    EXPECT_EQ(scene.player().HPoints, 300.0f);
}

TEST(RepairDocks, NothingChangesWhenShortDecliningOrNotDamaged) {
    struct Case {
        const char* name;
        float armor;
        float hull;
        const char* input;
        const char* shown;
    };
    // The declined row is short of Draconic too, yet gets the message for declining, so the answer
    // counts before the funds do. The last three rows pick a part that needs no work; choice 3 is
    // refused when just one of the two parts is whole.
    const Case cases[] = {
        {"one Draconic short", 90, 300, "1\ny\n", "<msg 2013>\nStill needed: 1 Draconic.\n\n"},
        {"declined", 90, 300, "1\nn\n", "<msg 29>\n\n"},
        {"armor not damaged", 100, 250, "1\n", "<msg 2010>"},
        {"hull not damaged", 90, 300, "2\n", "<msg 2011>"},
        {"both not damaged", 90, 300, "3\n", "<msg 2012>"},
    };
    for (const Case& c : cases) {
        StationScene scene;
        allied(scene, c.armor, c.hull);
        scene.player().Cargo = {.Xarn = 10, .Rubies = 10, .Diamonds = 10, .Draconic = 9};
        scene.input(c.input);
        repairDocks(scene.game());
        const std::string out = scene.output();
        EXPECT_NE(out.find(c.shown), std::string::npos) << c.name;
        EXPECT_EQ(scene.player().APoints, c.armor) << c.name;
        // Xarn alone would have covered the 10 points, so an unchanged amount shows that nothing
        // is taken unless all the resources suffice.
        EXPECT_EQ(scene.player().Cargo.Xarn, 10) << c.name;
        EXPECT_EQ(scene.player().Cargo.Draconic, 9) << c.name;
    }
}

TEST(RepairDocks, UndamagedArmorHasNoMenuLine) {
    StationScene scene;
    allied(scene, 100, 200);
    scene.input("4\n");
    repairDocks(scene.game());
    const std::string out = scene.output();
    // The choices keep fixed numbers: hull stays 2 even when the armor line above it is left out.
    EXPECT_NE(out.find("Please choose how you want to proceed:\n2) Repair Hull\n>"), std::string::npos);
}

TEST(RepairDocks, AnUndamagedShipIsToldSoAndDrawsNothing) {
    StationScene scene;
    scene.dockAt(stationNamed("Far Beta", 0, "Visar Collectorate"));
    scene.player().MAPoints = scene.player().APoints = 100;
    scene.player().MHPoints = scene.player().HPoints = 300;
    // This answer stays unread, which the read count of zero below confirms: with no damage the
    // visit ends before its menu.
    scene.input("1\n");
    repairDocks(scene.game());
    EXPECT_EQ(scene.output(), "<msg 2009>\nYour armor and hull are at full strength; there is nothing to repair.\n\n");
    EXPECT_TRUE(scene.player().Relationships.empty());  // no owner met, no draw
    EXPECT_EQ(scene.game().console.readCount(), 0u);
}

TEST(RepairDocks, AlmostWholeArmorIsRepairedForFree) {
    StationScene scene;
    // 0.4 percent lost rounds to 0 points, so the price is zero and the empty cargo covers it. The
    // armor still counts as damaged, because that check uses the exact values; with the rounded
    // ones the repair would be refused.
    allied(scene, 99.6f, 300);
    scene.input("1\ny\n");
    repairDocks(scene.game());
    EXPECT_NE(scene.output().find("Your armor is damaged by 0.0%."), std::string::npos);
    EXPECT_EQ(scene.player().APoints, 100.0f);
    EXPECT_EQ(scene.player().Cargo.Xarn, 0);
}

TEST(RepairDocks, AStrangeOwnerIsMetOnceAndKeepsItsAffinity) {
    StationScene scene;
    scene.dockAt(stationNamed("Far Beta", 0, "Visar Collectorate"));
    scene.player().addRelationship("Earth Alliance", 80);
    scene.player().MAPoints = 100;
    scene.player().APoints = 90;

    scene.input("4\n");  // leaving at once meets no one
    repairDocks(scene.game());
    EXPECT_EQ(scene.player().Relationships.size(), 1u);

    // Scripting the draw fixes the affinity of the first meeting. The owner is met once a choice
    // other than leaving is typed, even an unlisted one such as 9.
    scene.random().script({27});  // 27 % 41 - 20 = 7
    scene.input("9\n");
    repairDocks(scene.game());
    // A second visit has to find the stored relationship; meeting the owner again would add a
    // third entry or change the 7.
    scene.input("0\n");
    repairDocks(scene.game());
    // Stops the test here if the owner was not added, since the next lines index the second entry.
    ASSERT_EQ(scene.player().Relationships.size(), 2u);
    EXPECT_EQ(scene.player().Relationships[1].Relation_Name, "Visar Collectorate");
    EXPECT_EQ(scene.player().Relationships[1].Relation_Affinity, 7);
    EXPECT_EQ(scene.random().scriptedLeft(), 0u);
}

}  // namespace
}  // namespace kv::test
