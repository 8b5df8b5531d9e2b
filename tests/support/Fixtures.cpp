/*
 * Builds small SQLite databases for tests and reads single values back from them. The schema
 * script and the small-world script are each assembled once, on first use, and handed out by
 * reference; the second begins with the first, so one run creates the tables and then fills them.
 * Writing a database deletes the old file and leaves the rest to executeSql. Each helper that
 * touches a file opens and closes its own connection, so only the file on disk carries state from
 * one call to the next.
 */
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace kv::test {

const std::string& staticSchemaSql() {
    // The statements carry no IF NOT EXISTS, so they fail on a file that already has these tables;
    // writeDatabase avoids that by starting from no file. Column order matters as much as the
    // names, because the rows of the small world are inserted by position.
    static const std::string sql = R"(
CREATE TABLE Ship_Data (ID INTEGER, Name TEXT, Description TEXT, Ship_Class TEXT,
  Max_Shield REAL, Armor REAL, Max_Hull REAL, Total_HP INTEGER, Laser_HP INTEGER, Missile_HP INTEGER,
  Rail_HP INTEGER, Heavy_Bays INTEGER, Bomb_HP INTEGER, Initiative INTEGER, Tech INTEGER,
  Xarn INTEGER, Rubies INTEGER, Diamonds INTEGER, Draconic INTEGER, Uranium INTEGER, Plutonium INTEGER);
CREATE TABLE Weapon_Data (ID INTEGER, Name TEXT, Description TEXT, Min_Damage REAL, Max_Damage REAL,
  Weight REAL, Min_Target INTEGER, Min_Optimum INTEGER, Max_Optimum INTEGER, Max_Target INTEGER,
  Tech INTEGER, Required_Class TEXT, Xarn INTEGER, Rubies INTEGER, Diamonds INTEGER, Draconic INTEGER,
  Lithium INTEGER, Uranium INTEGER, Plutonium INTEGER, Nuclear_Waste INTEGER, Weapon_Type INTEGER,
  Damage_Type TEXT);
CREATE TABLE Mission_Data (ID INTEGER, Name TEXT, Description TEXT, CBE_Lvl_Req INTEGER,
  Ship_Class_Req TEXT, Item_Req TEXT, Duration INTEGER, Difficulty TEXT, Locale_Sector TEXT,
  Locale_System TEXT, Target_Name TEXT, Target_Ship_Class TEXT, Bounty INTEGER, Xarn INTEGER,
  Ruby INTEGER, Diamond INTEGER, Draconic INTEGER, Lithium INTEGER, Platinum INTEGER, Uranium INTEGER,
  Plutonium INTEGER, Nuclear_Waste INTEGER, CEXP INTEGER, Item_Reward TEXT, Type TEXT);
CREATE TABLE Msg_Data (ID INTEGER, Text TEXT);
CREATE TABLE Rank_Data (ID INTEGER, Text TEXT);
CREATE TABLE Race_Data (ID INTEGER, Text TEXT);
CREATE TABLE Dispo_Data (ID INTEGER, Text TEXT);
CREATE TABLE Planet_Names (ID INTEGER, Text TEXT);
CREATE TABLE Def_Data (ID INTEGER, Name TEXT, Description TEXT, Damage_Type TEXT, C4 INTEGER, C5 INTEGER,
  Integrity REAL, C7 REAL, C8 REAL, C9 INTEGER, C10 INTEGER, C11 INTEGER, C12 INTEGER, C13 INTEGER,
  C14 INTEGER, C15 INTEGER, C16 INTEGER, C17 INTEGER, CEXP INTEGER, C19 INTEGER);
CREATE TABLE Module_Data (ID INTEGER, Name TEXT, Description TEXT, C3 INTEGER, C4 INTEGER,
  Shield_Strength REAL, C6 REAL, C7 INTEGER, C8 INTEGER, C9 INTEGER, C10 INTEGER, C11 INTEGER,
  C12 INTEGER, C13 INTEGER, C14 INTEGER, C15 INTEGER);
CREATE TABLE Item_Data (ID INTEGER, Name TEXT, Description TEXT, C3 TEXT, C4 TEXT, Xarn INTEGER,
  Rubies INTEGER, Diamonds INTEGER, Draconic INTEGER, Lithium INTEGER, Uranium INTEGER,
  Plutonium INTEGER, Nuclear_Waste INTEGER);
)";
    return sql;
}

void executeSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // An ASSERT records a fatal failure and returns from this helper only; the calling test goes
    // on unless it checks for the failure itself.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // Execution stops at the first failing statement, and what earlier statements committed stays
    // in the file.
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is null on success, and a std::string must not be built from null. It is copied
    // here because the next line releases SQLite's buffer.
    const std::string text = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    // Checked last, since a failing ASSERT returns at once and would skip the free and the close
    // above.
    ASSERT_EQ(result, SQLITE_OK) << text;
}

void writeDatabase(const std::string& path, const std::string& sql) {
    // A path that does not exist is no error here: remove then just returns false.
    std::filesystem::remove(path);
    executeSql(path, sql);
}

// Reads the first column of the first row and ignores the rest. A file that cannot be opened, SQL
// that does not compile and a query without rows all give -1, so a stored -1 looks the same as a
// failure; a NULL column reads as 0.
long long queryInteger(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    long long value = -1;
    // Opening read-only keeps a mistyped path from creating an empty database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
        }
        // Must come before the close, which refuses while a statement is still alive. After a
        // failed prepare the pointer is null and this does nothing.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

}  // namespace kv::test

namespace kv::test {

const std::string& smallWorldSql() {
    // Values are matched to columns by position, so a column added to the schema needs a value in
    // each row of that table. The hardpoint counts add up: the Arcon's total of 4 is 2 lasers, 1
    // missile and 1 bomb, the Osprey's 3 is 2 lasers and 1 missile. Item_Data is created but gets
    // no rows.
    static const std::string sql = staticSchemaSql() + R"(
INSERT INTO Msg_Data VALUES (1, 'Message 1.'), (3, 'Message 3.'), (4, 'Message 4.'), (5, 'Message 5.'),
  (10, 'Message 10.'), (11, 'Message 11.'), (21, 'Message 21.'), (2017, 'Message 2017.'), (2018, 'Message 2018.');
INSERT INTO Ship_Data VALUES (1, 'Arcon', 'A scout.', 'Frigate', 100, 50, 200, 4, 2, 1, 0, 0, 1, 12, 1,
  500, 10, 10, 10, 0, 0);
INSERT INTO Ship_Data VALUES (2, 'Osprey', 'A gunboat.', 'Destroyer', 150, 80, 250, 3, 2, 1, 0, 0, 0, 8, 2,
  900, 20, 20, 20, 5, 5);
INSERT INTO Weapon_Data VALUES (1, 'Low-Tech Phaser Array', 'Cheap.', 3.9, 7.99, 0, 0, 10, 40, 120, 1,
  'Frigate', 20, 0, 0, 0, 0, 0, 0, 0, 1, 'null');
INSERT INTO Weapon_Data VALUES (2, 'Ion-Particle Blaster', 'Ions.', 5, 9, 0, 0, 20, 60, 140, 1,
  'Frigate', 30, 0, 0, 0, 0, 0, 0, 0, 1, 'null');
INSERT INTO Weapon_Data VALUES (31, 'Calamity Lite Standard', 'Boom.', 8, 14, 0, 5, 0, 0, 150, 1,
  'Frigate', 25, 0, 0, 0, 0, 0, 0, 0, 2, 'null');
INSERT INTO Weapon_Data VALUES (102, 'Destructor', 'Heavy.', 10, 20, 25.7, 0, 0, 0, 0, 1,
  'Frigate', 40, 0, 0, 0, 0, 0, 0, 0, 3, 'null');
INSERT INTO Mission_Data VALUES (3, 'First Steps', 'Report in.', 0, 'Frigate', 'Null', 5, 'Easy', 'Null',
  'Null', 'Null', 'Null', 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 250, '0', 'Main');
INSERT INTO Planet_Names VALUES (1, 'Vega'), (2, 'Altair'), (3, 'Deneb');
INSERT INTO Rank_Data VALUES (1, 'Private'), (2, 'Private First Class'), (3, 'Sub-Lieutenant');
INSERT INTO Race_Data VALUES (1, 'Human'), (2, 'Sluikan'), (3, 'Juslorth');
INSERT INTO Dispo_Data VALUES (1, 'Allied'), (2, 'Neutral'), (3, 'Hostile');
INSERT INTO Def_Data VALUES (1, 'Flak Tower', 'Guns.', 'Null', 1, 2, 40, 0, 0, 12,
  0, 0, 0, 0, 0, 0, 0, 0, 150, 0);
INSERT INTO Module_Data VALUES (1, 'Ion Veil', 'A veil.', 1, 2, 30.5, 1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0);
)";
    return sql;
}

void writeSmallWorld(const std::string& folder) {
    // The folder must already exist, because SQLite creates the file but not its directories.
    writeDatabase((std::filesystem::path(folder) / "kvDatabase.sqlite").string(), smallWorldSql());
}

}  // namespace kv::test
