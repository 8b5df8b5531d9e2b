#include "persistence/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kv {

FolderLock::FolderLock(const GamePaths& paths) {
    const std::string file = paths.lockFile();
    // Opening an existing lock file changes nothing in it; only the first game
    // in a folder creates it.
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        descriptor_ = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor_ < 0) {
        state_ = State::Unavailable;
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
