// A new game: the pilot's name, the starting ship and weapons, resources, the
// first mission and the first three relationships.
#pragma once

#include <cstddef>
#include <string>

namespace kv {

class Game;

constexpr std::size_t kMaxPilotNameLength = 24;

// The pilot's name from a typed line: control characters and bytes that are not
// part of a whole UTF-8 character dropped, tabs as blanks, blanks trimmed at both
// ends, at most kMaxPilotNameLength characters (not bytes), never cut inside one.
// Empty when nothing is left.
std::string cleanPilotName(const std::string& typed);

// Asks for the name until a line gives a non-empty one; reads whole lines, so
// nothing of the answer reaches the next question.
std::string askPilotName(Game& game);

// Runs the setup once on the freshly created player.
void startNewGame(Game& game);

// The four pick menus; each returns the chosen definition ID (its default on bad input).
int pickStartingShip(Game& game);
int pickStartingLaser(Game& game);
int pickStartingMissile(Game& game);
int pickStartingBomb(Game& game);

}  // namespace kv
