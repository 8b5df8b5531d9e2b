#include "persistence/SaveBackups.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "data/FileCheck.h"

namespace kv {

namespace {

std::string pendingBackup(const GamePaths& paths) { return paths.saveBackup(1) + ".new"; }

// Whether `file` is there; a look that fails (an I/O error) tells neither, and
// nothing is decided on it.
enum class Presence { Present, Absent, Unknown };
Presence presence(const std::string& file) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) {
        return Presence::Absent;
    }
    return type == std::filesystem::file_type::none ? Presence::Unknown : Presence::Present;
}

bool exists(const std::string& file) { return presence(file) == Presence::Present; }

// False (with a report) when `file` cannot be looked at.
bool canTell(GameDatabase& database, const std::string& file, Presence found) {
    if (found == Presence::Unknown) {
        database.report("SQL Code 3", "The save backup " + file + " cannot be looked at; no backup was moved");
        return false;
    }
    return true;
}

// The pending copy and the journal a copy stopped midway leaves beside it.
void removePending(const GamePaths& paths) {
    std::error_code error;
    std::filesystem::remove(pendingBackup(paths), error);
    std::filesystem::remove(pendingBackup(paths) + "-journal", error);
}

// Moves `from` onto `to`, replacing it; false (and a bug record) when it cannot,
// a missing `from` too.
bool moveFile(GameDatabase& database, const std::string& from, const std::string& to) {
    if (!exists(from)) {
        database.report("SQL Code 3", "The save backup " + from + " to be moved to " + to + " is missing");
        return false;
    }
    // The rename replaces `to` in one step: it is never removed first.
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        database.report("SQL Code 3", "The save backup " + from + " could not be moved to " + to + ": " +
                                          error.message());
        return false;
    }
    return true;
}

// Removes `file`. While the game keeps worker threads (a long game, whose backups
// are large), one of them lets the file's blocks go: the file is held open while
// its name goes, and closed there, so that the save does not wait for it.
void letGo(const std::string& file, WorkerThreads* workers) {
    int held = -1;
    if (workers != nullptr && workers->threads() > 0) {
        held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    if (held < 0) {
        return;
    }
    try {
        workers->run([held] {
            ::close(held);
            return std::uint64_t{0};
        });
    } catch (...) {
        ::close(held);
    }
}

}  // namespace

bool settleInterruptedSave(GameDatabase& database, const GamePaths& paths) {
    const std::string pending = pendingBackup(paths);
    const Presence found = presence(pending);
    if (!canTell(database, pending, found)) {
        return false;
    }
    if (found == Presence::Absent) {
        return true;
    }
    bool failed = false;
    const bool same = database.sameRowsAs(failed, pending, kSaveTables);
    if (!failed && !same) {
        rotateSaveBackups(database, paths);
    }
    removePending(paths);
    return true;
}

bool writePendingBackup(GameDatabase& database, const GamePaths& paths) {
    removePending(paths);
    bool failed = false;
    database.copyFileTo(failed, pendingBackup(paths));
    if (failed) {
        removePending(paths);
    }
    return !failed;
}

bool makePendingBackupLast(GameDatabase& database, const GamePaths& paths) {
    bool failed = false;
    database.syncFile(failed, pendingBackup(paths));
    return !failed;
}

bool rotateSaveBackups(GameDatabase& database, const GamePaths& paths, WorkerThreads* workers) {
    // Without the pending copy there is nothing to move in: the kept ones stay.
    const Presence pending = presence(pendingBackup(paths));
    if (!canTell(database, pendingBackup(paths), pending)) {
        return false;
    }
    if (pending == Presence::Absent) {
        database.report("SQL Code 3", "The save backup " + pendingBackup(paths) + " to be kept is missing");
        return false;
    }
    // The first gap; a backup that cannot be looked at is never taken for one.
    int gap = 1;
    Presence at = Presence::Present;
    while (gap <= kKeptSaveBackups && (at = presence(paths.saveBackup(gap))) == Presence::Present) {
        ++gap;
    }
    if (gap <= kKeptSaveBackups && !canTell(database, paths.saveBackup(gap), at)) {
        return false;
    }
    if (gap > kKeptSaveBackups) {
        gap = kKeptSaveBackups;
        letGo(paths.saveBackup(gap), workers);
    }
    bool moved = true;
    for (int number = gap - 1; number >= 1 && moved; --number) {
        moved = moveFile(database, paths.saveBackup(number), paths.saveBackup(number + 1));
    }
    return moved && moveFile(database, pendingBackup(paths), paths.saveBackup(1));
}

void discardPendingBackup(const GamePaths& paths) { removePending(paths); }

}  // namespace kv
