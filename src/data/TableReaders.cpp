// The readers of every table: which column position goes into which field, and
// the two reading procedures (one row by ID, or every row of a table).
#include <sqlite3.h>

#include "data/GameDatabase.h"

namespace kv {

namespace {

// Copies the columns of the current result row into a record; positions beyond
// the row's column count leave their fields blank.
class ColumnReader {
public:
    // The reader borrows all it holds: the reading procedures below finalize the statement, and
    // `failed` is the caller's own flag, so a reader must not outlive the row it copies.
    ColumnReader(GameDatabase& database, sqlite3_stmt* statement, int columnCount, bool& failed)
        : database_(database), statement_(statement), columnCount_(columnCount), failed_(failed) {}

    // A NULL text is reported and leaves the field as it was, but the rest of the row is still
    // read, because this call merely returns to readColumns.
    void text(int column, std::string& field) {
        if (column >= columnCount_) {
            return;
        }
        // The text has to be fetched before its byte count: sqlite3_column_text may convert the
        // value to UTF-8, and sqlite3_column_bytes then gives the length of the converted form.
        const unsigned char* value = sqlite3_column_text(statement_, column);
        if (value == nullptr) {
            failed_ = true;
            database_.report("SQL Code 6", "Data returned equals NULL");
            return;
        }
        // SQLite owns this buffer and may release it at the next step, so the bytes are copied
        // into the record now. Passing the length keeps a text with a zero byte inside it whole.
        field.assign(reinterpret_cast<const char*>(value),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
        failed_ = false;
    }
    // Unlike in text(), a NULL is no failure here: SQLite hands back 0 for it, so a stored 0 and a
    // NULL look the same in the record.
    void integer(int column, int& field) {
        if (column < columnCount_) {
            field = sqlite3_column_int(statement_, column);
        }
    }
    // For values beyond the range of int: sqlite3_column_int keeps only the low 32 bits, which
    // would turn 5,000,000,000 into 705,032,704.
    void integer64(int column, std::int64_t& field) {
        if (column < columnCount_) {
            field = sqlite3_column_int64(statement_, column);
        }
    }
    // SQLite holds a REAL as a double, and the cast rounds it to the nearest float, so 16,777,217
    // arrives as 16,777,216.
    void real(int column, float& field) {
        if (column < columnCount_) {
            field = static_cast<float>(sqlite3_column_double(statement_, column));
        }
    }

private:
    GameDatabase& database_;
    sqlite3_stmt* statement_;
    // The width of the query's result, not of the table: a query returning three columns fills
    // positions 0 to 2, and calls for later positions do nothing.
    int columnCount_;
    bool& failed_;
};

// --- Static tables -------------------------------------------------------

void readColumns(ColumnReader& c, ShipDefinition& r) {
    // Positions count from 0 in the query's result, so the query must return the columns in this
    // order. Position 0 has no call here and stays unread.
    c.text(1, r.Name);
    c.text(2, r.Description);
    c.text(3, r.Ship_Class);
    c.real(4, r.Max_Shield_Capacity);
    c.real(5, r.Armor_Strength);
    c.real(6, r.Max_Hull_Integrity);
    c.integer(7, r.Total_Hardpoints);
    c.integer(8, r.Laser_Hardpoints);
    c.integer(9, r.Missile_Hardpoints);
    c.integer(10, r.Railgun_Hardpoints);
    c.integer(11, r.Heavy_Weapons_Bays);
    c.integer(12, r.Bomb_Hardpoints);
    c.integer(13, r.Movement_Initiative);
    c.integer(14, r.Technology_Level);
    c.integer(15, r.Xarn_Cost);
    c.integer(16, r.Rubies_Cost);
    c.integer(17, r.Diamonds_Cost);
    c.integer(18, r.Draconic_Cost);
    c.integer(19, r.Uranium_Cost);
    c.integer(20, r.Plutonium_Cost);
}

void readColumns(ColumnReader& c, WeaponDefinition& r) {
    c.integer(0, r.ID);
    c.text(1, r.Name);
    c.text(2, r.Description);
    c.real(3, r.Min_Damage);
    c.real(4, r.Max_Damage);
    c.real(5, r.Weight);
    c.integer(6, r.Min_Targeting_Distance);
    c.integer(7, r.Min_Optimum_Distance);
    c.integer(8, r.Max_Optimum_Distance);
    c.integer(9, r.Max_Targeting_Distance);
    c.integer(10, r.Technology_Level);
    c.text(11, r.Required_Ship_Class);
    c.integer(12, r.Xarn_Cost);
    c.integer(13, r.Rubies_Cost);
    c.integer(14, r.Diamonds_Cost);
    c.integer(15, r.Draconic_Cost);
    c.integer(16, r.Lithium_Cost);
    c.integer(17, r.Uranium_Cost);
    c.integer(18, r.Plutonium_Cost);
    c.integer(19, r.Nuclear_Waste_Cost);
    c.integer(20, r.Weapon_Type);
    c.text(21, r.Damage_Type);
}

void readColumns(ColumnReader& c, MissionDefinition& r) {
    c.integer(0, r.ID);
    c.text(1, r.Name);
    c.text(2, r.Description);
    c.integer(3, r.CBE_Lvl_Req);
    c.text(4, r.Ship_Class_Req);
    c.text(5, r.Item_Req);
    c.integer(6, r.Duration);
    c.text(7, r.Difficulty);
    c.text(8, r.Locale_Sector);
    c.text(9, r.Locale_System);
    c.text(10, r.Target_Name);
    c.text(11, r.Target_Ship_Class);
    c.integer(12, r.Bounty);
    c.integer(13, r.Xarn_Reward);
    c.integer(14, r.Ruby_Reward);
    c.integer(15, r.Diamond_Reward);
    c.integer(16, r.Draconic_Reward);
    c.integer(17, r.Lithium_Reward);
    c.integer(18, r.Platinum_Reward);
    c.integer(19, r.Uranium_Reward);
    c.integer(20, r.Plutonium_Reward);
    c.integer(21, r.Nuclear_Waste_Reward);
    c.integer(22, r.CEXP_Reward);
    c.text(23, r.Item_Reward);
    c.text(24, r.Type);
    c.text(25, r.Objective);
    c.integer(26, r.Objective_Count);
    c.integer(27, r.Repeatable);
}

void readColumns(ColumnReader& c, TextRow& r) { c.text(1, r.Text); }

void readColumns(ColumnReader& c, DefenseDefinition& r) {
    c.text(1, r.Name);
    c.text(2, r.Description);
    c.text(3, r.Damage_Type);
    c.integer(4, r.Column_4);
    c.integer(5, r.Column_5);
    c.real(6, r.Integrity);
    c.real(7, r.Column_7);
    c.real(8, r.Column_8);
    c.integer(9, r.Column_9);
    // Eight neighbouring columns go into one array: i = 0 puts position 10 into element 0, and i =
    // 7 puts position 17 into element 7. The single columns resume at 18.
    for (int i = 0; i < 8; ++i) {
        c.integer(10 + i, r.Columns_10_To_17[static_cast<std::size_t>(i)]);
    }
    c.integer(18, r.CEXP_Reward);
    c.integer(19, r.Column_19);
}

void readColumns(ColumnReader& c, ModuleDefinition& r) {
    c.text(1, r.Name);
    c.text(2, r.Description);
    c.integer(3, r.Column_3);
    c.integer(4, r.Column_4);
    c.real(5, r.Shield_Strength);
    c.real(6, r.Column_6);
    // Nine columns this time, positions 7 to 15 into elements 0 to 8. The offset and the loop
    // bound have to change together if the layout does.
    for (int i = 0; i < 9; ++i) {
        c.integer(7 + i, r.Columns_7_To_15[static_cast<std::size_t>(i)]);
    }
}

void readColumns(ColumnReader& c, ItemDefinition& r) {
    c.integer(0, r.ID);
    c.text(1, r.Name);
    c.text(2, r.Description);
    c.text(3, r.Column_3);
    // Position 4 is passed over, so the costs start at 5. Numbering them on from 3 without the gap
    // would put each cost into the wrong field.
    c.integer(5, r.Xarn_Cost);
    c.integer(6, r.Rubies_Cost);
    c.integer(7, r.Diamonds_Cost);
    c.integer(8, r.Draconic_Cost);
    c.integer(9, r.Lithium_Cost);
    c.integer(10, r.Uranium_Cost);
    c.integer(11, r.Plutonium_Cost);
    c.integer(12, r.Nuclear_Waste_Cost);
}

// --- Save tables ---------------------------------------------------------

void readColumns(ColumnReader& c, PlayerRow& r) {
    c.text(1, r.Name);
    c.text(2, r.Rank);
    c.integer(3, r.CEXPLvl);
    c.integer(4, r.Planets_Destroyed);
    c.integer(5, r.FKills);
    c.integer(6, r.DKills);
    c.integer(7, r.CKills);
    c.integer(8, r.BCKills);
    c.integer(9, r.BKills);
    c.integer(10, r.MKills);
    c.integer(11, r.TKills);
    c.integer(12, r.CEXP);
    c.integer(13, r.CEXPTNL);
    c.integer(14, r.Xarn);
    c.integer(15, r.Rubies);
    c.integer(16, r.Diamonds);
    c.integer(17, r.Draconic);
    c.integer(18, r.Lithium);
    c.integer(19, r.Platinum);
    c.integer(20, r.Uranium);
    c.integer(21, r.Plutonium);
    c.integer(22, r.Nuclear_Waste);
    c.text(23, r.Affiliated);
}

// The ship columns, starting at `first` (1 in PShip_Data, 2 in PWShip_Data).
void readShipColumns(ColumnReader& c, ShipColumns& r, int first) {
    // The block is 22 columns wide, from first + 0 to first + 21: positions 1 to 22 when `first`
    // is 1, and 2 to 23 when it is 2. A column inserted inside it shifts the later offsets for
    // both tables.
    c.text(first + 0, r.Name);
    c.text(first + 1, r.Class);
    c.integer(first + 2, r.TLevel);
    c.real(first + 3, r.SPoints);
    c.real(first + 4, r.APoints);
    c.real(first + 5, r.HPoints);
    c.real(first + 6, r.MSPoints);
    c.real(first + 7, r.MAPoints);
    c.real(first + 8, r.MHPoints);
    c.integer(first + 9, r.MInit);
    c.integer(first + 10, r.LB);
    c.integer(first + 11, r.MT);
    c.integer(first + 12, r.BH);
    c.integer(first + 13, r.RM);
    c.integer(first + 14, r.HWB);
    c.integer(first + 15, r.WHP);
    c.integer(first + 16, r.ULB);
    c.integer(first + 17, r.UMT);
    c.integer(first + 18, r.UBH);
    c.integer(first + 19, r.URM);
    c.integer(first + 20, r.UHWB);
    c.integer(first + 21, r.Max_Weapon_Spreads);
}

void readColumns(ColumnReader& c, ShipRow& r) { readShipColumns(c, r.Ship, 1); }

void readColumns(ColumnReader& c, SpreadRow& r) {
    c.integer(0, r.ID);
    c.text(1, r.HPWeapType);
    c.integer(2, r.Spread_ID);
}

void readColumns(ColumnReader& c, HardpointRow& r) {
    c.integer(0, r.ID);
    c.integer(1, r.Weap_ID);
    c.text(2, r.Weap_Type);
}

void readColumns(ColumnReader& c, WingmanRow& r) {
    c.text(1, r.Name);
    c.text(2, r.Rank);
    c.integer(3, r.CEXPLvl);
}

void readColumns(ColumnReader& c, WingmanShipRow& r) {
    // WID takes position 1, which pushes the ship block one place on: its Name is read from 2
    // instead of 1.
    c.integer(1, r.WID);
    readShipColumns(c, r.Ship, 2);
}

void readColumns(ColumnReader& c, WingmanSpreadRow& r) {
    c.integer(0, r.ID);
    c.text(1, r.HPWeapType);
    // WID stands before Spread_ID, so Spread_ID is at 3 here and not at 2 as in SpreadRow.
    c.integer(2, r.WID);
    c.integer(3, r.Spread_ID);
}

void readColumns(ColumnReader& c, WingmanHardpointRow& r) {
    c.integer(0, r.ID);
    c.integer(1, r.Weap_ID);
    c.text(2, r.Weap_Type);
    // WID comes last here, so the first three positions are the same as for HardpointRow.
    c.integer(3, r.WID);
}

void readColumns(ColumnReader& c, MissionRow& r) {
    c.integer(0, r.ID);
    c.text(1, r.Name);
    c.text(2, r.Description);
    // The layout differs from that of MissionDefinition: Type is at 3 instead of 24, so the
    // columns from CBE_Lvl_Req to Item_Reward each sit one place later. Duration, for example,
    // moves from 6 to 7.
    c.text(3, r.Type);
    c.integer(4, r.CBE_Lvl_Req);
    c.text(5, r.Ship_Class_Req);
    c.text(6, r.Item_Req);
    c.integer(7, r.Duration);
    c.text(8, r.Difficulty);
    c.text(9, r.Locale_Sector);
    c.text(10, r.Locale_System);
    c.text(11, r.Target_Name);
    c.text(12, r.Target_Ship_Class);
    c.integer(13, r.Bounty);
    c.integer(14, r.Xarn_Reward);
    c.integer(15, r.Ruby_Reward);
    c.integer(16, r.Diamond_Reward);
    c.integer(17, r.Draconic_Reward);
    c.integer(18, r.Lithium_Reward);
    c.integer(19, r.Platinum_Reward);
    c.integer(20, r.Uranium_Reward);
    c.integer(21, r.Plutonium_Reward);
    c.integer(22, r.Nuclear_Waste_Reward);
    c.integer(23, r.CEXP_Reward);
    c.text(24, r.Item_Reward);
    c.integer(25, r.Mission_State);
}

void readColumns(ColumnReader& c, RelationshipRow& r) {
    c.text(1, r.Relation_Name);
    c.integer(2, r.Relation_Affinity);
}

void readColumns(ColumnReader& c, StationRow& r) {
    c.integer(0, r.ID);
    c.text(1, r.Name);
    c.text(2, r.Affiliation);
    c.text(3, r.Disposition);
    c.integer(4, r.TLevel);
    c.integer(5, r.SLevel);
    c.real(6, r.Current_Used_Player_Storage_Sapce);
    c.real(7, r.Max_Player_Storage_Space);
    c.integer(8, r.Current_Used_Player_Storage_Slots);
    c.integer(9, r.Max_Player_Storage_Slots);
    c.real(10, r.Cost_Multiplier);
}

void readColumns(ColumnReader& c, StationInventoryRow& r) {
    c.integer(0, r.TID);
    c.integer(1, r.SID);
    c.integer(2, r.IID);
    // Number_Of_Items is fetched as text, so code that wants to calculate with it must convert it
    // first. A NULL in it is reported like any other missing text.
    c.text(3, r.Number_Of_Items);
    c.text(4, r.Item_Type);
}

void readColumns(ColumnReader& c, PlanetRow& r) {
    c.integer(0, r.ID);
    c.text(1, r.Name);
    c.text(2, r.Affiliation);
    c.text(3, r.Disposition);
    c.text(4, r.Race);
    c.integer(5, r.Player_Owned);
    c.integer(6, r.Is_Destroyed);
    c.real(7, r.EKS);
    c.real(8, r.Planet_Size);
    // Both populations need the 64-bit reader, since an int ends at 2,147,483,647.
    c.integer64(9, r.Current_Pop);
    c.integer64(10, r.Max_Pop);
}

void readColumns(ColumnReader& c, PlanetDefenseRow& r) {
    c.integer(1, r.PID);
    c.integer(2, r.PDID);
}

void readColumns(ColumnReader& c, PlanetShieldRow& r) {
    c.integer(1, r.PID);
    c.integer(2, r.MID);
}

void readColumns(ColumnReader& c, SaveFlagRow& r) {
    c.text(1, r.Flag_Name);
    c.integer(2, r.Flag_Value);
}

}  // namespace

// Appends one record from the row the statement stands on. The caller must have stepped to
// SQLITE_ROW, and it keeps the statement: nothing is stepped or finalized here.
template <class Record>
void GameDatabase::readRow(bool& failed, std::vector<Record>& list) {
    // The width is tested before the list grows, so a result without columns leaves no blank
    // record behind.
    const int columnCount = sqlite3_column_count(statement_);
    if (columnCount == 0) {
        failed = true;
        report("SQL Code 7", "No column queried");
        return;
    }
    list.emplace_back();
    ColumnReader reader(*this, statement_, columnCount, failed);
    // The record type picks the readColumns overload at compile time, so a new record type needs
    // its own overload above before a list of it can be read.
    readColumns(reader, list.back());
}

// Runs the query in `queryText_`, takes its first row and ignores further ones. Records are
// appended, so what the list held before stays. When no row comes, the list is unchanged unless
// `blankBeforeRowTest` is set, which adds one default record whatever the step returns.
template <class Record>
void GameDatabase::readSingleRow(bool& failed, std::vector<Record>& list, bool blankBeforeRowTest) {
    // When preparing fails there is no row to read, and the list is left alone even with
    // `blankBeforeRowTest`.
    if (!prepare(failed, queryText_, statement_, "SQL Code 3")) {
        return;
    }
    lastStepResult_ = sqlite3_step(statement_);
    if (blankBeforeRowTest) {
        // A missing message still leaves one empty text behind.
        list.emplace_back();
    }
    // SQLITE_DONE, meaning no match, and a real error both land here. With `blankBeforeRowTest`
    // the report carries the database's error message in place of the fixed text.
    if (lastStepResult_ != SQLITE_ROW) {
        failed = true;
        report("SQL Code 8", blankBeforeRowTest ? errorMessage() : std::string("No row queried"));
    } else {
        const int columnCount = sqlite3_column_count(statement_);
        if (columnCount == 0) {
            failed = true;
            report("SQL Code 7", "No column queried");
        } else {
            // The blank record added before the row test is filled in place. Adding another here
            // would leave an empty entry in front of the real one.
            if (!blankBeforeRowTest) {
                list.emplace_back();
            }
            ColumnReader reader(*this, statement_, columnCount, failed);
            readColumns(reader, list.back());
        }
    }
    // A missing row, a result without columns and a copied row all meet here, so a prepared
    // statement is finalized once on each of these paths.
    finalizeStatement(statement_, failed);
}

// Appends the rows of a whole table, using the row count of `table` as the limit for the loop.
// `table` must name the table that `queryText_` reads, or the limit belongs to other data.
// `prepareFirst` only decides whether the query is prepared before or after the counting, and so
// which problem is reported first.
template <class Record>
void GameDatabase::readAllRows(bool& failed, std::string_view table, std::vector<Record>& list,
                               bool prepareFirst) {
    if (prepareFirst && !prepare(failed, queryText_, statement_, "SQL Code 3")) {
        return;
    }
    const int rowCount = countRows(failed, table);
    // An empty table counts as a failure too. The statement exists at this point only if it was
    // prepared first, hence the conditional finalize.
    if (rowCount <= 0) {
        failed = true;
        report("SQL Code 8", "No row queried");
        if (prepareFirst) {
            finalizeStatement(statement_, failed);
        }
        return;
    }
    if (!prepareFirst && !prepare(failed, queryText_, statement_, "SQL Code 3")) {
        return;
    }
    // With a count of 5 and a query that yields 3 rows, the fourth step ends the loop and 3
    // records remain, without `failed` being set by that. With a count of 3, a fourth row is never
    // fetched.
    for (int rowIndex = 0; rowIndex < rowCount; ++rowIndex) {
        lastStepResult_ = sqlite3_step(statement_);
        if (lastStepResult_ != SQLITE_ROW) {
            break;  // the table shrank under us: nothing more to copy
        }
        readRow(failed, list);
    }
    // After a full run the statement still stands on its last row, as the loop does not step on to
    // SQLITE_DONE. Finalizing it ends the read.
    finalizeStatement(statement_, failed);
}

// These readers contain no SQL: the query must already be in `queryText_` when one is called. Each
// only picks the staging list, whose element type in turn selects the column mapping.
void GameDatabase::readShipData(bool& failed) { readSingleRow(failed, staging.Ship_Data); }
void GameDatabase::readWeaponData(bool& failed) { readSingleRow(failed, staging.Weapon_Data); }
void GameDatabase::readMissionData(bool& failed) { readSingleRow(failed, staging.Mission_Data); }
// The flag makes this list grow by one even when no message is found, so its last entry is then an
// empty text and not the previous message.
void GameDatabase::readMsgData(bool& failed) { readSingleRow(failed, staging.Msg_Data, true); }
void GameDatabase::readRankData(bool& failed) { readSingleRow(failed, staging.Rank_Data); }
void GameDatabase::readRaceData(bool& failed) { readSingleRow(failed, staging.Race_Data); }
void GameDatabase::readDispoData(bool& failed) { readSingleRow(failed, staging.Dispo_Data); }
// The only reader here that prepares before it counts, so a faulty query is reported ahead of an
// empty table.
void GameDatabase::readPlanetNames(bool& failed) { readAllRows(failed, "Planet_Names", staging.Planet_Names, true); }
void GameDatabase::readDefData(bool& failed) { readSingleRow(failed, staging.Def_Data); }
void GameDatabase::readModuleData(bool& failed) { readSingleRow(failed, staging.Module_Data); }
void GameDatabase::readItemData(bool& failed) { readSingleRow(failed, staging.Item_Data); }

// The remaining whole-table readers count first: an empty table is reported before the query is
// even prepared.
void GameDatabase::readGeneratedPlanets(bool& failed) {
    readAllRows(failed, "Generated_Planets", staging.Generated_Planets, false);
}
void GameDatabase::readPlanetaryDefenses(bool& failed) {
    readAllRows(failed, "Planetary_Defenses", staging.Planetary_Defenses, false);
}
void GameDatabase::readPlanetaryShields(bool& failed) {
    readAllRows(failed, "Planetary_Shields", staging.Planetary_Shields, false);
}
// One row is expected here and in readPShipData, while the wingman readers below take whole
// tables.
void GameDatabase::readPlayerData(bool& failed) { readSingleRow(failed, staging.Player_Data); }
void GameDatabase::readPShipData(bool& failed) { readSingleRow(failed, staging.PShip_Data); }
void GameDatabase::readPShipWSpreads(bool& failed) {
    readAllRows(failed, "PShip_WSpreads", staging.PShip_WSpreads, false);
}
void GameDatabase::readPShipWHPVect(bool& failed) {
    readAllRows(failed, "PShip_WHPVect", staging.PShip_WHPVect, false);
}
void GameDatabase::readPlayerWData(bool& failed) {
    readAllRows(failed, "Player_W_Data", staging.Player_W_Data, false);
}
void GameDatabase::readPWShipData(bool& failed) { readAllRows(failed, "PWShip_Data", staging.PWShip_Data, false); }
void GameDatabase::readPWShipWSpreads(bool& failed) {
    readAllRows(failed, "PWShip_WSpreads", staging.PWShip_WSpreads, false);
}
void GameDatabase::readPWShipWHPVect(bool& failed) {
    readAllRows(failed, "PWShip_WHPVect", staging.PWShip_WHPVect, false);
}
void GameDatabase::readGeneratedStations(bool& failed) {
    readAllRows(failed, "Generated_Stations", staging.Generated_Stations, false);
}
void GameDatabase::readPlayerStationInv(bool& failed) {
    readAllRows(failed, "Player_Station_Inv", staging.Player_Station_Inv, false);
}
void GameDatabase::readSaveMissionData(bool& failed) {
    // The rows go into Save_Mission_Data, apart from the Mission_Data list that readMissionData
    // fills, because the two record layouts differ.
    readAllRows(failed, "Mission_Data", staging.Save_Mission_Data, false);
}
void GameDatabase::readRelationshipData(bool& failed) {
    readAllRows(failed, "Relationship_Data", staging.Relationship_Data, false);
}
void GameDatabase::readSaveFlags(bool& failed) { readAllRows(failed, "Save_Flags", staging.Save_Flags, false); }

}  // namespace kv
