/*
 * Pins the arithmetic of pilot stats, experience and faction standing by building fresh players
 * and ships, changing them and comparing fields with worked values. The stat tests fix what each
 * operation word does and that results may leave the usual range. The experience tests tie three
 * fields together: CEXP is the running total, CEXPLvl follows from it, and CEXPTNL is the
 * threshold of that level. The relationship tests script the random draws, so a standing made up
 * for a new faction has a known value.
 */
#include <gtest/gtest.h>

#include <climits>

#include "world/Player.h"
#include "world/Relationship.h"
#include "context/Random.h"

namespace kv {
namespace {

// The word must match exactly: "SET", "Add", the empty word and "set " with a trailing blank all
// leave the 200 as it was. The last case expects INT_MAX plus 1 to wrap round to INT_MIN.
TEST(StatOperation, WordsAreComparedExactlyAndNothingIsClamped) {
    struct Case {
        int start;
        int value;
        const char* word;
        int expected;
    };
    const Case cases[] = {{200, 50, "add", 250}, {200, 300, "sub", -100}, {200, 7, "set", 7},
                          {200, 7, "SET", 200},  {200, 7, "Add", 200},    {200, 7, "", 200},
                          {200, 7, "set ", 200}, {INT_MAX, 1, "add", INT_MIN}};
    for (const Case& c : cases) {
        Player player;
        player.Cargo.Xarn = c.start;
        player.changeXarn(c.value, c.word);
        EXPECT_EQ(player.Cargo.Xarn, c.expected) << c.word;
    }
}

// Neither end of a pool is held: 100 plus 500 gives 600 although MSPoints is 200. The second half
// relies on a new Ship starting with HPoints at 0, so that taking 5.5 leaves -5.5.
TEST(StatOperation, PoolsMayPassTheirMaximum) {
    Ship ship;
    ship.SPoints = 100;
    ship.MSPoints = 200;
    ship.changeSPoints(500.0f, "add");
    EXPECT_FLOAT_EQ(ship.SPoints, 600.0f);
    reduceHPoints(ship, 5.5f);
    EXPECT_FLOAT_EQ(ship.HPoints, -5.5f);
}

TEST(StatOperation, EachResourceMutatorChangesItsOwnField) {
    Player player;
    // A different number for each resource exposes a mutator that writes to the wrong field. The
    // number is also the position in kResourceOrder, so Lithium expects 5 because it is fifth, and
    // reordering that list changes the values expected below.
    int value = 1;
    for (Resource which : kResourceOrder) {
        player.changeResource(which, value, "set");
        ++value;
    }
    EXPECT_EQ(player.Cargo.Xarn, 1);
    EXPECT_EQ(player.Cargo.Lithium, 5);
    EXPECT_EQ(player.Cargo.Platinum, 6);
    EXPECT_EQ(player.Cargo.Uranium, 7);
    EXPECT_EQ(player.Cargo.Plutonium, 8);
    EXPECT_EQ(player.Cargo.Nuclear_Waste, 9);
}

TEST(Experience, ThresholdFollowsTheDoublePrecisionSteps) {
    // The values are 4600 times the level or one less: level 5 gives 23000, but level 12 gives
    // 55199 and not 55200. Replacing the floating-point steps with plain integer multiplication
    // would break the cases that are one short.
    const std::pair<int, int> cases[] = {{1, 4599},  {2, 9199},  {3, 13799}, {4, 18399}, {5, 23000},
                                         {9, 41400}, {10, 46000}, {12, 55199}, {20, 92000}};
    for (auto [level, threshold] : cases) {
        EXPECT_EQ(experienceThreshold(level), threshold) << "level " << level;
    }
}

// The level follows the experience at every change: one gain may pass several
// thresholds (the level never lags behind), and a loss below the level's own
// threshold gives levels back, never below 1.
TEST(Experience, TheLevelFollowsTheExperienceAtEveryChange) {
    Player player;
    // With no experience gained, the check keeps level 1 and fills in its threshold.
    player.levelUpCheck();
    EXPECT_EQ(player.CEXPLvl, 1);
    EXPECT_EQ(player.CEXPTNL, 4599);

    struct Case {
        const char* name;
        int start;  // experience of a fresh pilot brought to its level first
        int change;
        int level;
        int threshold;
    };
    // Reaching a threshold is enough to pass it, so 4599 gives level 2 and 4598 does not. A total
    // of 14000 passes 4599, 9199 and 13799 and lands on level 4; taking 5000 away leaves 9000,
    // which lies between the first two and means level 2.
    const Case cases[] = {
        {"exactly the first threshold", 0, 4599, 2, 9199},
        {"one short of it", 0, 4598, 1, 4599},
        {"three thresholds at once", 0, 14000, 4, 18399},
        {"the screen's 82045, lagging at 16", 0, 82045, 18, 82800},
        {"nothing gained leaves the level", 14000, 0, 4, 18399},
        {"a loss below the level's threshold", 14000, -5000, 2, 9199},
        {"a loss below every threshold", 14000, -14000, 1, 4599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player pilot;
        pilot.changeCEXP(c.start, "add");
        pilot.changeCEXP(c.change, "add");
        EXPECT_EQ(pilot.CEXPLvl, c.level);
        EXPECT_EQ(pilot.CEXPTNL, c.threshold);
        EXPECT_EQ(pilot.CEXP, c.start + c.change);
    }
}

TEST(Experience, LosingExperienceOnRevival) {
    struct Case {
        int level;
        int cexp;
        int kind;
        int expectedCexp;
        int expectedLevel;
        int expectedThreshold;
    };
    // Kind 1 takes 12 percent, kind 2 takes 10 and kind 3 takes 7: 9300 becomes 8184, 12000
    // becomes 10800 and 1000 becomes 930. The level drops only when the remainder is below the
    // threshold of the level before, so 8184 under 9199 turns level 3 into 2.
    const Case cases[] = {
        {3, 9300, 1, 8184, 2, 9199},    // falls below the previous threshold
        {19, 87500, 1, 77000, 17, 78200},  // falls below two thresholds
        {3, 12000, 2, 10800, 3, 13799}, // stays above it
        {1, 1000, 3, 930, 1, 4599},     // level 1 has no previous threshold
        {3, 9300, 4, 9300, 3, 13799},   // not a clone kind
    };
    for (const Case& c : cases) {
        Player player;
        // The fields are set directly so that the start does not depend on changeCEXP, and only
        // loseExperience is measured.
        player.CEXPLvl = c.level;
        player.CEXP = c.cexp;
        player.CEXPTNL = experienceThreshold(c.level);
        player.loseExperience(c.kind);
        EXPECT_EQ(player.CEXP, c.expectedCexp) << "kind " << c.kind;
        EXPECT_EQ(player.CEXPLvl, c.expectedLevel) << "kind " << c.kind;
        EXPECT_EQ(player.CEXPTNL, c.expectedThreshold) << "kind " << c.kind;
    }
}

TEST(Relationships, TierBoundaries) {
    // Each boundary is tested from both sides. The negative bands do not mirror the positive ones:
    // Acquaintances ends at 25 but Cool ends at -22, and Ambivalent is 0 alone.
    const std::pair<int, const char*> cases[] = {
        {78, "Allies"},      {77, "Friendly"},    {52, "Friendly"},   {51, "Warm"},       {26, "Warm"},
        {25, "Acquaintances"}, {1, "Acquaintances"}, {0, "Ambivalent"}, {-1, "Cool"},       {-22, "Cool"},
        {-23, "Suspicious"}, {-48, "Suspicious"}, {-49, "Paranoid"},  {-74, "Paranoid"},  {-75, "Enemies"},
        {-100, "Enemies"}};
    for (auto [affinity, tier] : cases) {
        EXPECT_EQ(affinityTier(affinity), tier) << affinity;
    }
}

TEST(Relationships, AFactionIsFoundOrAddedOnceNearNeutral) {
    Player player;
    player.addRelationship("Earth Alliance", 80);
    Random random;
    EXPECT_EQ(player.affinityWith("Earth Alliance", random), 80);
    EXPECT_EQ(player.Relationships.size(), 1u);

    // The lower-case name counts as a different faction, so names are compared by exact case. One
    // draw is scripted for two calls, and the second must return the stored -16.
    random.script({45});  // 45 % 41 - 20 = -16
    EXPECT_EQ(player.affinityWith("earth alliance", random), -16);
    EXPECT_EQ(player.affinityWith("earth alliance", random), -16);
    EXPECT_EQ(player.Relationships.size(), 2u);

    // The draws 0 and 40 reach both ends, -20 and 20; 32767 leaves 8 after division by 41 and
    // gives -12.
    for (int draw : {0, 40, 32767}) {
        Player fresh;
        random.script({draw});
        const int affinity = fresh.affinityWith("Visar Collectorate", random);
        EXPECT_GE(affinity, -20);
        EXPECT_LE(affinity, 20);
    }
}

// A generated enemy has no faction: hailing it must not add a nameless standing.
// Standings stay in -100..100, the range the tier words are made for.
TEST(Relationships, NoNamelessFactionAndTheAffinityStaysInRange) {
    Player player;
    Random random;
    random.script({45, 45});
    EXPECT_EQ(player.affinityWith("", random), -16);  // drawn as for any faction not met
    EXPECT_TRUE(player.Relationships.empty());
    EXPECT_EQ(random.scriptedLeft(), 1u);

    const struct {
        int given;
        int kept;
    } cases[] = {{-110, -100}, {-100, -100}, {100, 100}, {140, 100}, {0, 0}};
    for (const auto& c : cases) {
        Player fresh;
        fresh.addRelationship("Juslorth Empire", c.given);
        // Stops the test if nothing was added, because the next line reads the first element.
        ASSERT_EQ(fresh.Relationships.size(), 1u);
        EXPECT_EQ(fresh.Relationships[0].Relation_Affinity, c.kept) << c.given;
    }
}

TEST(Player, CopiesAreDeep) {
    Player player;
    player.Wingmen.emplace_back();
    player.Wingmen[0].Pilot_Name = "Rook";
    player.Laser_Banks.emplace_back();
    // The copy has to be taken before the changes below. It must keep the old pilot name and the
    // bank's default weapon name, which shows that nested elements are not shared.
    Player backup = player;
    player.Wingmen[0].Pilot_Name = "Changed";
    player.Laser_Banks[0].Weapon.Weapon_Name = "Changed";
    EXPECT_EQ(backup.Wingmen[0].Pilot_Name, "Rook");
    EXPECT_EQ(backup.Laser_Banks[0].Weapon.Weapon_Name, "No Weapon Installed");
}

}  // namespace
}  // namespace kv
