#include <gtest/gtest.h>

#include "universe/EncounterRoll.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

TEST(EncounterForecast, TheKeptDrawsDecideTheNextTripOnly) {
    GameHarness h;
    Game& game = h.game();
    h.random().script({0, 0});  // r1 = 1, r2 = 1: trips of 52 LY or more meet enemies
    EXPECT_EQ(forecastEnemies(game),
              "Hostile ships lie in wait for your next trip if it is 52 to 200 LY long; trips of other lengths are "
              "clear.");
    EXPECT_EQ(h.random().scriptedLeft(), 0u);
    // Asking again tells the same, without drawing.
    h.random().script({19, 99});
    EXPECT_NE(forecastEnemies(game).find("52 to 200 LY"), std::string::npos);
    EXPECT_EQ(h.random().scriptedLeft(), 2u);

    EXPECT_TRUE(tripEncounter(game, 60));  // the kept draws, used up
    EXPECT_EQ(h.random().scriptedLeft(), 2u);
    EXPECT_FALSE(game.shell.encounterForecast.has_value());
    EXPECT_FALSE(tripEncounter(game, 60));  // fresh draws 20 and 100: x = 600, y = 12000
    EXPECT_EQ(h.random().scriptedLeft(), 0u);
}

TEST(EncounterForecast, ALaneClearWhateverItsLength) {
    GameHarness h;
    h.random().script({0, 11});  // r1 = 1, r2 = 12: y stays below 60 up to 51 LY, and x > 25 only beyond
    EXPECT_EQ(forecastEnemies(h.game()),
              "No hostile ships lie in wait on the lanes ahead: your next trip is clear, however far you go.");
    for (const int distance : {1, 50, 51, 52, 200}) {
        EXPECT_FALSE(encounterFromRolls(distance, {1, 12})) << distance;
    }
}

}  // namespace
}  // namespace kv::test
