/*
 * Seals a save with a checksum kept as a row of Save_Flags and later computes it again to tell
 * whether the rows still match. Sealing and checking both ask the file's user version which of two
 * methods applies: one run over ordered queries, or a sum of hashes taken row by row. Sealing
 * deletes the old checksum row before appending the new one, and the save count must be stored
 * before the checksum because the checksum covers it. Database errors travel through `failed`, and
 * the steps after one are skipped.
 */
#include "persistence/SaveSeal.h"

#include <string>
#include <vector>

#include "data/FileCheck.h"
#include "data/RowHash.h"
#include "persistence/SaveTables.h"

namespace kv {

namespace {

// Every saved row in a fixed order, the checksum's own row left out. The table
// names are the game's own constants.
std::vector<std::string> checkedQueries() {
    std::vector<std::string> queries;
    for (std::string_view table : kSaveTables) {
        std::string text = "Select * From " + std::string(table);
        // Is Not keeps a row whose Flag_Name is null among the checked rows; with <> the
        // comparison would give null and the row would drop out.
        if (table == "Save_Flags") {
            text += " Where Flag_Name Is Not '" + std::string(kRowsChecksumFlag) + "'";
        }
        queries.push_back(text + " Order By rowid");
    }
    return queries;
}

// The text starts at From, so the same tail completes a Delete as well as a Select.
std::string flagCondition(std::string_view flag) {
    return " From Save_Flags Where Flag_Name = '" + std::string(flag) + "'";
}

// Appends the flag row `flag` = `value`; both are the game's own, never outside input.
void appendFlag(GameDatabase& database, bool& failed, std::string_view flag, int value) {
    // Max without a Group By gives one row even for an empty table, so the first flag gets ID 1;
    // with a highest ID of 7 the new row gets 8.
    const std::string insert = "Insert Into Save_Flags (ID, Flag_Name, Flag_Value) Select Coalesce(Max(ID), 0) + 1, '" +
                               std::string(flag) + "', " + std::to_string(value) + " From Save_Flags";
    database.execute(failed, insert.c_str());
}

}  // namespace

// Step `version` leads to the version after it, so a flag first named in step 3 gives 4. When no
// step names it, the result lies one past the current version, and every version up to the current
// one counts as older than the checksum.
int checksumVersion(SaveVersions versions) {
    for (int version = 0; version < currentSaveVersion(versions); ++version) {
        if (upgradeStepSql(version, versions).find(kRowsChecksumFlag) != std::string_view::npos) {
            return version + 1;
        }
    }
    return currentSaveVersion(versions) + 1;
}

// Searches for the mark's words in the SQL of the steps, so rewording only the mark or only that
// step makes sealing and checking fall back to the checksum in one run.
int rowChecksumVersion(SaveVersions versions) {
    for (int version = 0; version < currentSaveVersion(versions); ++version) {
        if (upgradeStepSql(version, versions).find(kChecksumByRowMark) != std::string_view::npos) {
            return version + 1;
        }
    }
    return currentSaveVersion(versions) + 1;
}

std::span<const std::string_view> rowSummedTables() {
    // Built on first use and kept, so the returned span stays valid. Reordering SaveTableList
    // moves the places and with them the checksum of an unchanged save.
    static const std::vector<std::string_view> tables = [] {
        std::vector<std::string_view> names;
        SaveTableList::forEach([&](auto table) { names.push_back(decltype(table)::name); });
        return names;
    }();
    return tables;
}

std::optional<int> readSaveCount(GameDatabase& database) {
    bool failed = false;
    const int count = database.singleInteger(failed, "Select Coalesce(Max(Flag_Value), 0)" + flagCondition(kSaveCountFlag));
    if (failed) {
        return std::nullopt;
    }
    return count;
}


void storeSaveCount(GameDatabase& database, bool& failed, int saveCount) {
    // Appending without this delete would leave two counts, and readSaveCount() would return the
    // larger one.
    database.execute(failed, ("Delete" + flagCondition(kSaveCountFlag)).c_str());
    if (!failed) {
        appendFlag(database, failed, kSaveCountFlag, saveCount);
    }
}

void sealOpenSave(GameDatabase& database, bool& failed, std::optional<int> saveCount,
                  GameDatabase::RowsDigest* sealed) {
    if (saveCount) {
        storeSaveCount(database, failed, *saveCount);
        if (failed) {
            return;
        }
    }
    database.execute(failed, ("Delete" + flagCondition(kRowsChecksumFlag)).c_str());
    if (failed) {
        return;
    }
    // The file's own version tells which checksum it keeps (an upgrade sets it first).
    const int version = database.userVersion(failed);
    if (failed) {
        return;
    }
    if (version < rowChecksumVersion(database.saveVersions())) {
        int rows = 0;
        const int checksum = database.rowsChecksum(failed, checkedQueries(), rows);
        if (!failed) {
            appendFlag(database, failed, kRowsChecksumFlag, checksum);
        }
        return;
    }
    GameDatabase::RowsDigest digest;
    database.digestRowsByRow(failed, rowSummedTables(), kRowsChecksumFlag, digest);
    if (failed) {
        return;
    }
    appendFlag(database, failed, kRowsChecksumFlag, digest.checksum());
    // Reached only with the checksum by row: for an older file or a failed digest `sealed` keeps
    // what it held. It is filled even when the append above failed, so `failed` has to be looked
    // at first.
    if (sealed != nullptr) {
        *sealed = std::move(digest);
    }
}

// Spares reading the other tables again, which holds only while `otherTablesSum` matches the rows
// they have now.
void sealBySum(GameDatabase& database, bool& failed, std::uint64_t otherTablesSum, TableRowHashes& flags) {
    database.execute(failed, ("Delete" + flagCondition(kRowsChecksumFlag)).c_str());
    if (failed) {
        return;
    }
    const std::span<const std::string_view> tables = rowSummedTables();
    const std::size_t place = tables.size() - 1;  // Save_Flags is written last
    GameDatabase::RowsDigest digest;
    // Passing `place` gives these rows the hashes a full digest would give them; hashed at place 0
    // they would yield another checksum, and checkSeal() would report a mismatch.
    database.digestRowsByRow(failed, tables.subspan(place), kRowsChecksumFlag, digest, place);
    if (failed) {
        return;
    }
    flags = std::move(digest.rowHashes[place]);
    appendFlag(database, failed, kRowsChecksumFlag, foldChecksum(otherTablesSum + digest.sum));
}

namespace {

// Whether the stored checksum is `checksum`, of `rows` rows.
SealState sealAgainst(GameDatabase& database, int checksum, int rows) {
    bool failed = false;
    const int stored = database.singleInteger(failed, "Select Count(*)" + flagCondition(kRowsChecksumFlag));
    int storedValue = 0;
    if (!failed) {
        // The fallback -1 cannot pass for a checksum, because the number of checksum rows is
        // tested before the value.
        storedValue = database.singleInteger(failed, "Select Coalesce(Max(Flag_Value), -1)" + flagCondition(kRowsChecksumFlag));
    }
    if (failed) {
        return SealState::Unreadable;
    }
    // Both must be zero: rows without a stored checksum go on to the mismatch below.
    if (rows == 0 && stored == 0) {
        return SealState::Matches;  // a fresh save file: nothing to check
    }
    if (stored != 1 || storedValue != checksum) {
        database.report("SQL Code 3", stored == 1 ? "The save's rows do not match the checksum stored with them"
                                                  : "The save holds " + std::to_string(stored) +
                                                        " checksums of its rows instead of one");
        return SealState::Mismatch;
    }
    return SealState::Matches;
}

}  // namespace

SealState checkSeal(GameDatabase& database) {
    bool failed = false;
    const int version = database.userVersion(failed);
    if (failed) {
        return SealState::Unreadable;
    }
    // The same threshold as in sealOpenSave(), so a file is checked by the method that sealed it.
    if (version >= rowChecksumVersion(database.saveVersions())) {
        GameDatabase::RowsDigest digest;
        database.digestRowsByRow(failed, rowSummedTables(), kRowsChecksumFlag, digest);
        return failed ? SealState::Unreadable : checkSeal(database, digest);
    }
    int rows = 0;
    const int checksum = database.rowsChecksum(failed, checkedQueries(), rows);
    if (failed) {
        return SealState::Unreadable;
    }
    return sealAgainst(database, checksum, rows);
}

// Does not look at the file's version, so the digest must come from a save that keeps the checksum
// by row.
SealState checkSeal(GameDatabase& database, const GameDatabase::RowsDigest& digest) {
    return sealAgainst(database, digest.checksum(), digest.rows);
}

}  // namespace kv
