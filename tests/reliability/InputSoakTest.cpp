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

class InputSoak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(InputSoak, EveryGameEndsCleanlyWhenTheInputEnds) {
    const std::string input = randomInput(GetParam(), 3000);
    test::GameHarness harness(input, GetParam());
    EXPECT_EQ(harness.run(), 0);
    // Every prompt consumes input, so a game can ask at most once per typed token.
    EXPECT_LE(harness.game().console.readCount(), input.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, InputSoak, ::testing::Values(1u, 2u, 3u, 7u, 42u, 1234u, 99991u, 31337u));

}  // namespace
}  // namespace kv
