#include "persistence/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
        struct stat held {};
        if (fstat(descriptor_, &held) == 0) {
            locked_ = LockedFile{static_cast<std::uint64_t>(held.st_dev), static_cast<std::uint64_t>(held.st_ino)};
        }
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::Taken : State::Unavailable;
    close(descriptor_);
    descriptor_ = -1;
}

bool lockFileIsStill(const GamePaths& paths, const LockedFile& held) {
    struct stat now {};
    return lstat(paths.lockFile().c_str(), &now) == 0 && S_ISREG(now.st_mode) &&
           LockedFile{static_cast<std::uint64_t>(now.st_dev), static_cast<std::uint64_t>(now.st_ino)} == held;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) {
        close(descriptor_);  // releases the lock
    }
}

}  // namespace kv
