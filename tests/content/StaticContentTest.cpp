// Checks on the authored rows of kvDatabase.sqlite, run on a database built in memory from the
// embedded SQL. The game reads every table by column position, so these tests read by position too.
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

namespace {

// One column value as SQLite holds it.
struct Value {
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;

    double number() const { return type == SQLITE_INTEGER ? static_cast<double>(integer) : real; }
};
using Row = std::vector<Value>;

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
        std::string message = rc == SQLITE_OK ? "" : (error ? error : "error " + std::to_string(rc));
        sqlite3_free(error);
        return message;
    }

    std::vector<Row> rows(const std::string& sql) {
        std::vector<Row> result;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot prepare: " << sql << ": " << sqlite3_errmsg(db_);
            return result;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                Value v;
                v.type = sqlite3_column_type(statement, c);
                v.integer = sqlite3_column_int64(statement, c);
                v.real = sqlite3_column_double(statement, c);
                if (const unsigned char* t = sqlite3_column_text(statement, c)) {
                    v.text = reinterpret_cast<const char*>(t);
                }
                row.push_back(v);
            }
            result.push_back(row);
        }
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
            return Row(32);
        }
        return *row;
    }

    std::int64_t integer(const std::string& sql) {
        auto r = rows(sql);
        return r.empty() || r.front().empty() ? -1 : r.front().front().integer;
    }

private:
    sqlite3* db_ = nullptr;
};

// The starting wallet of a new pilot.
struct Wallet {
    int xarn = 200, rubies = 120, diamonds = 100, draconic = 200, lithium = 160;
    int platinum = 0, uranium = 40, plutonium = 25, nuclearWaste = 10;
};

const std::vector<std::string> kShipClasses = {"Frigate",    "Destroyer",   "Cruiser",    "Battlecruiser",
                                               "Battleship", "Commandship", "Mothership", "Titan"};
const std::set<std::string> kEffectWords = {"piercing1", "piercing2", "piercing3", "napalm1",
                                            "napalm2",   "napalm3",   "nanite1",   "nanite2",
                                            "nanite3",   "emp1",      "emp2",      "emp3"};

int classOrder(const std::string& word) {
    auto it = std::find(kShipClasses.begin(), kShipClasses.end(), word);
    return it == kShipClasses.end() ? -1 : static_cast<int>(it - kShipClasses.begin());
}

// Column positions the game reads.
namespace ship {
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
constexpr int Level = 3, ShipClass = 4, TargetClass = 11, Bounty = 12, Xarn = 13, Ruby = 14, Diamond = 15,
              Draconic = 16, Lithium = 17, Platinum = 18, Uranium = 19, Plutonium = 20, Cexp = 22,
              ItemReward = 23, Type = 24;
}
namespace defense {
constexpr int Effect = 3, Integrity = 6, MaxDamage = 9, Cexp = 18;
}

class StaticTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db_ = new Database;
        loadError_ = new std::string(db_->exec(std::string(kv::staticContentSql())));
    }
    static void TearDownTestSuite() {
        delete db_;
        delete loadError_;
        db_ = nullptr;
        loadError_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(*loadError_, "") << "the static content SQL failed to run"; }

    static Database& db() { return *db_; }
    static std::vector<Row> all(const std::string& table) { return db_->rows("Select * From " + table); }

private:
    static Database* db_;
    static std::string* loadError_;
};
Database* StaticTables::db_ = nullptr;
std::string* StaticTables::loadError_ = nullptr;

// ---------------------------------------------------------------------------------- structure

TEST(StaticContentScript, RunsTwiceOnTheSameDatabase) {
    // Writing kvDatabase.sqlite again over an older copy must replace the tables, not fail.
    Database fresh;
    const std::string sql(kv::staticContentSql());
    ASSERT_EQ(fresh.exec(sql), "");
    EXPECT_EQ(fresh.exec(sql), "");
    EXPECT_EQ(fresh.integer("Select Count(*) From Ship_Data"), 50);
}

// Per column position: 'T' text (never NULL), 'I' integer, 'R' number (integer or real),
// '-' not read by the game (may hold anything).
struct TableShape {
    const char* table;
    const char* columns;
};
const TableShape kShapes[] = {
    {"Ship_Data", "ITTTRRRIIIIIIIIIIIIII"},
    {"Weapon_Data", "ITTRRRIIIIITIIIIIIIIIT"},
    {"Mission_Data", "ITTITTITTTTTIIIIIIIIIIITT"},
    {"Msg_Data", "IT"},
    {"Rank_Data", "IT"},
    {"Race_Data", "IT"},
    {"Dispo_Data", "IT"},
    {"Planet_Names", "IT"},
    {"Def_Data", "ITTTIIRRRIIIIIIIIIII"},
    {"Module_Data", "ITTIIRRIIIIIIIII"},
    {"Item_Data", "ITTT-IIIIIIII"},
};

TEST_F(StaticTables, TablesHaveTheColumnPositionsTheReadersExpect) {
    for (const TableShape& shape : kShapes) {
        SCOPED_TRACE(shape.table);
        auto info = db().rows(std::string("Select name, type From pragma_table_info('") + shape.table + "')");
        ASSERT_EQ(info.size(), std::string(shape.columns).size());
        EXPECT_EQ(info[0][0].text, "ID");
        EXPECT_EQ(info[0][1].text, "INTEGER");
    }
}

TEST_F(StaticTables, EveryValueHasTheTypeItsColumnIsReadAs) {
    for (const TableShape& shape : kShapes) {
        const std::string kinds = shape.columns;
        for (const Row& row : all(shape.table)) {
            for (std::size_t c = 0; c < kinds.size(); ++c) {
                const Value& v = row[c];
                const bool ok = kinds[c] == '-' || (kinds[c] == 'T' && v.type == SQLITE_TEXT) ||
                                (kinds[c] == 'I' && v.type == SQLITE_INTEGER) ||
                                (kinds[c] == 'R' && (v.type == SQLITE_INTEGER || v.type == SQLITE_FLOAT));
                EXPECT_TRUE(ok) << shape.table << " ID " << row[0].integer << " column " << c << " should be "
                                << kinds[c] << " but holds SQLite type " << v.type;
            }
        }
    }
}

struct IdRange {
    const char* table;
    int first;
    int atLeastUpTo;  // the last ID that must exist
    int exactly;      // expected row count, or 0 when more rows are allowed
};
const IdRange kIdRanges[] = {
    {"Ship_Data", 1, 50, 50},   {"Weapon_Data", 1, 171, 171}, {"Mission_Data", 1, 3, 0},
    {"Rank_Data", 1, 9, 9},     {"Race_Data", 1, 7, 7},       {"Dispo_Data", 1, 3, 0},
    {"Planet_Names", 1, 150, 0}, {"Def_Data", 1, 18, 18},     {"Module_Data", 1, 18, 18},
    {"Item_Data", 1, 3, 0},
};

TEST_F(StaticTables, IdsStartAtOneAndHaveNoGaps) {
    for (const IdRange& range : kIdRanges) {
        SCOPED_TRACE(range.table);
        auto r = db().rows(std::string("Select Min(ID), Max(ID), Count(*) From ") + range.table);
        const std::int64_t lo = r[0][0].integer, hi = r[0][1].integer, count = r[0][2].integer;
        EXPECT_EQ(lo, range.first);
        EXPECT_GE(hi, range.atLeastUpTo);
        EXPECT_EQ(count, hi - lo + 1) << "IDs have gaps";
        if (range.exactly) {
            EXPECT_EQ(count, range.exactly);
        }
    }
}

TEST_F(StaticTables, NamesAreNonEmptyAndDistinctWithinEachTable) {
    for (const char* table : {"Ship_Data", "Weapon_Data", "Mission_Data", "Rank_Data", "Race_Data", "Dispo_Data",
                              "Planet_Names", "Def_Data", "Module_Data", "Item_Data"}) {
        std::set<std::string> seen;
        for (const Row& row : all(table)) {
            const std::string& name = row[1].text;
            EXPECT_NE(name.find_first_not_of(' '), std::string::npos) << table << " ID " << row[0].integer;
            EXPECT_TRUE(seen.insert(name).second) << table << " repeats the name " << name;
        }
    }
}

// ---------------------------------------------------------------------------------- fixed names

struct FixedName {
    const char* table;
    int id;
    const char* name;
};
const FixedName kFixedNames[] = {
    // The new-game menus print these names and return these IDs.
    {"Ship_Data", 1, "Arcon"},
    {"Ship_Data", 2, "Osprey"},
    {"Ship_Data", 3, "Rifter"},
    {"Ship_Data", 4, "Incurses"},
    {"Ship_Data", 5, "Morgul"},
    {"Weapon_Data", 1, "Low-Tech Phaser Array"},
    {"Weapon_Data", 2, "Ion-Particle Blaster"},
    {"Weapon_Data", 3, "50mm Suspended Coil Laser Cannon"},
    {"Weapon_Data", 4, "50mm Omega Cannon Prototype"},
    {"Weapon_Data", 5, "50mm High-Output Ion Blaster"},
    {"Weapon_Data", 6, "Lightron Blaster"},
    {"Weapon_Data", 31, "Calamity Lite Standard"},
    {"Weapon_Data", 32, "Ravager Lite"},
    {"Weapon_Data", 33, "Cruise Missile"},
    {"Weapon_Data", 34, "Warhawk Advanced Lite"},
    {"Weapon_Data", 35, "Bloodhawk Lite"},
    {"Weapon_Data", 36, "Serpent Lite"},
    {"Weapon_Data", 102, "Destructor"},
    {"Weapon_Data", 103, "Neopryte"},
    {"Weapon_Data", 104, "Lite Gettysburg"},
    {"Weapon_Data", 105, "Nako Advanced"},
    // Rank words are compared exactly by enemy generation.
    {"Rank_Data", 1, "Private"},
    {"Rank_Data", 2, "Private First Class"},
    {"Rank_Data", 3, "Sub-Lieutenant"},
    {"Rank_Data", 4, "Lieutenant"},
    {"Rank_Data", 5, "Lieutenant-Commander"},
    {"Rank_Data", 6, "Commander"},
    {"Rank_Data", 7, "Captain"},
    {"Rank_Data", 8, "Commodore"},
    {"Rank_Data", 9, "Admiral"},
    // Race names are those of the seven factions.
    {"Race_Data", 1, "Human"},
    {"Race_Data", 2, "Sluikan"},
    {"Race_Data", 3, "Juslorth"},
    {"Race_Data", 4, "Visar"},
    {"Race_Data", 5, "Adent"},
    {"Race_Data", 6, "Prokl"},
    {"Race_Data", 7, "Groz"},
    {"Dispo_Data", 1, "Allied"},
    {"Dispo_Data", 2, "Neutral"},
    {"Dispo_Data", 3, "Hostile"},
};

TEST_F(StaticTables, FixedNamesSitAtTheirIds) {
    for (const FixedName& expected : kFixedNames) {
        auto row = db().byId(expected.table, expected.id);
        ASSERT_TRUE(row) << expected.table << " has no ID " << expected.id;
        EXPECT_EQ((*row)[1].text, expected.name) << expected.table << " ID " << expected.id;
    }
}

// ---------------------------------------------------------------------------------- weapons

struct WeaponRange {
    int first, last, type;
};
const WeaponRange kWeaponRanges[] = {{1, 30, 1}, {31, 101, 2}, {102, 131, 3}, {132, 151, 4}, {152, 171, 5}};

TEST_F(StaticTables, WeaponTypeFollowsTheIdRange) {
    for (const WeaponRange& range : kWeaponRanges) {
        for (int id = range.first; id <= range.last; ++id) {
            auto row = db().byId("Weapon_Data", id);
            ASSERT_TRUE(row) << "no weapon " << id;
            EXPECT_EQ((*row)[weapon::Type].integer, range.type) << "weapon " << id;
        }
    }
}

TEST_F(StaticTables, WeaponsHaveUsableDamageEffectAndClass) {
    for (const Row& w : all("Weapon_Data")) {
        SCOPED_TRACE("weapon " + std::to_string(w[0].integer) + " " + w[weapon::Name].text);
        // The roll divides by Max - Min + 1, so Max below Min would break it.
        EXPECT_GE(w[weapon::MinDamage].number(), 0.0);
        EXPECT_LE(w[weapon::MinDamage].number(), w[weapon::MaxDamage].number());
        EXPECT_GE(w[weapon::MaxDamage].number(), 1.0);
        const std::string& effect = w[weapon::Effect].text;
        EXPECT_TRUE(effect == "null" || kEffectWords.count(effect)) << effect;
        EXPECT_GE(classOrder(w[weapon::RequiredClass].text), 0) << w[weapon::RequiredClass].text;
        EXPECT_GE(w[weapon::Tech].integer, 1);
        EXPECT_LE(w[weapon::Tech].integer, 10);
    }
}

TEST_F(StaticTables, StartingAndLowTierWeaponsArePlainFrigateWeapons) {
    for (int id : {1, 2, 3, 4, 5, 6, 31, 32, 33, 34, 35, 36, 102, 103, 104, 105}) {
        auto w = db().mustGet("Weapon_Data", id);
        EXPECT_EQ(w[weapon::Effect].text, "null") << id;
        EXPECT_EQ(w[weapon::RequiredClass].text, "Frigate") << id;
        EXPECT_EQ(w[weapon::Tech].integer, 1) << id;
    }
    // Special effects belong to cruiser-grade weapons and up.
    for (const Row& w : db().rows("Select * From Weapon_Data Where Technology_Level <= 3")) {
        EXPECT_EQ(w[weapon::Effect].text, "null") << "weapon " << w[0].integer;
    }
}

// Ships start -50..50 apart on each axis: nearly every fight is between 25 and 110 km.
TEST_F(StaticTables, LaserOptimumBandsLieWhereShipsFight) {
    for (const Row& w : db().rows("Select * From Weapon_Data Where Weapon_Type = 1")) {
        SCOPED_TRACE("laser " + std::to_string(w[0].integer));
        const auto lo = w[weapon::MinOptimum].integer, hi = w[weapon::MaxOptimum].integer;
        EXPECT_GE(lo, 0);
        EXPECT_LT(lo, hi);
        EXPECT_LE(lo, 110);
        EXPECT_GE(hi, 25);
        EXPECT_LE(hi, 175);
    }
}

TEST_F(StaticTables, MissilesReachTheUsualBattleDistances) {
    // A missile deals nothing at targets beyond its maximum targeting distance; half of all
    // fights start within 67 km.
    for (const Row& w : db().rows("Select * From Weapon_Data Where Weapon_Type = 2")) {
        EXPECT_GE(w[weapon::MaxTargeting].integer, 60) << "missile " << w[0].integer;
        EXPECT_LE(w[weapon::MaxTargeting].integer, 200) << "missile " << w[0].integer;
    }
}

TEST_F(StaticTables, BombsHaveWeight) {
    for (const Row& w : db().rows("Select * From Weapon_Data Where Weapon_Type = 3")) {
        EXPECT_GT(w[weapon::Weight].number(), 0.0) << "bomb " << w[0].integer;
    }
}

TEST_F(StaticTables, WeaponPricesAndDamageGrowWithTechnology) {
    // Within one kind, no weapon is cheaper than a weapon of lower technology.
    auto cheaper = db().rows(
        "Select a.ID, b.ID From Weapon_Data a Join Weapon_Data b On a.Weapon_Type = b.Weapon_Type "
        "And a.Technology_Level < b.Technology_Level And a.Xarn_Cost > b.Xarn_Cost");
    for (const Row& pair : cheaper) {
        ADD_FAILURE() << "weapon " << pair[1].integer << " costs less than lower-tech weapon " << pair[0].integer;
    }
    // The mean damage of each technology level beats the level below, kind by kind.
    auto means = db().rows(
        "Select Weapon_Type, Technology_Level, Avg((Min_Damage + Max_Damage) / 2.0) From Weapon_Data "
        "Group By Weapon_Type, Technology_Level Order By Weapon_Type, Technology_Level");
    for (std::size_t i = 1; i < means.size(); ++i) {
        if (means[i][0].integer != means[i - 1][0].integer) continue;
        EXPECT_GT(means[i][2].number(), means[i - 1][2].number())
            << "type " << means[i][0].integer << " tech " << means[i][1].integer;
    }
}

TEST_F(StaticTables, NewPilotCanBuyTheCheapestWeaponsAndStillRepair) {
    // The cheapest laser, missile and bomb on sale (the market lists lasers 1-30, missiles
    // 32-101 and bombs 102-131), with 20 points of repairs at allied rates left over.
    const Wallet wallet;
    const int reserveXarn = 20 * 2, reserveRubies = 20 * 1, reserveDiamonds = 20 * 1, reserveDraconic = 20 * 3;
    int spent[8] = {};
    for (const char* range : {"ID Between 1 And 30", "ID Between 32 And 101", "ID Between 102 And 131"}) {
        auto w = db().rows(std::string("Select * From Weapon_Data Where ") + range +
                           " And Required_Ship_Class = 'Frigate' Order By Xarn_Cost Limit 1");
        ASSERT_EQ(w.size(), 1u) << range;
        for (int k = 0; k < 8; ++k) spent[k] += static_cast<int>(w[0][weapon::Xarn + k].integer);
    }
    EXPECT_LE(spent[0] + reserveXarn, wallet.xarn);
    EXPECT_LE(spent[1] + reserveRubies, wallet.rubies);
    EXPECT_LE(spent[2] + reserveDiamonds, wallet.diamonds);
    EXPECT_LE(spent[3] + reserveDraconic, wallet.draconic);
    EXPECT_LE(spent[4], wallet.lithium);
    EXPECT_LE(spent[5], wallet.uranium);
    EXPECT_LE(spent[6], wallet.plutonium);
    EXPECT_LE(spent[7], wallet.nuclearWaste);
}

// ---------------------------------------------------------------------------------- ships

TEST_F(StaticTables, ShipsAreConsistentAndUseTheClassWords) {
    for (const Row& s : all("Ship_Data")) {
        SCOPED_TRACE("ship " + std::to_string(s[0].integer) + " " + s[ship::Name].text);
        EXPECT_GE(classOrder(s[ship::Class].text), 0) << s[ship::Class].text;
        std::int64_t sum = 0;
        for (int c : {ship::Laser, ship::Missile, ship::Rail, ship::Heavy, ship::Bomb}) {
            EXPECT_GE(s[c].integer, 0);
            sum += s[c].integer;
        }
        EXPECT_EQ(s[ship::Total].integer, sum);
        EXPECT_GT(s[ship::Shield].number(), 0.0);
        EXPECT_GT(s[ship::Armor].number(), 0.0);
        EXPECT_GT(s[ship::Hull].number(), 0.0);
        EXPECT_GT(s[ship::Initiative].integer, 0);
    }
}

TEST_F(StaticTables, StartingShipsAreFrigatesThatTakeEveryStartingWeapon) {
    for (int id = 1; id <= 5; ++id) {
        auto s = db().mustGet("Ship_Data", id);
        EXPECT_EQ(s[ship::Class].text, "Frigate") << id;
        EXPECT_GE(s[ship::Laser].integer, 1) << id;
        EXPECT_GE(s[ship::Missile].integer, 1) << id;
        EXPECT_GE(s[ship::Bomb].integer, 1) << id;
    }
}

TEST_F(StaticTables, EnemyShipIdsClimbTheClassLadder) {
    // Enemy generation draws ship IDs 1..n with n growing by rank, so classes must not fall
    // with the ID; Titans sit at 36-43, where only an Admiral flying a Titan meets them.
    int previous = 0;
    for (int id = 1; id <= 43; ++id) {
        auto s = db().mustGet("Ship_Data", id);
        const int order = classOrder(s[ship::Class].text);
        EXPECT_GE(order, previous) << "ship " << id;
        previous = std::max(previous, order);
        EXPECT_EQ(s[ship::Class].text == "Titan", id >= 36) << "ship " << id;
    }
}

TEST_F(StaticTables, EveryShipClassCostsMoreThanTheClassBelow) {
    std::map<int, std::pair<std::int64_t, std::int64_t>> priceRange;  // class order -> (min, max) Xarn
    for (const Row& s : all("Ship_Data")) {
        auto it = priceRange.try_emplace(classOrder(s[ship::Class].text), s[ship::Xarn].integer,
                                         s[ship::Xarn].integer)
                      .first;
        it->second.first = std::min(it->second.first, s[ship::Xarn].integer);
        it->second.second = std::max(it->second.second, s[ship::Xarn].integer);
    }
    ASSERT_EQ(priceRange.size(), kShipClasses.size());
    for (auto it = std::next(priceRange.begin()); it != priceRange.end(); ++it) {
        EXPECT_GT(it->second.first, std::prev(it)->second.second) << kShipClasses[it->first];
    }
}

// ---------------------------------------------------------------------------------- missions

TEST_F(StaticTables, MissionsUseTheKnownTypesAndPayExperience) {
    const std::set<std::string> types = {"Bounty", "Main", "EA", "Mining"};
    for (const Row& m : all("Mission_Data")) {
        SCOPED_TRACE("mission " + std::to_string(m[0].integer));
        const std::string& type = m[mission::Type].text;
        EXPECT_TRUE(types.count(type)) << type;
        EXPECT_GE(m[mission::Level].integer, 0);
        EXPECT_GE(classOrder(m[mission::ShipClass].text), 0) << m[mission::ShipClass].text;
        EXPECT_GT(m[mission::Cexp].integer, 0);
        if (type == "Bounty") {
            EXPECT_GT(m[mission::Bounty].integer, 0);
            const std::string& target = m[mission::TargetClass].text;
            EXPECT_TRUE(target == "Null" || classOrder(target) >= 0) << target;
        } else if (type == "Mining") {
            std::int64_t ore = 0;
            for (int c = mission::Ruby; c <= mission::Plutonium; ++c) ore += m[c].integer;
            EXPECT_GT(ore, 0) << "a mining contract must ask for some ore";
        } else {
            EXPECT_GT(m[mission::Xarn].integer, 0);
        }
    }
}

TEST_F(StaticTables, MissionRewardCodesNameExistingShipsAndWeapons) {
    for (const Row& m : all("Mission_Data")) {
        const std::string& code = m[mission::ItemReward].text;
        SCOPED_TRACE("mission " + std::to_string(m[0].integer) + " reward " + code);
        if (code == "0") continue;
        ASSERT_GE(code.size(), 2u);
        ASSERT_TRUE(code[0] == 'S' || code[0] == 'W');
        ASSERT_EQ(code.find_first_not_of("0123456789", 1), std::string::npos);
        const int id = std::stoi(code.substr(1));
        EXPECT_TRUE(db().byId(code[0] == 'S' ? "Ship_Data" : "Weapon_Data", id));
    }
}

struct Office {
    const char* name;
    const char* types;  // an SQL list of the mission types the office offers
};
const Office kOffices[] = {{"Bounty Office", "('Bounty')"}, {"Earth Alliance Field Office", "('Main', 'EA')"}};

TEST_F(StaticTables, BothOfficesHaveSeveralOffersForANewPilot) {
    for (const Office& office : kOffices) {
        const std::string where = std::string("Where Type In ") + office.types;
        EXPECT_GE(db().integer("Select Count(*) From Mission_Data " + where + " And CBE_Lvl_Req <= 0"), 2)
            << office.name << " at level 0";
        EXPECT_GE(db().integer("Select Count(*) From Mission_Data " + where + " And CBE_Lvl_Req <= 1"), 3)
            << office.name << " at level 1";
        // Offers keep coming as the pilot climbs.
        EXPECT_GE(db().integer("Select Count(Distinct CBE_Lvl_Req) From Mission_Data " + where), 6)
            << office.name;
    }
}

TEST_F(StaticTables, TheFirstMissionCanBeFulfilledFromTheStartingHold) {
    // Mission 3 is given to every new pilot: a mining contract whose ore the new pilot holds.
    auto m = db().mustGet("Mission_Data", 3);
    EXPECT_EQ(m[mission::Type].text, "Mining");
    EXPECT_LE(m[mission::Level].integer, 1);
    const Wallet wallet;
    EXPECT_LE(m[mission::Ruby].integer, wallet.rubies);
    EXPECT_LE(m[mission::Diamond].integer, wallet.diamonds);
    EXPECT_LE(m[mission::Draconic].integer, wallet.draconic);
    EXPECT_LE(m[mission::Lithium].integer, wallet.lithium);
    EXPECT_LE(m[mission::Platinum].integer, wallet.platinum);
    EXPECT_LE(m[mission::Uranium].integer, wallet.uranium);
    EXPECT_LE(m[mission::Plutonium].integer, wallet.plutonium);
}

// ---------------------------------------------------------------------------------- messages

struct MessageRange {
    int first, last;
    bool distinct;  // a random pick among these: the texts must differ
};
const MessageRange kMessages[] = {
    {1, 1, false},       {3, 5, false},       {10, 21, false},     {26, 26, false},     {29, 29, false},
    {36, 40, false},     {1000, 1000, false}, {2000, 2002, false}, {2005, 2006, false}, {2009, 2020, false},
    // hail reactions
    {47, 50, true},      {57, 60, true},      {67, 70, true},      {77, 80, true},      {87, 90, true},
    {97, 100, true},
    // a planet's replies: granted and refused, by affinity band and request
    {107, 109, true},    {117, 118, true},    {127, 128, true},    {137, 139, true},    {147, 148, true},
    {157, 159, true},    {167, 169, true},    {177, 178, true},    {187, 188, true},    {197, 199, true},
    {207, 208, true},    {217, 219, true},    {227, 229, true},    {237, 238, true},    {247, 248, true},
    {257, 259, true},    {267, 268, true},    {277, 279, true},    {287, 289, true},    {297, 298, true},
    {307, 308, true},    {317, 319, true},    {327, 328, true},    {337, 339, true},    {347, 351, true},
    {367, 371, true},    {397, 401, true},
};

TEST_F(StaticTables, EveryPrintedMessageExistsAndRandomPicksDiffer) {
    for (const MessageRange& range : kMessages) {
        std::set<std::string> texts;
        for (int id = range.first; id <= range.last; ++id) {
            auto row = db().byId("Msg_Data", id);
            ASSERT_TRUE(row) << "message " << id << " is missing";
            const std::string& text = (*row)[1].text;
            EXPECT_NE(text.find_first_not_of(' '), std::string::npos) << "message " << id << " is blank";
            texts.insert(text);
        }
        if (range.distinct) {
            EXPECT_EQ(texts.size(), static_cast<std::size_t>(range.last - range.first + 1))
                << "messages " << range.first << "-" << range.last << " repeat a text";
        }
    }
}

TEST_F(StaticTables, MessagesThatRunIntoOtherTextEndWithABlank) {
    // "Please note that due to " + message 2019 + "our prices have been changed..." and
    // message 14 + station name + ".  " + message 15.
    for (int id : {2019, 14}) {
        const std::string text = db().mustGet("Msg_Data", id)[1].text;
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), ' ') << "message " << id;
        EXPECT_NE(text[text.size() - 2], ' ') << "message " << id << " would print two blanks";
    }
}

// ---------------------------------------------------------------------------------- planets

TEST_F(StaticTables, PlanetDefensesAndShieldsGrowFromWeakToStrong) {
    auto defenses = all("Def_Data");
    ASSERT_EQ(defenses.size(), 18u);
    for (std::size_t i = 0; i < defenses.size(); ++i) {
        const Row& d = defenses[i];
        SCOPED_TRACE("defense " + std::to_string(d[0].integer));
        const std::string& effect = d[defense::Effect].text;
        EXPECT_TRUE(effect == "Null" || kEffectWords.count(effect)) << effect;
        EXPECT_GT(d[defense::MaxDamage].integer, 0);
        EXPECT_GT(d[defense::Integrity].number(), 0.0);
        if (i == 0) continue;
        const Row& weaker = defenses[i - 1];
        EXPECT_GT(d[defense::Integrity].number(), weaker[defense::Integrity].number());
        EXPECT_GT(d[defense::MaxDamage].integer, weaker[defense::MaxDamage].integer);
        EXPECT_GT(d[defense::Cexp].integer, weaker[defense::Cexp].integer);
    }
    auto shields = db().rows("Select ID, Shield_Strength From Module_Data Order By ID");
    ASSERT_EQ(shields.size(), 18u);
    for (std::size_t i = 1; i < shields.size(); ++i) {
        EXPECT_GT(shields[i][1].number(), shields[i - 1][1].number()) << "module " << shields[i][0].integer;
    }
}

TEST_F(StaticTables, ThePoorestWorldsCannotOneShotAStartingShip) {
    // Planets with EKS below 1 field defenses 1-3 only; no single shot of theirs may get
    // through the shields of a fresh starting frigate.
    const auto strongestShot = db().integer("Select Max(Max_Damage) From Def_Data Where ID <= 3");
    for (int id = 1; id <= 5; ++id) {
        EXPECT_LT(strongestShot, (db().mustGet("Ship_Data", id))[ship::Shield].number()) << "ship " << id;
    }
}

// ---------------------------------------------------------------------------------- items

TEST_F(StaticTables, BetterClonesCostMore) {
    // Kind 1 costs 12% of experience on revival, kind 2 10%, kind 3 7%.
    std::int64_t previous = 0;
    for (int kind = 1; kind <= 3; ++kind) {
        auto item = db().byId("Item_Data", kind);
        ASSERT_TRUE(item) << "clone kind " << kind;
        const std::int64_t xarn = (*item)[5].integer;
        EXPECT_GT(xarn, previous) << "clone kind " << kind;
        previous = xarn;
    }
}

}  // namespace
