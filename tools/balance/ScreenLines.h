// The numbered lines of a screen the simulated pilots read ("3) Repair Both").
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kv::balance {

// The "N) text" lines of a screen, in order.
inline std::vector<std::pair<int, std::string>> numberedLines(const std::string& screen) {
    std::vector<std::pair<int, std::string>> lines;
    std::istringstream in(screen);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t close = line.find(") ");
        if (close == std::string::npos || close == 0 || close > 4) {
            continue;
        }
        bool digits = true;
        for (std::size_t i = 0; i < close; ++i) {
            digits = digits && line[i] >= '0' && line[i] <= '9';
        }
        if (digits) {
            lines.emplace_back(std::atoi(line.c_str()), line.substr(close + 2));
        }
    }
    return lines;
}

}  // namespace kv::balance
