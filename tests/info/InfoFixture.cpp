/*
 * Builds the small game that the information database tests run against. A fixture first writes an
 * SQLite file into its own temporary folder, then starts a harness on that folder, and each run
 * feeds typed input to the screens and hands back the printed text. The harness keeps its state
 * between runs, so a test can set up the player once and open several screens.
 */
#include "InfoFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "info/InformationDatabase.h"

namespace kv::test {

namespace {

// "CREATE TABLE name (ID INTEGER, c1, ..., c<columns-1>)".
std::string createTable(const std::string& name, int columns) {
    // The ID counts as one of the columns: 2 gives (ID INTEGER, c1).
    std::string sql = "CREATE TABLE " + name + " (ID INTEGER";
    for (int i = 1; i < columns; ++i) {
        sql += ", c" + std::to_string(i);
    }
    return sql + ");";
}

const std::filesystem::path& writeFixtureDatabase(const std::filesystem::path& folder) {
    // Each row must have as many values as its table has columns, or SQLite refuses the INSERT and
    // the rest of the script is not run.
    const std::string sql =
        createTable("Msg_Data", 2) + "INSERT INTO Msg_Data VALUES (5, '" + kInvalidChoiceText + "');" +
        createTable("Weapon_Data", 22) +
        "INSERT INTO Weapon_Data VALUES (3, 'Pulse Laser', 'A laser.', 4, 9, 0, 100, 200, 400, 600, 1, "
        "'Frigate', 100, 0, 0, 0, 0, 0, 0, 0, 1, 'null');" +
        createTable("Item_Data", 13) +
        "INSERT INTO Item_Data VALUES (2, 'Clone Vat', 'Grows a clone.', 'x', 0, 500, 0, 0, 0, 0, 0, 0, 0);" +
        createTable("Ship_Data", 21) +
        "INSERT INTO Ship_Data VALUES (4, 'Corsair', 'A frigate.', 'Frigate', 100, 200, 150, 3, 2, 1, 0, 0, 0, "
        "7, 1, 1000, 0, 0, 0, 0, 0);" +
        createTable("Module_Data", 16) +
        "INSERT INTO Module_Data VALUES (6, 'Aegis Module', 'A shield.', 1, 1, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
        "0);";
    sqlite3* db = nullptr;
    const std::string file = (folder / "kvDatabase.sqlite").string();
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return folder;
}

}  // namespace

// temp_ is declared before harness_, so the folder exists when the database is written and the
// harness starts; swapping the members would break this.
InfoFixture::InfoFixture() : harness_("", 1, writeFixtureDatabase(temp_.path())) {}

std::string InfoFixture::run(const std::string& input) {
    // Drops what earlier runs or the setup printed, so the result holds this run alone.
    harness_.takeOutput();
    harness_.setInput(input);
    showInformationDatabase(harness_.game());
    return harness_.takeOutput();
}

HardpointSlot makeSlot(const std::string& kindWord, int number, const Weapon& weapon) {
    HardpointSlot slot;
    slot.Slot_Number = number;
    slot.Slot_Type = kindWord;
    slot.Weapon = weapon;
    return slot;
}

}  // namespace kv::test
