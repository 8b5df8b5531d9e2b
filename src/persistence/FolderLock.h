// One running game owns a folder's save files: it holds an advisory lock
// (flock) on kvSave.lock beside them for as long as it runs, so that a second
// game started in the same folder can tell and leave every file alone. The lock
// goes with the process, however it ends; the lock file itself stays.
#pragma once

#include "data/GamePaths.h"
#include "diagnostics/OwnFiles.h"

namespace kv {

class FolderLock {
public:
    enum class State {
        Held,       // this game owns the folder
        Taken,      // another running game owns it
        Unavailable, // no lock file can be made (a read-only folder): played without
        Refused      // kvSave.lock is a link or not a regular file: the folder is left alone
    };

    // Tries once to take the folder's lock; it is held until destruction.
    explicit FolderLock(const GamePaths& paths);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // Refused: what is in the lock file's place.
    FileKind refusedKind() const { return refusedKind_; }

private:
    int descriptor_ = -1;
    State state_ = State::Unavailable;
    FileKind refusedKind_ = FileKind::Regular;
};

}  // namespace kv
