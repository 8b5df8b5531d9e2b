// Making the planets: the order of the draws, the EKS bands, the factions and
// dispositions, numbering after loaded planets, and the name pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "UniverseFixture.h"
#include "context/Game.h"
#include "universe/Universe.h"

namespace kv::test {
namespace {

// The draws of a planet that takes the first pool name, the given disposition and
// faction rolls, the lowest EKS, an ordinary habitability, and no defenses or shields.
std::deque<int> plainPlanetDraws(int dispositionRoll, int factionRoll) {
    // The eleven entries are, in order: name, disposition, faction, EKS, habitability, size, three
    // draws for N, O and R, then the defense and shield rolls. A roll is one more than its draw,
    // so roll 3 is passed as draw 2. Draw 16383 gives size 1.75, which the lowest EKS band accepts
    // at once; a refused size would take another draw and shift every later entry by one.
    return {0, dispositionRoll - 1, factionRoll - 1, 0, 0, 16383, 0, 0, 0, 0, 0};
}

// One planet is followed from its first draw to its last. A draw is reduced modulo the number of
// choices and, for rolls and model numbers, raised by one: 5 % 4 + 1 is disposition 2, 11 % 7 + 1
// is faction 5. The script therefore depends on the order of the draws, and a draw added, dropped
// or moved in generatePlanets shifts every value after it.
TEST(GeneratePlanets, DrawsEveryValueInOrder) {
    UniverseFixture fixture;
    Universe& universe = fixture.universe();
    universe.Planet_Name_Pool = {"Zeta"};
    fixture.random().script({
        7,                // name: the only entry
        5,                // disposition roll 2
        11,               // faction roll 5
        14000,            // EKS
        100,              // habitability 101: the size must lie in 2.8 to 4.1
        0, 20000, 10000,  // sizes 2.4 and 4.17 are refused, 3.285 is kept
        29, 49, 99,       // N 30, O 50, R 100
        69,               // defense roll 70: two defenses
        35,               // shield roll 36: one shield
        8, 0,             // defense models 9 and 1
        13,               // shield model 5
    });
    universe.generatePlanets(fixture.data(), fixture.random());
    // Nothing left over shows that the planet used the whole script. Without this check, a
    // generator that stopped drawing early could still pass the comparisons below.
    EXPECT_EQ(fixture.random().scriptedLeft(), 0u);
    EXPECT_TRUE(universe.Planet_Name_Pool.empty());

    ASSERT_EQ(universe.Planets.size(), 1u);
    const Planet& planet = universe.Planets[0];
    EXPECT_EQ(planet.ID, 1);
    EXPECT_EQ(planet.Name, "Zeta");
    EXPECT_EQ(planet.Disposition, "Neutral");
    EXPECT_EQ(planet.Affiliation, "Adent Council");
    EXPECT_EQ(planet.Race, "Adent");
    EXPECT_FALSE(planet.Player_Owned);
    EXPECT_FALSE(planet.Is_Destroyed);
    // EKS spreads the draw from 0.001 to 5.5: 0.001 + 14000 / 32767 * 5.499 is about 2.3505. The
    // comparison is exact, so even a change in precision or in the order of the arithmetic shows
    // up here.
    EXPECT_EQ(planet.EKS, 2.35049820f);
    // The size comes from 2.4 + draw / 32767 * 2.9. Draw 20000 gives 4.17, above the preferred
    // 4.1, while draw 10000 gives 3.285 and ends the search.
    EXPECT_EQ(planet.Planet_Size, 3.28503704f);
    // Single-precision steps throughout (double steps would give 1544294729).
    EXPECT_EQ(planet.Max_Pop, 1544294784);
    EXPECT_EQ(planet.Current_Pop, planet.Max_Pop);
    ASSERT_EQ(planet.Defenses.size(), 2u);
    // EKS 2.35 reaches nine models, so draw 8 names model 8 % 9 + 1 = 9 and draw 0 names model 1.
    // The shield draw after them gives 13 % 9 + 1 = 5.
    EXPECT_EQ(planet.Defenses[0].ID, 9);
    EXPECT_EQ(planet.Defenses[1].ID, 1);
    EXPECT_EQ(planet.Defenses[1].Damage_Type, "No Damage Type");
    for (const PlanetaryDefense& defense : planet.Defenses) {
        EXPECT_EQ(defense.Max_Integrity, defense.Integrity);
        EXPECT_EQ(defense.Integrity, fixtureIntegrity(defense.ID));
    }
    ASSERT_EQ(planet.Shields.size(), 1u);
    EXPECT_EQ(planet.Shields[0].ID, 5);
    EXPECT_EQ(planet.Shields[0].Shield_Strength, fixtureShieldStrength(5));
    EXPECT_TRUE(planet.Battle_State.empty());
    EXPECT_EQ(planet.Distance, 0);
}

struct BandCase {
    // EKS moves by about 0.00017 for each draw, so neighboring draws such as 5952 and 5953 lie on
    // either side of a whole number.
    int eksDraw;
    int acceptedSizeDraw;  // preceded by a draw of 0, which no band accepts
    // Compared exactly, as a float.
    float size;
    int oneDefenseDraw;  // the first roll that gives one defense in the band
    int reach;           // how far into the models the band reaches
};

// Each case sits next to an edge of an EKS band and reads three results from one planet: its size,
// the roll where defenses begin, and the highest model it can take. The edges differ: at EKS
// 4.90004 the size already comes from the top band, while the counts and the reach of 15 change
// only at 5.
TEST(GeneratePlanets, EksBandChoosesSizeCountsAndReach) {
    const BandCase cases[] = {
        {5952, 16383, 1.74997711f, 35, 3},   // EKS 0.99987
        {5953, 10000, 2.23570347f, 28, 6},   // EKS 1.00004
        {11912, 16383, 3.84995604f, 28, 9},  // EKS 2.00009
        {17870, 16383, 3.84995604f, 28, 9},  // EKS 2.99997
        {17871, 16383, 5.94994640f, 20, 12}, // EKS 3.00013
        {23828, 20000, 6.33629513f, 20, 12}, // EKS 3.99985
        {23829, 20000, 7.85451794f, 18, 15}, // EKS 4.00001
        {29191, 16383, 7.69997835f, 18, 15}, // EKS 4.89987
        {29192, 16383, 8.99996948f, 18, 15}, // EKS 4.90004: largest sizes, counts of below 5
        {29788, 20000, 9.22074032f, 12, 18}, // EKS 5.00006
        {32767, 20000, 9.22074032f, 12, 18}, // EKS 5.5
    };
    for (const BandCase& c : cases) {
        UniverseFixture fixture;
        Universe& universe = fixture.universe();
        universe.Planet_Name_Pool = {"Band"};
        // The model draw K - 1 (mod every reach) names the band's last model.
        fixture.random().script({0, 0, 3, c.eksDraw, 0, 0, c.acceptedSizeDraw, 0, 0, 0, c.oneDefenseDraw, 0, 179});
        universe.generatePlanets(fixture.data(), fixture.random());
        // An accepted first size of 0 would leave a draw over, so this check also proves that the
        // band refused it.
        EXPECT_EQ(fixture.random().scriptedLeft(), 0u) << c.eksDraw;
        ASSERT_EQ(universe.Planets.size(), 1u);
        const Planet& planet = universe.Planets[0];
        EXPECT_EQ(planet.Planet_Size, c.size) << c.eksDraw;
        ASSERT_EQ(planet.Defenses.size(), 1u) << c.eksDraw;
        // 180 is a multiple of 3, 6, 9, 12, 15 and 18, so draw 179 leaves K - 1 for each reach K.
        // With reach 12, 179 % 12 + 1 is 12. A wrong reach would in general name another model.
        EXPECT_EQ(planet.Defenses[0].ID, c.reach) << c.eksDraw;
        EXPECT_TRUE(planet.Shields.empty()) << c.eksDraw;
    }
}

// Habitability is the draw plus one, and values 450 to 625 turn the size test around: a size
// inside the preferred range is then refused and one outside it is kept. The cases stand on both
// sides of each end of that range.
TEST(GeneratePlanets, UnusualHabitabilityKeepsOutsideThePreferredSizes) {
    // Band below 1: draw 16383 gives 1.75 (preferred), draw 0 gives 1.0 (not).
    const struct {
        int habitabilityDraw;
        // This draw is the one to be refused, so it is the preferred size for an unusual planet
        // and the other size for an ordinary one.
        int firstSize;
        float size;
    } cases[] = {
        {448, 0, 1.74997711f},      // 449: ordinary
        {449, 16383, 1.0f},         // 450: unusual
        {624, 16383, 1.0f},         // 625: unusual
        {625, 0, 1.74997711f},      // 626: ordinary
        {999, 0, 1.74997711f},      // 1000: ordinary
    };
    for (const auto& c : cases) {
        UniverseFixture fixture;
        Universe& universe = fixture.universe();
        universe.Planet_Name_Pool = {"Odd"};
        // The second size is the opposite of the first and must be accepted. If the first were
        // kept instead, one scripted draw would remain and the size would differ.
        const int secondSize = c.firstSize == 0 ? 16383 : 0;
        fixture.random().script({0, 0, 0, 0, c.habitabilityDraw, c.firstSize, secondSize, 0, 0, 0, 0, 0});
        universe.generatePlanets(fixture.data(), fixture.random());
        EXPECT_EQ(fixture.random().scriptedLeft(), 0u) << c.habitabilityDraw;
        EXPECT_EQ(universe.Planets.at(0).Planet_Size, c.size) << c.habitabilityDraw;
    }
}

// The faction roll sets affiliation and race together. Factions 1 to 3 also fix the disposition
// whatever its roll: Earth Alliance is allied, the Sluikan and Juslorth are hostile. For the
// others the disposition roll decides: 1 is allied, 2 neutral, 3 hostile and 4 neutral.
TEST(GeneratePlanets, FactionsAndDispositions) {
    const struct {
        int disposition;
        int faction;
        const char* affiliation;
        const char* race;
        const char* word;
    } cases[] = {
        {2, 1, "Earth Alliance", "Human", "Allied"},
        {3, 1, "Earth Alliance", "Human", "Allied"},
        {4, 1, "Earth Alliance", "Human", "Allied"},
        {1, 2, "Sluikan Imperium", "Sluikan", "Hostile"},
        {4, 2, "Sluikan Imperium", "Sluikan", "Hostile"},
        {1, 3, "Juslorth Empire", "Juslorth", "Hostile"},
        {2, 3, "Juslorth Empire", "Juslorth", "Hostile"},
        {1, 4, "Visar Collectorate", "Visar", "Allied"},
        {2, 5, "Adent Council", "Adent", "Neutral"},
        {3, 6, "Prokl Unity", "Prokl", "Hostile"},
        {4, 7, "Groz Hermiteag", "Groz", "Neutral"},
    };
    for (const auto& c : cases) {
        UniverseFixture fixture;
        Universe& universe = fixture.universe();
        // A hostile planet first: a roll of 4 must not carry its word over.
        universe.Planet_Name_Pool = {"First", "Second"};
        fixture.random().script(plainPlanetDraws(3, 6));
        // This script is added behind the first one, so the second planet starts on its own name
        // draw. Both name draws are 0, which takes "First" and then "Second" from the front of the
        // pool.
        fixture.random().script(plainPlanetDraws(c.disposition, c.faction));
        universe.generatePlanets(fixture.data(), fixture.random());
        EXPECT_EQ(fixture.random().scriptedLeft(), 0u);
        ASSERT_EQ(universe.Planets.size(), 2u);
        const Planet& planet = universe.Planets[1];
        EXPECT_EQ(planet.Affiliation, c.affiliation);
        EXPECT_EQ(planet.Race, c.race);
        EXPECT_EQ(planet.Disposition, c.word) << "rolls " << c.disposition << ", " << c.faction;
    }
}

// The pool shrinks by one with each planet, and the modulus shrinks with it. The entries left must
// keep their order: once C and A are gone, B and D remain, and index 1 has to be D. Filling the
// gap with the last entry would leave D before B and give a different result.
TEST(GeneratePlanets, TheNameDrawTakesItsEntryOutOfThePool) {
    UniverseFixture fixture;
    Universe& universe = fixture.universe();
    universe.Planet_Name_Pool = {"A", "B", "C", "D"};
    for (int draw : {6, 0, 5, 0}) {  // 6 % 4 = 2, then 0 of three, 5 % 2 = 1, then the last
        fixture.random().script({draw, 0, 0, 0, 0, 16383, 0, 0, 0, 0, 0});
    }
    universe.generatePlanets(fixture.data(), fixture.random());
    EXPECT_EQ(fixture.random().scriptedLeft(), 0u);
    std::vector<std::string> names;
    std::vector<int> ids;
    for (const Planet& planet : universe.Planets) {
        names.push_back(planet.Name);
        ids.push_back(planet.ID);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"C", "A", "D", "B"}));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
}

// The pool sets how many planets are made, so an empty one adds none.
TEST(GeneratePlanets, AnEmptyPoolMakesNothing) {
    UniverseFixture fixture;
    fixture.universe().generatePlanets(fixture.data(), fixture.random());
    EXPECT_TRUE(fixture.universe().Planets.empty());
}

// Loaded planets keep their places and their state, and new ones are appended with the next IDs. A
// destroyed planet still holds its name, so "Old One" does not return to the pool.
TEST(GeneratePlanets, NewPlanetsAreNumberedAfterLoadedOnes) {
    UniverseFixture fixture({"Old One", "Nova", "Old Two", "Vega"}, "", 77);
    Universe& universe = fixture.universe();
    Planet first = handMadePlanet(1, "Old One");
    first.Is_Destroyed = true;
    first.changeMaxPop(12345, "set");
    universe.Planets = {first, handMadePlanet(2, "Old Two")};

    universe.fillPlanetNamePool(fixture.data());
    EXPECT_EQ(universe.Planet_Name_Pool, (std::vector<std::string>{"Nova", "Vega"}));
    universe.generatePlanets(fixture.data(), fixture.random());

    ASSERT_EQ(universe.Planets.size(), 4u);
    EXPECT_EQ(universe.Planets[0].Name, "Old One");
    EXPECT_TRUE(universe.Planets[0].Is_Destroyed);
    EXPECT_EQ(universe.Planets[0].Max_Pop, 12345);
    EXPECT_EQ(universe.Planets[1].Name, "Old Two");
    // No draws are scripted here, so either name may come first. The multiset ignores the order
    // but would still show a name used twice.
    std::multiset<std::string> made;
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(universe.Planets[i].ID, static_cast<int>(i) + 1);
        made.insert(universe.Planets[i].Name);
    }
    EXPECT_EQ(made, (std::multiset<std::string>{"Nova", "Vega"}));
}

// Names enter the pool in table order, and the empty entry is skipped, so four entries give three
// planets.
TEST(FillPlanetNamePool, HoldsEveryNameOfTheTableButNoEmptyOne) {
    UniverseFixture fixture({"Nova", "", "Vega", "Rigel"});
    Universe& universe = fixture.universe();
    universe.fillPlanetNamePool(fixture.data());
    EXPECT_EQ(universe.Planet_Name_Pool, (std::vector<std::string>{"Nova", "Vega", "Rigel"}));
    universe.generatePlanets(fixture.data(), fixture.random());
    ASSERT_EQ(universe.Planets.size(), 3u);
    for (const Planet& planet : universe.Planets) {
        EXPECT_FALSE(planet.Name.empty());
    }
}

// The loaded planets already hold both names of the table, which leaves the pool empty and the
// count at three. The nameless planet among them must not disturb the matching.
TEST(FillPlanetNamePool, AContinuedGameNeverGrows) {
    UniverseFixture fixture({"Nova", "Vega"});
    Universe& universe = fixture.universe();
    universe.Planets = {handMadePlanet(1, "Vega"), handMadePlanet(2, ""), handMadePlanet(3, "Nova")};
    universe.fillPlanetNamePool(fixture.data());
    EXPECT_TRUE(universe.Planet_Name_Pool.empty());
    universe.generatePlanets(fixture.data(), fixture.random());
    EXPECT_EQ(universe.Planets.size(), 3u);
}

// Forty planets are made without a script, so these checks are limits that must hold whatever is
// drawn, not exact values.
TEST(GeneratePlanets, EveryPlanetStartsWhole) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back("World " + std::to_string(i));
    }
    UniverseFixture fixture(names, "", 2024);
    Universe& universe = fixture.universe();
    universe.fillPlanetNamePool(fixture.data());
    universe.generatePlanets(fixture.data(), fixture.random());
    ASSERT_EQ(universe.Planets.size(), 40u);
    std::set<std::string> seen;
    int defenses = 0;
    for (const Planet& planet : universe.Planets) {
        EXPECT_TRUE(seen.insert(planet.Name).second) << planet.Name;
        EXPECT_EQ(planet.Current_Pop, planet.Max_Pop);
        // The two limits are the results of the smallest and the largest draw, 0 and 32767.
        EXPECT_GE(planet.EKS, 0.001f);
        EXPECT_LE(planet.EKS, 5.5f);
        EXPECT_GE(planet.Planet_Size, 1.0f);
        EXPECT_LE(planet.Planet_Size, 10.0f);
        for (const PlanetaryDefense& defense : planet.Defenses) {
            EXPECT_EQ(defense.Max_Integrity, defense.Integrity);
            EXPECT_GE(defense.ID, 1);
            EXPECT_LE(defense.ID, kFixtureModels);
            ++defenses;
        }
        if (planet.Affiliation == "Earth Alliance") {
            EXPECT_EQ(planet.Disposition, "Allied");
        }
        if (planet.Affiliation == "Sluikan Imperium" || planet.Affiliation == "Juslorth Empire") {
            EXPECT_EQ(planet.Disposition, "Hostile");
        }
        EXPECT_FALSE(planet.Disposition.empty());
    }
    // Without at least one defense, the checks in the inner loop would have passed without
    // running.
    EXPECT_GT(defenses, 0);
}

}  // namespace
}  // namespace kv::test
