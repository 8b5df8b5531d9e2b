// The count tables, the size bands, the defense and shield models a planet
// takes on, and how a population is shown.
#include <gtest/gtest.h>

#include "UniverseFixture.h"
#include "context/Game.h"
#include "universe/Universe.h"

namespace kv::test {
namespace {

// Shared by the defense and shield tables. Rolls run from 1 to 100.
struct CountCase {
    float eks;
    int roll;
    int expected;
};

// The EKS picks a row and the roll a count. A bound belongs to the higher count: at EKS 0.5, roll
// 35 gives none and roll 36 gives one. A whole EKS opens the next row, so 28 still gives none at
// 1.0 but 29 gives one. There is no split at 4.9 here: at 4.99, roll 100 gives seven, not the
// eight of row 5.
TEST(DefenseCountTable, ReadsTheColumnWhoseBoundTheRollReaches) {
    const CountCase cases[] = {
        {0.5f, 1, 0},   {0.5f, 35, 0},  {0.5f, 36, 1},  {0.5f, 98, 5},  {0.5f, 99, 6},  {0.5f, 100, 6},
        {1.0f, 28, 0},  {1.0f, 29, 1},  {1.5f, 96, 5},  {1.5f, 100, 6}, {2.0f, 56, 1},  {2.0f, 57, 2},
        {2.9f, 100, 6}, {3.0f, 20, 0},  {3.0f, 98, 6},  {3.0f, 99, 7},  {3.5f, 100, 7}, {4.0f, 18, 0},
        {4.0f, 35, 1},  {4.99f, 100, 7}, {5.0f, 12, 0},  {5.0f, 97, 7},  {5.0f, 98, 8},  {5.5f, 100, 8},
        {0.001f, 78, 2}, {0.999f, 87, 3},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(defenseCountTable(c.eks, c.roll), c.expected) << "eks " << c.eks << " roll " << c.roll;
    }
}

// Same reading as for defenses, with bounds of its own. At EKS 2.0, roll 88 gives three shields,
// while at 0.5 no roll gives more than two.
TEST(ShieldCountTable, ReadsTheColumnWhoseBoundTheRollReaches) {
    const CountCase cases[] = {
        {0.5f, 60, 0},  {0.5f, 61, 1},  {0.5f, 86, 1},  {0.5f, 87, 2}, {0.5f, 100, 2}, {1.0f, 52, 0},
        {1.0f, 53, 1},  {1.9f, 100, 2}, {2.0f, 35, 0},  {2.0f, 88, 3}, {2.5f, 100, 3}, {3.0f, 27, 0},
        {3.0f, 84, 2},  {3.0f, 85, 3},  {3.9f, 100, 3}, {4.0f, 20, 0}, {4.0f, 88, 3},  {4.0f, 89, 4},
        {4.9f, 100, 4}, {5.0f, 18, 0},  {5.0f, 19, 1},  {5.0f, 65, 2}, {5.5f, 100, 4},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(shieldCountTable(c.eks, c.roll), c.expected) << "eks " << c.eks << " roll " << c.roll;
    }
}

// A whole number belongs to the band above it, but 4.9 still belongs to band 4. The bound must be
// compared as a float: 4.9f is slightly larger than the double 4.9, so a double bound would move
// it to band 5. Nothing changes at 5.0.
TEST(PlanetSizeBand, SplitsAtWholeNumbersAndAtFourPointNine) {
    const std::pair<float, int> cases[] = {
        {0.001f, 0}, {0.999f, 0}, {1.0f, 1}, {1.999f, 1}, {2.0f, 2}, {3.0f, 3},
        {3.999f, 3}, {4.0f, 4}, {4.9f, 4}, {4.9001f, 5}, {4.95f, 5}, {5.5f, 5},
    };
    for (const auto& [eks, band] : cases) {
        EXPECT_EQ(planetSizeBand(eks), band) << "eks " << eks;
    }
}

// Four to six digits give K, seven to nine M, ten to twelve B and thirteen to sixteen T; shorter
// or longer numbers show a zero with two spaces. The sign is not counted, so -5000 has four
// digits. Six significant digits are kept, which is why 1234567 becomes 1.23457 and
// 9999.999999999999 rounds to 10000.
TEST(PlanetFormatPopulation, ScalesByTheNumberOfDigits) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "0  "},
        {999, "0  "},
        {1000, "1 K"},
        {1500, "1.5 K"},
        {999999, "999.999 K"},
        {1000000, "1 M"},
        {1234567, "1.23457 M"},
        {250000000, "250 M"},
        {1544294784, "1.54429 B"},
        {123456789012, "123.457 B"},
        {1234567890123, "1.23457 T"},
        {9999999999999999, "10000 T"},
        {10000000000000000, "0  "},
        {-5000, "-5 K"},
        {-999, "0  "},
    };
    for (const auto& [population, text] : cases) {
        Planet planet;
        planet.changeMaxPop(population, "set");
        planet.changeCurrentPop(7, "set");  // only the maximum is shown
        EXPECT_EQ(planet.formatPopulation(), text) << population;
    }
}

// Two different models are added so that each entry can be seen to come from its own ID, in the
// order of the calls.
TEST(PlanetAddDefense, CopiesTheModelAtFullIntegrity) {
    UniverseFixture fixture;
    Planet planet;
    planet.addDefense(1, fixture.data());
    planet.addDefense(7, fixture.data());
    ASSERT_EQ(planet.Defenses.size(), 2u);

    const PlanetaryDefense& weak = planet.Defenses[0];
    EXPECT_EQ(weak.ID, 1);
    EXPECT_EQ(weak.Name, "Defense 1");
    EXPECT_EQ(weak.Damage_Type, "No Damage Type");

    const PlanetaryDefense& strong = planet.Defenses[1];
    EXPECT_EQ(strong.ID, 7);
    EXPECT_EQ(strong.Name, "Defense 7");
    EXPECT_EQ(strong.Damage_Type, "piercing1");
    EXPECT_EQ(strong.Column_4, 7);
    EXPECT_EQ(strong.Column_5, 8);
    EXPECT_EQ(strong.Integrity, fixtureIntegrity(7));
    // The maximum is taken from the model's integrity, so the defense starts undamaged.
    EXPECT_EQ(strong.Max_Integrity, fixtureIntegrity(7));
    EXPECT_EQ(strong.Column_9, 21);
    EXPECT_EQ(strong.CEXP_Reward, 70);
    EXPECT_TRUE(strong.Active_Effects.empty());
}

TEST(PlanetAddShield, CopiesTheModel) {
    UniverseFixture fixture;
    Planet planet;
    planet.addShield(4, fixture.data());
    ASSERT_EQ(planet.Shields.size(), 1u);
    const PlanetaryShield& shield = planet.Shields[0];
    EXPECT_EQ(shield.ID, 4);
    EXPECT_EQ(shield.Name, "Module 4");
    EXPECT_EQ(shield.Shield_Strength, fixtureShieldStrength(4));
    // 4.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(shield.Column_6, 4.5f);
    EXPECT_EQ(shield.Column_3, 4);
    EXPECT_EQ(shield.Column_4, 8);
}

// IDs past the last model and below the first are ignored without an entry being added, so a
// caller cannot count on the list growing.
TEST(PlanetAddDefense, AMissingModelAddsNothing) {
    UniverseFixture fixture;
    Planet planet;
    planet.addDefense(kFixtureModels + 1, fixture.data());
    planet.addShield(-3, fixture.data());
    planet.addShield(kFixtureModels + 1, fixture.data());
    EXPECT_TRUE(planet.Defenses.empty());
    EXPECT_TRUE(planet.Shields.empty());
    // Later lookups still work.
    planet.addShield(2, fixture.data());
    EXPECT_EQ(planet.Shields.size(), 1u);
}

}  // namespace
}  // namespace kv::test
