// What the soak games type: random input of every kind, and input that plays
// along the menus. Both are fixed by their seed.
#pragma once

#include <cstdint>
#include <string>

namespace kv::test {

// `lines` lines of menu numbers, out-of-range, negative and huge numbers,
// letters, answers, names, empty lines and stray bytes.
std::string randomInput(std::uint32_t seed, int lines);

// A new pilot, then `lines` lines mostly of what the menus offer.
std::string playfulInput(std::uint32_t seed, int lines);

}  // namespace kv::test
