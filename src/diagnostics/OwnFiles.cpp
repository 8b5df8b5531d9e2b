/*
 * Classifies paths and opens files without following a final symbolic link. ownFileKind looks at
 * the path alone, while openOwnFile judges the descriptor it obtained, so a path swapped between
 * check and open cannot change the verdict.
 */
#include "diagnostics/OwnFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace kv {

FileKind ownFileKind(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Other;
    }
    if (S_ISLNK(status.st_mode)) {
        return FileKind::Link;
    }
    return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
}

int openOwnFile(const std::string& path, int flags, FileKind& kind) {
    kind = FileKind::Regular;
    const int descriptor = open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (descriptor < 0) {
        if (errno == ELOOP || errno == EMLINK) {
            kind = FileKind::Link;
        } else if (errno == ENXIO || errno == EISDIR) {
            kind = FileKind::Other;  // a pipe no one reads, a folder
        } else {
            // Missing also covers other refusals here, such as a denied permission.
            kind = ownFileKind(path) == FileKind::Link ? FileKind::Link : FileKind::Missing;
        }
        return -1;
    }
    struct stat status {};
    // Opening a pipe for reading succeeds under O_NONBLOCK, so the type is checked on the open
    // descriptor.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        kind = FileKind::Other;
        return -1;
    }
    // A regular file never blocks; what follows uses the descriptor as usual.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

std::string_view refusedKindText(FileKind kind) {
    return kind == FileKind::Link ? "is a symbolic link" : "is not a regular file (a pipe, a device or a folder)";
}

std::string fileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace kv
