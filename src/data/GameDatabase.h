// The only code that talks to SQLite: opens kvDatabase.sqlite or kvSave.sqlite,
// runs one statement at a time, copies result rows into the staging lists and
// reports every failure as a bug record. It never throws.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/Definitions.h"
#include "data/GamePaths.h"
#include "data/SaveSchema.h"
#include "persistence/SaveRows.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kv {

class ErrorLog;

// Rows a reader has read and its consumer has not yet taken, one list per table.
struct StagingLists {
    std::vector<ShipDefinition> Ship_Data;
    std::vector<WeaponDefinition> Weapon_Data;
    std::vector<MissionDefinition> Mission_Data;
    std::vector<TextRow> Msg_Data;
    std::vector<TextRow> Rank_Data;
    std::vector<TextRow> Race_Data;
    std::vector<TextRow> Dispo_Data;
    std::vector<TextRow> Planet_Names;
    std::vector<DefenseDefinition> Def_Data;
    std::vector<ModuleDefinition> Module_Data;
    std::vector<ItemDefinition> Item_Data;
    std::vector<PlanetRow> Generated_Planets;
    std::vector<PlanetDefenseRow> Planetary_Defenses;
    std::vector<PlanetShieldRow> Planetary_Shields;
    std::vector<PlayerRow> Player_Data;
    std::vector<ShipRow> PShip_Data;
    std::vector<SpreadRow> PShip_WSpreads;
    std::vector<HardpointRow> PShip_WHPVect;
    std::vector<WingmanRow> Player_W_Data;
    std::vector<WingmanShipRow> PWShip_Data;
    std::vector<WingmanSpreadRow> PWShip_WSpreads;
    std::vector<WingmanHardpointRow> PWShip_WHPVect;
    std::vector<StationRow> Generated_Stations;
    std::vector<StationInventoryRow> Player_Station_Inv;
    std::vector<MissionRow> Save_Mission_Data;
    std::vector<RelationshipRow> Relationship_Data;
    std::vector<SaveFlagRow> Save_Flags;
};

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

    void setTableName(std::string table) { tableName_ = std::move(table); }
    // With "select from": every row for id 0, else the row with that ID (none for a
    // negative ID). Any other word leaves the query text as it was.
    void buildSelectQuery(int id, std::string_view operation);
    const std::string& queryText() const { return queryText_; }

    // Rows of `table`; 0 (and a report) when the count cannot be made.
    int countRows(bool& failed, std::string_view table);
    void deleteAllRows(bool& failed, std::string_view table);

    // Static table readers: run the query text, append to the staging list.
    void readShipData(bool& failed);
    void readWeaponData(bool& failed);
    void readMissionData(bool& failed);
    void readMsgData(bool& failed);
    void readRankData(bool& failed);
    void readRaceData(bool& failed);
    void readDispoData(bool& failed);
    void readPlanetNames(bool& failed);
    void readDefData(bool& failed);
    void readModuleData(bool& failed);
    void readItemData(bool& failed);

    // Save table readers.
    void readGeneratedPlanets(bool& failed);
    void readPlanetaryDefenses(bool& failed);
    void readPlanetaryShields(bool& failed);
    void readPlayerData(bool& failed);
    void readPShipData(bool& failed);
    void readPShipWSpreads(bool& failed);
    void readPShipWHPVect(bool& failed);
    void readPlayerWData(bool& failed);
    void readPWShipData(bool& failed);
    void readPWShipWSpreads(bool& failed);
    void readPWShipWHPVect(bool& failed);
    void readGeneratedStations(bool& failed);
    void readPlayerStationInv(bool& failed);
    void readSaveMissionData(bool& failed);
    void readRelationshipData(bool& failed);
    void readSaveFlags(bool& failed);

    // Writing the save: one prepared INSERT per table, reused for each of its rows.
    // A failed prepare reports "SQL Code 2"; a failed row reports "SQL Code 3".
    void prepareInsert(bool& failed, std::string_view table, std::span<const std::string_view> columns);
    void insertRow(bool& failed, std::span<const SqlValue> values);
    void finishInsert(bool& failed);

    // Runs one fixed statement of the game's own (a transaction boundary).
    void execute(bool& failed, const char* sql);
    // True while the open connection is inside a transaction that has not ended.
    bool inTransaction() const;

    // Writes a consistent copy of the open database into `file` (replacing what
    // it held) through SQLite's backup interface.
    void backupTo(bool& failed, const std::string& file);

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
    // of: countRows, deleteAllRows, prepareInsert, insertRow, finishInsert,
    // execute and backupTo. 0 turns it off.
    void failNthStep(int nth) {
        failStepAt_ = nth;
        stepsSinceSeam_ = 0;
    }

    // Reads every row of each of `tables` on the open database; a table that is
    // missing or cannot be read whole reports "SQL Code 3" and sets `failed`.
    void checkTables(bool& failed, std::span<const std::string_view> tables);

    // The save version (SQLite's user_version) of the open database; 0 and
    // `failed` (reported) when it cannot be read.
    int userVersion(bool& failed);
    // The tables of the open database with their columns; `failed` (reported)
    // when the file cannot tell them.
    void readSchema(bool& failed, SchemaShape& into);

    // The save versions this game knows; a test may give it one more.
    SaveVersions saveVersions() const { return saveVersions_; }
    void useSaveVersions(SaveVersions versions) { saveVersions_ = versions; }

    StagingLists staging;

    // Writes one bug record naming the source line of the call that failed.
    void report(std::string_view bugName, std::string description, int line = __builtin_LINE());
    std::string errorMessage() const;
    const GamePaths& paths() const { return paths_; }
    ErrorLog& errorLog() { return log_; }

private:
    void open(bool& failed, const std::string& file, int flags);
    // False (with a report under `bugName`) when no database is open.
    bool requireConnection(bool& failed, std::string_view bugName);
    bool prepare(bool& failed, const std::string& text, sqlite3_stmt*& into, std::string_view bugName);
    void finalizeStatement(sqlite3_stmt*& statement, bool& failed);
    template <class Record>
    void readSingleRow(bool& failed, std::vector<Record>& list, bool blankBeforeRowTest = false);
    template <class Record>
    void readAllRows(bool& failed, std::string_view table, std::vector<Record>& list, bool prepareFirst);
    template <class Record>
    void readRow(bool& failed, std::vector<Record>& list);

    GamePaths paths_;
    ErrorLog& log_;
    sqlite3* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    sqlite3_stmt* auxiliaryStatement_ = nullptr;
    std::string queryText_;
    std::string auxiliaryQueryText_;
    std::string tableName_;
    SaveVersions saveVersions_ = saveVersionSql();
    int lastStepResult_ = 0;
    int failWriteAt_ = 0;
    int writesSinceSeam_ = 0;
    int failStepAt_ = 0;
    int stepsSinceSeam_ = 0;
    // True (with `failed` set and a report) when the step seam fails this step.
    bool stepSeamFails(bool& failed, int line = __builtin_LINE());
};

}  // namespace kv
