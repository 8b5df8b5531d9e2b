/*
 * Draws pseudo-random numbers from a 32-bit state, unless scripted draws are queued, which go
 * first and leave the state untouched.
 */
#include "context/Random.h"

#include <ctime>

namespace kv {

Random Random::seededFromClock() {
    return Random(static_cast<std::uint32_t>(std::time(nullptr)));
}

int Random::next() {
    if (!script_.empty()) {
        const int draw = script_.front();
        script_.pop_front();
        return draw;
    }
    // Unsigned overflow wraps modulo 2^32, as the generator needs. Seed 1 gives state 2745024 and
    // the draw 41.
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

void Random::script(std::initializer_list<int> draws) {
    script_.insert(script_.end(), draws.begin(), draws.end());
}

void Random::script(const std::deque<int>& draws) {
    script_.insert(script_.end(), draws.begin(), draws.end());
}

}  // namespace kv
