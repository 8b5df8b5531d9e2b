#include "data/Bootstrap.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>

#include <cerrno>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "data/SaveSchema.h"
#include "data/StaticContent.h"
#include "diagnostics/OwnFiles.h"

namespace kv {

namespace {

// Builds a database from `sql` in a temporary file beside `target`, then moves it
// into place, so that an interrupted start never leaves half a file behind.
bool writeDatabase(const std::string& target, std::string_view sql, int version = 0, const std::string& vfs = "") {
    const std::string temporary = target + ".new";
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                              vfs.empty() ? nullptr : vfs.c_str()) == SQLITE_OK;
    if (ok) {
        const std::string script = "BEGIN;\n" + std::string(sql) + "\nPRAGMA user_version = " +
                                   std::to_string(version) + ";\nCOMMIT;";
        ok = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ok = (sqlite3_close(db) == SQLITE_OK) && ok;
    if (ok) {
        // Never over a file that is there after all (one a look could not see).
        int moved = renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {  // a file system without it
            std::filesystem::rename(temporary, target, ignored);
            moved = ignored ? -1 : 0;
        }
        ok = moved == 0;
    }
    if (!ok) {
        std::filesystem::remove(temporary, ignored);
    }
    return ok;
}

}  // namespace

bool createMissingSaveFile(const GamePaths& paths) {
    // Only a save file known to be missing is made: one a failed look cannot
    // see is left for the open that follows to find, or to fail on, and a link
    // (dangling or not) or a pipe in its place is left alone: the check of the
    // save says why.
    if (ownFileKind(paths.saveDatabase()) != FileKind::Missing) {
        return true;
    }
    return writeDatabase(paths.saveDatabase(), saveSchemaSql(), currentSaveVersion(), paths.sqliteVfs);
}

void prepareGameFiles(const GamePaths& paths, std::ostream& out) {
    if (ownFileKind(paths.staticDatabase()) == FileKind::Missing &&
        !writeDatabase(paths.staticDatabase(), staticContentSql())) {
        out << "The game content file kvDatabase.sqlite could not be written here; check that this folder "
               "is writable.\n";
    }
    if (!createMissingSaveFile(paths)) {
        out << "The save file kvSave.sqlite could not be created here; saving will not work until this "
               "folder is writable.\n";
    }
}

}  // namespace kv
