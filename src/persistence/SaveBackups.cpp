#include "persistence/SaveBackups.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "data/FileCheck.h"

namespace kv {

namespace {

std::string pendingBackup(const GamePaths& paths) { return paths.saveBackup(1) + ".new"; }

bool exists(const std::string& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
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
    std::error_code error;
    std::filesystem::remove(to, error);
    std::filesystem::rename(from, to, error);
    if (error) {
        database.report("SQL Code 3", "The save backup " + from + " could not be moved to " + to + ": " +
                                          error.message());
        return false;
    }
    return true;
}

}  // namespace

void settleInterruptedSave(GameDatabase& database, const GamePaths& paths) {
    const std::string pending = pendingBackup(paths);
    if (!exists(pending)) {
        return;
    }
    bool failed = false;
    const bool same = database.sameRowsAs(failed, pending, kSaveTables);
    if (!failed && !same) {
        rotateSaveBackups(database, paths);
    }
    removePending(paths);
}

bool writePendingBackup(GameDatabase& database, const GamePaths& paths) {
    removePending(paths);
    bool failed = false;
    database.backupTo(failed, pendingBackup(paths));
    if (failed) {
        removePending(paths);
    }
    return !failed;
}

bool rotateSaveBackups(GameDatabase& database, const GamePaths& paths) {
    // Without the pending copy there is nothing to move in: the kept ones stay.
    if (!exists(pendingBackup(paths))) {
        database.report("SQL Code 3", "The save backup " + pendingBackup(paths) + " to be kept is missing");
        return false;
    }
    int gap = 1;
    while (gap <= kKeptSaveBackups && exists(paths.saveBackup(gap))) {
        ++gap;
    }
    if (gap > kKeptSaveBackups) {
        gap = kKeptSaveBackups;
        std::error_code error;
        std::filesystem::remove(paths.saveBackup(gap), error);
    }
    bool moved = true;
    for (int number = gap - 1; number >= 1 && moved; --number) {
        moved = moveFile(database, paths.saveBackup(number), paths.saveBackup(number + 1));
    }
    return moved && moveFile(database, pendingBackup(paths), paths.saveBackup(1));
}

void discardPendingBackup(const GamePaths& paths) { removePending(paths); }

}  // namespace kv
