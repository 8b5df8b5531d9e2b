#include "persistence/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "diagnostics/OwnFiles.h"

namespace kv {

FolderLock::FolderLock(const GamePaths& paths) {
    const std::string file = paths.lockFile();
    // Opening an existing lock file changes nothing in it; only the first game
    // in a folder creates it.
    // A link or a pipe in its place is never followed or waited on.
    FileKind kind = FileKind::Regular;
    descriptor_ = openOwnFile(file, O_RDWR | O_CREAT, kind);
    if (descriptor_ < 0 && ownFileUsable(kind)) {
        descriptor_ = openOwnFile(file, O_RDONLY, kind);
    }
    if (descriptor_ < 0) {
        refusedKind_ = kind;
        state_ = ownFileUsable(kind) ? State::Unavailable : State::Refused;
        return;
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::Taken : State::Unavailable;
    close(descriptor_);
    descriptor_ = -1;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) {
        close(descriptor_);  // releases the lock
    }
}

}  // namespace kv
