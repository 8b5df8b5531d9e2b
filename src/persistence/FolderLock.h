// One running game owns a folder's save files: it holds an advisory lock
// (flock) on kvSave.lock beside them for as long as it runs, so that a second
// game started in the same folder can tell and leave every file alone. The lock
// goes with the process, however it ends; the lock file itself stays.
//
// A lock file removed or replaced while the game runs would let a second game
// take the folder: each save first checks that kvSave.lock is still the file
// this game locked (lockFileIsStill) and refuses to save when it is not.
#pragma once

#include <cstdint>
#include <optional>

#include "data/GamePaths.h"
#include "diagnostics/OwnFiles.h"

namespace kv {

// The file a lock is held on: its device and inode.
struct LockedFile {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const LockedFile&) const = default;
};

// True when the folder's kvSave.lock is still the file `held` (not removed, not
// replaced, not a link put in its place).
bool lockFileIsStill(const GamePaths& paths, const LockedFile& held);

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
    // The locked file while the lock is held.
    std::optional<LockedFile> locked() const { return locked_; }

private:
    int descriptor_ = -1;
    State state_ = State::Unavailable;
    FileKind refusedKind_ = FileKind::Regular;
    std::optional<LockedFile> locked_;
};

}  // namespace kv
