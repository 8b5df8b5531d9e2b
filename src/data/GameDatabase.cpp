/*
 * Runs the game's SQLite work through one connection: the content file, the save or a backup is
 * open in it, one at a time. Longer-lived selects and inserts sit in statement_, while counts,
 * checks and deletes use auxiliaryStatement_ or a local statement, so a count can run while a
 * select is prepared. Failures come back through `failed` references, and report() logs them and
 * keeps SQLite's code for lastFailureWasBusy(). Whole-file copies go below SQL, through SQLite's
 * file layer, and content counts are answered from a cache where it holds the table whole.
 */
#include "data/GameDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>

#include "data/SavedValueKinds.h"
#include "diagnostics/ErrorLog.h"
#include "diagnostics/OwnFiles.h"

namespace kv {

namespace {

// The local date and time at which a report is written, "yyyy-mm-dd hh:mm:ss".
std::string currentTimestamp() {
    // The text takes 19 characters, so the 32-byte buffer holds it with its end mark; localtime_r
    // fills a local struct instead of the shared one localtime uses.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

// Escapes the three characters that mean something in a URI, then asks for an immutable open.
// Unescaped, a '?' in a folder name would start the parameters early and a '#' would cut the path
// off. For example "a#b" becomes "file:a%23b?immutable=1".
std::string readOnlyFileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            // High half first: '#' is 0x23, so 2 and then 3 are added. The cast to unsigned keeps
            // the shift from working on a negative char.
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

GameDatabase::GameDatabase(GamePaths paths, ErrorLog& log) : paths_(std::move(paths)), log_(log) {}

// Statements go before the connection, because sqlite3_close refuses to close while one is
// unfinalized. Results are not looked at and nothing is logged here; closeDatabase() is the way to
// learn of a failed close.
GameDatabase::~GameDatabase() {
    if (statement_ != nullptr) {
        sqlite3_finalize(statement_);
    }
    if (connection_ != nullptr) {
        sqlite3_close(connection_);
    }
}

// Takes the connection's error code before anything else, so call it before another SQLite call on
// the connection replaces that code. Without a connection the code is 0, which
// lastFailureWasBusy() does not count as busy.
void GameDatabase::report(std::string_view bugName, std::string description, int line) {
    lastReportedCode_ = connection_ != nullptr ? sqlite3_errcode(connection_) : 0;
    const std::string location = "File: database  Line: " + std::to_string(line);
    log_.logBug(std::string(bugName), std::move(description), location, currentTimestamp(), paths_.log());
}

// Makes one chosen step fail for a test. With failStepAt_ at 3, two calls pass, the third fails
// and later ones pass again; at 0 or below the counter does not move. True tells the caller to
// return at once, with `failed` already set and logged.
bool GameDatabase::stepSeamFails(bool& failed, int line) {
    if (failStepAt_ <= 0 || ++stepsSinceSeam_ != failStepAt_) {
        return false;
    }
    failed = true;
    report("SQL Code 3", "step failed on purpose (test seam)", line);
    return true;
}

// Describes the latest call on the connection, so it must be read before a finalize or another
// query. The text is copied into the string, and later calls cannot change it.
std::string GameDatabase::errorMessage() const {
    return connection_ != nullptr ? sqlite3_errmsg(connection_) : "no database is open";
}

// Returns an empty string when the file may be used, else a sentence naming the file and the
// reason. The journal counts as well because SQLite opens "<path>-journal" by itself to roll back
// a cut-short change, so a link there would be reached without the game asking for it.
std::string refusedOwnDatabase(const std::string& path, bool withJournal) {
    for (const std::string& file : {path, path + "-journal"}) {
        const FileKind kind = ownFileKind(file);
        if (!ownFileUsable(kind)) {
            return fileNameOf(file) + " " + std::string(refusedKindText(kind));
        }
        if (!withJournal) {
            break;
        }
    }
    return "";
}

// The setting belongs to the connection and not to the file, so each newly opened connection needs
// it again, before the first query.
void distrustSchema(sqlite3* db) {
    // Nothing a file's schema holds (a trigger, a view, a default) may call a
    // function with side effects.
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

// `file` is what SQLite is given and may be a URI; `path` is the plain path that the link check
// and the messages use. Whatever was open before is closed first, so a caller cannot keep two
// files open by calling this twice.
void GameDatabase::open(bool& failed, const std::string& file, int flags, const std::string& path, bool withJournal) {
    if (connection_ != nullptr) {
        bool ignored = false;
        closeDatabase(ignored);
    }
    // A link is never followed out of the folder, and a pipe never opened (it
    // would block): checked before SQLite opens anything.
    refusedFile_ = refusedOwnDatabase(path, withJournal);
    if (!refusedFile_.empty()) {
        failed = true;
        report("SQL Code 1", refusedFile_ + "; the game opens only regular files of its folder");
        return;
    }
    // SQLite usually hands back a connection even when the open fails. It stays in connection_ so
    // that its message can be read and a later close can free it; a caller must therefore go by
    // `failed`, not by whether a connection exists.
    const int result = sqlite3_open_v2(file.c_str(), &connection_, flags | SQLITE_OPEN_NOFOLLOW, vfsName());
    if (result != SQLITE_OK) {
        failed = true;
        report("SQL Code 1", connection_ != nullptr ? sqlite3_errmsg(connection_) : sqlite3_errstr(result));
        return;
    }
    distrustSchema(connection_);
    failed = false;
}


// SQLite may give a null pointer here, and a std::string must not be built from one; both that and
// a closed database come out as an empty name.
std::string GameDatabase::openFileName() const {
    const char* file = connection_ != nullptr ? sqlite3_db_filename(connection_, "main") : nullptr;
    return file != nullptr ? file : "";
}

void GameDatabase::openStaticDatabase(bool& failed) {
    // The content never changes while the game runs: read-only, and immutable, so
    // that SQLite takes no locks and keeps no change counter for it.
    open(failed, readOnlyFileUri(paths_.staticDatabase()),
         SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, paths_.staticDatabase(), false);
}

void GameDatabase::openSaveDatabase(bool& failed) {
    open(failed, paths_.saveDatabase(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, paths_.saveDatabase(), true);
    if (!failed) {
        // Room for the whole save of a long game, so that a save's pages are not
        // written out before its commit (SQLite's own 2 MB spill early).
        sqlite3_exec(connection_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    }
}

// Read-only, but not immutable like the content file: locks and a journal still matter for a
// backup, so its journal is checked too.
void GameDatabase::openSaveBackup(bool& failed, int number) {
    open(failed, paths_.saveBackup(number), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, paths_.saveBackup(number),
         true);
}

// Having nothing open counts as success. The held statement is finalized first, since SQLite would
// otherwise answer that the connection is busy. If the close still fails, connection_ is kept, so
// its message can be read and the close tried again.
void GameDatabase::closeDatabase(bool& failed) {
    if (statement_ != nullptr) {
        bool ignored = false;
        finalizeStatement(statement_, ignored);
    }
    if (connection_ == nullptr) {
        failed = false;
        return;
    }
    const int result = sqlite3_close(connection_);
    if (result != SQLITE_OK) {
        failed = true;
        report("SQL Code 3", sqlite3_errmsg(connection_));
        return;
    }
    connection_ = nullptr;
    failed = false;
}

// Fills queryText_ for readOneRow() or beginEveryRow(); tableName_ must be set first. An operation
// other than "select from" leaves the previous text in place.
void GameDatabase::buildSelectQuery(int id, std::string_view operation) {
    if (operation != "select from") {
        return;
    }
    // Only 0 means every row; any other ID, a negative one too, names one row.
    queryText_ = "Select * From " + tableName_;
    // ID 7 adds " Where ID = 7"; ID 0 adds nothing.
    if (id != 0) {
        queryText_ += " Where ID = " + std::to_string(id);
    }
}

// On success `failed` is left as it was, so a caller cannot take it as cleared by this check.
bool GameDatabase::requireConnection(bool& failed, std::string_view bugName) {
    if (connection_ != nullptr) {
        return true;
    }
    failed = true;
    report(bugName, "no database is open");
    return false;
}

// Sets `failed` on an error but does not clear it on success; that is left to the caller. `into`
// is null after a failure, which makes a later finalize harmless.
bool GameDatabase::prepare(bool& failed, const std::string& text, sqlite3_stmt*& into, std::string_view bugName) {
    if (!requireConnection(failed, bugName)) {
        return false;
    }
    // The length includes the closing zero byte, which spares SQLite a copy of the text.
    if (sqlite3_prepare_v2(connection_, text.c_str(), static_cast<int>(text.size()) + 1, &into, nullptr) !=
        SQLITE_OK) {
        failed = true;
        report(bugName, sqlite3_errmsg(connection_));
        into = nullptr;
        return false;
    }
    return true;
}

// Writes `failed` both ways: a clean finalize sets it to false even if it was true before. A
// caller that must keep an earlier failure has to save it first, as finishInsert() does.
// sqlite3_finalize also returns the error of the statement's last run, so a failed step can be
// logged a second time here.
void GameDatabase::finalizeStatement(sqlite3_stmt*& statement, bool& failed) {
    const int result = sqlite3_finalize(statement);
    statement = nullptr;
    if (result != SQLITE_OK) {
        failed = true;
        report("SQL Code 3", errorMessage());
        return;
    }
    failed = false;
}

// A returned 0 means an empty table only when `failed` is false. The count uses
// auxiliaryStatement_, so a select already prepared in statement_ is not disturbed;
// beginEveryRow() relies on that. The table name goes into the text as it is and must be one of
// the game's own.
int GameDatabase::countRows(bool& failed, std::string_view table) {
    if (stepSeamFails(failed)) {
        return 0;
    }
    auxiliaryQueryText_ = "Select Count(*) From " + std::string(table);
    if (!prepare(failed, auxiliaryQueryText_, auxiliaryStatement_, "SQL Code 3")) {
        return 0;
    }
    lastStepResult_ = sqlite3_step(auxiliaryStatement_);
    int count = 0;
    if (lastStepResult_ == SQLITE_ROW) {
        failed = false;
        count = sqlite3_column_int(auxiliaryStatement_, 0);
    } else {
        // A count that could not be made is never taken for an empty table.
        failed = true;
        report("SQL Code 5", "No row(s) returned, check for problems");
    }
    sqlite3_finalize(auxiliaryStatement_);
    auxiliaryStatement_ = nullptr;
    return count;
}

// Empties the table but keeps its definition. Outside a transaction the deletion is committed at
// once, so a caller that refills the table needs one around both steps to be able to go back.
void GameDatabase::deleteAllRows(bool& failed, std::string_view table) {
    if (stepSeamFails(failed)) {
        return;
    }
    auxiliaryQueryText_ = "Delete From " + std::string(table);
    if (!prepare(failed, auxiliaryQueryText_, auxiliaryStatement_, "SQL Code 3")) {
        return;
    }
    lastStepResult_ = sqlite3_step(auxiliaryStatement_);
    if (lastStepResult_ != SQLITE_DONE) {
        failed = true;
        // The message is read before the finalize, while it still describes the failed step.
        report("SQL Code 3", errorMessage());
        sqlite3_finalize(auxiliaryStatement_);
        auxiliaryStatement_ = nullptr;
        return;
    }
    failed = false;
    finalizeStatement(auxiliaryStatement_, failed);
}

// The text may hold several statements separated by semicolons. SQLite stops at the first that
// fails, and those before it stay done unless a surrounding transaction is rolled back.
void GameDatabase::execute(bool& failed, const char* sql) {
    if (stepSeamFails(failed)) {
        return;
    }
    if (!requireConnection(failed, "SQL Code 3")) {
        return;
    }
    if (sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        failed = true;
        report("SQL Code 3", sqlite3_errmsg(connection_));
        return;
    }
    failed = false;
}

// True means that this call began the transaction, and then the caller must end it with
// endReadSnapshot(). Inside a transaction it returns false, so that an outer one is not ended by
// mistake. A plain BEGIN takes no lock yet; the first read after it does.
bool GameDatabase::beginReadSnapshot() {
    if (connection_ == nullptr || inTransaction()) {
        return false;
    }
    return sqlite3_exec(connection_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// If the commit fails the transaction would stay open and hold its lock, so it is rolled back
// instead. Without a transaction this does nothing.
void GameDatabase::endReadSnapshot() {
    if (inTransaction() && sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// Goes on after a bad table, so that one pass logs each table that cannot be read; a single bad
// one is enough to leave `failed` true. An empty list succeeds.
void GameDatabase::checkTables(bool& failed, std::span<const std::string_view> tables) {
    failed = false;
    for (std::string_view table : tables) {
        bool tableFailed = false;
        // Counting visits every page of the table, so a truncated file shows here.
        auxiliaryQueryText_ = "Select Count(*) From " + std::string(table);
        if (!prepare(tableFailed, auxiliaryQueryText_, auxiliaryStatement_, "SQL Code 3")) {
            failed = true;
            continue;
        }
        lastStepResult_ = sqlite3_step(auxiliaryStatement_);
        if (lastStepResult_ != SQLITE_ROW) {
            failed = true;
            report("SQL Code 3", errorMessage());
        }
        sqlite3_finalize(auxiliaryStatement_);
        auxiliaryStatement_ = nullptr;
    }
}

// Reads the first column of the first row and ignores the rest. A query without a row is a
// failure, so a returned 0 is a real value only when `failed` is false.
int GameDatabase::singleInteger(bool& failed, const std::string& text) {
    failed = false;
    if (!prepare(failed, text, auxiliaryStatement_, "SQL Code 3")) {
        return 0;
    }
    lastStepResult_ = sqlite3_step(auxiliaryStatement_);
    int value = 0;
    if (lastStepResult_ == SQLITE_ROW) {
        value = sqlite3_column_int(auxiliaryStatement_, 0);
    } else {
        failed = true;
        report("SQL Code 3", errorMessage());
    }
    sqlite3_finalize(auxiliaryStatement_);
    auxiliaryStatement_ = nullptr;
    return value;
}

// SQLite gives 0 for a file in which the number was never set, so 0 is not a failure in itself.
int GameDatabase::userVersion(bool& failed) { return singleInteger(failed, "PRAGMA user_version"); }

// Lists what the schema holds besides tables, by name, as in "trigger a, view b"; an empty result
// without a failure means tables only. Indexes that SQLite makes itself for a Unique constraint
// have a row there too and are listed. The statement is a local one, leaving both shared slots
// alone.
std::string GameDatabase::objectsNotTables(bool& failed) {
    failed = false;
    std::string names;
    sqlite3_stmt* statement = nullptr;
    if (!prepare(failed, "Select type || ' ' || name From sqlite_master Where type <> 'table' Order By name", statement,
                 "SQL Code 3")) {
        return names;
    }
    while ((lastStepResult_ = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        names += (names.empty() ? "" : ", ") + std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "?");
    }
    // A loop that ends on anything but SQLITE_DONE was cut short by an error; the names found so
    // far are returned, with `failed` set.
    if (lastStepResult_ != SQLITE_DONE) {
        failed = true;
        report("SQL Code 3", errorMessage());
    }
    sqlite3_finalize(statement);
    return names;
}

// `into` is emptied before the connection is tested, so a failed call cannot leave the shape of an
// earlier file in it.
void GameDatabase::readSchema(bool& failed, SchemaShape& into) {
    failed = false;
    into.clear();
    if (!requireConnection(failed, "SQL Code 3")) {
        return;
    }
    std::string error;
    if (!readSchemaShape(connection_, into, error)) {
        failed = true;
        report("SQL Code 3", error);
    }
}

// A sound file gives the single row "ok"; otherwise the first row names the first problem, and
// later rows are not read. Damage found this way does not set `failed`, which means that the check
// itself could not run, so the caller must compare the text as well.
std::string GameDatabase::quickCheck(bool& failed) {
    failed = false;
    if (!prepare(failed, "PRAGMA quick_check", auxiliaryStatement_, "SQL Code 3")) {
        return errorMessage();
    }
    lastStepResult_ = sqlite3_step(auxiliaryStatement_);
    std::string verdict;
    if (lastStepResult_ == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(auxiliaryStatement_, 0);
        verdict = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    } else {
        failed = true;
        verdict = errorMessage();
        report("SQL Code 3", verdict);
    }
    sqlite3_finalize(auxiliaryStatement_);
    auxiliaryStatement_ = nullptr;
    return verdict;
}

// Counts rows, not values, that hold something the game would not write. `wideColumns` names the
// columns for which isOddSavedValue() is told to allow its wide case. A failure gives 0, so
// `failed` must be read before the count is believed.
int GameDatabase::countOddValues(bool& failed, const TableShape& table, std::span<const std::string> wideColumns) {
    failed = false;
    // One read of the described columns, each value's kind and range looked at
    // here. The names come from the game's own schema, never from the file; a
    // described column the file lacks fails the statement, as SQLite names it.
    std::string text = "Select 0";
    // The constant 0 in front lets each name be added with a leading comma: columns A and B of
    // table T give Select 0, "A", "B" From "T".
    for (const ColumnShape& column : table.columns) {
        text += ", \"" + column.name + "\"";
    }
    text += " From \"" + table.name + "\"";
    if (!prepare(failed, text, auxiliaryStatement_, "SQL Code 3")) {
        return 0;
    }
    // Worked out once, in the order of table.columns, so that the names are not searched again for
    // each row.
    std::vector<bool> wide;
    wide.reserve(table.columns.size());
    for (const ColumnShape& column : table.columns) {
        wide.push_back(std::find(wideColumns.begin(), wideColumns.end(), column.name) != wideColumns.end());
    }
    int odd = 0;
    while ((lastStepResult_ = sqlite3_step(auxiliaryStatement_)) == SQLITE_ROW) {
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            // The constant is result column 0, so described column i is found at i + 1.
            if (isOddSavedValue(auxiliaryStatement_, static_cast<int>(i) + 1, table.columns[i], wide[i])) {
                ++odd;
                // One odd value settles the row: a row with three of them still adds 1.
                break;
            }
        }
    }
    finishAuxiliaryPass(failed);
    // A count from a pass that broke off covers part of the table, so it is dropped.
    return failed ? 0 : odd;
}

// Ends a loop over auxiliaryStatement_. It can set `failed` but does not clear it, so an earlier
// failure survives.
void GameDatabase::finishAuxiliaryPass(bool& failed, int line) {
    if (lastStepResult_ != SQLITE_DONE) {
        failed = true;
        report("SQL Code 3", errorMessage(), line);
    }
    sqlite3_finalize(auxiliaryStatement_);
    auxiliaryStatement_ = nullptr;
}

// Extended codes carry the basic one in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xFF is 5, SQLITE_BUSY. The code was stored by the last report, so the answer still holds after
// the connection is closed, until something else is reported.
bool GameDatabase::lastFailureWasBusy() const {
    const int primary = lastReportedCode_ & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// SQLite switches autocommit off at BEGIN and on again at commit or rollback, so 0 means that a
// transaction is open.
bool GameDatabase::inTransaction() const {
    return connection_ != nullptr && sqlite3_get_autocommit(connection_) == 0;
}

// Copies the open database byte for byte over `file`, creating it if needed. `result` carries the
// first error through the steps: each runs only while it is SQLITE_OK, and the clean-up at the end
// runs in either case. The bytes are not yet sure to survive a power cut; syncFile() sees to that.
void GameDatabase::copyFileTo(bool& failed, const std::string& file) {
    if (stepSeamFails(failed)) {
        return;
    }
    if (!requireConnection(failed, "SQL Code 3")) {
        return;
    }
    if (const std::string refused = refusedOwnDatabase(file, true); !refused.empty()) {
        failed = true;
        report("SQL Code 1", refused + "; the game writes only regular files of its folder");
        return;
    }
    // The file's bytes as they stand under a read lock: no change can commit
    // while they are copied, and what a cut-short change left was rolled back
    // when the read began. Both files go through the connection's file layer.
    const bool snapshot = beginReadSnapshot();
    sqlite3_stmt* lock = nullptr;
    // This read is what takes the lock, since BEGIN alone waits for one. The rows do not matter,
    // and the transaction keeps the lock after the statement is finalized.
    int result = sqlite3_prepare_v2(connection_, "Select Count(*) From sqlite_schema", -1, &lock, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_step(lock) == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(connection_);
    }
    sqlite3_finalize(lock);
    sqlite3_file* source = nullptr;
    if (result == SQLITE_OK) {
        // The file handle obtained here belongs to the connection, so it is neither closed nor
        // freed below.
        result = sqlite3_file_control(connection_, "main", SQLITE_FCNTL_FILE_POINTER, &source);
    }
    sqlite3_vfs* vfs = sqlite3_vfs_find(vfsName());
    sqlite3_file* target = nullptr;
    bool targetOpen = false;
    if (result == SQLITE_OK && (source == nullptr || source->pMethods == nullptr || vfs == nullptr)) {
        result = SQLITE_ERROR;
    }
    if (result == SQLITE_OK) {
        // Each file layer keeps its own data behind the common sqlite3_file part, so the size must
        // come from szOsFile and not from sizeof. The zeroing that follows leaves pMethods null
        // until xOpen sets it.
        target = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
        if (target == nullptr) {
            result = SQLITE_NOMEM;
        } else {
            std::memset(target, 0, static_cast<std::size_t>(vfs->szOsFile));
            int opened = 0;
            result = vfs->xOpen(vfs, file.c_str(), target,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_NOFOLLOW,
                                &opened);
            targetOpen = result == SQLITE_OK && target->pMethods != nullptr;
        }
    }
    sqlite3_int64 size = 0;
    if (result == SQLITE_OK) {
        result = source->pMethods->xFileSize(source, &size);
    }
    if (result == SQLITE_OK) {
        // An older, longer copy would otherwise leave its tail behind the new bytes.
        result = target->pMethods->xTruncate(target, 0);
    }
    std::vector<char> chunk(1 << 16);
    // Copies in pieces of 65536 bytes, the last cut to what remains: a file of 163840 bytes goes
    // as 65536, 65536 and 32768. Reading past the end would come back as a short-read error.
    for (sqlite3_int64 offset = 0; result == SQLITE_OK && offset < size;) {
        const int length = static_cast<int>(std::min<sqlite3_int64>(static_cast<sqlite3_int64>(chunk.size()), size - offset));
        result = source->pMethods->xRead(source, chunk.data(), length, offset);
        if (result == SQLITE_OK) {
            result = target->pMethods->xWrite(target, chunk.data(), length, offset);
        }
        offset += length;
    }
    // The target is closed even after a failed copy, and an error in closing counts only if there
    // was none before, so the first cause is the one reported.
    if (targetOpen && target->pMethods->xClose(target) != SQLITE_OK && result == SQLITE_OK) {
        result = SQLITE_IOERR;
    }
    sqlite3_free(target);
    if (snapshot) {
        endReadSnapshot();
    }
    if (result != SQLITE_OK) {
        failed = true;
        report("SQL Code 3", std::string("the copy of the save could not be written: ") + sqlite3_errstr(result));
        // Must come after report(), which stores the connection's code; the file layer's calls do
        // not set that code.
        lastReportedCode_ = result;  // a save held locked by another program is told as such
        return;
    }
#ifdef __linux__
    // The system starts writing the copy out now, while the caller goes on;
    // syncFile then waits only for what is left. A hint: nothing rests on it.
    if (const int copy = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); copy >= 0) {
        ::sync_file_range(copy, 0, 0, SYNC_FILE_RANGE_WRITE);
        ::close(copy);
    }
#endif
    failed = false;
}

// Makes a copy from copyFileTo() last on the disk, first its bytes and then its folder entry. It
// works on the file alone and needs no open connection.
void GameDatabase::syncFile(bool& failed, const std::string& file) {
    if (stepSeamFails(failed)) {
        return;
    }
    if (const std::string refused = refusedOwnDatabase(file, true); !refused.empty()) {
        failed = true;
        report("SQL Code 1", refused + "; the game writes only regular files of its folder");
        return;
    }
    sqlite3_vfs* vfs = sqlite3_vfs_find(vfsName());
    sqlite3_file* target = vfs != nullptr ? static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile)) : nullptr;
    // Tells apart the two ways of having no target: no file layer gives SQLITE_ERROR, no memory
    // SQLITE_NOMEM. When there is a target, xOpen's result replaces this.
    int result = vfs == nullptr ? SQLITE_ERROR : SQLITE_NOMEM;
    bool targetOpen = false;
    if (target != nullptr) {
        std::memset(target, 0, static_cast<std::size_t>(vfs->szOsFile));
        int opened = 0;
        // Not created: the copy must be there to be made to last.
        result = vfs->xOpen(vfs, file.c_str(), target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_NOFOLLOW,
                            &opened);
        targetOpen = result == SQLITE_OK && target->pMethods != nullptr;
    }
    if (result == SQLITE_OK) {
        result = target->pMethods->xSync(target, SQLITE_SYNC_NORMAL);
    }
    if (targetOpen && target->pMethods->xClose(target) != SQLITE_OK && result == SQLITE_OK) {
        result = SQLITE_IOERR;
    }
    sqlite3_free(target);
    if (result != SQLITE_OK) {
        failed = true;
        report("SQL Code 3", std::string("the copy of the save could not be made to last: ") + sqlite3_errstr(result));
        return;
    }
    // The file's name lasts like its bytes.
    if (const int folder = ::open(paths_.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    failed = false;
}

// Attaches `file` beside the open database and compares table by table. False can also mean that
// the comparison failed, so `failed` has to be read with it.
bool GameDatabase::sameRowsAs(bool& failed, const std::string& file, std::span<const std::string_view> tables) {
    if (!requireConnection(failed, "SQL Code 3")) {
        return false;
    }
    if (const std::string refused = refusedOwnDatabase(file, true); !refused.empty()) {
        failed = true;
        report("SQL Code 1", refused + "; the game opens only regular files of its folder");
        return false;
    }
    sqlite3_stmt* attach = nullptr;
    if (!prepare(failed, "Attach Database ?1 As other", attach, "SQL Code 3")) {
        return false;
    }
    // The path is bound, not written into the text, so a quote in a folder name cannot break the
    // statement.
    sqlite3_bind_text(attach, 1, file.c_str(), static_cast<int>(file.size()), SQLITE_TRANSIENT);
    const bool attached = sqlite3_step(attach) == SQLITE_DONE;
    sqlite3_finalize(attach);
    if (!attached) {
        failed = true;
        report("SQL Code 3", errorMessage());
        return false;
    }
    failed = false;
    bool same = true;
    // Both tests are needed: with rows 1, 2 in main and 1, 2, 3 in other, Except finds nothing
    // missing, but the counts 2 and 3 differ. A difference does not end the loop; a failure does.
    for (std::string_view table : tables) {
        const std::string name(table);
        // Equal counts, and no row of one missing from the other.
        const std::string text = "Select (Select Count(*) From main." + name + ") = (Select Count(*) From other." +
                                 name + ") And Not Exists (Select * From main." + name +
                                 " Except Select * From other." + name + ")";
        sqlite3_stmt* compare = nullptr;
        if (!prepare(failed, text, compare, "SQL Code 3")) {
            break;
        }
        if (sqlite3_step(compare) == SQLITE_ROW) {
            same = same && sqlite3_column_int(compare, 0) == 1;
        } else {
            failed = true;
            report("SQL Code 3", errorMessage());
        }
        sqlite3_finalize(compare);
        if (failed) {
            break;
        }
    }
    // Reached on each way out once the attach has worked; if the name stayed in use, the next call
    // could not attach. The comparing statement is finalized before this, because SQLite will not
    // detach a database that is still being read.
    sqlite3_exec(connection_, "Detach Database other", nullptr, nullptr, nullptr);
    return same && !failed;
}

// Starts a run of inserts: this once, insertRow() for each row, then finishInsert(). Columns A and
// B of table T give "Insert Into T (A, B) Values (?, ?)", and the values must come in the same
// order. A statement left from an earlier run is finalized first, so it is not leaked.
void GameDatabase::prepareInsert(bool& failed, std::string_view table, std::span<const std::string_view> columns) {
    if (statement_ != nullptr) {
        bool ignored = false;
        finalizeStatement(statement_, ignored);
    }
    if (stepSeamFails(failed)) {
        return;
    }
    // Table and column names are the game's own constants; every value is bound.
    queryText_ = "Insert Into " + std::string(table) + " (";
    std::string placeholders;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        queryText_ += (i > 0 ? ", " : "") + std::string(columns[i]);
        placeholders += (i > 0 ? ", ?" : "?");
    }
    queryText_ += ") Values (" + placeholders + ")";
    prepare(failed, queryText_, statement_, "SQL Code 2");
}

// Puts any writing statement with placeholders in the same slot, so insertRow() and finishInsert()
// run it just as they run an insert.
void GameDatabase::prepareWrite(bool& failed, const std::string& text) {
    if (statement_ != nullptr) {
        bool ignored = false;
        finalizeStatement(statement_, ignored);
    }
    if (stepSeamFails(failed)) {
        return;
    }
    queryText_ = text;
    prepare(failed, queryText_, statement_, "SQL Code 2");
}

void GameDatabase::insertRow(bool& failed, std::span<const SqlValue> values) {
    // No statement means that the prepare did not succeed or the run is over; this sets `failed`
    // without adding a line to the log.
    if (statement_ == nullptr) {
        failed = true;
        return;
    }
    if (stepSeamFails(failed)) {
        return;
    }
    // A second counter that moves for row writes alone, so a test can pick the nth row whatever
    // other steps ran between.
    if (failWriteAt_ > 0 && ++writesSinceSeam_ == failWriteAt_) {
        failed = true;
        report("SQL Code 3", "write failed on purpose (test seam)");
        return;
    }
    // Bindings outlive a reset. Cleared, a row with fewer values than placeholders gets NULL in
    // the rest, not the values of the row before.
    sqlite3_clear_bindings(statement_);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers placeholders from 1, so values[0] goes to the first one.
        const int index = static_cast<int>(i) + 1;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>) {
                    sqlite3_bind_int(statement_, index, value);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    sqlite3_bind_int64(statement_, index, value);
                } else if constexpr (std::is_same_v<T, double>) {
                    sqlite3_bind_double(statement_, index, value);
                } else {
                    // The last branch takes the text values; SQLITE_TRANSIENT has SQLite make its
                    // own copy, so the caller's string may go afterwards.
                    sqlite3_bind_text(statement_, index, value.c_str(), static_cast<int>(value.size()),
                                      SQLITE_TRANSIENT);
                }
            },
            values[i]);
    }
    lastStepResult_ = sqlite3_step(statement_);
    const bool stepFailed = lastStepResult_ != SQLITE_DONE;
    if (stepFailed) {
        report("SQL Code 3", errorMessage());
    }
    // Makes the statement ready for the next row, after a failed one too. `failed` is then
    // overwritten with this row's outcome, so a caller must look at it before inserting the next.
    sqlite3_reset(statement_);
    failed = stepFailed;
}

// Ends the run and keeps an earlier failure: finalizeStatement() would clear `failed`, so its
// value is held in `before` and joined in again. Without a statement `failed` stays as it came.
void GameDatabase::finishInsert(bool& failed) {
    if (statement_ == nullptr) {
        return;
    }
    bool seamFailed = false;
    const bool before = stepSeamFails(seamFailed) || failed;
    finalizeStatement(statement_, failed);
    failed = failed || before;
}

}  // namespace kv

namespace kv {

// Runs queryText_, which must be built beforehand, and reads its first row alone. appendBlank
// makes the record that fillLast then fills. With blankBeforeRowTest the blank is added even if no
// row comes; without it, just once a row with columns is there.
void GameDatabase::readOneRow(bool& failed, bool blankBeforeRowTest, const std::function<void()>& appendBlank,
                              const std::function<void(ColumnReader&)>& fillLast) {
    if (!prepare(failed, queryText_, statement_, "SQL Code 3")) {
        return;
    }
    lastStepResult_ = sqlite3_step(statement_);
    if (blankBeforeRowTest) {
        appendBlank();
    }
    if (lastStepResult_ != SQLITE_ROW) {
        failed = true;
        report("SQL Code 8", blankBeforeRowTest ? errorMessage() : std::string("No row queried"));
    } else if (sqlite3_column_count(statement_) == 0) {
        failed = true;
        report("SQL Code 7", "No column queried");
    } else {
        if (!blankBeforeRowTest) {
            appendBlank();
        }
        ColumnReader reader(statement_, *this, failed);
        fillLast(reader);
    }
    finalizeStatement(statement_, failed);
}

// Counts the table and leaves the select in statement_ for stepEveryRow(). `prepareFirst` sets
// which comes first, and so which error is logged when both would fail. On a 0 there is no
// prepared statement, and stepEveryRow() must not be called.
int GameDatabase::beginEveryRow(bool& failed, std::string_view table, bool prepareFirst) {
    if (prepareFirst && !prepare(failed, queryText_, statement_, "SQL Code 3")) {
        return 0;
    }
    const int rowCount = countRows(failed, table);
    if (rowCount <= 0) {
        failed = true;
        report("SQL Code 8", "No row queried");
        if (prepareFirst) {
            finalizeStatement(statement_, failed);
        }
        return 0;
    }
    // Prepared after the count in this case, so the early return above has nothing to finalize.
    if (!prepareFirst && !prepare(failed, queryText_, statement_, "SQL Code 3")) {
        return 0;
    }
    return rowCount;
}

// Done means that no further row came, be it the end or an error; lastStepResult_ holds which, and
// `failed` is not touched. The statement stays prepared, and finalizing it is up to the caller.
GameDatabase::RowStep GameDatabase::stepEveryRow(bool& failed) {
    lastStepResult_ = sqlite3_step(statement_);
    if (lastStepResult_ != SQLITE_ROW) {
        return RowStep::Done;
    }
    if (sqlite3_column_count(statement_) == 0) {
        failed = true;
        report("SQL Code 7", "No column queried");
        return RowStep::NoColumns;
    }
    return RowStep::Row;
}

// Loads at first use. While loaded() stays false, each call tries the load again.
ContentCache& GameDatabase::content() {
    if (!content_.loaded()) {
        content_.load(paths_.staticDatabase());
    }
    return content_;
}

// Loads without asking whether the cache is already filled, unlike content().
void GameDatabase::loadContent() { content_.load(paths_.staticDatabase()); }

// The open connection must be on the content file, as the cache is filled from it. The load comes
// first because tableWhole() answers from its result: if ten of eleven tables were read whole, one
// is left to count, and if all were, checkTables() gets an empty list and clears `failed`.
void GameDatabase::loadContentAndCheck(bool& failed, std::span<const std::string_view> tables) {
    failed = false;
    if (!requireConnection(failed, "SQL Code 3")) {
        return;
    }
    content_.load(connection_);
    // A table read to its end has had every page of it read, which is all the
    // count of checkTables looks for; the others are counted, as before.
    std::vector<std::string_view> unread;
    for (std::string_view table : tables) {
        if (!content_.tableWhole(table)) {
            unread.push_back(table);
        }
    }
    checkTables(failed, unread);
}

namespace {

// Turns a table name known at run time into one of the listed table types. The `||` chain stops at
// the first type whose name matches and whose rows were read whole. A whole table without rows
// gives 0, while no match or a table read in part gives no value, which sends the caller to the
// file.
template <class... Tables>
std::optional<int> cachedRowCount(const ContentCache& cache, std::string_view table, TableList<Tables...>) {
    std::optional<int> count;
    ((table == Tables::name && cache.table<Tables>().whole
          ? (count = static_cast<int>(cache.table<Tables>().rows.size()), true)
          : false) ||
     ...);
    return count;
}

}  // namespace

// Answers from the cache when it can, leaving the connection alone. Otherwise it opens the content
// file, which closes whatever database was open, so a caller must not count on its save still
// being open afterwards.
int GameDatabase::countContentRows(bool& failed, std::string_view table) {
    if (const std::optional<int> cached = cachedRowCount(content(), table, ContentTableList{})) {
        failed = false;
        return *cached;
    }
    openStaticDatabase(failed);
    if (failed) {
        return 0;
    }
    const int count = countRows(failed, table);
    // The close has its own flag because closeDatabase() sets it to false on success, which would
    // hide a failed count.
    bool closeFailed = false;
    closeDatabase(closeFailed);
    return failed ? 0 : count;
}

}  // namespace kv
