// A fingerprint of everything a save would write, so the game can tell whether
// anything worth saving changed since the last save or load.
#pragma once

#include <cstdint>

#include "persistence/WorldRows.h"
#include "universe/Universe.h"
#include "world/Player.h"

namespace kv {

class Game;
struct PreparedRows;

// A hash of every value of every row a save of this world would write (the
// finished missions of the content without their texts, as the save keeps them).
// Two worlds that would be saved alike have the same fingerprint.
std::uint64_t saveFingerprint(Game& game);
// The same hash of rows already gathered as a save gathers them (gatherSaveRows
// with the save's mission rows): the sum of their row hashes, Save_Flags and
// Offered_Stations left out.
std::uint64_t saveFingerprint(const SaveRowSet& rows);
// Whether the table at `place` among the saved tables counts in the fingerprint.
bool countsInFingerprint(std::size_t place);

// The rows a save of the world writes (persistence/ClosedMissions.h: finished
// missions of the content go without their texts, which are never copied), with
// the rowid and hash of each, and their fingerprint.
PreparedRows prepareRowsToSave(Game& game);

// Takes the running world as the saved one: called after a save or load completes
// and when a game starts.
void markWorldSaved(Game& game);

// True when a save now would write something else than the last save or load did.
bool worldChangedSinceSave(Game& game);

}  // namespace kv
