/*
 * Builds a small SQLite database in a temporary folder, starts a game harness over it, and offers
 * helpers that make ships and weapons directly in memory. The constructor creates the tables and
 * their basic text rows first and the harness last. Every row goes through one SQL routine that
 * opens and closes its own connection, so tests can keep adding rows once the harness exists. The
 * in-memory helpers never touch the database: a test first gives a ship its pools, then fits its
 * slots.
 */
#include "BattleFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kv::test {

namespace {

// Makes an SQL string literal by doubling each inner single quote, so O'Neil becomes 'O''Neil' and
// does not end the literal early.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

}  // namespace

BattleFixture::BattleFixture(const std::string& input, TerminalFlags terminal) {
    // The inserts below name no columns, so they depend on this column order; a column added or
    // moved here must be matched in addShip or addWeapon.
    exec(
        "CREATE TABLE Ship_Data (ID INTEGER PRIMARY KEY, Name TEXT, Description TEXT, Ship_Class TEXT,"
        " Max_Shield_Capacity REAL, Armor_Strength REAL, Max_Hull_Integrity REAL, Total_Hardpoints INTEGER,"
        " Laser_Hardpoints INTEGER, Missile_Hardpoints INTEGER, Railgun_Hardpoints INTEGER,"
        " Heavy_Weapons_Bays INTEGER, Bomb_Hardpoints INTEGER, Movement_Initiative INTEGER,"
        " Technology_Level INTEGER, Xarn_Cost INTEGER, Rubies_Cost INTEGER, Diamonds_Cost INTEGER,"
        " Draconic_Cost INTEGER, Uranium_Cost INTEGER, Plutonium_Cost INTEGER);"
        "CREATE TABLE Weapon_Data (ID INTEGER PRIMARY KEY, Name TEXT, Description TEXT, Min_Damage REAL,"
        " Max_Damage REAL, Weight REAL, Min_Targeting_Distance INTEGER, Min_Optimum_Distance INTEGER,"
        " Max_Optimum_Distance INTEGER, Max_Targeting_Distance INTEGER, Technology_Level INTEGER,"
        " Required_Ship_Class TEXT, Xarn_Cost INTEGER, Rubies_Cost INTEGER, Diamonds_Cost INTEGER,"
        " Draconic_Cost INTEGER, Lithium_Cost INTEGER, Uranium_Cost INTEGER, Plutonium_Cost INTEGER,"
        " Nuclear_Waste_Cost INTEGER, Weapon_Type INTEGER, Damage_Type TEXT);"
        "CREATE TABLE Msg_Data (ID INTEGER PRIMARY KEY, Text TEXT);"
        "CREATE TABLE Rank_Data (ID INTEGER PRIMARY KEY, Text TEXT);"
        "CREATE TABLE Race_Data (ID INTEGER PRIMARY KEY, Text TEXT);");
    // Only these messages exist at the start. A test that needs another adds it with addText under
    // an unused ID, since a repeated primary key makes the insert fail.
    for (int id : {5, 26, 36, 37, 38, 39, 40}) {
        addText("Msg_Data", id, "Message " + std::to_string(id));
    }
    for (int id = 1; id <= 9; ++id) {
        addText("Rank_Data", id, "Rank " + std::to_string(id));
    }
    for (int id = 1; id <= 7; ++id) {
        addText("Race_Data", id, "Race " + std::to_string(id));
    }
    // The harness is held by pointer so that its creation can wait for the tables. It is declared
    // after the folder and is therefore destroyed before it.
    harness_ = std::make_unique<GameHarness>(input, 1, dir_.path(), terminal);
}

// Runs one or more statements. The ASSERT macros need a void function, and a failure returns from
// here only, not from the caller.
void BattleFixture::exec(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir_.file("kvDatabase.sqlite").string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before it is freed, and the connection closed before the check, so
    // failing SQL still reports its text and leaves nothing open. On success the pointer is null,
    // which sqlite3_free accepts.
    const std::string text = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

void BattleFixture::addShip(const ShipRow& r) {
    // The total is derived so it cannot disagree with the separate counts: 2 lasers and 1 rail
    // give 3.
    const int total = r.lasers + r.missiles + r.rails + r.heavies + r.bombs;
    exec("INSERT INTO Ship_Data VALUES (" + std::to_string(r.id) + ", " + quoted(r.name) + ", 'fixture', " +
         quoted(r.shipClass) + ", " + std::to_string(r.shield) + ", " + std::to_string(r.armor) + ", " +
         std::to_string(r.hull) + ", " + std::to_string(total) + ", " + std::to_string(r.lasers) + ", " +
         std::to_string(r.missiles) + ", " + std::to_string(r.rails) + ", " + std::to_string(r.heavies) + ", " +
         std::to_string(r.bombs) + ", " + std::to_string(r.initiative) + ", " + std::to_string(r.tech) +
         ", 0, 0, 0, 0, 0, 0);");
}

// The technology level is fixed at 1, the class at Frigate and the eight costs at 0.
void BattleFixture::addWeapon(const WeaponRow& r) {
    exec("INSERT INTO Weapon_Data VALUES (" + std::to_string(r.id) + ", " + quoted(r.name) + ", 'fixture', " +
         std::to_string(r.minDamage) + ", " + std::to_string(r.maxDamage) + ", " + std::to_string(r.weight) +
         ", " + std::to_string(r.minTarget) + ", " + std::to_string(r.minOptimum) + ", " +
         std::to_string(r.maxOptimum) + ", " + std::to_string(r.maxTarget) +
         ", 1, 'Frigate', 0, 0, 0, 0, 0, 0, 0, 0, " +
         std::to_string(r.type) + ", " + quoted(r.damageType) + ");");
}

void BattleFixture::addText(std::string_view table, int id, const std::string& text) {
    // The table name goes in unquoted, and the table must have exactly two columns, an ID and a
    // text.
    exec("INSERT INTO " + std::string(table) + " VALUES (" + std::to_string(id) + ", " + quoted(text) + ");");
}

void makeCombatant(Ship& ship, const std::string& pilot, const std::string& shipName, float pools, int initiative) {
    ship.Pilot_Name = pilot;
    ship.Name = shipName;
    ship.Rank = "Private";
    // Current and maximum pools start equal; a test that wants a damaged ship lowers the current
    // value afterwards.
    ship.SPoints = ship.MSPoints = pools;
    ship.APoints = ship.MAPoints = pools;
    ship.HPoints = ship.MHPoints = pools;
    ship.MInit = initiative;
    ship.Battle_State = "In Battle";
}

Weapon testWeapon(const std::string& name, int minDamage, int maxDamage) {
    Weapon weapon;
    weapon.Weapon_Name = name;
    weapon.Min_Damage = minDamage;
    weapon.Max_Damage = maxDamage;
    weapon.Damage_Type = "null";
    weapon.Weap_ID = 1;
    return weapon;
}

void fitSlot(Ship& ship, std::string_view kindWord, const Weapon& weapon) {
    std::vector<HardpointSlot>* list = ship.hardpoints(kindWord);
    // A kind word without a slot list stops here, before any count changes.
    ASSERT_NE(list, nullptr);
    HardpointSlot slot;
    // Taken before the push, so slots number from 0 within each kind.
    slot.Slot_Number = static_cast<int>(list->size());
    slot.Slot_Type = std::string(kindWord);
    slot.Weapon = weapon;
    list->push_back(slot);
    // Adds as 1 or 0: an empty slot raises the kind's own count and WHP but not its U count.
    // Fitting a weapon to a first Rail slot makes RM, URM and WHP all 1.
    const bool installed = !weapon.isEmpty();
    if (kindWord == "Laser") { ++ship.LB; ship.ULB += installed; }
    else if (kindWord == "Missile") { ++ship.MT; ship.UMT += installed; }
    else if (kindWord == "Bomb") { ++ship.BH; ship.UBH += installed; }
    else if (kindWord == "Rail") { ++ship.RM; ship.URM += installed; }
    else if (kindWord == "Heavy") { ++ship.HWB; ship.UHWB += installed; }
    ++ship.WHP;
}

}  // namespace kv::test
