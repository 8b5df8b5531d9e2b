// A fingerprint of everything a save would write, so the game can tell whether
// anything worth saving changed since the last save or load.
#pragma once

#include <cstdint>

#include "persistence/WorldRows.h"
#include "universe/Universe.h"
#include "world/Player.h"

namespace kv {

class Game;

// A hash of every value of every row a save of this world would write. Two worlds
// that would be saved alike have the same fingerprint.
std::uint64_t saveFingerprint(const Player& player, const Universe& universe);
// The same hash of rows already gathered (gatherSaveRows).
std::uint64_t saveFingerprint(const SaveRowSet& rows);

// Takes the running world as the saved one: called after a save or load completes
// and when a game starts.
void markWorldSaved(Game& game);

// True when a save now would write something else than the last save or load did.
bool worldChangedSinceSave(Game& game);

}  // namespace kv
