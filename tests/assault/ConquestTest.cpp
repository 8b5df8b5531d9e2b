// Winning a planet: bombs strike a share of the people, a world gives up at half
// its people or after ten bombing runs, defenses pay as they fall.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "AssaultFixture.h"
#include "battle/Conquest.h"
#include "battle/PlanetAssault.h"
#include "context/Game.h"

namespace kv::test {
namespace {

TEST(Conquest, BombsStrikeAShareOfThePeopleLeft) {
    struct Case {
        std::int64_t population;
        std::int64_t dealt;
        std::int64_t struck;
    };
    const Case cases[] = {
        {1000, 0, 0},                            // nothing dealt, no one struck
        {1000, 50, 100},                         // a tenth
        {1000, 150, 300},                        // the largest share
        {1000, 900, 300},                        // more damage strikes no larger share
        {10'000'000'000, 150, 3'000'000'000},    // ten billion people do not overflow
        {9'999'999'999, 37, 739'999'999},        // the split product truncates like the whole one
        {3, 150, 0},                             // too few people for a share
        {0, 150, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(struckPopulation(c.population, c.dealt), c.struck) << c.population << " " << c.dealt;
    }
}

// Each conquest costs the former owners' standing, but never below the lowest
// standing the tier words cover.
TEST(Conquest, TheFormerOwnersStandingFallsButStaysInRange) {
    for (const auto& [before, after] : {std::pair{-20, -30}, std::pair{-95, -100}, std::pair{-100, -100}}) {
        AssaultFixture f;
        f.player().Affiliated = "Earth Alliance";
        f.player().Relationships = {{kFaction, before}};
        Planet planet = makePlanet(0);
        conquerPlanet(f.game(), planet);
        ASSERT_EQ(f.player().Relationships.size(), 1u);
        EXPECT_EQ(f.player().Relationships[0].Relation_Affinity, after) << before;
        EXPECT_TRUE(planet.Player_Owned);
    }
}

TEST(Conquest, AWorldGivesUpAtHalfItsPeopleButNotWhenWipedOut) {
    Planet planet = makePlanet(1000);
    strikeShare(planet, 50);  // 1000 -> 900
    EXPECT_EQ(planet.Current_Pop, 900);
    EXPECT_EQ(planet.Battle_State, "");
    planet.Current_Pop = 560;
    strikeShare(planet, 50);  // 560 -> 504
    EXPECT_EQ(planet.Battle_State, "");
    strikeShare(planet, 10);  // 504 -> 494
    EXPECT_EQ(planet.Battle_State, "Surrendered");

    Planet empty = makePlanet(1000);
    empty.Current_Pop = 0;
    strikeShare(empty, 150);
    EXPECT_EQ(empty.Battle_State, "");  // nobody is left to surrender
}

TEST(Conquest, ThePlanetPhaseEndsWithinTenBombingRunsWhateverTheDamage) {
    // A laser of 1 against ten billion people: only the runs count.
    std::string input;
    for (int i = 0; i < 12; ++i) {
        input += "2\n1\n";
    }
    AssaultFixture f(input);
    makeAttacker(f.player(), 1, -80);
    Planet planet = makePlanet(10'000'000'000);
    for (int i = 0; i < 10; ++i) {
        f.random().script({0});  // each run's damage roll
    }
    scriptPoorYield(f.random());

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");
    const std::string out = f.output();
    EXPECT_EQ(countOf(out, "2) Launch bombs"), 10);
    EXPECT_NE(out.find("Vesta surrenders."), std::string::npos);
    EXPECT_TRUE(planet.Player_Owned);
    EXPECT_GT(planet.Current_Pop, 9'000'000'000);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

TEST(Conquest, ADefensePaysItsExperienceWhenItFallsEvenIfThePlayerLeavesAfter) {
    // The volley of 10 brings the tower down; then a successful retreat (r = 20).
    AssaultFixture f("1\n1\n" "3\n");
    makeAttacker(f.player(), 10, -80);
    Planet planet = makePlanet(1000);
    planet.Defenses = {makeDefense("Laser Tower", 10, 5)};
    f.random().script({0, 19});

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");
    EXPECT_NE(f.output().find("Laser Tower destroyed.  Combat experience gained: 100\n"), std::string::npos)
        << f.output();
    EXPECT_EQ(f.player().CEXP, 100);
    EXPECT_FALSE(planet.Player_Owned);  // escaped, not conquered
    EXPECT_EQ(f.random().scriptedLeft(), 0u);

    // Back again: the fallen tower pays nothing more.
    f.takeOutput();
    f.setInput("3\n");
    f.random().script({19});
    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");
    EXPECT_EQ(f.player().CEXP, 100);
}

// Experience from a fallen defense that raises the level says so at once, once a level.
TEST(Conquest, AFallenDefenseThatRaisesTheLevelAnnouncesIt) {
    AssaultFixture f("");
    Player& player = f.player();
    player.changeCEXP(4550, "add");  // level 1, 49 short of level 2
    Planet planet = makePlanet(1000);
    planet.Defenses = {makeDefense("Laser Tower", 10, 5), makeDefense("Flak Nest", 10, 5)};
    for (PlanetaryDefense& defense : planet.Defenses) {
        const std::vector<bool> before = defensesStanding(planet);
        defense.Integrity = 0;
        payFallenDefenses(f.game(), planet, before);
    }
    EXPECT_EQ(f.output(),
              "Laser Tower destroyed.  Combat experience gained: 100\nPromoted to combat level 2!\n"
              "Flak Nest destroyed.  Combat experience gained: 100\n");
    EXPECT_EQ(player.CEXPLvl, 2);
}

}  // namespace
}  // namespace kv::test
