#include "data/ContentCache.h"

#include <sqlite3.h>

#include <cctype>

#include "data/ColumnReader.h"
#include "data/ContentRanges.h"
#include "data/GameDatabase.h"

namespace kv {

namespace {

bool isIdColumn(const char* name) {
    return name != nullptr && std::toupper(static_cast<unsigned char>(name[0])) == 'I' &&
           std::toupper(static_cast<unsigned char>(name[1])) == 'D' && name[2] == '\0';
}

// Reads every row of one table; `whole` only when nothing went wrong on the way.
template <class Table>
void readTable(sqlite3* db, CachedTable<Table>& table) {
    table = CachedTable<Table>{};
    const std::string text = "Select * From " + std::string(Table::name);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()) + 1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return;
    }
    // Lookups pick rows by the column named ID, wherever it stands.
    int idColumn = -1;
    const int columnCount = sqlite3_column_count(statement);
    for (int column = 0; column < columnCount && idColumn < 0; ++column) {
        if (isIdColumn(sqlite3_column_name(statement, column))) {
            idColumn = column;
        }
    }
    bool whole = idColumn >= 0;
    int result = SQLITE_ROW;
    while (whole && (result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (sqlite3_column_type(statement, idColumn) != SQLITE_INTEGER) {
            whole = false;  // only SQLite itself compares such IDs as a lookup would
            break;
        }
        const std::int64_t id = sqlite3_column_int64(statement, idColumn);
        int nullTexts = 0;
        int unfitValues = 0;
        table.rows.emplace_back();
        ColumnReader reader(statement, nullTexts, unfitValues);
        ColumnReader::read<Table>(reader, table.rows.back());
        // A number out of its range is damaged content: the game goes on without the row.
        const std::string fault =
            unfitValues > 0 ? "a number too wide for its field" : contentRowFault<Table>(table.rows.back());
        if (!fault.empty()) {
            table.rows.pop_back();
            table.leftOut.push_back("row ID " + std::to_string(id) + ": " + fault);
            continue;
        }
        table.nullTexts.push_back(nullTexts);
        table.ids.push_back(id);
    }
    // The index by ID, built once the rows are counted.
    table.firstWithId.reserve(table.ids.size());
    for (std::size_t row = 0; row < table.ids.size(); ++row) {
        table.firstWithId.try_emplace(table.ids[row], row);
    }
    whole = whole && result == SQLITE_DONE;
    whole = sqlite3_finalize(statement) == SQLITE_OK && whole;
    if (!whole) {
        table = CachedTable<Table>{};
    }
    table.whole = whole;
}

}  // namespace

void ContentCache::load(const std::string& file) {
    loaded_ = true;
    fileOpened_ = false;
    std::apply([](auto&... table) { ((table = std::remove_reference_t<decltype(table)>{}), ...); }, tables_);
    sqlite3* db = nullptr;
    // Opened as the lookups open it: read-only and immutable.
    // A link or a pipe in its place is not opened (the start-up check says so).
    const std::string uri = readOnlyFileUri(file);
    if (!refusedOwnDatabase(file, false).empty() ||
        sqlite3_open_v2(uri.c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    distrustSchema(db);
    load(db);
    sqlite3_close(db);
}

void ContentCache::load(sqlite3* db) {
    loaded_ = true;
    fileOpened_ = true;
    std::apply([&](auto&... table) { (readTable(db, table), ...); }, tables_);
}

bool ContentCache::tableWhole(std::string_view name) const {
    bool whole = false;
    ContentTableList::forEach([&](auto described) {
        using Table = decltype(described);
        whole = whole || (Table::name == name && table<Table>().whole);
    });
    return whole;
}

}  // namespace kv
