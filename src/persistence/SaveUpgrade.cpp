#include "persistence/SaveUpgrade.h"

#include <string>

#include "data/SaveSchema.h"
#include "persistence/SaveBackups.h"

namespace kv {

void applyUpgradeSteps(GameDatabase& database, bool& failed, int version) {
    failed = false;
    const SaveVersions versions = database.saveVersions();
    const int current = currentSaveVersion(versions);
    for (int from = version; from < current && !failed; ++from) {
        database.execute(failed, std::string(upgradeStepSql(from, versions)).c_str());
    }
    if (!failed && version != current) {
        // The version is a number of the game's own, never outside input.
        database.execute(failed, ("PRAGMA user_version = " + std::to_string(current)).c_str());
    }
}

bool upgradeOpenSave(GameDatabase& database, const GamePaths& paths, int version) {
    if (version >= currentSaveVersion(database.saveVersions())) {
        return true;
    }
    settleInterruptedSave(database, paths);
    if (!writePendingBackup(database, paths)) {
        return false;
    }
    bool failed = false;
    bool ignored = false;
    database.execute(failed, "BEGIN IMMEDIATE");
    if (!failed) {
        applyUpgradeSteps(database, failed, version);
    }
    if (!failed) {
        database.execute(failed, "COMMIT");
    }
    if (failed) {
        if (database.inTransaction()) {
            database.execute(ignored, "ROLLBACK");
        }
        discardPendingBackup(paths);
        return false;
    }
    rotateSaveBackups(database, paths);
    return true;
}

}  // namespace kv
