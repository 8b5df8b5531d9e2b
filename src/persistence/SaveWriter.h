// Writing the tables of one save inside its open transaction. Each row is written
// at its rowid (SaveRowSet::rowidOf). A save over a file whose every row hash is
// known (the file as this game last checked or wrote it) writes only the rows
// whose hash differs from the file's row of that rowid, and updates the checksum
// by them; any other save empties each table and writes every row again. Either
// way each table prints the same progress line, a dot a row, as it is saved.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "data/FileCheck.h"
#include "data/GameDatabase.h"
#include "data/RowHash.h"
#include "persistence/SaveTables.h"
#include "persistence/WorldRows.h"

namespace kv {

class SaveWriter {
public:
    // `basis`: the row hashes of the open file (by table place), or null to write every row.
    SaveWriter(GameDatabase& database, std::ostream& out, const SavedRowHashes* basis);

    // Writes every table of `rows`, each row at the rowid `hashes` gives it (by
    // table place, as PreparedRows holds them), then the flags, the save count
    // `saveCount` and the checksum. False after the first failed step (nothing
    // more is written).
    bool writeAll(const SaveRowSet& rows, SavedRowHashes hashes, int saveCount);

    // After a completed writeAll: the hashes of every row the file now holds
    // (empty when they are not known, and the next save then writes every row).
    SavedRowHashes takeRowHashes() { return std::move(written_); }

private:
    template <class Table>
    void writeTable(const SaveRowSet& set, std::size_t place);
    template <class Table, class Rows>
    bool rewriteRows(const Rows& rows, const std::vector<std::int64_t>& rowids);
    template <class Table>
    bool updateRows(const SaveRowSet::List<Table>& rows, std::size_t place);
    void writeFlags(int saveCount);
    void addFlag(std::string_view tag, int value);

    GameDatabase& database_;
    std::ostream& out_;
    const SavedRowHashes* basis_;
    SavedRowHashes prepared_;  // by table place: the rowid and hash of each row to write
    SavedRowHashes written_;
    std::uint64_t sum_ = 0;  // by row: the hashes of every table written so far
    std::vector<SaveFlagRow> flags_;
    bool ok_ = true;
};

}  // namespace kv
