// The station casino: the Hundred Die, a game of chance for Xarn. The house rolls
// 1 to 100 with the game's random generator; 56 or more wins and pays the stake
// again, anything lower loses it, so the player wins 45 times in 100.
#pragma once

namespace kv {

class Game;

inline constexpr int kCasinoWinFrom = 56;

// True when roll `roll` (1 to 100) wins.
inline bool casinoWins(int roll) { return roll >= kCasinoWinFrom; }

// The casino loop: the odds, then stakes until the player stakes 0. A stake above
// the Xarn held is refused.
void casino(Game& game);

}  // namespace kv
