/*
 * Builds a throwaway folder with a small SQLite database and starts a game on it. One long SQL
 * text creates the tables and fills them from the given planet names and a row formula for the
 * models. The database is written and closed before the harness is made on the same folder. The
 * expected-value functions repeat the row formulas, so both have to change together.
 */
#include "UniverseFixture.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace kv::test {

namespace {

// Doubles each single quote, which is how SQL writes one inside a text: O'Neil becomes 'O''Neil'.
// Without it such a name would end the text early and break the statement.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') {
            out += '\'';
        }
    }
    return out + "'";
}

std::string fixtureSql(const std::vector<std::string>& planetNames) {
    std::string sql =
        "CREATE TABLE Msg_Data(ID INTEGER PRIMARY KEY, Text TEXT);"
        "CREATE TABLE Planet_Names(ID INTEGER PRIMARY KEY, Name TEXT);"
        "CREATE TABLE Def_Data(ID INTEGER PRIMARY KEY, Name TEXT, Description TEXT, Damage_Type TEXT,"
        " C4 INTEGER, C5 INTEGER, Integrity REAL, C7 REAL, C8 REAL, C9 INTEGER, C10 INTEGER, C11 INTEGER,"
        " C12 INTEGER, C13 INTEGER, C14 INTEGER, C15 INTEGER, C16 INTEGER, C17 INTEGER, CEXP INTEGER,"
        " C19 INTEGER);"
        "CREATE TABLE Module_Data(ID INTEGER PRIMARY KEY, Name TEXT, Description TEXT, C3 INTEGER,"
        " C4 INTEGER, Strength REAL, C6 REAL, C7 INTEGER, C8 INTEGER, C9 INTEGER, C10 INTEGER, C11 INTEGER,"
        " C12 INTEGER, C13 INTEGER, C14 INTEGER, C15 INTEGER);";
    sql += "INSERT INTO Msg_Data VALUES(5, " + quoted(kInvalidChoiceText) + ");";
    // Row IDs start at 1, so the name at index 0 gets ID 1. An empty list leaves the table present
    // but without rows.
    for (std::size_t i = 0; i < planetNames.size(); ++i) {
        sql += "INSERT INTO Planet_Names VALUES(" + std::to_string(i + 1) + ", " + quoted(planetNames[i]) + ");";
    }
    // The values carry no column names, so their order must match the tables above. Model 2, for
    // example, gets integrity 200.5 and a CEXP of 20, and its module gets strength 100.25.
    for (int n = 1; n <= kFixtureModels; ++n) {
        const std::string id = std::to_string(n);
        sql += "INSERT INTO Def_Data VALUES(" + id + ", 'Defense " + id + "', 'x', " +
               (n == 1 ? "'Null'" : "'piercing1'") + ", " + id + ", " + std::to_string(n + 1) + ", " +
               std::to_string(100 * n) + ".5, 1.5, 2.5, " + std::to_string(3 * n) +
               ", 0, 0, 0, 0, 0, 0, 0, 0, " + std::to_string(10 * n) + ", 0);";
        sql += "INSERT INTO Module_Data VALUES(" + id + ", 'Module " + id + "', 'x', " + id + ", " +
               std::to_string(2 * n) + ", " + std::to_string(50 * n) + ".25, " + id +
               ".5, 0, 0, 0, 0, 0, 0, 0, 0, 0);";
    }
    return sql;
}

}  // namespace

// Halves and quarters are exact in a float, so tests can compare these results without a
// tolerance.
float fixtureIntegrity(int model) { return static_cast<float>(100 * model) + 0.5f; }
float fixtureShieldStrength(int model) { return static_cast<float>(50 * model) + 0.25f; }

UniverseFixture::UniverseFixture(const std::vector<std::string>& planetNames, const std::string& input,
                                 std::uint32_t seed) {
    const std::string path = folder_.file("kvDatabase.sqlite").string();
    sqlite3* db = nullptr;
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function, which a
    // constructor does not allow.
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, fixtureSql(planetNames).c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    // The message is allocated by SQLite and must go back through its own function, which accepts
    // null when no error occurred.
    sqlite3_free(error);
    sqlite3_close(db);
    harness_ = std::make_unique<GameHarness>(input, seed, folder_.path());
}

Planet handMadePlanet(int id, const std::string& name) {
    Planet planet;
    planet.ID = id;
    planet.Name = name;
    return planet;
}

}  // namespace kv::test
