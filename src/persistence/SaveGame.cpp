#include "persistence/SaveGame.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/Bootstrap.h"
#include "data/FileCheck.h"
#include "diagnostics/ErrorLog.h"
#include "persistence/FolderLock.h"
#include "persistence/PreparedRows.h"
#include "persistence/SaveBackups.h"
#include "persistence/ClosedMissions.h"
#include "persistence/SaveFingerprint.h"
#include "persistence/SaveSeal.h"
#include "persistence/SaveTables.h"
#include "persistence/SaveUpgrade.h"
#include "persistence/SaveWriter.h"
#include "persistence/WorldRows.h"
#include "context/Game.h"
#include "context/Prompts.h"

namespace kv {

namespace {

// Whether a save that reported a failure reached the file after all, told by the
// file itself on a connection of its own: the save count it holds is the one the
// save wrote, or the one before. Opening the file also rolls back what a save cut
// short left in it.
enum class Landed { Yes, No, Unclear };
Landed saveLanded(Game& game, int saveCount) {
    GameDatabase probe(game.paths, game.errorLog);
    bool failed = false;
    probe.openSaveDatabase(failed);
    std::optional<int> found;
    if (!failed) {
        found = readSaveCount(probe);
    }
    bool ignored = false;
    probe.closeDatabase(ignored);
    if (!found) {
        return Landed::Unclear;
    }
    return *found == saveCount ? Landed::Yes : Landed::No;
}

// A save that failed before anything was written: logged, and told as the file in
// use when that was the cause.
bool refuseSave(Game& game, bool busy) {
    if (busy) {
        tellSaveRefused(game.out(), SaveCheck{SaveVerdict::Busy, 0, ""});
    }
    game.errorLog.reportProblem("saving data", game.universeData.problemCount);
    bool ignored = false;
    game.database.closeDatabase(ignored);
    return false;
}

}  // namespace

std::optional<std::string> savedPilotName(Game& game) {
    // Only a look at the pilot's table, for values of the wrong kind: what else is
    // wrong with the file is told by the save or load itself, which checks it
    // whole. A table SQLite can't read, or of another shape, names no pilot.
    ErrorLog quiet(game.out(), "");
    quiet.keepRecordsOnly();
    GameDatabase check(game.paths, quiet);
    bool failed = false;
    check.openSaveDatabase(failed);
    if (failed) {
        return std::nullopt;
    }
    std::optional<std::string> name;
    static const SchemaShape described = describedSaveShape();
    const auto pilots = std::find_if(described.begin(), described.end(),
                                     [](const TableShape& table) { return table.name == "Player_Data"; });
    const bool readable = pilots != described.end() && check.countOddValues(failed, *pilots) == 0 && !failed;
    if (readable && check.countRows(failed, "Player_Data") > 0 && !failed) {
        check.setTableName("Player_Data");
        check.buildSelectQuery(0, "select from");
        std::vector<PlayerRow> rows;
        check.readSingleRow<save_tables::Player_Data>(failed, rows);
        if (!failed && !rows.empty()) {
            name = rows.front().Name;
        }
    }
    bool ignored = false;
    check.closeDatabase(ignored);
    return name;
}

bool confirmReplacingSave(Game& game) {
    // Another pilot's game is only replaced when the player says so.
    const std::optional<std::string> other = savedPilotName(game);
    if (!other || *other == game.player.Pilot_Name) {
        return true;
    }
    const bool replace = askGuardedYesNo(game,
                                          "The save holds the game of another pilot, " + *other +
                                              ".  Saving replaces it (the backups keep it).  Save anyway?",
                                          "(Y/y)es|(N/n)o");
    game.out() << '\n';
    if (!replace) {
        game.out() << "Nothing was saved; the game of " << *other << " is kept." << '\n';
    }
    return replace;
}

void saveGameFromMenu(Game& game) {
    if (!confirmReplacingSave(game)) {
        game.console.pause();
        game.console.clearScreen();
        return;
    }
    game.out() << "Beginning saving process...\n"
               << "Opening save database...\n";
    const bool saved = saveGame(game);
    game.out() << (saved ? "Player data saved successfully!"
                         : "Saving did not complete successfully.  Check the game log for more details.")
               << '\n';
    game.console.pause();
    game.console.clearScreen();
}

bool saveGame(Game& game) {
    GameDatabase& database = game.database;
    DataManager& data = game.universeData;
    data.problemCount = 0;

    // A lock file removed or replaced since the start may let another game own the
    // folder now: nothing is written until this game is started again.
    if (game.shell.folderLock && !lockFileIsStill(game.paths, *game.shell.folderLock)) {
        database.report("Folder Lock", "kvSave.lock is no longer the file this game locked at its start");
        game.out() << "The lock file kvSave.lock was removed or replaced while this game ran, so another game "
                      "may be using this folder: the game was not saved and no file was changed. Quit and start "
                      "the game again to save here.\n";
        return false;
    }

    // A save file deleted while the game runs is made afresh, empty, to save into.
    if (!createMissingSaveFile(game.paths)) {
        game.errorLog.reportProblem("saving data", data.problemCount);
        return false;
    }
    // The world's rows are gathered and hashed while the file is opened, checked
    // and copied aside; nothing here changes the world until they are taken.
    ContentMissions content(game.database, game.worldData);
    RowsInPreparation preparing(game.player, game.universe, content, game.workers);

    bool failed = false;
    database.openSaveDatabase(failed);
    if (const std::optional<SaveCheck> refused = failed ? refusedOpen(database) : std::nullopt) {
        tellSaveRefused(game.out(), *refused);
        return false;
    }
    if (failed) {
        return refuseSave(game, database.lastFailureWasBusy());
    }

    // A damaged file is never written over: it may still hold what the player wants back.
    bool ignored = false;
    const SaveCheck check = checkOpenSave(database);
    if (!check.whole()) {
        tellSaveRefused(game.out(), check);
        database.closeDatabase(ignored);
        return false;
    }

    if (!settleInterruptedSave(database, game.paths)) {
        return refuseSave(game, false);
    }

    // A file that already holds a pilot is copied aside before it is replaced; when
    // that cannot be told, nothing is replaced. Every read here fails closed.
    bool countFailed = false;
    const bool replacesPrevious = database.countRows(countFailed, "Player_Data") > 0;
    const std::optional<int> previousCount = countFailed ? std::nullopt : readSaveCount(database);
    if (!previousCount || (replacesPrevious && !writePendingBackup(database, game.paths))) {
        return refuseSave(game, database.lastFailureWasBusy());
    }
    const int saveCount = *previousCount < std::numeric_limits<int>::max() ? *previousCount + 1 : 1;
    PreparedRows prepared = preparing.take();

    // Over the file as this game last checked or wrote it, only the rows that
    // differ are written; over any other, every row.
    // (The hashes stay where the checks keep them until the save is written.)
    const std::string openFile = database.openFileName();
    const SavedRowHashes* basis = nullptr;
    if (CheckedFiles* checked = database.checkedFiles(); checked != nullptr && check.version == currentSaveVersion(database.saveVersions())) {
        if (const std::optional<FileStamp> stamp = stampOf(openFile)) {
            basis = checked->rowHashes(openFile, *stamp);
        }
    }

    // One transaction from the upgrade of a save of an earlier version (kept as
    // it was in the backup) and the first delete to the last flag.
    database.execute(failed, "BEGIN IMMEDIATE");
    if (!failed) {
        applyUpgradeSteps(database, failed, check.version);
    }
    bool saved = !failed;
    SavedRowHashes written;
    if (saved) {
        SaveWriter writer(database, game.out(), basis != nullptr && !basis->empty() ? basis : nullptr);
        saved = writer.writeAll(prepared.rows, std::move(prepared.hashes), saveCount);
        written = writer.takeRowHashes();
    }
    // The copy of the save being replaced lasts before the replacement does.
    if (saved && replacesPrevious) {
        saved = makePendingBackupLast(database, game.paths);
    }
    if (saved) {
        database.execute(failed, "COMMIT");
        saved = !failed;
    }
    const bool busy = !saved && database.lastFailureWasBusy();
    if (!saved && database.inTransaction()) {
        database.execute(ignored, "ROLLBACK");
    }
    const std::string savedFile = database.openFileName();  // as the checks name it
    database.closeDatabase(ignored);

    // After a failure the file tells whether the save landed; while it cannot tell,
    // the copy of the replaced save stays where the next save finds it.
    const Landed landed = saved ? Landed::Yes : saveLanded(game, saveCount);
    saved = landed == Landed::Yes;
    if (saved) {
        game.shell.savedFingerprint = prepared.fingerprint;
        // What the game just committed is whole: the next check need not read it.
        if (CheckedFiles* checked = database.checkedFiles()) {
            checked->rememberWritten(savedFile, currentSaveVersion(database.saveVersions()), std::move(written));
        }
    }
    if (saved && replacesPrevious) {
        if (!rotateSaveBackups(database, game.paths, &game.workers)) {
            game.errorLog.reportProblem("keeping the replaced save as kvSave.1.sqlite", data.problemCount);
        }
    } else if (landed == Landed::Unclear) {
        game.out() << "Whether this save reached kvSave.sqlite cannot be told"
                   << (replacesPrevious ? "; the save it was to replace is kept as kvSave.1.sqlite.new, and the "
                                          "next save puts it among the backups."
                                        : ".")
                   << '\n';
    } else {
        discardPendingBackup(game.paths);
        if (busy) {
            tellSaveRefused(game.out(), SaveCheck{SaveVerdict::Busy, check.version, ""});
        }
    }
    return saved;
}

}  // namespace kv
