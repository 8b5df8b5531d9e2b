#include "persistence/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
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
