#include "persistence/SaveUpgrade.h"

#include <optional>
#include <string>

#include "data/SaveSchema.h"
#include "persistence/SaveBackups.h"
#include "persistence/SaveSeal.h"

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
    // The rows an upgraded save holds (checked whole just before, new columns
    // with their defaults) get their checksum: a save from before the checksum
    // gets its first one, and from here on a change inside its pages shows.
    if (!failed && version != current && current >= checksumVersion(versions)) {
        sealOpenSave(database, failed);
    }
}

namespace {

// The save version kvSave.sqlite holds, read on a connection of its own (which
// also rolls back what a change cut short left in the file); no value when it
// cannot be read.
std::optional<int> versionInFile(GameDatabase& database) {
    GameDatabase probe(database.paths(), database.errorLog());
    bool failed = false;
    probe.openSaveDatabase(failed);
    int version = 0;
    if (!failed) {
        version = probe.userVersion(failed);
    }
    bool ignored = false;
    probe.closeDatabase(ignored);
    return failed ? std::nullopt : std::optional<int>(version);
}

}  // namespace

bool upgradeOpenSave(GameDatabase& database, const GamePaths& paths, int version) {
    if (version >= currentSaveVersion(database.saveVersions())) {
        return true;
    }
    if (!settleInterruptedSave(database, paths) || !writePendingBackup(database, paths)) {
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
        // The file tells whether the upgrade landed after all; while it cannot
        // tell, the copy of the save as it was stays for the next save to settle.
        const std::optional<int> found = versionInFile(database);
        if (found && *found == version) {
            discardPendingBackup(paths);
            return false;
        }
        if (!found) {
            return false;
        }
    }
    rotateSaveBackups(database, paths);
    return !failed;
}

}  // namespace kv
