// The two rows a save keeps about itself in Save_Flags: Save_Count, how many saves
// have been written into the file (read back after a failed save, to tell from the
// file whether the new save landed), and Rows_Checksum, a checksum of every other
// row of the save, checked before each load and save so that a value changed
// inside a page is a damaged save. Saves of versions before these rows hold
// neither; they get both when they are upgraded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/GameDatabase.h"
#include "data/SaveSchema.h"

namespace kv {

inline constexpr std::string_view kSaveCountFlag = "Save_Count";
inline constexpr std::string_view kRowsChecksumFlag = "Rows_Checksum";
// The words of the upgrade step that brought in the checksum by row.
inline constexpr std::string_view kChecksumByRowMark = "the checksum by row";

// The first save version whose files hold the checksum: the version of the
// upgrade step that brought it in.
int checksumVersion(SaveVersions versions);
// The first save version whose checksum is summed from one hash per row, over
// every saved table (rowSummedTables()); before it, the rows of kSaveTables were
// hashed in one run.
int rowChecksumVersion(SaveVersions versions);
// The tables the checksum by row covers, each at its place (the order a save
// writes them); a row's hash holds its table's place.
std::span<const std::string_view> rowSummedTables();

// The save count of the open save database (0 for a file that holds none); no
// value (reported) when it cannot be read.
std::optional<int> readSaveCount(GameDatabase& database);

// Inside the transaction open on `database`: stores `saveCount` as the file's save count.
void storeSaveCount(GameDatabase& database, bool& failed, int saveCount);

// Inside the transaction open on `database`: with `saveCount`, stores it as the
// file's save count; then replaces the stored checksum by the checksum of the
// rows the save now holds. `failed` (reported) when it cannot.
// With `sealed`, the rows' digest is left there (by row: each row's hash, for the
// next save to compare with).
void sealOpenSave(GameDatabase& database, bool& failed, std::optional<int> saveCount = std::nullopt,
                  GameDatabase::RowsDigest* sealed = nullptr);
// Inside the transaction open on `database`, for a save of the checksum by row
// whose other tables sum to `otherTablesSum`: hashes the rows Save_Flags now holds
// (at its place among rowSummedTables(), into `flags`) and stores the checksum of
// the whole. `failed` (reported) when it cannot.
void sealBySum(GameDatabase& database, bool& failed, std::uint64_t otherTablesSum, TableRowHashes& flags);

enum class SealState { Matches, Mismatch, Unreadable };
// Whether the open save's rows match its stored checksum. A file with no rows at
// all (a fresh save file) needs none; any other file must hold exactly one that
// matches (a mismatch is reported).
SealState checkSeal(GameDatabase& database);
// The same, for the checksum `digest` of the rows already read (every saved table
// of kSaveTables in its order, through countOddValuesAndDigest).
SealState checkSeal(GameDatabase& database, const GameDatabase::RowsDigest& digest);

}  // namespace kv
