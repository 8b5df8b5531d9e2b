// The only code that talks to SQLite: opens kvDatabase.sqlite or kvSave.sqlite,
// runs one statement at a time, copies result rows into records through the
// tables' descriptions and reports every failure as a bug record. It never throws.
// It also holds the content as read once at start-up (data/ContentCache.h).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/ColumnReader.h"
#include "data/ContentCache.h"
#include "data/GamePaths.h"
#include "data/RowHash.h"
#include "data/SaveSchema.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kv {

class CheckedFiles;
class ErrorLog;

// Why the game does not open the database `path` (with `withJournal`, nor the
// journal beside it): "kvSave.sqlite-journal is a symbolic link"; "" when each
// is missing or a regular file. A link is never followed out of the folder, and
// a pipe or device never opened.
std::string refusedOwnDatabase(const std::string& path, bool withJournal);

// Every connection the game opens distrusts its file's schema (no function with
// side effects from a trigger, view or default).
void distrustSchema(sqlite3* db);

// A URI naming the file `path` for SQLite, read-only and immutable: the content
// never changes while the game runs, so SQLite takes no locks for it.
std::string readOnlyFileUri(const std::string& path);

// One value bound to an INSERT of the save.
using SqlValue = std::variant<int, std::int64_t, double, std::string>;

class GameDatabase {
public:
    GameDatabase(GamePaths paths, ErrorLog& log);
    ~GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    // Opens kvDatabase.sqlite read-only: no lookup can create or change it.
    void openStaticDatabase(bool& failed);
    // Opens the existing kvSave.sqlite for reading and writing; a missing file fails.
    void openSaveDatabase(bool& failed);
    // Opens the existing backup kvSave.<number>.sqlite read-only; a missing file fails.
    void openSaveBackup(bool& failed, int number);
    void closeDatabase(bool& failed);
    bool isOpen() const { return connection_ != nullptr; }
    // After an open that failed because the file or its journal is a link or
    // not a regular file: which, and why ("kvSave.sqlite is a symbolic link").
    // "" after any other open.
    const std::string& refusedFile() const { return refusedFile_; }

    void setTableName(std::string table) { tableName_ = std::move(table); }
    // With "select from": every row for id 0, else the row with that ID (none for a
    // negative ID). Any other word leaves the query text as it was.
    void buildSelectQuery(int id, std::string_view operation);
    const std::string& queryText() const { return queryText_; }
    // Narrows the query text to the rows `condition` admits ("Where ...", "Limit n").
    // The condition is the game's own words and numbers, never a text read from
    // a file or typed by the player.
    void narrowSelectQuery(std::string_view condition) {
        queryText_ += ' ';
        queryText_ += condition;
    }

    // Rows of `table`; 0 (and a report) when the count cannot be made.
    int countRows(bool& failed, std::string_view table);
    void deleteAllRows(bool& failed, std::string_view table);

    // The single-row procedure on the query text, filling records through `Table`'s
    // description: a found row is appended to `list`; no row, a missing table or a
    // NULL text is reported. With `blankBeforeRowTest` (Msg_Data) a blank record is
    // appended before the row test, so a missing row still leaves one behind.
    template <class Table>
    void readSingleRow(bool& failed, std::vector<typename Table::Row>& list, bool blankBeforeRowTest = false) {
        readOneRow(
            failed, blankBeforeRowTest, [&] { list.emplace_back(); },
            [&](ColumnReader& reader) { ColumnReader::read<Table>(reader, list.back()); });
    }
    // The all-rows procedure: counts `Table`, then steps that many rows of the query
    // text, appending each. `prepareFirst` prepares the query before the count.
    // `list` is grown once, by the count, before the first row is copied. Returns
    // the count (0 when nothing was stepped): with a narrowed query, the rows it
    // left out are the count less the rows appended.
    template <class Table>
    int readAllRows(bool& failed, std::vector<typename Table::Row>& list, bool prepareFirst) {
        const int rowCount = beginEveryRow(failed, Table::name, prepareFirst);
        if (rowCount <= 0) {
            return 0;
        }
        list.reserve(list.size() + static_cast<std::size_t>(rowCount));
        for (int rowIndex = 0; rowIndex < rowCount; ++rowIndex) {
            const RowStep step = stepEveryRow(failed);
            if (step == RowStep::Done) {
                break;  // the table shrank under us: nothing more to copy
            }
            if (step == RowStep::Row) {
                ColumnReader reader(statement_, *this, failed);
                ColumnReader::read<Table>(reader, list.emplace_back());
            }
        }
        finalizeStatement(statement_, failed);
        return rowCount;
    }

    // What was read of kvDatabase.sqlite, read whole on first use.
    ContentCache& content();
    // Reads kvDatabase.sqlite whole again, on a connection of its own.
    void loadContent();
    // The start-up's read of the content: on the open connection to kvDatabase.sqlite,
    // reads the content whole into what content() answers from, and gives each of
    // `tables` that was not read whole the check checkTables gives it (reported,
    // `failed` set). One read of the file stands for both.
    void loadContentAndCheck(bool& failed, std::span<const std::string_view> tables);
    // Rows of the content table `table`: from what was read of the file when that
    // table was read whole, else counted in the file (opened and closed again).
    // 0 (and a report) when the count cannot be made.
    int countContentRows(bool& failed, std::string_view table);

    // Writing the save: one prepared INSERT per table, reused for each of its rows.
    // A failed prepare reports "SQL Code 2"; a failed row reports "SQL Code 3".
    void prepareInsert(bool& failed, std::string_view table, std::span<const std::string_view> columns);
    // The same for any statement of the game's own text (an UPDATE or an INSERT of
    // rows by rowid), each row's values bound in order by insertRow.
    void prepareWrite(bool& failed, const std::string& text);
    void insertRow(bool& failed, std::span<const SqlValue> values);
    void finishInsert(bool& failed);

    // Runs one fixed statement of the game's own (a transaction boundary).
    void execute(bool& failed, const char* sql);
    // True while the open connection is inside a transaction that has not ended.
    bool inTransaction() const;
    // A read of many statements in one snapshot, with the file locked once instead
    // of once per statement: begins a deferred transaction on the open connection
    // unless one is under way (then false, and that one goes on). Nothing is
    // reported and the step seam does not count it: the statements inside report.
    bool beginReadSnapshot();
    // Ends the snapshot begun by beginReadSnapshot (it wrote nothing).
    void endReadSnapshot();

    // Writes a consistent copy of the open database into `file` (replacing what
    // it held) by copying the file's bytes under a read lock, through the
    // connection's file layer: no journal of its own. The copy is handed to the
    // system to write out but not yet made to last: syncFile(file) does that, so
    // the caller can go on while it is written. `failed` (reported) when it cannot
    // be written.
    void copyFileTo(bool& failed, const std::string& file);
    // Makes the bytes and the name of `file`, a file of the game's folder that is
    // there, last (synced through the connection's file layer). `failed`
    // (reported) when they cannot be.
    void syncFile(bool& failed, const std::string& file);

    // True when the database `file` holds exactly the rows the open database holds
    // in each of `tables`. A file that cannot be read whole sets `failed` (reported).
    bool sameRowsAs(bool& failed, const std::string& file, std::span<const std::string_view> tables);

    // Test seam: the `nth` row written by insertRow from now on fails as a failed
    // step would (reported, `failed` set, nothing written). 0 turns it off.
    void failNthWrite(int nth) {
        failWriteAt_ = nth;
        writesSinceSeam_ = 0;
    }
    // Test seam: the `nth` step from now fails as a failed SQLite call would
    // (reported, `failed` set, nothing done). Steps are the calls a save is made
    // of: countRows, deleteAllRows, prepareInsert, prepareWrite, insertRow,
    // finishInsert, execute, copyFileTo and syncFile. 0 turns it off.
    void failNthStep(int nth) {
        failStepAt_ = nth;
        stepsSinceSeam_ = 0;
    }

    // Test seam: every file this database opens from now goes through the SQLite
    // file layer registered as `name` ("" for SQLite's own).
    void useSqliteVfs(std::string name) { paths_.sqliteVfs = std::move(name); }

    // Reads every row of each of `tables` on the open database; a table that is
    // missing or cannot be read whole reports "SQL Code 3" and sets `failed`.
    void checkTables(bool& failed, std::span<const std::string_view> tables);

    // The save version (SQLite's user_version) of the open database; 0 and
    // `failed` (reported) when it cannot be read.
    int userVersion(bool& failed);
    // The triggers, views and indexes of the open database ("trigger t, view v"):
    // the game's own files hold none. `failed` (reported) when it cannot be told.
    std::string objectsNotTables(bool& failed);
    // The tables of the open database with their columns; `failed` (reported)
    // when the file cannot tell them.
    void readSchema(bool& failed, SchemaShape& into);

    // The integer in the first column of the one row `text` gives on the open
    // database; 0 and `failed` (reported as "SQL Code 3") when it gives none.
    int singleInteger(bool& failed, const std::string& text);

    // A checksum (0 to 2^31 - 1) of every row each of `queries` gives on the open
    // database, in the order they give them, each value with its kind; `rows` is
    // how many rows it covers. 0 and `failed` (reported) when a query cannot be run
    // to its end.
    int rowsChecksum(bool& failed, std::span<const std::string> queries, int& rows);
    // What rowsChecksum computes, built table by table: `hash` as it stands after
    // the rows mixed so far, `rows` how many they were.
    //
    // With `byRow` (saves from the checksum by row on), each row is hashed on its
    // own (data/RowHash.h, with the table's place `tableIndex` and its rowid) and
    // the hashes are summed, so that a save can update the sum by the rows it
    // changes; each table's row hashes are kept by rowid.
    struct RowsDigest {
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        int rows = 0;
        bool byRow = false;
        std::uint64_t sum = 0;
        std::vector<TableRowHashes> rowHashes;  // by table place
        int checksum() const;  // the value rowsChecksum (or, by row, the sum) gives for the same rows
    };
    // One read of every row of the saved table `table` (one of the game's own
    // descriptions), by rowid: the count countOddValues gives for it, and every
    // row mixed into `digest` as rowsChecksum mixes the query "Select * From
    // <table> Order By rowid", less the rows whose Flag_Name is `leftOutFlag`
    // (none when empty). 0 and `failed` (reported) when it cannot be read to its end.
    int countOddValuesAndDigest(bool& failed, const TableShape& table, std::span<const std::string> wideColumns,
                                RowsDigest& digest, std::string_view leftOutFlag = {}, std::size_t tableIndex = 0);
    // The checksum by row of every row of `tables` (the game's own names; the
    // first at place `firstPlace`, the next after it...), less the Save_Flags row
    // named `leftOutFlag`, into `digest`, which becomes byRow. `failed` (reported)
    // when a table cannot be read.
    void digestRowsByRow(bool& failed, std::span<const std::string_view> tables, std::string_view leftOutFlag,
                         RowsDigest& digest, std::size_t firstPlace = 0);
    // The row hashes of the rows `rowids` of `table` (at place `tableIndex`), read
    // from the open database, in the order given; a rowid it lacks gives 0.
    std::vector<std::uint64_t> rowHashesAt(bool& failed, std::string_view table, std::size_t tableIndex,
                                           std::span<const std::int64_t> rowids);

    // The save versions this game knows; a test may give it one more.
    SaveVersions saveVersions() const { return saveVersions_; }
    // Where the checks of save files remember their verdicts (none: every check reads the file).
    void useCheckedFiles(CheckedFiles* checked) { checkedFiles_ = checked; }
    CheckedFiles* checkedFiles() const { return checkedFiles_; }
    // The file of the open database; empty when none is open (or it is in memory).
    std::string openFileName() const;
    void useSaveVersions(SaveVersions versions) { saveVersions_ = versions; }

    // SQLite's own check of every page of the open database: "ok", or the first
    // fault it names (also when the check cannot run; `failed` is then set).
    std::string quickCheck(bool& failed);
    // Rows of `table` holding a value of a kind the game never writes there: NULL
    // (it writes every column), text or a blob where a number belongs, a number or
    // a blob where text belongs, an integer an int field cannot hold (every
    // INTEGER column but `wideColumns`, which hold 64 bits), a REAL beyond
    // a billion either way or infinite. `table` is one of the game's own
    // descriptions.
    int countOddValues(bool& failed, const TableShape& table, std::span<const std::string> wideColumns = {});
    // True when the last reported failure was a file busy or locked by another
    // connection, not a fault of the file.
    bool lastFailureWasBusy() const;

    // Writes one bug record naming the source line of the call that failed.
    void report(std::string_view bugName, std::string description, int line = __builtin_LINE());
    std::string errorMessage() const;
    const GamePaths& paths() const { return paths_; }
    ErrorLog& errorLog() { return log_; }

private:
    // Ends a pass of auxiliaryStatement_ over its rows: a step that stopped short of
    // the last row is reported (naming `line`) and sets `failed`; the statement is
    // finalized either way.
    void finishAuxiliaryPass(bool& failed, int line = __builtin_LINE());
    // Opens `file` (a name or URI) for the file `path` of the folder, refused
    // when refusedOwnDatabase(path, withJournal) says so.
    void open(bool& failed, const std::string& file, int flags, const std::string& path, bool withJournal);
    // False (with a report under `bugName`) when no database is open.
    bool requireConnection(bool& failed, std::string_view bugName);
    bool prepare(bool& failed, const std::string& text, sqlite3_stmt*& into, std::string_view bugName);
    // The SQLite file layer named by the paths, or null for SQLite's own.
    const char* vfsName() const { return paths_.sqliteVfs.empty() ? nullptr : paths_.sqliteVfs.c_str(); }
    void finalizeStatement(sqlite3_stmt*& statement, bool& failed);
    void readOneRow(bool& failed, bool blankBeforeRowTest, const std::function<void()>& appendBlank,
                    const std::function<void(ColumnReader&)>& fillLast);
    // The all-rows procedure up to its first step: the query prepared and `table`
    // counted. The count, or 0 when there is nothing to step (reported, and the
    // statement finalized).
    int beginEveryRow(bool& failed, std::string_view table, bool prepareFirst);
    // One step of the all-rows procedure: a row to copy, a row without columns
    // (reported) or the end of the rows.
    enum class RowStep { Row, NoColumns, Done };
    RowStep stepEveryRow(bool& failed);

    GamePaths paths_;
    ErrorLog& log_;
    ContentCache content_;
    sqlite3* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    sqlite3_stmt* auxiliaryStatement_ = nullptr;
    std::string queryText_;
    std::string auxiliaryQueryText_;
    std::string tableName_;
    std::string refusedFile_;
    SaveVersions saveVersions_ = saveVersionSql();
    CheckedFiles* checkedFiles_ = nullptr;
    int lastStepResult_ = 0;
    int lastReportedCode_ = 0;
    int failWriteAt_ = 0;
    int writesSinceSeam_ = 0;
    int failStepAt_ = 0;
    int stepsSinceSeam_ = 0;
    // True (with `failed` set and a report) when the step seam fails this step.
    bool stepSeamFails(bool& failed, int line = __builtin_LINE());
};

}  // namespace kv
