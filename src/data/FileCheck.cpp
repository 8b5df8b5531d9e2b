#include "data/FileCheck.h"

#include "data/GameDatabase.h"

namespace kv {

namespace {

bool tablesReadable(GameDatabase& database, bool openSave, std::span<const std::string_view> tables) {
    bool failed = false;
    if (openSave) {
        database.openSaveDatabase(failed);
    } else {
        database.openStaticDatabase(failed);
    }
    bool tablesFailed = false;
    if (!failed) {
        database.checkTables(tablesFailed, tables);
    }
    bool closeFailed = false;
    database.closeDatabase(closeFailed);
    return !failed && !tablesFailed;
}

}  // namespace

bool saveFileUsable(GameDatabase& database) { return tablesReadable(database, true, kSaveTables); }

FileHealth checkGameFiles(GameDatabase& database, std::ostream& out) {
    FileHealth health;
    health.contentUsable = tablesReadable(database, false, kStaticTables);
    if (!health.contentUsable) {
        out << "The game content file kvDatabase.sqlite is damaged or incomplete (details in KV_Log.txt). "
               "Quit, delete that file and start the game again to have it written anew.\n";
    }
    health.saveUsable = saveFileUsable(database);
    if (!health.saveUsable) {
        out << "The save file kvSave.sqlite is damaged or incomplete (details in KV_Log.txt). It is left "
               "untouched: it cannot be loaded, and saving is refused until it is replaced by a backup "
               "(kvSave.1.sqlite is the newest) or deleted.\n";
    }
    return health;
}

}  // namespace kv
