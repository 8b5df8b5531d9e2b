#include <gtest/gtest.h>

#include <string>

#include "shell/Random.h"
#include "support/GameHarness.h"

namespace kv {
namespace {

// Typing of every kind: menu numbers, out-of-range, negative and huge numbers,
// letters, yes/no answers, names, empty lines and stray bytes.
std::string randomInput(std::uint32_t seed, int lines) {
    Random random(seed);
    std::string input;
    for (int i = 0; i < lines; ++i) {
        const int kind = random.next() % 100;
        if (kind < 55) {
            input += std::to_string(random.next() % 10);
        } else if (kind < 65) {
            input += std::to_string(random.next() % 200 - 50);
        } else if (kind < 70) {
            input += "99999999999";
        } else if (kind < 78) {
            input += (random.next() % 2) ? "y" : "n";
        } else if (kind < 84) {
            input += "Zed O'Neil";
        } else if (kind < 90) {
            input += "";
        } else {
            const int length = random.next() % 6 + 1;
            for (int j = 0; j < length; ++j) {
                input += static_cast<char>(random.next() % 256);
            }
        }
        input += '\n';
    }
    return input;
}

// A player who mostly types what the menus offer: a new pilot, then small
// numbers and "y", seldom anything else (a quit only by chance). Such a game goes on long
// enough to fight, trade, save and load.
std::string playfulInput(std::uint32_t seed, int lines) {
    Random random(seed);
    std::string input = "1\nZed\n";
    for (int i = 0; i < lines; ++i) {
        const int kind = random.next() % 100;
        if (kind < 60) {
            constexpr int kSmall[] = {1, 1, 1, 2, 2, 3, 4, 5, 6, 8, 9};
            input += std::to_string(kSmall[random.next() % 11]);
        } else if (kind < 80) {
            input += "y";
        } else if (kind < 86) {
            input += std::to_string(random.next() % 40);
        } else if (kind < 90) {
            input += "n";
        } else if (kind < 94) {
            input += "0";
        } else if (kind < 97) {
            input += std::to_string(100 + random.next() % 10);
        } else {
            input += "-1";
        }
        input += '\n';
    }
    return input;
}

// Every prompt consumes input, so a game can ask at most once per typed byte.
void expectEndsCleanly(test::GameHarness& harness, const std::string& input) {
    EXPECT_EQ(harness.run(), 0);
    EXPECT_LE(harness.game().console.readCount(), input.size() + 1);
}

class InputSoak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(InputSoak, EveryGameEndsCleanlyWhenTheInputEnds) {
    const std::string input = randomInput(GetParam(), 3000);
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
        {"repair docks", "Please choose how you want to proceed:"},
        {"save", "Player data saved successfully!"},
        {"load", "Player data loaded successfully!"},
        {"information database", "Leave Information Database"},
        {"end of the ship", "Gameover..."},
    };
    for (const std::uint32_t seed : {2u, 3u, 8u, 16u}) {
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
