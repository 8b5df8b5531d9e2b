// The copies of earlier saves kept beside kvSave.sqlite: kvSave.1.sqlite is the
// save that the last completed save replaced, kvSave.3.sqlite the oldest kept.
// Each copy is written through SQLite's backup interface from the open save, so
// it is a consistent database even when the game is stopped at any moment.
//
// To go back to an earlier save, quit the game, then replace kvSave.sqlite with a
// copy of the wanted kvSave.N.sqlite (keep the original under another name if it
// may still be wanted) and choose "2) Continue Game".
#pragma once

#include "data/GameDatabase.h"
#include "data/GamePaths.h"

namespace kv {

inline constexpr int kKeptSaveBackups = 3;

// Copies the open save database into the pending backup file. False (and a bug
// record) when the copy could not be written; the kept backups are untouched.
bool writePendingBackup(GameDatabase& database, const GamePaths& paths);

// After a completed save: the oldest backup is dropped, the others move one
// number up, and the pending copy becomes kvSave.1.sqlite.
void rotateSaveBackups(GameDatabase& database, const GamePaths& paths);

// After a save that did not complete: the pending copy is removed and the kept
// backups stay exactly as they were.
void discardPendingBackup(const GamePaths& paths);

}  // namespace kv
