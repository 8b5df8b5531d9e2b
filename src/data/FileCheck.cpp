#include "data/FileCheck.h"

#include <filesystem>
#include <system_error>

#include "data/GameDatabase.h"
#include "persistence/SaveBackups.h"

namespace kv {

namespace {

enum class Opened { Content, Save, Backup };

bool tablesReadable(GameDatabase& database, Opened which, std::span<const std::string_view> tables,
                    int backup = 0) {
    bool failed = false;
    switch (which) {
        case Opened::Content: database.openStaticDatabase(failed); break;
        case Opened::Save: database.openSaveDatabase(failed); break;
        case Opened::Backup: database.openSaveBackup(failed, backup); break;
    }
    bool tablesFailed = false;
    if (!failed) {
        database.checkTables(tablesFailed, tables);
    }
    bool closeFailed = false;
    database.closeDatabase(closeFailed);
    return !failed && !tablesFailed;
}

const char* kWhatToDo = "replace it with a backup (kvSave.1.sqlite is the newest), or delete it and start the game "
                        "again for a fresh one.";

}  // namespace

bool saveFileUsable(GameDatabase& database) { return tablesReadable(database, Opened::Save, kSaveTables); }

bool openSaveIsWhole(GameDatabase& database) {
    bool failed = false;
    database.checkTables(failed, kSaveTables);
    return !failed;
}

void tellSaveNotLoaded(std::ostream& out) {
    out << "The save file kvSave.sqlite is damaged or incomplete (details in KV_Log.txt) and cannot be loaded. "
           "It is left untouched; "
        << kWhatToDo << '\n';
}

void tellSaveRefused(std::ostream& out) {
    out << "The save file kvSave.sqlite is damaged or incomplete (details in KV_Log.txt), so saving over it is "
           "refused: nothing was written and no backup was changed. To save again, "
        << kWhatToDo << '\n';
}

FileHealth checkGameFiles(GameDatabase& database, std::ostream& out) {
    // A missing file is not damaged: the start-up preparation has already said
    // why it could not be written.
    const GamePaths& paths = database.paths();
    std::error_code error;
    FileHealth health;
    const bool contentPresent = std::filesystem::exists(paths.staticDatabase(), error);
    health.contentUsable = contentPresent && tablesReadable(database, Opened::Content, kStaticTables);
    if (contentPresent && !health.contentUsable) {
        out << "The game content file kvDatabase.sqlite is damaged or incomplete (details in KV_Log.txt). "
               "Quit, delete that file and start the game again to have it written anew.\n";
    }
    const bool savePresent = std::filesystem::exists(paths.saveDatabase(), error);
    health.saveUsable = savePresent && saveFileUsable(database);
    if (savePresent && !health.saveUsable) {
        out << "The save file kvSave.sqlite is damaged or incomplete (details in KV_Log.txt). It is left "
               "untouched: it cannot be loaded, and saving over it is refused; "
            << kWhatToDo << '\n';
    }
    for (int number = 1; number <= kKeptSaveBackups; ++number) {
        if (!std::filesystem::exists(paths.saveBackup(number), error) ||
            tablesReadable(database, Opened::Backup, kSaveTables, number)) {
            continue;
        }
        out << "The backup kvSave." << number << ".sqlite is damaged or incomplete (details in KV_Log.txt) and "
            << "cannot be restored. It is left as it is until later saves move it past kvSave." << kKeptSaveBackups
            << ".sqlite and drop it; copy it elsewhere to keep it.\n";
    }
    return health;
}

}  // namespace kv
