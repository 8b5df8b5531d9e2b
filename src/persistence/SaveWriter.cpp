#include "persistence/SaveWriter.h"

#include <string>

#include "persistence/SaveFingerprint.h"
#include "persistence/SaveSeal.h"

namespace kv {

SaveWriter::SaveWriter(GameDatabase& database, std::ostream& out, const SavedRowHashes* basis)
    : database_(database), out_(out), basis_(basis) {
    if (basis_ != nullptr && basis_->size() != rowSummedTables().size()) {
        basis_ = nullptr;  // not a file of this game's tables: every row is written
    }
    if (basis_ != nullptr) {
        written_.resize(basis_->size());
    }
}

bool SaveWriter::writeAll(const SaveRowSet& rows, int saveCount) {
    std::size_t place = 0;
    SaveTableList::forEach([&](auto table) {
        using Table = decltype(table);
        if constexpr (!std::is_same_v<Table, save_tables::Save_Flags>) {
            writeTable<Table>(rows.of<Table>(), place);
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
void SaveWriter::writeTable(const std::vector<typename Table::Row>& rows, std::size_t place) {
    if (!ok_) {
        return;
    }
    constexpr bool fixed = Table::tag.empty();
    if (fixed || !rows.empty()) {
        out_ << Table::saving;
    }
    hashRows<Table>(rows, place);
    const bool written = basis_ != nullptr ? updateRows<Table>(rows, place) : rewriteRows<Table>(rows);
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

template <class Table>
bool SaveWriter::rewriteRows(const std::vector<typename Table::Row>& rows) {
    bool failed = false;
    database_.deleteAllRows(failed, Table::name);
    if (!failed && !rows.empty()) {
        database_.prepareInsert(failed, Table::name, columnNamesOf<Table>());
        for (std::size_t i = 0; i < rows.size() && !failed; ++i) {
            database_.insertRow(failed, rowValues<Table>(rows[i]));
            if (!failed) {
                out_ << '.';
            }
        }
        database_.finishInsert(failed);
    }
    ok_ = !failed;
    return ok_;
}

template <class Table>
void SaveWriter::hashRows(const std::vector<typename Table::Row>& rows, std::size_t place) {
    hashes_.resize(rows.size());
    const bool counts = countsInFingerprint(place);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        hashes_[i] = rowHashOf<Table>(place, static_cast<std::int64_t>(i) + 1, rows[i]);
        if (counts) {
            fingerprint_ += hashes_[i];
        }
    }
}

// Only the rows whose hash differs from the file's are written: changed ones in
// place, new ones after the last, and the file's rows past the new count go. The
// rows written are then hashed as the file holds them, so the checksum follows
// the file itself.
template <class Table>
bool SaveWriter::updateRows(const std::vector<typename Table::Row>& rows, std::size_t place) {
    const std::vector<std::uint64_t>& before = (*basis_)[place];
    std::vector<std::uint64_t>& after = written_[place];
    after.assign(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(std::min(before.size(), rows.size())));
    // A table cut to fewer rows than it loses is emptied and written whole: SQLite
    // empties a table at once, where it takes the rows past the cut one by one.
    const bool emptied = before.size() - after.size() > rows.size();
    bool failed = false;
    if (emptied) {
        after.clear();
        database_.deleteAllRows(failed, Table::name);
    }
    std::vector<std::int64_t> changed;
    std::vector<std::int64_t> added;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int64_t rowid = static_cast<std::int64_t>(i) + 1;
        if (emptied || i >= before.size()) {
            added.push_back(rowid);
        } else if (hashes_[i] != before[i]) {
            changed.push_back(rowid);
        }
    }
    out_ << std::string(rows.size(), '.');
    // The table and column names are the game's own constants; every value is bound.
    const std::vector<std::string_view>& columns = columnNamesOf<Table>();
    if (!changed.empty()) {
        std::string text = "Update " + std::string(Table::name) + " Set ";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            text += (c > 0 ? ", " : "") + std::string(columns[c]) + " = ?";
        }
        database_.prepareWrite(failed, text + " Where rowid = ?");
        for (std::size_t k = 0; k < changed.size() && !failed; ++k) {
            std::vector<SqlValue> values = rowValues<Table>(rows[static_cast<std::size_t>(changed[k] - 1)]);
            values.emplace_back(changed[k]);
            database_.insertRow(failed, values);
        }
        database_.finishInsert(failed);
    }
    if (!failed && !added.empty()) {
        std::string text = "Insert Into " + std::string(Table::name) + " (rowid";
        std::string placeholders = "?";
        for (std::string_view column : columns) {
            text += ", " + std::string(column);
            placeholders += ", ?";
        }
        database_.prepareWrite(failed, text + ") Values (" + placeholders + ")");
        for (std::size_t k = 0; k < added.size() && !failed; ++k) {
            std::vector<SqlValue> values{SqlValue(added[k])};
            for (SqlValue& value : rowValues<Table>(rows[static_cast<std::size_t>(added[k] - 1)])) {
                values.push_back(std::move(value));
            }
            database_.insertRow(failed, values);
        }
        database_.finishInsert(failed);
    }
    if (!failed && !emptied && before.size() > rows.size()) {
        const std::string text =
            "Delete From " + std::string(Table::name) + " Where rowid > " + std::to_string(rows.size());
        database_.execute(failed, text.c_str());
    }
    std::vector<std::int64_t> written = std::move(changed);
    written.insert(written.end(), added.begin(), added.end());
    if (!failed && !written.empty()) {
        const std::vector<std::uint64_t> hashes = database_.rowHashesAt(failed, Table::name, place, written);
        after.resize(rows.size());
        for (std::size_t k = 0; k < written.size() && !failed; ++k) {
            after[static_cast<std::size_t>(written[k] - 1)] = hashes[k];
        }
    }
    for (std::uint64_t hash : after) {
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
    rewriteRows<save_tables::Save_Flags>(flags_);
    if (!ok_) {
        return;
    }
    out_ << "Done\n\n";
    if (basis_ == nullptr) {
        // Every row was written again: the checksum reads them all, and their
        // hashes are kept when the file's rows run in rowid order.
        GameDatabase::RowsDigest sealed;
        sealOpenSave(database_, failed, saveCount, &sealed);
        ok_ = !failed;
        if (ok_ && sealed.byRow && sealed.rowidsInOrder) {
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
