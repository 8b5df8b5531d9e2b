/*
 * Writes a database of numbered messages into the fixture's temporary directory and starts the
 * game harness on it.
 */
#include "OutcomeFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kv::test {

namespace {

void writeMessages(const std::string& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string sql = "BEGIN; CREATE TABLE Msg_Data (ID INTEGER, Text TEXT);";
    // One transaction holds all 2020 inserts, so SQLite commits once and not after every row.
    for (int id = 1; id <= 2020; ++id) {
        sql += "INSERT INTO Msg_Data VALUES (" + std::to_string(id) + ", '[msg " + std::to_string(id) + "]');";
    }
    sql += "COMMIT;";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

}  // namespace

OutcomeFixture::OutcomeFixture(const std::string& input) {
    // The file must be written and closed before the harness is created on the same directory.
    writeMessages((dir_.path() / "kvDatabase.sqlite").string());
    harness_ = std::make_unique<GameHarness>(input, 1, dir_.path());
}

std::string msgLine(int id) { return "[msg " + std::to_string(id) + "]\n"; }

void setHull(Ship& ship, float percent) {
    ship.MHPoints = 100;
    ship.HPoints = percent;
}

}  // namespace kv::test
