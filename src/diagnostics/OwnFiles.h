// The game's own files in its folder (the log, the lock, the content file, the
// save, its journal and backups) are used only as regular files in that folder:
// a symbolic link is never followed out of it, and a pipe, device or folder in
// the place of a file is never opened, so nothing can make the game write
// elsewhere or wait forever in an open.
#pragma once

#include <string>
#include <string_view>

namespace kv {

enum class FileKind { Missing, Regular, Link, Other };

// What `path` itself is (lstat: a link is a Link, whatever it points at).
FileKind ownFileKind(const std::string& path);

// True when `path` is missing or a regular file: the game may open or create it.
inline bool ownFileUsable(FileKind kind) { return kind == FileKind::Missing || kind == FileKind::Regular; }

// Opens `path` with `flags` (open(2)) and O_NOFOLLOW, O_CLOEXEC and, while it
// looks at what it opened, O_NONBLOCK: -1 for a link, and for anything but a
// regular file (closed again). `kind` tells which when it is refused.
int openOwnFile(const std::string& path, int flags, FileKind& kind);

// Why a file of this kind is refused, as the lines about it say it: "is a
// symbolic link" or "is not a regular file (a pipe, a device or a folder)".
std::string_view refusedKindText(FileKind kind);

// The last part of `path`: how lines name a file of the game's folder.
std::string fileNameOf(const std::string& path);

}  // namespace kv
