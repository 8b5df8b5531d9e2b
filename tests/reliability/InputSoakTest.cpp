#include <gtest/gtest.h>

#include <string>

#include "SoakInput.h"
#include "support/GameHarness.h"

namespace kv {
namespace {

using test::playfulInput;
using test::randomInput;

// Every prompt consumes input, so a game can ask at most once per typed byte.
void expectEndsCleanly(test::GameHarness& harness, const std::string& input) {
    EXPECT_EQ(harness.run(), 0);
    EXPECT_LE(harness.game().console.readCount(), input.size() + 1);
}

class InputSoak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(InputSoak, EveryGameEndsCleanlyWhenTheInputEnds) {
    const std::string input = randomInput(GetParam(), 2000);
    test::GameHarness harness(input, GetParam());
    expectEndsCleanly(harness, input);
}

INSTANTIATE_TEST_SUITE_P(Seeds, InputSoak,
                         ::testing::Values(1u, 2u, 3u, 7u, 42u, 1234u, 99991u, 31337u, 5u, 11u, 64u, 2024u));

// Games played along the menus reach the places where most of the state changes;
// across these seeds every one of them is visited at least once.
TEST(InputSoak, GamesAlongTheMenusReachBattlesStationsSavesAndLoads) {
    struct Place {
        const char* name;
        const char* marker;
        int visits = 0;
    };
    Place places[] = {
        {"ship battle", "Tactical scan complete."},
        {"weapons fired", "1) Fire all weapons"},
        {"planet travel", "Are you sure you wish to travel to this planet?"},
        {"station", "Welcome to "},
        {"market", "Do you want to purchase this"},
        {"repair docks", "Welcome to the repair docks."},
        {"save", "Player data saved successfully!"},
        {"load", "Player data loaded successfully!"},
        {"information database", "Leave Information Database"},
        {"end of the ship", "Game over..."},
    };
    for (const std::uint32_t seed : {2u, 3u, 8u, 16u, 10u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string input = playfulInput(seed, 350);
        test::GameHarness harness(input, seed);
        expectEndsCleanly(harness, input);
        const std::string out = harness.output();
        for (Place& place : places) {
            place.visits += out.find(place.marker) != std::string::npos ? 1 : 0;
        }
    }
    for (const Place& place : places) {
        EXPECT_GT(place.visits, 0) << place.name << " was never reached";
    }
}

}  // namespace
}  // namespace kv
