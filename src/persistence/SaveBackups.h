// The copies of earlier saves kept beside kvSave.sqlite: kvSave.1.sqlite is the
// save that the last completed save replaced, kvSave.3.sqlite the oldest kept.
// Each copy is the open save's file copied byte for byte under a read lock and
// synced before the save goes on, so it is a consistent database even when the
// game is stopped at any moment (a copy cut short is never moved in).
//
// A save first copies the save it replaces to kvSave.1.sqlite.new, commits, then
// moves the copies along. When the game is stopped between the commit and the end
// of that move, the next save finishes the move, so no copy is lost.
//
// To go back to an earlier save, quit the game, then replace kvSave.sqlite with a
// copy of the wanted kvSave.N.sqlite (keep the original under another name if it
// may still be wanted) and choose "2) Continue Game".
#pragma once

#include "context/WorkerThreads.h"
#include "data/GameDatabase.h"
#include "data/GamePaths.h"

namespace kv {

inline constexpr int kKeptSaveBackups = 3;

// Before a save, with the save database open: a pending copy left by a game that
// was stopped mid-save is moved in as kvSave.1.sqlite when the save it holds was
// replaced by a completed save (it differs from the open save), and removed
// otherwise (the stopped save was rolled back, or the copy itself was cut short).
// False (reported, nothing moved) when it cannot be told whether a pending copy
// is there: a save must then not go on, or it would write over that copy.
bool settleInterruptedSave(GameDatabase& database, const GamePaths& paths);

// Copies the open save database into the pending backup file, which the system
// then writes out while the save goes on. False (and a bug record) when the copy
// could not be written; the kept backups are untouched.
bool writePendingBackup(GameDatabase& database, const GamePaths& paths);

// Makes the pending backup last on the disk: done before the save that replaces
// the file it copies commits. False (and a bug record) when it cannot be.
bool makePendingBackupLast(GameDatabase& database, const GamePaths& paths);

// After a completed save: the kept backups move one number up into the first gap
// (dropping the oldest when there is none) and the pending copy becomes
// kvSave.1.sqlite. Stopped midway and run again, it ends as if never stopped.
// False (with a bug record) when a copy to move is missing or cannot be moved,
// or a backup cannot be looked at: a missing pending copy moves nothing, and the
// pending copy stays for the next save until it has been moved in.
// The oldest backup given up is let go on `workers`, when they run.
bool rotateSaveBackups(GameDatabase& database, const GamePaths& paths, WorkerThreads* workers = nullptr);

// After a save that did not complete: the pending copy is removed and the kept
// backups stay exactly as they were.
void discardPendingBackup(const GamePaths& paths);

}  // namespace kv
