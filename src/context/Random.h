// The game's random generator: the classic linear congruential generator with
// results from 0 to 32767, seeded once. Tests may script exact draws.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace kv {

class Random {
public:
    static constexpr int Max = 32767;

    explicit Random(std::uint32_t seed = 1) : state_(seed) {}

    // Seeded with the current time in seconds, truncated to 32 bits.
    static Random seededFromClock();

    // The next draw, 0 to 32767: a scripted draw while any is queued, else the generator's.
    int next();

    // Queues draws that `next` returns, in order, before the generator resumes.
    void script(std::initializer_list<int> draws);
    void script(const std::deque<int>& draws);
    std::size_t scriptedLeft() const { return script_.size(); }
    void clearScript() { script_.clear(); }

private:
    std::uint32_t state_;
    std::deque<int> script_;
};

}  // namespace kv
