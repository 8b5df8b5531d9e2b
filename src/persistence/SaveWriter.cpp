#include "persistence/SaveWriter.h"

#include <algorithm>
#include <string>

#include "persistence/SaveFingerprint.h"
#include "persistence/SaveSeal.h"

namespace kv {

namespace {

// "Insert Into <table> (rowid, <columns>) Values (?, ...)": every row is written
// at its rowid. The table and column names are the game's own constants.
std::string insertAtRowid(std::string_view table, const std::vector<std::string_view>& columns) {
    std::string text = "Insert Into " + std::string(table) + " (rowid";
    std::string placeholders = "?";
    for (std::string_view column : columns) {
        text += ", " + std::string(column);
        placeholders += ", ?";
    }
    return text + ") Values (" + placeholders + ")";
}

// `row`'s values, after its rowid.
template <class Table, class Row>
std::vector<SqlValue> valuesAt(std::int64_t rowid, const Row& row) {
    std::vector<SqlValue> values{SqlValue(rowid)};
    for (SqlValue& value : rowValues<Table>(row)) {
        values.push_back(std::move(value));
    }
    return values;
}

}  // namespace

SaveWriter::SaveWriter(GameDatabase& database, std::ostream& out, const SavedRowHashes* basis)
    : database_(database), out_(out), basis_(basis) {
    if (basis_ != nullptr && basis_->size() != rowSummedTables().size()) {
        basis_ = nullptr;  // not a file of this game's tables: every row is written
    }
    if (basis_ != nullptr) {
        written_.resize(basis_->size());
    }
}

bool SaveWriter::writeAll(const SaveRowSet& rows, SavedRowHashes hashes, int saveCount) {
    prepared_ = std::move(hashes);
    if (prepared_.size() != SaveTableList::size) {
        ok_ = false;  // not the rows of this game's tables: nothing is written
        written_.clear();
        return ok_;
    }
    std::size_t place = 0;
    SaveTableList::forEach([&](auto table) {
        using Table = decltype(table);
        if constexpr (!std::is_same_v<Table, save_tables::Save_Flags>) {
            writeTable<Table>(rows, place);
        }
        ++place;
    });
    writeFlags(saveCount);
    if (!ok_) {
        written_.clear();
    }
    return ok_;
}

// Player_Data and PShip_Data always get their row and no flag; every other table
// gets its flag, 1 when it received rows (and nothing is printed for none).
template <class Table>
void SaveWriter::writeTable(const SaveRowSet& set, std::size_t place) {
    if (!ok_) {
        return;
    }
    const SaveRowSet::List<Table>& rows = set.of<Table>();
    if (prepared_[place].size() != rows.size() || prepared_[place].rowids.size() != rows.size()) {
        ok_ = false;  // rows prepared for another world: nothing of it is written
        return;
    }
    constexpr bool fixed = Table::tag.empty();
    if (fixed || !rows.empty()) {
        out_ << Table::saving;
    }
    const bool written =
        basis_ != nullptr ? updateRows<Table>(rows, place) : rewriteRows<Table>(rows, prepared_[place].rowids);
    if (!written) {
        return;
    }
    if constexpr (fixed) {
        out_ << (std::is_same_v<Table, save_tables::Player_Data> ? " Done" : "Done") << "\n\n";
    } else {
        addFlag(Table::tag, rows.empty() ? 0 : 1);
        if (!rows.empty()) {
            out_ << "Done\n\n";
        }
    }
}

// The table emptied, then every row of `rows` written at its rowid.
template <class Table, class Rows>
bool SaveWriter::rewriteRows(const Rows& rows, const std::vector<std::int64_t>& rowids) {
    bool failed = false;
    database_.deleteAllRows(failed, Table::name);
    if (!failed && !rows.empty()) {
        database_.prepareWrite(failed, insertAtRowid(Table::name, columnNamesOf<Table>()));
        for (std::size_t i = 0; i < rows.size() && !failed; ++i) {
            database_.insertRow(failed, valuesAt<Table>(rowids[i], rows[i]));
            if (!failed) {
                out_ << '.';
            }
        }
        database_.finishInsert(failed);
    }
    ok_ = !failed;
    return ok_;
}

// Only the rows whose hash differs from the file's row of the same rowid are
// written: changed ones in place, new ones at their rowids, and the file's rows
// of rowids no longer saved go. The rows written are then hashed as the file
// holds them, so the checksum follows the file itself. A table that would lose
// more rows than it keeps is emptied and written whole: SQLite empties a table at
// once, where it takes rows out one by one.
template <class Table>
bool SaveWriter::updateRows(const SaveRowSet::List<Table>& rows, std::size_t place) {
    const TableRowHashes& before = (*basis_)[place];
    TableRowHashes& now = prepared_[place];
    const std::vector<std::int64_t>& rowids = now.rowids;
    const bool rising = std::adjacent_find(rowids.begin(), rowids.end(), std::greater_equal<>()) == rowids.end();
    std::vector<std::size_t> changed;  // rows of `rows`
    std::vector<std::size_t> added;
    std::vector<std::int64_t> gone;  // rowids of the file's
    std::size_t at = 0;
    for (std::size_t i = 0; i < rows.size() && rising; ++i) {
        while (at < before.size() && before.rowids[at] < rowids[i]) {
            gone.push_back(before.rowids[at++]);
        }
        if (at < before.size() && before.rowids[at] == rowids[i]) {
            if (now.hashes[i] != before.hashes[at]) {
                changed.push_back(i);
            }
            ++at;
        } else {
            added.push_back(i);
        }
    }
    for (; at < before.size() && rising; ++at) {
        gone.push_back(before.rowids[at]);
    }
    out_ << std::string(rows.size(), '.');

    bool failed = false;
    const bool emptied = !rising || gone.size() > rows.size() - added.size();
    if (emptied) {
        database_.deleteAllRows(failed, Table::name);
        changed.clear();
        gone.clear();
        added.resize(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            added[i] = i;
        }
    }
    // The table and column names are the game's own constants; every value is bound.
    if (!failed && !gone.empty()) {
        database_.prepareWrite(failed, "Delete From " + std::string(Table::name) + " Where rowid = ?");
        for (std::size_t k = 0; k < gone.size() && !failed; ++k) {
            database_.insertRow(failed, std::vector<SqlValue>{SqlValue(gone[k])});
        }
        database_.finishInsert(failed);
    }
    const std::vector<std::string_view>& columns = columnNamesOf<Table>();
    if (!failed && !changed.empty()) {
        std::string text = "Update " + std::string(Table::name) + " Set ";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            text += (c > 0 ? ", " : "") + std::string(columns[c]) + " = ?";
        }
        database_.prepareWrite(failed, text + " Where rowid = ?");
        for (std::size_t k = 0; k < changed.size() && !failed; ++k) {
            std::vector<SqlValue> values = rowValues<Table>(rows[changed[k]]);
            values.emplace_back(rowids[changed[k]]);
            database_.insertRow(failed, values);
        }
        database_.finishInsert(failed);
    }
    if (!failed && !added.empty()) {
        database_.prepareWrite(failed, insertAtRowid(Table::name, columns));
        for (std::size_t k = 0; k < added.size() && !failed; ++k) {
            database_.insertRow(failed, valuesAt<Table>(rowids[added[k]], rows[added[k]]));
        }
        database_.finishInsert(failed);
    }

    // The file's rows now: the rowids of `rows`, each hashed as the file holds it.
    TableRowHashes& after = written_[place];
    after = std::move(now);  // the rowids and hashes of `rows`, as prepared
    std::vector<std::size_t> written = std::move(changed);
    written.insert(written.end(), added.begin(), added.end());
    if (!failed && !written.empty()) {
        std::vector<std::int64_t> at(written.size());
        for (std::size_t k = 0; k < written.size(); ++k) {
            at[k] = after.rowids[written[k]];
        }
        const std::vector<std::uint64_t> hashes = database_.rowHashesAt(failed, Table::name, place, at);
        for (std::size_t k = 0; k < written.size() && !failed; ++k) {
            after.hashes[written[k]] = hashes[k];
        }
    }
    for (std::uint64_t hash : after.hashes) {
        sum_ += hash;
    }
    ok_ = !failed;
    return ok_;
}

void SaveWriter::writeFlags(int saveCount) {
    if (!ok_) {
        return;
    }
    out_ << save_tables::Save_Flags::saving;
    bool failed = false;
    std::vector<std::int64_t> rowids(flags_.size());
    for (std::size_t i = 0; i < flags_.size(); ++i) {
        rowids[i] = static_cast<std::int64_t>(i) + 1;
    }
    rewriteRows<save_tables::Save_Flags>(flags_, rowids);
    if (!ok_) {
        return;
    }
    out_ << "Done\n\n";
    if (basis_ == nullptr) {
        // Every row was written again: the checksum reads them all, and keeps
        // their hashes.
        GameDatabase::RowsDigest sealed;
        sealOpenSave(database_, failed, saveCount, &sealed);
        ok_ = !failed;
        if (ok_ && sealed.byRow) {
            written_ = std::move(sealed.rowHashes);
        }
        return;
    }
    storeSaveCount(database_, failed, saveCount);
    if (!failed) {
        sealBySum(database_, failed, sum_, written_.back());
    }
    ok_ = !failed;
}

void SaveWriter::addFlag(std::string_view tag, int value) {
    flags_.push_back(SaveFlagRow{static_cast<int>(flags_.size()) + 1, std::string(tag), value});
}

}  // namespace kv
