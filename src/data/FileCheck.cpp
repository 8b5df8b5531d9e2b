#include "data/FileCheck.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "data/ContentTables.h"
#include "data/GameDatabase.h"
#include "data/SaveSchema.h"
#include "diagnostics/OwnFiles.h"
#include "persistence/SaveBackups.h"
#include "persistence/SaveSeal.h"
#include "persistence/SaveTables.h"

namespace kv {

namespace {

enum class Opened { Save, Backup };

bool contentReadable(GameDatabase& database) {
    bool failed = false;
    database.openStaticDatabase(failed);
    bool tablesFailed = false;
    if (!failed) {
        // The read the game's lookups are answered from is also the check.
        database.loadContentAndCheck(tablesFailed, kStaticTables);
    }
    bool closeFailed = false;
    database.closeDatabase(closeFailed);
    if (failed || tablesFailed) {
        return false;
    }
    // Every number the game uses must be in its range; a row that is not is
    // damaged content, left out of what the game reads.
    int leftOut = 0;
    ContentTableList::forEach([&](auto table) {
        using Table = decltype(table);
        for (const std::string& row : database.content().table<Table>().leftOut) {
            database.report("SQL Code 3", "The content table " + std::string(Table::name) + " holds a number the "
                                              "game cannot use, in " + row + "; the game goes on without that row");
            ++leftOut;
        }
    });
    return leftOut == 0;
}

SaveCheck checkOpen(GameDatabase& database, bool rows);

SaveCheck checkClosedSave(GameDatabase& database, Opened which, int backup = 0) {
    bool failed = false;
    if (which == Opened::Save) {
        database.openSaveDatabase(failed);
    } else {
        database.openSaveBackup(failed, backup);
    }
    SaveCheck check{SaveVerdict::Damaged, 0, "", ""};
    if (!failed) {
        // A backup is read once, by SQLite's check of its pages, beside its tables'
        // shapes: that finds a copy cut short or broken. Its rows are read when it
        // is put back in the save's place, as any save is at the start.
        check = checkOpen(database, which == Opened::Save);
    } else if (const std::optional<SaveCheck> refused = refusedOpen(database)) {
        check = *refused;
    }
    bool closeFailed = false;
    database.closeDatabase(closeFailed);
    return check;
}

const char* kWhatToDo = "replace it with a backup (kvSave.1.sqlite is the newest), or delete it and start the game "
                        "again for a fresh one.";

// What is wrong with a file, as the lines about it say it.
std::string whatIsWrong(const SaveCheck& check) {
    if (check.verdict == SaveVerdict::Foreign) {
        return "was made by something other than this game or one of its earlier versions";
    }
    if (!check.table.empty()) {
        return "is damaged: its table " + check.table + " holds empty values or values of the wrong kind";
    }
    return "is damaged or incomplete";
}

const char* kInUse = "The save file kvSave.sqlite is in use by another program";
const char* kNoLinks = ", and the game follows no link out of its folder and opens nothing but regular files";
const char* kPutFileBack = "nothing was changed. Put the file itself in the place of the link or pipe (or move that "
                           "away) to go on.";
const char* kTryAgain = "nothing was changed. Try again once that program has let go of it.";

}  // namespace

SaveCheck checkSaveFile(GameDatabase& database) { return checkClosedSave(database, Opened::Save); }

std::optional<SaveCheck> refusedOpen(const GameDatabase& database) {
    if (database.refusedFile().empty()) {
        return std::nullopt;
    }
    return SaveCheck{SaveVerdict::Refused, 0, "", database.refusedFile()};
}

namespace {

// checkOpenSave's work, on a snapshot of the open file; without `rows`, only the
// pages and the tables' shapes (the rows are not read).
SaveCheck checkSnapshot(GameDatabase& database, bool rows, GameDatabase::RowsDigest& digest) {
    bool failed = false;
    const int version = database.userVersion(failed);
    SchemaShape found;
    if (!failed) {
        database.readSchema(failed, found);
    }
    if (failed) {
        return {database.lastFailureWasBusy() ? SaveVerdict::Busy : SaveVerdict::Damaged, 0, "", ""};
    }
    // The game's saves hold tables only: a trigger would run when the game
    // saves, a view or index was put there by something else.
    const std::string foreignObjects = database.objectsNotTables(failed);
    if (failed) {
        return {database.lastFailureWasBusy() ? SaveVerdict::Busy : SaveVerdict::Damaged, 0, "", ""};
    }
    if (!foreignObjects.empty()) {
        database.report("SQL Code 3", "The save holds what the game never makes there: " + foreignObjects);
        return {SaveVerdict::Damaged, version, "", ""};
    }
    const SaveVersions versions = database.saveVersions();
    if (version < 0 || version > currentSaveVersion(versions)) {
        database.report("SQL Code 3", "The save holds version " + std::to_string(version) +
                                          "; this game writes version " + std::to_string(currentSaveVersion(versions)));
        return {SaveVerdict::Foreign, version, "", ""};
    }
    // Pages are checked before the tables are compared: damage to the pages that
    // hold the table definitions makes a damaged save, not a foreign one.
    const std::string verdict = database.quickCheck(failed);
    if (failed || verdict != "ok") {
        if (!failed) {
            database.report("SQL Code 3", "The save fails SQLite's check of its pages: " + verdict);
        }
        return {database.lastFailureWasBusy() ? SaveVerdict::Busy : SaveVerdict::Damaged, version, ""};
    }
    // A save of the current version is written and read through the tables'
    // descriptions (persistence/SaveTables.h): it is compared with them.
    static const SchemaShape described = describedSaveShape();
    const SchemaShape expected = version == currentSaveVersion() ? described : saveVersionShape(version, versions);
    bool missingTable = false;
    const std::string mismatch = schemaMismatch(found, expected, missingTable);
    if (!mismatch.empty()) {
        database.report("SQL Code 3", "The save is not one of version " + std::to_string(version) + ": " + mismatch);
        return {missingTable ? SaveVerdict::Damaged : SaveVerdict::Foreign, version, ""};
    }
    if (!rows) {
        return {SaveVerdict::Whole, version, "", ""};
    }
    // The file holds exactly the expected tables: reading each of them whole for
    // the kinds of its values is also the read that finds a truncated table. A
    // sealed save's checksum is taken in the same read of the tables it covers
    // (kSaveTables, in that order); the verdicts are then given table by table in
    // the order of `expected`, as if each were read there.
    // From the checksum by row on, it covers every saved table, each row hashed
    // on its own; before it, the tables of kSaveTables in one run.
    const bool sealed = version >= checksumVersion(versions);
    digest = GameDatabase::RowsDigest{};
    digest.byRow = version >= rowChecksumVersion(versions);
    const std::span<const std::string_view> digested =
        digest.byRow ? rowSummedTables() : std::span<const std::string_view>(kSaveTables);
    struct TableRead {
        bool failed = false;
        bool busy = false;
        int odd = 0;
    };
    std::map<std::string, TableRead> readAlready;
    bool digestWhole = sealed;
    for (std::size_t i = 0; sealed && i < digested.size(); ++i) {
        const std::string name(digested[i]);
        const auto shape = std::find_if(expected.begin(), expected.end(),
                                        [&](const TableShape& table) { return table.name == name; });
        if (shape == expected.end()) {
            digestWhole = false;  // the checksum's own read is left to checkSeal
            break;
        }
        TableRead read;
        read.odd = database.countOddValuesAndDigest(read.failed, *shape, wideSaveColumns(name), digest,
                                                    name == "Save_Flags" ? kRowsChecksumFlag : std::string_view{}, i);
        read.busy = read.failed && database.lastFailureWasBusy();
        readAlready[name] = read;
        if (read.failed) {
            digestWhole = false;
            break;
        }
    }
    for (const TableShape& table : expected) {
        const auto already = readAlready.find(table.name);
        int odd = 0;
        bool busy = false;
        if (already != readAlready.end()) {
            failed = already->second.failed;
            odd = already->second.odd;
            busy = already->second.busy;
        } else {
            odd = database.countOddValues(failed, table, wideSaveColumns(table.name));
            busy = failed && database.lastFailureWasBusy();
        }
        if (failed || odd > 0) {
            if (!failed) {
                database.report("SQL Code 3", "The table " + table.name + " holds " + std::to_string(odd) +
                                                  " row(s) with an empty value or a value of the wrong kind");
                busy = database.lastFailureWasBusy();
            }
            return {busy ? SaveVerdict::Busy : SaveVerdict::Damaged, version, table.name, ""};
        }
    }
    if (sealed) {
        const SealState seal = digestWhole ? checkSeal(database, digest) : checkSeal(database);
        if (seal != SealState::Matches) {
            return {seal == SealState::Unreadable && database.lastFailureWasBusy() ? SaveVerdict::Busy
                                                                                   : SaveVerdict::Damaged,
                    version, "", ""};
        }
    }
    return {SaveVerdict::Whole, version, "", ""};
}

}  // namespace

std::optional<FileStamp> stampOf(const std::string& file) {
    struct stat status {};
    if (file.empty() || stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    FileStamp stamp;
    stamp.size = static_cast<std::uintmax_t>(status.st_size);
    stamp.modifiedNanoseconds =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    return stamp;
}

std::optional<SaveCheck> CheckedFiles::verdict(const std::string& file, const FileStamp& now) const {
    const auto found = files_.find(file);
    if (found == files_.end() || !(found->second.stamp == now)) {
        return std::nullopt;
    }
    return found->second.check;
}

const SavedRowHashes* CheckedFiles::rowHashes(const std::string& file, const FileStamp& now) const {
    const auto found = files_.find(file);
    if (found == files_.end() || !(found->second.stamp == now) || found->second.rows.empty()) {
        return nullptr;
    }
    return &found->second.rows;
}

void CheckedFiles::remember(const std::string& file, const FileStamp& stamp, const SaveCheck& check,
                            SavedRowHashes rows) {
    if (check.verdict == SaveVerdict::Busy) {
        files_.erase(file);
        return;
    }
    files_[file] = Entry{stamp, check, std::move(rows)};
}

void CheckedFiles::rememberWritten(const std::string& file, int version, SavedRowHashes rows) {
    if (const std::optional<FileStamp> stamp = stampOf(file)) {
        remember(file, *stamp, SaveCheck{SaveVerdict::Whole, version, ""}, std::move(rows));
    } else {
        files_.erase(file);
    }
}

SaveCheck checkOpenSave(GameDatabase& database) { return checkOpen(database, true); }

namespace {

SaveCheck checkOpen(GameDatabase& database, bool rows) {
    // A file unchanged since this process checked it is not read again; one that
    // changed while it was checked is not remembered.
    CheckedFiles* checked = database.checkedFiles();
    const std::string file = checked != nullptr ? database.openFileName() : std::string();
    const std::optional<FileStamp> before = stampOf(file);
    if (before) {
        if (const std::optional<SaveCheck> known = checked->verdict(file, *before)) {
            return *known;
        }
    }
    // The whole check reads one snapshot of the file. The row hashes it reads are
    // kept with a whole file's verdict, for the next save to compare with.
    const bool snapshot = database.beginReadSnapshot();
    GameDatabase::RowsDigest digest;
    const SaveCheck check = checkSnapshot(database, rows, digest);
    if (snapshot) {
        database.endReadSnapshot();
    }
    // Only a check that read the rows stands for a later check of the same file.
    if (rows && before && stampOf(file) == before) {
        const bool keepRows = check.whole() && digest.byRow && digest.rowHashes.size() == rowSummedTables().size();
        checked->remember(file, *before, check, keepRows ? std::move(digest.rowHashes) : SavedRowHashes{});
    }
    return check;
}

}  // namespace

void tellSaveNotLoaded(std::ostream& out, const SaveCheck& check) {
    if (check.verdict == SaveVerdict::Refused) {
        out << "The save file kvSave.sqlite cannot be loaded: " << check.refused << kNoLinks << "; " << kPutFileBack
            << '\n';
        return;
    }
    if (check.verdict == SaveVerdict::Busy) {
        out << kInUse << ", so it cannot be loaded now; " << kTryAgain << '\n';
        return;
    }
    out << "The save file kvSave.sqlite " << whatIsWrong(check)
        << " (details in KV_Log.txt) and cannot be loaded. It is left untouched; " << kWhatToDo << '\n';
}

void tellSaveRefused(std::ostream& out, const SaveCheck& check) {
    if (check.verdict == SaveVerdict::Refused) {
        out << "The game was not saved: " << check.refused << kNoLinks << "; no backup was changed and "
            << kPutFileBack << '\n';
        return;
    }
    if (check.verdict == SaveVerdict::Busy) {
        out << kInUse << ", so the game was not saved; " << kTryAgain << '\n';
        return;
    }
    out << "The save file kvSave.sqlite " << whatIsWrong(check)
        << " (details in KV_Log.txt), so saving over it is refused: nothing was written and no backup was "
           "changed. To save again, "
        << kWhatToDo << '\n';
}

FileHealth checkGameFiles(GameDatabase& database, std::ostream& out) {
    // A missing file is not damaged: the start-up preparation has already said
    // why it could not be written.
    const GamePaths& paths = database.paths();
    FileHealth health;
    const FileKind contentKind = ownFileKind(paths.staticDatabase());
    const bool contentPresent = contentKind == FileKind::Regular;
    health.contentUsable = contentPresent && contentReadable(database);
    if (!ownFileUsable(contentKind)) {
        health.contentUsable = false;
        out << "The game content file kvDatabase.sqlite " << refusedKindText(contentKind) << kNoLinks
            << ", so it is not read. Quit, put the file itself in its place (or move that away) and start the game "
               "again.\n";
    } else if (contentPresent && !health.contentUsable) {
        out << "The game content file kvDatabase.sqlite is damaged or incomplete (details in KV_Log.txt). "
               "Quit, delete that file and start the game again to have it written anew.\n";
    }
    const bool savePresent = ownFileKind(paths.saveDatabase()) != FileKind::Missing;
    const SaveCheck save = savePresent ? checkSaveFile(database) : SaveCheck{};
    health.saveUsable = savePresent && (save.whole() || save.verdict == SaveVerdict::Busy);
    if (save.verdict == SaveVerdict::Refused) {
        out << "The save file kvSave.sqlite is left alone: " << save.refused << kNoLinks
            << ". It cannot be loaded, and saving over it is refused; " << kPutFileBack << '\n';
    } else if (savePresent && save.verdict == SaveVerdict::Busy) {
        out << kInUse << "; it was not checked and " << kTryAgain << '\n';
    } else if (savePresent && !health.saveUsable) {
        out << "The save file kvSave.sqlite " << whatIsWrong(save) << " (details in KV_Log.txt). It is left "
               "untouched: it cannot be loaded, and saving over it is refused; "
            << kWhatToDo << '\n';
    }
    for (int number = 1; number <= kKeptSaveBackups; ++number) {
        if (ownFileKind(paths.saveBackup(number)) == FileKind::Missing) {
            continue;
        }
        const SaveCheck backup = checkClosedSave(database, Opened::Backup, number);
        if (backup.whole() || backup.verdict == SaveVerdict::Busy) {
            continue;
        }
        if (backup.verdict == SaveVerdict::Refused) {
            out << "The backup kvSave." << number << ".sqlite is left alone: " << backup.refused << kNoLinks
                << ". It cannot be restored; later saves move it on like any backup.\n";
            continue;
        }
        out << "The backup kvSave." << number << ".sqlite " << whatIsWrong(backup)
            << " (details in KV_Log.txt) and "
            << "cannot be restored. It is left as it is until later saves move it past kvSave." << kKeptSaveBackups
            << ".sqlite and drop it; copy it elsewhere to keep it.\n";
    }
    return health;
}

}  // namespace kv
