// The checks of the game's database files: at start-up the content file, the
// save and its backups; before each save or load the save again. A damaged or
// incomplete file is named in a clear line and logged, and never changed.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/RowHash.h"
#include "data/SaveSchema.h"

namespace kv {

class GameDatabase;

inline constexpr std::array<std::string_view, 11> kStaticTables = {
    "Ship_Data",  "Weapon_Data", "Mission_Data", "Msg_Data",    "Rank_Data", "Race_Data",
    "Dispo_Data", "Planet_Names", "Def_Data",    "Module_Data", "Item_Data"};

inline constexpr std::array<std::string_view, 16> kSaveTables = {
    "Player_Data",     "PShip_Data",        "PShip_WSpreads",     "PShip_WHPVect",    "Player_W_Data",
    "PWShip_Data",     "PWShip_WSpreads",   "PWShip_WHPVect",     "Mission_Data",     "Relationship_Data",
    "Generated_Stations", "Player_Station_Inv", "Generated_Planets", "Planetary_Defenses", "Planetary_Shields",
    "Save_Flags"};

struct FileHealth {
    bool contentUsable = true;
    bool saveUsable = true;
};

// Checks kvDatabase.sqlite, kvSave.sqlite and every backup kvSave.N.sqlite that
// exists with `database` (closed again after), telling the player on `out` what
// is wrong with each and what to do about it.
FileHealth checkGameFiles(GameDatabase& database, std::ostream& out);

// What the check of a save file found. `version` is the save version it holds
// when it is whole (lower than currentSaveVersion() for a save to upgrade).
// Refused: the file or its journal is a link or not a regular file; it was not
// opened, and nothing is wrong with the save itself.
enum class SaveVerdict { Whole, Damaged, Foreign, Busy, Refused };
struct SaveCheck {
    SaveVerdict verdict = SaveVerdict::Whole;
    int version = 0;
    std::string table;  // the table holding values of the wrong kind, if that is the fault
    std::string refused{};  // Refused: which file, and why ("kvSave.sqlite is a symbolic link")
    bool whole() const { return verdict == SaveVerdict::Whole; }
};

// After an open of the save with `database` failed: the Refused check when the
// open refused a link or a pipe (GameDatabase::refusedFile), else nothing.
std::optional<SaveCheck> refusedOpen(const GameDatabase& database);

// What a file was when it was checked: its size, modification time and inode.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t inode = 0;
    std::uint64_t device = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of `file` now; none when it cannot be read.
std::optional<FileStamp> stampOf(const std::string& file);

// The row hashes of a save's checksum by row, by table place (persistence/
// SaveSeal.h, rowSummedTables()).
using SavedRowHashes = std::vector<TableRowHashes>;

// The verdicts of this process's checks of save files, by file name: a file
// whose stamp is unchanged since its check is not read again. A file another
// program held (Busy) is never remembered. With a whole file's verdict go, when
// the check or the save had them, the hashes of every row it holds.
class CheckedFiles {
public:
    // The verdict of the last check of `file`, when its stamp is still `now`.
    std::optional<SaveCheck> verdict(const std::string& file, const FileStamp& now) const;
    // The row hashes of `file` as last checked or written, when its stamp is
    // still `now` and they are known; null otherwise.
    const SavedRowHashes* rowHashes(const std::string& file, const FileStamp& now) const;
    void remember(const std::string& file, const FileStamp& stamp, const SaveCheck& check, SavedRowHashes rows = {});
    // `file` as the game itself just wrote it, whole, at `version`, holding the rows `rows` hash to.
    void rememberWritten(const std::string& file, int version, SavedRowHashes rows = {});

private:
    struct Entry {
        FileStamp stamp;
        SaveCheck check;
        SavedRowHashes rows;
    };
    std::map<std::string, Entry> files_;
};

// Checks kvSave.sqlite (opened and closed again with `database`).
SaveCheck checkSaveFile(GameDatabase& database);

// The same check on a save database `database` already has open (each fault is
// logged); the connection stays open. A file is whole when it holds the tables of
// one version of the game's saves, every one readable whole. One holding a version
// the game does not know, or tables of other names or columns, is Foreign; one
// holding a trigger, view or index (the game makes none), is Damaged; one
// lacking a table, failing SQLite's own check of its pages, or holding values of
// a kind the game never writes there (NULL, text where a number belongs) is
// Damaged; the table is named in the log. A file another program holds locked is
// Busy: nothing is wrong with it, and it can be tried again. With the database's
// CheckedFiles, a file unchanged since its last check gives that check's verdict
// without being read again.
SaveCheck checkOpenSave(GameDatabase& database);

// The lines that tell the player why kvSave.sqlite is not loaded, and why saving
// over it is refused.
void tellSaveNotLoaded(std::ostream& out, const SaveCheck& check);
void tellSaveRefused(std::ostream& out, const SaveCheck& check);

}  // namespace kv
