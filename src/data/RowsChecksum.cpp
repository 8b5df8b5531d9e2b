// The checksums of saved rows. Before the checksum by row: every value of every
// row a query gives, with its kind, hashed in order (FNV-1a, 64 bits, folded to
// 31). From it on: one hash per row (data/RowHash.h), summed and folded.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/GameDatabase.h"
#include "data/RowHash.h"
#include "data/SavedValueKinds.h"

namespace kv {

namespace {

// FNV-1a, 64 bits, over `size` bytes.
void mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // The byte goes in before the multiplication; the other order is FNV-1, and checksums
        // already stored in saves would no longer match.
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
}

// Feeds the number as eight bytes, lowest first, taken by shifts rather than from memory, so the
// checksum does not depend on the machine's byte order. 0x0102 goes in as 02, 01 and six zeros.
void mixNumber(std::uint64_t& hash, std::uint64_t value) {
    unsigned char bytes[8];
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
    mix(hash, bytes, sizeof bytes);
}

// One value with its kind, so that 1, 1.0 and '1' differ.
void mixValue(std::uint64_t& hash, sqlite3_stmt* statement, int column) {
    const int kind = sqlite3_column_type(statement, column);
    mixNumber(hash, static_cast<std::uint64_t>(kind));
    if (kind == SQLITE_INTEGER) {
        mixNumber(hash, static_cast<std::uint64_t>(sqlite3_column_int64(statement, column)));
    } else if (kind == SQLITE_FLOAT) {
        const double value = sqlite3_column_double(statement, column);
        std::uint64_t bits = 0;
        // The bits are copied, not converted: a cast to an integer would make 1.0 and 1.5 hash
        // alike.
        std::memcpy(&bits, &value, sizeof bits);
        mixNumber(hash, bits);
    } else if (kind != SQLITE_NULL) {
        const void* data = kind == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(statement, column))
                                               : sqlite3_column_blob(statement, column);
        // Asked for after the text or blob call, because fetching the text may convert it and so
        // change its length in bytes.
        const int size = sqlite3_column_bytes(statement, column);
        // The length goes before the bytes, so that the neighbours 'ab', 'c' and 'a', 'bc' differ.
        mixNumber(hash, static_cast<std::uint64_t>(size));
        if (data != nullptr && size > 0) {
            mix(hash, data, static_cast<std::size_t>(size));
        }
    }
}

}  // namespace

// Goes by the kind of the stored value, not by the declared type of the column, and feeds the same
// functions that field() uses for bound values. That is what lets a row read back match the row as
// it was bound.
void RowHasher::column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            integer(sqlite3_column_int64(statement, column));
            break;
        case SQLITE_FLOAT:
            real(sqlite3_column_double(statement, column));
            break;
        case SQLITE_TEXT: {
            const unsigned char* data = sqlite3_column_text(statement, column);
            const int size = sqlite3_column_bytes(statement, column);
            // A null pointer becomes an empty text, still hashed with the text kind, so it stays
            // apart from NULL.
            text(std::string_view(reinterpret_cast<const char*>(data), data != nullptr ? static_cast<std::size_t>(size) : 0));
            break;
        }
        case SQLITE_BLOB: {
            const void* data = sqlite3_column_blob(statement, column);
            const int size = sqlite3_column_bytes(statement, column);
            // SQLite gives a null pointer for a blob of no bytes; with size 0 the hasher adds the
            // kind and the length and never reads the pointer.
            blob(data, data != nullptr ? static_cast<std::size_t>(size) : 0);
            break;
        }
        default:
            null();
    }
}

// Folding waits until here, so that the passes over several tables can first add to the same
// 64-bit value.
int GameDatabase::RowsDigest::checksum() const { return foldChecksum(byRow ? sum : hash); }

// Does two jobs in one pass: counts the rows that hold an odd value and adds the table's rows to
// the digest. The digest is added to, not reset, so one digest can take table after table; without
// byRow the order of those calls changes the result. A failure returns 0, the same as a table with
// nothing odd, so `failed` must be read as well.
int GameDatabase::countOddValuesAndDigest(bool& failed, const TableShape& table,
                                          std::span<const std::string> wideColumns, RowsDigest& digest,
                                          std::string_view leftOutFlag, std::size_t tableIndex) {
    failed = false;
    // The name comes from the game's own schema, never from the file. By row, the
    // rowid comes first and is no column of the table.
    const int first = digest.byRow ? 1 : 0;
    // The order matters to both forms: the running hash depends on it, and the kept row hashes are
    // promised in rowid order.
    if (!prepare(failed, std::string(digest.byRow ? "Select rowid, * From \"" : "Select * From \"") + table.name +
                             "\" Order By rowid",
                 auxiliaryStatement_, "SQL Code 3")) {
        return 0;
    }
    if (!digest.byRow) {
        mixNumber(digest.hash, 0x5EC7105EULL);  // where each query's rows begin
    }
    TableRowHashes* kept = nullptr;
    if (digest.byRow) {
        if (digest.rowHashes.size() <= tableIndex) {
            digest.rowHashes.resize(tableIndex + 1);
        }
        // Taken only after the resize, which may move the elements. Clearing the entry keeps a
        // second pass over the table from listing its rows twice.
        kept = &digest.rowHashes[tableIndex];
        kept->clear();
    }
    const int columns = sqlite3_column_count(auxiliaryStatement_);
    // Both lists are indexed by result column, so by row slot 0, the rowid, stays unused. A column
    // that the shape does not name keeps a null pointer: it is hashed but not checked for odd
    // values.
    std::vector<const ColumnShape*> shapes(static_cast<std::size_t>(columns), nullptr);
    std::vector<bool> wide(static_cast<std::size_t>(columns), false);
    int flagColumn = -1;
    for (int column = first; column < columns; ++column) {
        const char* name = sqlite3_column_name(auxiliaryStatement_, column);
        const std::string columnName = name != nullptr ? name : "";
        for (const ColumnShape& shape : table.columns) {
            if (shape.name == columnName) {
                shapes[static_cast<std::size_t>(column)] = &shape;
            }
        }
        wide[static_cast<std::size_t>(column)] =
            std::find(wideColumns.begin(), wideColumns.end(), columnName) != wideColumns.end();
        if (columnName == "Flag_Name") {
            flagColumn = column;
        }
    }
    int odd = 0;
    while ((lastStepResult_ = sqlite3_step(auxiliaryStatement_)) == SQLITE_ROW) {
        bool oddRow = false;
        for (int column = first; column < columns; ++column) {
            const ColumnShape* shape = shapes[static_cast<std::size_t>(column)];
            // Stops checking at the first odd value, so a row with three of them counts once.
            oddRow = oddRow || (shape != nullptr && isOddSavedValue(auxiliaryStatement_, column, *shape,
                                                                    wide[static_cast<std::size_t>(column)]));
        }
        // Counted before the flag test below, so the row left out of the checksum is still checked
        // for odd values.
        odd += oddRow ? 1 : 0;
        const sqlite3_int64 rowid = digest.byRow ? sqlite3_column_int64(auxiliaryStatement_, 0) : 0;
        // As "Flag_Name Is Not '<flag>'" leaves it out: a text of exactly those bytes.
        if (!leftOutFlag.empty() && flagColumn >= 0 && sqlite3_column_type(auxiliaryStatement_, flagColumn) == SQLITE_TEXT) {
            const unsigned char* text = sqlite3_column_text(auxiliaryStatement_, flagColumn);
            const int size = sqlite3_column_bytes(auxiliaryStatement_, flagColumn);
            if (text != nullptr && std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) ==
                                       leftOutFlag) {
                if (kept != nullptr) {
                    kept->add(rowid, 0);  // its place, outside the sum
                }
                continue;
            }
        }
        // Reached only by rows that count towards the checksum; the left-out row is not in this
        // number.
        ++digest.rows;
        if (digest.byRow) {
            RowHasher row(tableIndex, rowid);
            for (int column = first; column < columns; ++column) {
                row.column(auxiliaryStatement_, column);
            }
            // Unsigned addition wraps at 2^64 and does not depend on order, so a changed row can
            // be applied by subtracting its old hash and adding its new one.
            digest.sum += row.value();
            kept->add(rowid, row.value());
            continue;
        }
        for (int column = 0; column < columns; ++column) {
            mixValue(digest.hash, auxiliaryStatement_, column);
        }
    }
    finishAuxiliaryPass(failed);
    // The loop also ends on a step error, and a count from a pass cut short would be too low, so
    // it is dropped.
    return failed ? 0 : odd;
}

// Runs one hash through all the queries, so the order of queries, rows and columns is part of the
// result. On failure it returns 0, which is also a possible checksum, and `rows` may hold a
// partial count; `failed` tells the cases apart.
int GameDatabase::rowsChecksum(bool& failed, std::span<const std::string> queries, int& rows) {
    failed = false;
    rows = 0;
    // The standard start value of 64-bit FNV-1a; with no queries, it alone is folded and returned.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::string& text : queries) {
        if (!prepare(failed, text, auxiliaryStatement_, "SQL Code 3")) {
            return 0;
        }
        // Mixed even when the query gives no rows, so an empty result still changes the hash.
        mixNumber(hash, 0x5EC7105EULL);  // where each query's rows begin
        const int columns = sqlite3_column_count(auxiliaryStatement_);
        while ((lastStepResult_ = sqlite3_step(auxiliaryStatement_)) == SQLITE_ROW) {
            ++rows;
            for (int column = 0; column < columns; ++column) {
                mixValue(hash, auxiliaryStatement_, column);
            }
        }
        finishAuxiliaryPass(failed);
        if (failed) {
            return 0;
        }
    }
    return foldChecksum(hash);
}

// Digests a run of tables whose first one has place `firstPlace`: with 2 and three tables, places
// 2, 3 and 4 are filled, and 0 and 1 stay empty. The row hashes are replaced, but `sum` and `rows`
// are added to, so they must hold the wanted start values on entry.
void GameDatabase::digestRowsByRow(bool& failed, std::span<const std::string_view> tables,
                                   std::string_view leftOutFlag, RowsDigest& digest, std::size_t firstPlace) {
    failed = false;
    digest.byRow = true;
    digest.rowHashes.assign(firstPlace + tables.size(), {});
    for (std::size_t index = firstPlace; index < firstPlace + tables.size() && !failed; ++index) {
        // The names are the game's own constants, never from the file.
        const std::string table(tables[index - firstPlace]);
        if (!prepare(failed, "Select rowid, * From \"" + table + "\" Order By rowid", auxiliaryStatement_,
                     "SQL Code 3")) {
            return;
        }
        const int columns = sqlite3_column_count(auxiliaryStatement_);
        int flagColumn = -1;
        // Runs only for Save_Flags; for other tables flagColumn stays -1 and no row is left out.
        for (int column = 1; column < columns && table == "Save_Flags"; ++column) {
            const char* name = sqlite3_column_name(auxiliaryStatement_, column);
            if (name != nullptr && std::string_view(name) == "Flag_Name") {
                flagColumn = column;
            }
        }
        TableRowHashes& kept = digest.rowHashes[index];
        while ((lastStepResult_ = sqlite3_step(auxiliaryStatement_)) == SQLITE_ROW) {
            const sqlite3_int64 rowid = sqlite3_column_int64(auxiliaryStatement_, 0);
            if (flagColumn >= 0 && !leftOutFlag.empty() &&
                sqlite3_column_type(auxiliaryStatement_, flagColumn) == SQLITE_TEXT) {
                const unsigned char* text = sqlite3_column_text(auxiliaryStatement_, flagColumn);
                const int size = sqlite3_column_bytes(auxiliaryStatement_, flagColumn);
                if (text != nullptr &&
                    std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) == leftOutFlag) {
                    kept.add(rowid, 0);  // its place, outside the sum
                    continue;
                }
            }
            // Uses the place among all the saved tables, not the position in `tables`, so a row
            // hashes the same whichever run of tables it is read in.
            RowHasher row(index, rowid);
            for (int column = 1; column < columns; ++column) {
                row.column(auxiliaryStatement_, column);
            }
            ++digest.rows;
            digest.sum += row.value();
            kept.add(rowid, row.value());
        }
        finishAuxiliaryPass(failed);
    }
}

// Looks up single rows with one prepared statement. On success, entry i of the result belongs to
// rowids[i], and 0 stands for a row that does not exist. No flag is left out here: its row gets a
// real hash, where the digests keep 0. After a failure the list is shorter than `rowids`.
std::vector<std::uint64_t> GameDatabase::rowHashesAt(bool& failed, std::string_view table, std::size_t tableIndex,
                                                     std::span<const std::int64_t> rowids) {
    failed = false;
    std::vector<std::uint64_t> hashes;
    // The name is the game's own constant; the rowid is bound.
    if (!prepare(failed, "Select rowid, * From \"" + std::string(table) + "\" Where rowid = ?", auxiliaryStatement_,
                 "SQL Code 3")) {
        return hashes;
    }
    const int columns = sqlite3_column_count(auxiliaryStatement_);
    hashes.reserve(rowids.size());
    for (const std::int64_t rowid : rowids) {
        sqlite3_bind_int64(auxiliaryStatement_, 1, rowid);
        lastStepResult_ = sqlite3_step(auxiliaryStatement_);
        if (lastStepResult_ == SQLITE_ROW) {
            RowHasher row(tableIndex, rowid);
            for (int column = 1; column < columns; ++column) {
                row.column(auxiliaryStatement_, column);
            }
            hashes.push_back(row.value());
        } else if (lastStepResult_ == SQLITE_DONE) {
            // Keeps the results in step with `rowids`; skipping a missing row would shift the
            // later ones.
            hashes.push_back(0);
        } else {
            failed = true;
            // The message is read before the statement is finalized below, while it still
            // describes this step.
            report("SQL Code 3", errorMessage());
            break;
        }
        // SQLite refuses to bind to a statement that has been stepped and not reset, so the next
        // rowid needs this.
        sqlite3_reset(auxiliaryStatement_);
    }
    // Reached after a failed step too, so the shared statement is released either way, and the
    // pointer does not outlive it.
    sqlite3_finalize(auxiliaryStatement_);
    auxiliaryStatement_ = nullptr;
    return hashes;
}

}  // namespace kv
