// How an assault opens: the affinity start, the opening menu and its exits, and
// the hostile planet that fights whatever the opening did.
#include <gtest/gtest.h>

#include <deque>

#include "AssaultFixture.h"
#include "battle/PlanetAssault.h"
#include "context/Game.h"

namespace kv::test {
namespace {

// Every case fights (if at all) the same planet: no shields or defenses and a
// population of 10 that one volley of the 10-damage laser wipes out.
struct OpeningCase {
    const char* name;
    int affinity;
    const char* input;
    std::deque<int> draws;
    int openingMenus;  // how often the opening menu is shown
    bool fights;
    bool paysSpoils;
};

const char* const kOpeningMenu =
    "1) Hail the planet\n2) Prepare to Fire\n3) Enemy Armament Information\n4) Retreat\n> ";
const char* const kBombAndFireAll = "2\n1\n";

class AssaultOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(AssaultOpening, EndsOrStartsTheFight) {
    const OpeningCase& c = GetParam();
    AssaultFixture f(c.input);
    makeAttacker(f.player(), 10, c.affinity);
    Planet planet = makePlanet(10);
    f.random().script(c.draws);

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");

    const std::string out = f.output();
    EXPECT_EQ(countOf(out, kOpeningMenu), c.openingMenus);
    EXPECT_EQ(out.find("Ace's Status") != std::string::npos, c.fights);
    EXPECT_EQ(planet.Current_Pop == 0, c.fights);
    EXPECT_EQ(out.find("Combat experience gained") != std::string::npos, c.paysSpoils);
    EXPECT_EQ(f.player().Cargo.Xarn, 0);  // a poor, undefended world: its share of 9 is nothing
    EXPECT_EQ(f.random().scriptedLeft(), 0u) << "draws out of order";
    EXPECT_FALSE(f.game().battle.escaped);
    EXPECT_FALSE(f.game().battle.battleOver);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssaultOpening,
    ::testing::Values(
        // -80: the planet opens fire at once; the first thing shown is the status block.
        OpeningCase{"HostileOpensFire", -80, kBombAndFireAll, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, true, true},
        // -30: a successful retreat (r = 20) is overruled; the fight's outcome, not the
        // retreat roll, decides the spoils: the wiped-out world pays.
        OpeningCase{"HostileOverrulesRetreat", -30, "4\n2\n1\n", {19, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true, true},
        // -30: an ignored hail still ends the encounter.
        OpeningCase{"HostileIgnoredHail", -30, "1\n", {299, 0}, 1, false, false},
        // 0: the armament information shows the menu again, then Prepare to Fire.
        OpeningCase{"ArmamentThenPrepare", 0, "3\n2\n2\n1\n", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, true, true},
        // 0: a successful retreat (r = 20) escapes without a fight or spoils.
        OpeningCase{"Escapes", 0, "4\n", {19}, 1, false, false},
        // 0: a failed retreat (r = 1) shows the menu again.
        OpeningCase{"FailedRetreat", 0, "4\n2\n2\n1\n", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, true, true},
        // 0: the planet ignores the hail (r = 300): no battle.
        OpeningCase{"IgnoredHail", 0, "1\n", {299, 0}, 1, false, false},
        // -74: the planet answers (r = 1) and grants the demand for surrender (h = 1).
        OpeningCase{"SurrenderGrantedInOpening", -74, "1\n3\n", {0, 0, 0, 0}, 1, false, false},
        // 9 at the opening is message 5 and counts as a hail, here ignored.
        OpeningCase{"InvalidChoiceHails", 0, "9\n", {299, 0}, 1, false, false}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

TEST(AssaultOpening, DemandGrantedInTheOpeningLeavesThePlanetAsItWas) {
    AssaultFixture f("1\n3\n");
    makeAttacker(f.player(), 10, -74);
    Planet planet = makePlanet(10);
    f.random().script({0, 0, 0, 0});

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");
    EXPECT_EQ(planet.Battle_State, "");
    EXPECT_FALSE(planet.Is_Destroyed);
    EXPECT_FALSE(f.game().battle.noBattle);
    EXPECT_FALSE(f.game().battle.planetBattle);
}

TEST(AssaultOpening, NewFactionDrawsItsAffinityOnce) {
    AssaultFixture f("4\n");
    makeAttacker(f.player(), 10, 0);
    f.player().Relationships.clear();
    Planet planet = makePlanet(10);
    // -20 for the new faction, then a successful retreat: the second look-up draws nothing.
    f.random().script({0, 19});

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");
    ASSERT_EQ(f.player().Relationships.size(), 1u);
    EXPECT_EQ(f.player().Relationships[0].Relation_Name, kFaction);
    EXPECT_EQ(f.player().Relationships[0].Relation_Affinity, -20);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
    EXPECT_EQ(planet.Current_Pop, 10);
}

TEST(AssaultOpening, FlagsOfAnEarlierEncounterDoNotCarryOver) {
    AssaultFixture f("4\n");
    makeAttacker(f.player(), 10, 0);
    Planet planet = makePlanet(10);
    f.game().battle.hailDone = true;
    f.game().battle.noBattle = true;
    f.random().script({0, 19});  // a failed retreat, then a successful one

    f.setInput("4\n4\n");
    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");
    EXPECT_EQ(countOf(f.output(), kOpeningMenu), 2);
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// Prepare to Fire at a Friendly or allied world asks first; an attack costs the
// faction's standing, and a conquest costs it again.
struct AllyCase {
    const char* name;
    int affinity;
    bool ownFaction;  // the planet flies the player's own faction's flag
    const char* input;
    int asked;  // how often the question was put
    bool fights;
    int affinityAfter;
};

class AllyAttack : public ::testing::TestWithParam<AllyCase> {};

TEST_P(AllyAttack, AskedBeforeTheFirstShotAndPaidInStanding) {
    const AllyCase& c = GetParam();
    AssaultFixture f(c.input);
    makeAttacker(f.player(), 10, c.affinity);
    f.player().Affiliated = c.ownFaction ? kFaction : "Earth Alliance";
    Planet planet = makePlanet(10);
    f.random().script({15});  // a retreat succeeds (r = 16); in a fight, the laser's roll

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");

    const std::string question = "Vesta is an ally. Attacking it will make enemies of Vestan Union. Attack anyway?\n"
                                 "(Y/y)es/(N/n)o\n> ";
    EXPECT_EQ(countOf(f.output(), question), c.asked) << f.output();
    EXPECT_EQ(countOf(f.output(), msgLine(5)), c.asked > 1 ? c.asked - 1 : 0);
    EXPECT_EQ(planet.Player_Owned, c.fights);
    EXPECT_EQ(f.player().affinityWith(kFaction, f.random()), c.affinityAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllyAttack,
    ::testing::Values(
        // Yes: -30 for the attack, -30 more for the conquest (in place of the usual 10).
        AllyCase{"AlliesAttacked", 80, false, "2\ny\n2\n1\n", 1, true, 20},
        AllyCase{"FriendlyAttacked", 52, false, "2\nY\n2\n1\n", 1, true, -8},
        // No: back to the opening, nothing lost; the player leaves.
        AllyCase{"AlliesSpared", 80, false, "2\nn\n4\n", 1, false, 80},
        // A stray key starts no war, even through a pipe: the question comes again.
        AllyCase{"StrayKeyAsksAgain", 80, false, "2\nx\nattack\nn\n4\n", 3, false, 80},
        // The player's own faction pays as well.
        AllyCase{"OwnFactionAttacked", 80, true, "2\ny\n2\n1\n", 1, true, 20},
        // Below Friendly: no question, and a conquest costs the usual 10.
        AllyCase{"WarmNotAsked", 51, false, "2\n2\n1\n", 0, true, 41}),
    [](const ::testing::TestParamInfo<AllyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
