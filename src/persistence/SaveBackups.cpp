#include "persistence/SaveBackups.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace kv {

namespace {

std::string pendingBackup(const GamePaths& paths) { return paths.saveBackup(1) + ".new"; }

// Moves `from` onto `to`, replacing it; a missing `from` is not an error.
void moveFile(GameDatabase& database, const std::string& from, const std::string& to) {
    std::error_code error;
    if (!std::filesystem::exists(from, error)) {
        return;
    }
    std::filesystem::remove(to, error);
    std::filesystem::rename(from, to, error);
    if (error) {
        database.report("SQL Code 3", "The save backup " + from + " could not be moved to " + to + ": " +
                                          error.message());
    }
}

}  // namespace

bool writePendingBackup(GameDatabase& database, const GamePaths& paths) {
    const std::string pending = pendingBackup(paths);
    std::error_code error;
    std::filesystem::remove(pending, error);  // left over from a run that stopped mid-save
    bool failed = false;
    database.backupTo(failed, pending);
    if (failed) {
        std::filesystem::remove(pending, error);
    }
    return !failed;
}

void rotateSaveBackups(GameDatabase& database, const GamePaths& paths) {
    std::error_code error;
    std::filesystem::remove(paths.saveBackup(kKeptSaveBackups), error);
    for (int number = kKeptSaveBackups - 1; number >= 1; --number) {
        moveFile(database, paths.saveBackup(number), paths.saveBackup(number + 1));
    }
    moveFile(database, pendingBackup(paths), paths.saveBackup(1));
}

void discardPendingBackup(const GamePaths& paths) {
    std::error_code error;
    std::filesystem::remove(pendingBackup(paths), error);
}

}  // namespace kv
