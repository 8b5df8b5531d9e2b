// The authored content of kvDatabase.sqlite built in memory for its tests, read by
// column position as the game reads it.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/StaticContent.h"

namespace kv::test::content {

// One column value as SQLite holds it.
struct Value {
    // Holds SQLite's type code next to the value in all three forms, which Database::rows fills
    // through SQLite's own conversions. For a NULL column the numbers are 0 and the text is empty,
    // so look at type where that difference matters.
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;

    // For columns that may hold whole or fractional numbers: 40 and 40.0 both come out as 40.0.
    double number() const { return type == SQLITE_INTEGER ? static_cast<double>(integer) : real; }
};
using Row = std::vector<Value>;

// Owns one connection to a private in-memory database, which exists as long as the connection
// does. Copying is ruled out because two owners would close the same handle twice.
class Database {
public:
    Database() { sqlite3_open(":memory:", &db_); }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs a script; returns SQLite's error text, or an empty text on success.
    std::string exec(const std::string& sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
        // The text is copied before SQLite's buffer is freed in the next line; freeing a null
        // pointer does nothing. Without a text from SQLite the result code is reported, so a
        // failure does not come back empty.
        std::string message = rc == SQLITE_OK ? "" : (error ? error : "error " + std::to_string(rc));
        sqlite3_free(error);
        return message;
    }

    std::vector<Row> rows(const std::string& sql) {
        std::vector<Row> result;
        sqlite3_stmt* statement = nullptr;
        // A statement that cannot be prepared marks the test as failed but does not stop it; the
        // caller goes on with an empty list.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot prepare: " << sql << ": " << sqlite3_errmsg(db_);
            return result;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                Value v;
                // The type is asked for first, because SQLite leaves it undefined once a value has
                // been converted by one of the reads below.
                v.type = sqlite3_column_type(statement, c);
                v.integer = sqlite3_column_int64(statement, c);
                v.real = sqlite3_column_double(statement, c);
                // A NULL column gives a null pointer and the text stays empty. Otherwise the
                // characters are copied, as SQLite may release them at the next step.
                if (const unsigned char* t = sqlite3_column_text(statement, c)) {
                    v.text = reinterpret_cast<const char*>(t);
                }
                row.push_back(v);
            }
            result.push_back(row);
        }
        // Needed before the connection closes, since sqlite3_close refuses while a statement is
        // still open.
        sqlite3_finalize(statement);
        return result;
    }

    // The row of a table with this ID, read with "Select *" as the game does.
    std::optional<Row> byId(const std::string& table, int id) {
        auto found = rows("Select * From " + table + " Where ID = " + std::to_string(id));
        if (found.empty()) return std::nullopt;
        return found.front();
    }

    // The row with this ID; a missing row fails the test and yields an empty row.
    Row mustGet(const std::string& table, int id) {
        auto row = byId(table, id);
        if (!row) {
            ADD_FAILURE() << table << " has no ID " << id;
            // Wide enough for the column constants below, the highest being 27, so a caller can go
            // on indexing after the failure has been recorded.
            return Row(32);
        }
        return *row;
    }

    // For counts and other one-value queries: first column of the first row. -1 stands for no row
    // or a failed query, so it also fails a check such as "at least 1", whereas a count of zero
    // comes back as 0.
    std::int64_t integer(const std::string& sql) {
        auto r = rows(sql);
        return r.empty() || r.front().empty() ? -1 : r.front().front().integer;
    }

private:
    sqlite3* db_ = nullptr;
};

// The starting wallet of a new pilot.
struct Wallet {
    // Kept here as plain numbers for comparison with what a mission asks for; nothing reads them
    // from the database.
    int xarn = 200, rubies = 120, diamonds = 100, draconic = 200, lithium = 160;
    int platinum = 0, uranium = 40, plutonium = 25, nuclearWaste = 10;
};

// The order carries meaning, from Frigate at 0 to Titan at 7, and classOrder returns that
// position.
inline const std::vector<std::string> kShipClasses = {"Frigate",    "Destroyer",   "Cruiser",    "Battlecruiser",
                                               "Battleship", "Commandship", "Mothership", "Titan"};
// "Null", the word for no effect, is not in the set, so a check that allows it must do so
// separately.
inline const std::set<std::string> kEffectWords = {"piercing1", "piercing2", "piercing3", "napalm1",
                                            "napalm2",   "napalm3",   "nanite1",   "nanite2",
                                            "nanite3",   "emp1",      "emp2",      "emp3"};

// "Cruiser" gives 2. An unknown word or a different spelling gives -1, so a result of 0 or more
// means a known class.
inline int classOrder(const std::string& word) {
    auto it = std::find(kShipClasses.begin(), kShipClasses.end(), word);
    return it == kShipClasses.end() ? -1 : static_cast<int>(it - kShipClasses.begin());
}

// Column positions the game reads.
namespace ship {
// Positions count from 0, where the ID stands. They follow the column order of the table, so a
// column inserted in the middle shifts those after it.
constexpr int Name = 1, Class = 3, Shield = 4, Armor = 5, Hull = 6, Total = 7, Laser = 8, Missile = 9,
              Rail = 10, Heavy = 11, Bomb = 12, Initiative = 13, Xarn = 15;
}
namespace weapon {
constexpr int Name = 1, MinDamage = 3, MaxDamage = 4, Weight = 5, MinOptimum = 7, MaxOptimum = 8,
              MaxTargeting = 9, Tech = 10, RequiredClass = 11, Xarn = 12, Rubies = 13, Diamonds = 14,
              Draconic = 15, Lithium = 16, Uranium = 17, Plutonium = 18, NuclearWaste = 19, Type = 20,
              Effect = 21;
}
namespace mission {
// Ruby to Plutonium must remain one unbroken run, 14 to 20, because the ore check for mining
// contracts loops over it.
constexpr int Level = 3, ShipClass = 4, Duration = 6, System = 9, Target = 10, TargetClass = 11, Bounty = 12,
              Xarn = 13, Ruby = 14, Diamond = 15, Draconic = 16, Lithium = 17, Platinum = 18, Uranium = 19,
              Plutonium = 20, Cexp = 22, ItemReward = 23, Type = 24, Objective = 25, ObjectiveCount = 26,
              Repeatable = 27;
}
namespace defense {
constexpr int Effect = 3, Integrity = 6, MaxDamage = 9, Cexp = 18;
}

// Each test reads a database built afresh in memory from the embedded content.
class StaticTables : public ::testing::Test {
protected:
    // Done in SetUp rather than a constructor, because a failed assertion here keeps the test body
    // from running on a half-filled database.
    void SetUp() override {
        ASSERT_EQ(db_.exec(std::string(kv::staticContentSql())), "") << "the static content SQL failed to run";
    }

    Database& db() { return db_; }
    std::vector<Row> all(const std::string& table) { return db_.rows("Select * From " + table); }

private:
    Database db_;
};

}  // namespace kv::test::content
