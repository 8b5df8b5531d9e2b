#include "SoakInput.h"

#include "context/Random.h"

namespace kv::test {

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
// numbers and "y", seldom anything else (a quit only by chance). Such a game
// goes on long enough to fight, trade, save and load.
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

}  // namespace kv::test
