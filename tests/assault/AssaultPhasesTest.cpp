// The fight through a planet: shields, then defenses, then the population, with
// the player's menus of each phase, the defense card and the planet's fall.
#include <gtest/gtest.h>

#include <deque>

#include "AssaultFixture.h"
#include "battle/AssaultActions.h"
#include "battle/PlanetAssault.h"
#include "context/Game.h"

namespace kv::test {
namespace {

const char* const kShieldMenu = "1) Attack\n3) Move the Ship\n4) Retreat\n> ";
const char* const kDefenseMenuOne = "1) Attack\n3) Move the Ship\n4) Retreat\n> ";
const char* const kDefenseMenuMany = "1) Attack\n2) Change Target\n3) Move the Ship\n4) Retreat\n> ";
const char* const kPlanetMenu = "1) Hail the planet\n2) Launch bombs\n3) Retreat\n> ";
const char* const kFireModeMenu = "1) Fire all weapons\n";

TEST(AssaultPhases, ShieldsThenDefensesThenThePopulation) {
    // Each round: the player's volley of 10, then the defense (a = 21: idle) while it stands.
    AssaultFixture f("1\n1\n" "1\n1\n" "2\n1\n");
    makeAttacker(f.player(), 10, -80);
    Planet planet = makePlanet(10);
    planet.Shields = {makeShield(10)};
    planet.Defenses = {makeDefense("Laser Tower", 10, 5)};
    f.random().script({0, 20, 0, 0});
    scriptPoorYield(f.random());

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");

    const std::string out = f.output();
    const std::size_t shield = out.find(kShieldMenu);
    const std::size_t defense = out.find(msgLine(26) + kDefenseMenuOne);
    const std::size_t population = out.find(kPlanetMenu);
    ASSERT_NE(shield, std::string::npos);
    ASSERT_NE(defense, std::string::npos);
    ASSERT_NE(population, std::string::npos);
    EXPECT_LT(shield, defense);
    EXPECT_LT(defense, population);
    EXPECT_EQ(countOf(out, kFireModeMenu), 3);
    EXPECT_EQ(countOf(out, "Target 1 of"), 0) << "one defense needs no card";
    EXPECT_EQ(planet.Shields[0].Shield_Strength, 0);
    EXPECT_EQ(planet.Defenses[0].Integrity, 0);
    EXPECT_EQ(planet.Current_Pop, 0);
    EXPECT_NE(out.find("Combat experience gained: 100"), std::string::npos);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
    EXPECT_TRUE(f.game().battle.planetBattle) << "stays set until the next ship battle";
}

TEST(AssaultPhases, PlanetWithoutShieldsOrDefensesIsBombedAtOnce) {
    // Two volleys of 4, then a successful retreat (r = 20): the escape pays nothing.
    // Each volley kills 4 and strikes 4/500 of the people left.
    AssaultFixture f("2\n1\n" "2\n1\n" "3\n");
    makeAttacker(f.player(), 4, -80);
    Planet planet = makePlanet(1000);
    f.random().script({0, 0, 19});

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");

    const std::string out = f.output();
    EXPECT_EQ(countOf(out, kPlanetMenu), 3);
    EXPECT_EQ(countOf(out, "Change Target"), 0);
    EXPECT_EQ(countOf(out, "1) Attack"), 0);
    EXPECT_EQ(planet.Current_Pop, 978);  // 1000 - 4 - 7, then 989 - 4 - 7
    EXPECT_NE(out.find("Vesta's population before the bombing: 1000\nVesta's population after the bombing: 989\n"),
              std::string::npos)
        << out;
    EXPECT_FALSE(planet.Is_Destroyed);
    EXPECT_FALSE(planet.Player_Owned);
    EXPECT_EQ(out.find("Combat experience gained"), std::string::npos);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

TEST(AssaultPhases, BombingToNothingDestroysThePlanet) {
    AssaultFixture f("2\n1\n");
    makeAttacker(f.player(), 10, -80);
    f.player().Planets_Destroyed = 2;
    Planet planet = makePlanet(10);
    f.random().script({0});
    scriptPoorYield(f.random());

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");

    EXPECT_EQ(planet.Current_Pop, 0);
    EXPECT_TRUE(planet.Is_Destroyed);
    EXPECT_EQ(f.player().Planets_Destroyed, 3);
    for (Resource which : kResourceOrder) {
        EXPECT_EQ(resourceAmount(f.player().Cargo, which), 22);  // 4400 / 200
    }
    EXPECT_EQ(countOf(f.output(), kPlanetMenu), 1) << "the assault ends after the bombing turn";
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

TEST(AssaultPhases, FirstDefenseFallsAndTheSecondBecomesCurrent) {
    // Two towers of one name. Round 1: no card (the first is the target until the
    // player changes it), a volley of 10 fells it, the second idles (a = 21). Round 2:
    // no card and no "Change Target"; the volley hits the second; it idles. Round 3: a
    // successful retreat.
    AssaultFixture f("1\n1\n" "1\n1\n" "4\n");
    makeAttacker(f.player(), 10, -80);
    Planet planet = makePlanet(10);
    planet.Defenses = {makeDefense("Laser Tower", 10, 5), makeDefense("Laser Tower", 20, 5)};
    f.random().script({0, 20, 0, 20, 19});

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");

    const std::string out = f.output();
    EXPECT_EQ(countOf(out, "Target "), 0);
    EXPECT_EQ(countOf(out, kDefenseMenuMany), 1);
    EXPECT_EQ(countOf(out, kDefenseMenuOne), 2);
    EXPECT_EQ(planet.Defenses[0].Integrity, 0);
    EXPECT_EQ(planet.Defenses[1].Integrity, 10);
    EXPECT_EQ(f.game().battle.enemyCount, 1);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

TEST(AssaultPhases, ChosenDefenseTakesTheVolleyThenTheFirstStandingIsCurrent) {
    // Round 1: "Change Target", "n" skips the first card, "y" takes the second; both
    // idle. Round 2: the second falls to the volley; the first idles. Round 3: the first
    // is current without a card and takes the volley. Round 4: retreat.
    AssaultFixture f("2\nn\ny\n" "1\n1\n" "1\n1\n" "4\n");
    makeAttacker(f.player(), 10, -80);
    Planet planet = makePlanet(10);
    planet.Defenses = {makeDefense("Laser Tower", 20, 5), makeDefense("Laser Tower", 10, 5)};
    f.random().script({20, 20, 0, 20, 0, 20, 19});

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");

    EXPECT_EQ(countOf(f.output(), "Target 2 of 2\n"), 1);
    EXPECT_EQ(planet.Defenses[0].Integrity, 10);
    EXPECT_EQ(planet.Defenses[1].Integrity, 0);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

TEST(AssaultPhases, ChangeTargetShowsTheCardAgainAndFiresNothing) {
    // Round 1: "Change Target" and take the second; nothing is fired, both idle.
    // Round 2: the second is still the target, without a card, and falls.
    AssaultFixture f("2\nn\ny\n" "1\n1\n" "4\n");
    makeAttacker(f.player(), 10, -80);
    Planet planet = makePlanet(10);
    planet.Defenses = {makeDefense("Laser Tower", 10, 5), makeDefense("Ion Cannon", 10, 5)};
    f.random().script({20, 20, 0, 20, 19});

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");

    const std::string out = f.output();
    EXPECT_EQ(countOf(out, msgLine(26) + "Target 1 of 2\n"), 1);
    EXPECT_EQ(countOf(out, "Ion Cannon's Status\n"), 1);
    EXPECT_EQ(planet.Defenses[0].Integrity, 10);
    EXPECT_EQ(planet.Defenses[1].Integrity, 0);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

TEST(AssaultPhases, MovingInOrbitShowsOnlyThePlayersPosition) {
    // Shield phase "3", then a defense-phase turn "3", then a retreat.
    AssaultFixture f("3\n" "1\n1\n" "3\n" "4\n");
    makeAttacker(f.player(), 10, -80);
    f.player().Position_X = 1;
    f.player().Position_Y = -2;
    f.player().Position_Z = 3;
    f.game().enemies.Position_X = 40;  // the last ship battle's enemy plays no part
    Planet planet = makePlanet(10);
    planet.Shields = {makeShield(10)};
    planet.Defenses = {makeDefense("Laser Tower", 10, 5)};
    f.random().script({20, 0, 20, 20, 19});

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");

    const std::string out = f.output();
    EXPECT_EQ(countOf(out, "Your position: 1, -2, 3\nThe ship holds its orbit around Vesta.\n\n"), 2);
    EXPECT_EQ(out.find("Target's position"), std::string::npos);
    EXPECT_EQ(out.find("40"), std::string::npos);
    EXPECT_EQ(f.player().Position_X, 1);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

struct CardCase {
    const char* name;
    const char* answers;
    int taken;
    int cardsShown;
};

class DefenseCard : public ::testing::TestWithParam<CardCase> {};

// Towers at 10/10, fallen, 5/10: the fallen one is never shown, the others are
// numbered among the standing.
TEST_P(DefenseCard, StepsThroughTheStandingDefenses) {
    const CardCase& c = GetParam();
    AssaultFixture f(c.answers);
    Planet planet = makePlanet(10);
    planet.Defenses = {makeDefense("North Tower", 10, 5), makeDefense("Old Tower", 10, 5),
                       makeDefense("South Tower", 10, 5)};
    planet.Defenses[1].Integrity = 0;
    planet.Defenses[2].Integrity = 5;
    f.game().battle.enemyCount = 2;

    EXPECT_EQ(selectDefense(f.game(), planet), c.taken);

    f.game().out() << 1.25f;
    const std::string out = f.output();
    EXPECT_EQ(countOf(out, "Do you wish to target this defense?\n(Y/y)es/(N/n)o\n> "), c.cardsShown);
    EXPECT_EQ(out.find("Old Tower"), std::string::npos);
    if (c.cardsShown == 2) {
        EXPECT_NE(out.find("Target 2 of 2\nSouth Tower's Status\n"
                           "South Tower's Structural Integrity: 50.0% (5.0 / 10.0)\n\n\n"),
                  std::string::npos);
    }
    EXPECT_EQ(out.substr(out.size() - 4), "1.25") << "the card leaves the number format as it found it";
}

INSTANTIATE_TEST_SUITE_P(Cases, DefenseCard,
                         ::testing::Values(CardCase{"FirstTaken", "y\n", 0, 1},
                                           CardCase{"SecondTaken", "n\nY\n", 2, 2},
                                           CardCase{"NoneTakenGivesTheFirst", "n\nx\n", 0, 2}),
                         [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

TEST(DefenseCard, OneStandingDefenseIsTakenWithoutACard) {
    AssaultFixture f;
    Planet planet = makePlanet(10);
    planet.Defenses = {makeDefense("North Tower", 10, 5), makeDefense("South Tower", 10, 5)};
    planet.Defenses[0].Integrity = 0;
    f.game().battle.enemyCount = 1;

    EXPECT_EQ(selectDefense(f.game(), planet), 1);
    EXPECT_EQ(f.output(), "");
}

struct DemandCase {
    const char* name;
    std::deque<int> draws;
    const char* input;
    bool conquered;
    bool paysSpoils;
};

class PlanetPhaseDemand : public ::testing::TestWithParam<DemandCase> {};

TEST_P(PlanetPhaseDemand, GrantedDemandEndsTheAssaultWithTheSpoils) {
    const DemandCase& c = GetParam();
    AssaultFixture f(c.input);
    makeAttacker(f.player(), 10, -80);
    Planet planet = makePlanet(10);
    f.random().script(c.draws);

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");

    EXPECT_EQ(planet.Player_Owned, c.conquered);
    EXPECT_EQ(planet.Battle_State, "");
    EXPECT_EQ(planet.Current_Pop, 10);
    EXPECT_FALSE(planet.Is_Destroyed);
    EXPECT_EQ(f.player().Planets_Destroyed, 0);
    // An undefended world pays a tenth of its conquest's 400.
    EXPECT_EQ(f.output().find("Combat experience gained: 40\n") != std::string::npos, c.paysSpoils);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanetPhaseDemand,
    ::testing::Values(
        // The planet answers (r = 1) and grants (h = 1); then the nine yield draws.
        DemandCase{"Granted", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "1\n3\n", true, true},
        // Refused (h = 200): the fight goes on until a successful retreat.
        DemandCase{"Refused", {0, 0, 199, 0, 19}, "1\n3\n3\n", false, false}),
    [](const ::testing::TestParamInfo<DemandCase>& info) { return std::string(info.param.name); });

TEST(AssaultPhases, ASurrenderedPlanetPaysItsSpoilsOnceAndIsConquered) {
    AssaultFixture f("3\n");
    makeAttacker(f.player(), 10, -80);
    Planet planet = makePlanet(10);
    planet.Battle_State = "Surrendered";
    // Its towers were knocked out in an earlier assault: they count for nothing now.
    planet.Defenses = {makeDefense("North Tower", 10, 5), makeDefense("South Tower", 10, 5)};
    planet.Defenses[0].Integrity = 0;
    planet.Defenses[1].Integrity = 0;
    f.random().script({0});  // a failed retreat; the planet is beaten anyway
    scriptPoorYield(f.random());

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");
    EXPECT_NE(f.output().find("Combat experience gained: 40\n"), std::string::npos) << f.output();
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
    EXPECT_TRUE(planet.Player_Owned);
    EXPECT_EQ(planet.Affiliation, "Earth Alliance");
    EXPECT_EQ(planet.Battle_State, "");
    EXPECT_EQ(f.player().affinityWith(kFaction, f.random()), -90);  // the former owners resent it
    const int experience = f.player().CEXP;
    const int xarn = f.player().Cargo.Xarn;

    // The next visit: a welcome, no fight, no draw, no spoils.
    f.takeOutput();
    f.setInput("");
    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");
    EXPECT_EQ(f.output(), "Vesta flies your flag.  Its people welcome you, and no one here will fire on you.\n");
    EXPECT_EQ(f.player().CEXP, experience);
    EXPECT_EQ(f.player().Cargo.Xarn, xarn);
}

}  // namespace
}  // namespace kv::test
