// Small pieces shared by the station services that trade, sell and hire: a
// count typed by the player, a yes/no choice as two numbered options, a numbered
// pick from a list with a way back, and the size of a static table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class Game;

// Prints `question` and ">" and reads a whole number of 0 or more, asking again
// (after message 5) until one is typed.
int readCount(Game& game, const std::string& question);

// "1) Yes" / "2) No" under `question`; anything but 1 counts as no.
bool confirmChoice(Game& game, const std::string& question);

// Prints `heading`, the labels numbered from 1 and "<n+1>) <back>", and returns the
// 0-based position chosen, or no value for the way back or an invalid number
// (message 5).
std::optional<std::size_t> pickFromList(Game& game, const std::string& heading,
                                        const std::vector<std::string>& labels, const std::string& back);

}  // namespace kv
