// Small static databases for station and mission tests: only the rows a test
// names, written with the column positions the game reads, and a harness that
// plays against them.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv::test {

// The row types must stay aggregates, because tests fill them with designated initializers. Those
// have to follow declaration order, so moving a field can break callers that name several.
struct WeaponRow {
    int id = 1;
    std::string name = "Weapon";
    std::string requiredClass = "Frigate";
    int weaponType = 1;
    int xarn = 0, rubies = 0, diamonds = 0, draconic = 0, lithium = 0, uranium = 0, plutonium = 0, nuclearWaste = 0;
    // Numbers reach the SQL text through std::to_string, which writes six decimals, so 3.9f is
    // stored as 3.900000.
    float minDamage = 3.9f, maxDamage = 7.99f, weight = 12.7f;
    int minTargeting = 1, minOptimum = 2, maxOptimum = 3, maxTargeting = 4, techLevel = 1;
    std::string description = "A weapon.";
};

// Lithium and nuclear waste are absent because Ship_Data has no column for them. The total number
// of hardpoints is no field either; ship() adds up the five kinds, so the two can't disagree.
struct ShipRow {
    int id = 1;
    std::string name = "Ship";
    std::string shipClass = "Frigate";
    float shield = 100, armor = 200, hull = 300;
    int lasers = 2, missiles = 1, rails = 0, heavies = 0, bombs = 0, initiative = 5, techLevel = 1;
    int xarn = 0, rubies = 0, diamonds = 0, draconic = 0, uranium = 0, plutonium = 0;
    std::string description = "A ship.";
};

struct MissionRow {
    int id = 1;
    std::string name = "Mission";
    std::string type = "Bounty";
    int levelRequired = 0;
    int bounty = 0;
    int xarn = 0, rubies = 0, diamonds = 0, draconic = 0, lithium = 0, platinum = 0, uranium = 0, plutonium = 0,
        nuclearWaste = 0;
    int experience = 0;
    std::string itemReward = "0";
    std::string localeSector = "Sol";
    std::string description = "A mission.";
    int duration = 10;
    std::string system = "Alpha";
    // The word Null is stored as ordinary text here, not as an SQL NULL.
    std::string target = "Null";
    std::string targetClass = "Null";
    std::string objective = "Null";
    int objectiveCount = 0;
    int repeatable = 0;
};

// Writes kvDatabase.sqlite with the static tables the stations use.
class FixtureDatabase {
public:
    // The object owns the connection and one open transaction: the constructor creates the tables
    // and begins it, the row methods insert, and the destructor commits and closes. Other
    // connections see the rows only after destruction. Failures are recorded as test failures
    // without stopping the test.
    explicit FixtureDatabase(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.string().c_str(), &db_), SQLITE_OK);
        // The inserts below give no column names, so the order and number of columns here must
        // match the values each row method joins. Columns without a type keep a value as it was
        // written, text or number.
        exec("CREATE TABLE Msg_Data (ID INTEGER PRIMARY KEY, Text TEXT);"
             "CREATE TABLE Weapon_Data (ID INTEGER PRIMARY KEY, Name, Description, MinD, MaxD, Weight, MinT, MinO,"
             " MaxO, MaxT, Tech, Class, X, R, D, Dr, L, U, P, N, Type, Damage);"
             "CREATE TABLE Ship_Data (ID INTEGER PRIMARY KEY, Name, Description, Class, S, A, H, Total, L, M, R, Hv,"
             " B, Init, Tech, X, Ru, D, Dr, U, P);"
             "CREATE TABLE Item_Data (ID INTEGER PRIMARY KEY, Name, Description, Unused, Free, X, R, D, Dr, L, U, P,"
             " N);"
             "CREATE TABLE Mission_Data (ID INTEGER PRIMARY KEY, Name, Description, Lvl, ShipReq, ItemReq, Duration,"
             " Difficulty, Sector, System, Target, TargetClass, Bounty, X, R, D, Dr, L, Pt, U, P, N, CEXP, Item,"
             " Type, Objective, Objective_Count, Repeatable);"
             "CREATE TABLE Rank_Data (ID INTEGER PRIMARY KEY, Text);"
             "CREATE TABLE Race_Data (ID INTEGER PRIMARY KEY, Text);"
             "BEGIN;");
        // Each message's text carries its own id, so a test can tell from the output which message
        // was shown. An id outside this list has no row until a test adds it with message().
        for (int id : {1, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 29, 2001, 2009, 2010, 2011, 2012, 2013, 2019, 2020,
                       2014, 2015, 2016}) {
            message(id, "<msg " + std::to_string(id) + ">");
        }
    }
    ~FixtureDatabase() {
        // Without the commit, closing the connection would roll back the rows inserted since
        // BEGIN.
        exec("COMMIT;");
        sqlite3_close(db_);
    }
    // A copy would commit and close the same connection a second time.
    FixtureDatabase(const FixtureDatabase&) = delete;
    FixtureDatabase& operator=(const FixtureDatabase&) = delete;

    void message(int id, const std::string& text) {
        // Replaces an existing row, so a test can give its own text to an id the constructor has
        // already filled. The other row methods use a plain INSERT, where a repeated id fails the
        // test.
        exec("INSERT OR REPLACE INTO Msg_Data VALUES (" + std::to_string(id) + ", " + quote(text) + ");");
    }
    void weapon(const WeaponRow& w) {
        exec("INSERT INTO Weapon_Data VALUES (" + join({std::to_string(w.id), quote(w.name), quote(w.description),
                                                        std::to_string(w.minDamage), std::to_string(w.maxDamage),
                                                        std::to_string(w.weight), std::to_string(w.minTargeting),
                                                        std::to_string(w.minOptimum), std::to_string(w.maxOptimum),
                                                        std::to_string(w.maxTargeting), std::to_string(w.techLevel),
                                                        quote(w.requiredClass), std::to_string(w.xarn),
                                                        std::to_string(w.rubies), std::to_string(w.diamonds),
                                                        std::to_string(w.draconic), std::to_string(w.lithium),
                                                        std::to_string(w.uranium), std::to_string(w.plutonium),
                                                        std::to_string(w.nuclearWaste),
                                                        std::to_string(w.weaponType), quote("null")}) +
             ");");
    }
    // Weapons `first` to `last`, named "Weapon <id>".
    void weapons(int first, int last, int weaponType = 1) {
        // Both ends are included, so 5 to 7 writes three weapons; a first id above the last writes
        // none.
        for (int id = first; id <= last; ++id) {
            weapon({.id = id, .name = "Weapon " + std::to_string(id), .weaponType = weaponType});
        }
    }
    void ship(const ShipRow& s) {
        exec("INSERT INTO Ship_Data VALUES (" +
             join({std::to_string(s.id), quote(s.name), quote(s.description), quote(s.shipClass),
                   std::to_string(s.shield), std::to_string(s.armor), std::to_string(s.hull),
                   std::to_string(s.lasers + s.missiles + s.rails + s.heavies + s.bombs), std::to_string(s.lasers),
                   std::to_string(s.missiles), std::to_string(s.rails), std::to_string(s.heavies),
                   std::to_string(s.bombs), std::to_string(s.initiative), std::to_string(s.techLevel),
                   std::to_string(s.xarn), std::to_string(s.rubies), std::to_string(s.diamonds),
                   std::to_string(s.draconic), std::to_string(s.uranium), std::to_string(s.plutonium)}) +
             ");");
    }
    // Covers just Xarn, Rubies and Lithium; the other resources are written as 0. The description
    // is built from the name, as in "Basic Clone description", which tests match in the output.
    void item(int id, const std::string& name, int xarn, int rubies = 0, int lithium = 0) {
        exec("INSERT INTO Item_Data VALUES (" +
             join({std::to_string(id), quote(name), quote(name + " description"), quote("x"), "NULL",
                   std::to_string(xarn), std::to_string(rubies), "0", "0", std::to_string(lithium), "0", "0", "0"}) +
             ");");
    }
    void rank(int id, const std::string& title) {
        exec("INSERT INTO Rank_Data VALUES (" + std::to_string(id) + ", " + quote(title) + ");");
    }
    void race(int id, const std::string& name) {
        exec("INSERT INTO Race_Data VALUES (" + std::to_string(id) + ", " + quote(name) + ");");
    }
    void mission(const MissionRow& m) {
        exec("INSERT INTO Mission_Data VALUES (" +
             join({std::to_string(m.id), quote(m.name), quote(m.description), std::to_string(m.levelRequired),
                   quote("Frigate"), quote("Null"), std::to_string(m.duration), quote("Easy"),
                   quote(m.localeSector), quote(m.system), quote(m.target), quote(m.targetClass),
                   std::to_string(m.bounty), std::to_string(m.xarn),
                   std::to_string(m.rubies), std::to_string(m.diamonds), std::to_string(m.draconic),
                   std::to_string(m.lithium), std::to_string(m.platinum), std::to_string(m.uranium),
                   std::to_string(m.plutonium), std::to_string(m.nuclearWaste), std::to_string(m.experience),
                   quote(m.itemReward), quote(m.type), quote(m.objective), std::to_string(m.objectiveCount),
                   std::to_string(m.repeatable)}) +
             ");");
    }

private:
    // Makes an SQL text literal. An apostrophe inside the text is doubled, since a single one
    // would end the literal early: Pilot's becomes 'Pilot''s'.
    static std::string quote(const std::string& text) {
        std::string out = "'";
        for (char c : text) {
            out += c;
            if (c == '\'') {
                out += '\'';
            }
        }
        return out + "'";
    }
    static std::string join(std::initializer_list<std::string> values) {
        std::string out;
        for (const std::string& v : values) {
            // An empty result marks the first value, which gets no comma. That holds because no
            // value is empty: quoted text has at least its two quotes, and a number at least one
            // digit.
            out += (out.empty() ? "" : ", ") + v;
        }
        return out;
    }
    // May hold several statements; SQLite runs them in order and stops at the first that fails,
    // leaving the rest of the string undone.
    void exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        // SQLite allocates the error text, so it is freed with SQLite's own function, after the
        // check has printed it. Freeing null does nothing.
        sqlite3_free(error);
    }

    sqlite3* db_ = nullptr;
};

// A game playing against a fixture database, docked at one station.
class StationScene {
public:
    template <class Fill>
    explicit StationScene(Fill fill) {
        {
            // The inner block ends the database object before the harness is built, so the rows
            // are committed and the file is closed when the game starts on that directory.
            FixtureDatabase db(dir_.file("kvDatabase.sqlite"));
            fill(db);
        }
        harness_ = std::make_unique<GameHarness>("", 1, dir_.path());
    }
    // Leaves the data tables without rows and only the messages filled, enough for tests that look
    // up no ship, weapon or item.
    StationScene() : StationScene([](FixtureDatabase&) {}) {}

    Game& game() { return harness_->game(); }
    Player& player() { return harness_->player(); }
    Random& random() { return harness_->random(); }
    // Refers to the visited station itself, so tests can change its slots or affiliation after
    // docking. The entry in Stations is a separate copy and doesn't follow.
    Station& station() { return harness_->game().universe.Current_Station; }
    GameHarness& harness() { return *harness_; }
    void input(const std::string& text) { harness_->setInput(text); }
    std::string output() { return harness_->takeOutput(); }

    // Makes `station` the one lasting station and the one being visited.
    void dockAt(const Station& station) {
        Universe& universe = game().universe;
        // Replaces any stations already there, so index 0 below is valid and names the same
        // station as the current one.
        universe.Stations = {station};
        universe.Current_Station = station;
        universe.Current_Station_Index = 0;
    }

private:
    // Declared before the harness so that it is destroyed after it; the game's directory thus
    // outlasts the game.
    TempDir dir_;
    std::unique_ptr<GameHarness> harness_;
};

inline Station stationNamed(const std::string& name, float multiplier = 0, const std::string& affiliation = "") {
    Station station;
    station.Name = name;
    // The multiplier is the share added to base prices: 0.5 turns 100 into 150, and the default 0
    // leaves them as in the database.
    station.Cost_Multiplier = multiplier;
    station.Affiliation = affiliation;
    return station;
}

// `station` with a drawn market whose every resource has `line`.
inline Station withMarket(Station station, const MarketLine& line) {
    // Works on its own copy and returns it, so the call can be nested inside dockAt and the
    // caller's station stays unchanged.
    station.Has_Market = true;
    station.Market.fill(line);
    return station;
}

// A full market line: a store of `capacity`, full stock and demand.
inline MarketLine fullLine(int capacity) { return MarketLine{capacity, capacity, capacity, capacity, capacity}; }

// Fills every storage slot of `station` with weapon 99.
inline void fillStorage(Station& station) {
    for (StationStorageSlot& slot : station.Storage_Slots) {
        // One weapon per slot leaves neither a free slot nor a stack that a bought clone could
        // join. The id needs no Weapon_Data row just to occupy the slot.
        slot = {99, 1, 0, "Weapon", {}};
    }
}

}  // namespace kv::test
