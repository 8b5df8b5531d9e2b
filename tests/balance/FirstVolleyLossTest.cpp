// The simulator's count of full-health ships felled by one volley reads the
// battle's own line for that volley: the line as the battle prints it.
#include <gtest/gtest.h>

#include "SteadyPilot.h"
#include "battle/CombatReport.h"
#include "support/GameHarness.h"

namespace kv::balance {
namespace {

// One volley's pools before and after it. The before values are measured against the maxima the
// test sets, 90, 80 and 100, so a row counts as a whole ship only when it starts with exactly
// those three.
struct VolleyCase {
    const char* name;
    float shieldBefore, armorBefore, hullBefore;
    float shieldAfter, armorAfter, hullAfter;
    bool felledWhole;
};

class FirstVolleyLoss : public ::testing::TestWithParam<VolleyCase> {};

TEST_P(FirstVolleyLoss, IsReadFromTheBattlesVolleyLine) {
    const VolleyCase& c = GetParam();
    test::GameHarness harness;
    Player& player = harness.player();
    player.MSPoints = 90;
    player.MAPoints = 80;
    player.MHPoints = 100;
    VolleyReport report;
    report.shotsGiven = report.shotsFired = 1;
    report.shieldBefore = c.shieldBefore;
    report.armorBefore = c.armorBefore;
    report.hullBefore = c.hullBefore;
    report.shieldAfter = c.shieldAfter;
    report.armorAfter = c.armorAfter;
    report.hullAfter = c.hullAfter;
    // What the volley took is the sum before less the sum after: 270 - 12.5 = 257.5 for
    // FullAndStanding, and 0 for NoDamageDealt.
    report.total = c.shieldBefore + c.armorBefore + c.hullBefore - c.shieldAfter - c.armorAfter - c.hullAfter;
    // Drops whatever was printed during setup, so the text searched below comes from the volley
    // report alone.
    harness.takeOutput();
    reportVolley(harness.game(), "Particle Beam Tower", nullptr, combatantName(player), report);
    const std::string screen = harness.takeOutput();
    EXPECT_EQ(wholeShipFelled(screen, combatantName(player), 90, 80, 100), c.felledWhole) << screen;
}

// Only the first row has both full pools and a hull at 0. The others each break one condition: a
// hull left at 12.5, armor at 40 of 80, a start at 0, 0 and 80, or no loss.
INSTANTIATE_TEST_SUITE_P(Cases, FirstVolleyLoss,
                         ::testing::Values(VolleyCase{"FullAndFelled", 90, 80, 100, 0, 0, 0, true},
                                           VolleyCase{"FullAndStanding", 90, 80, 100, 0, 0, 12.5f, false},
                                           VolleyCase{"ArmorAlreadyDown", 90, 40, 100, 0, 0, 0, false},
                                           VolleyCase{"HullAlreadyDown", 0, 0, 80, 0, 0, 0, false},
                                           VolleyCase{"NoDamageDealt", 90, 80, 100, 90, 80, 100, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::balance
