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

    // Writes every table of `rows`, then the flags, the save count `saveCount`
    // and the checksum. False after the first failed step (nothing more is written).
    bool writeAll(const SaveRowSet& rows, int saveCount);

    // After a completed writeAll: the hashes of every row the file now holds
    // (empty when they are not known, and the next save then writes every row).
    SavedRowHashes takeRowHashes() { return std::move(written_); }
    // After a completed writeAll: saveFingerprint() of the rows it was given.
    std::uint64_t fingerprint() const { return fingerprint_; }

private:
    template <class Table>
    void writeTable(const SaveRowSet& set, std::size_t place);
    template <class Table, class Rows>
    bool rewriteRows(const Rows& rows);
    template <class Table>
    void hashRows(const SaveRowSet::List<Table>& rows, std::size_t place);
    template <class Table>
    bool updateRows(const SaveRowSet::List<Table>& rows, std::size_t place);
    void writeFlags(int saveCount);
    void addFlag(std::string_view tag, int value);

    GameDatabase& database_;
    std::ostream& out_;
    const SavedRowHashes* basis_;
    SavedRowHashes written_;
    std::uint64_t sum_ = 0;  // by row: the hashes of every table written so far
    std::uint64_t fingerprint_ = 0;
    std::vector<std::int64_t> rowids_;   // of the table being written
    std::vector<std::uint64_t> hashes_;  // of the table being written, as the file will hold it
    std::vector<SaveFlagRow> flags_;
    bool ok_ = true;
};

// The hash of one row of `Table` at place `place` and rowid `rowid`, as the file
// will hash it once written (data/RowHash.h).
template <class Table>
std::uint64_t rowHashOf(std::size_t place, std::int64_t rowid, const typename Table::Row& row) {
    RowHasher hash(place, rowid);
    Table::columns(row, [&](std::string_view, const auto& field) { hash.field(field); });
    return hash.value();
}

// The same for a mission's row, hashed from the mission itself.
template <class Table>
    requires std::is_same_v<Table, save_tables::Mission_Data>
std::uint64_t rowHashOf(std::size_t place, std::int64_t rowid, const SavedMission& row) {
    RowHasher hash(place, rowid);
    missionColumnsAsSaved(*row.mission, row.textsLeftOut,
                          [&](std::string_view, const auto& field) { hash.field(field); });
    return hash.value();
}

}  // namespace kv
