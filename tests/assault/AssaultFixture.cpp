/*
 * Sets up the assault tests' world: a temporary directory with a message database, a game harness
 * running on it, and builders for ships, planets and defenses with fixed values. The fixture owns
 * directory and harness, while the builders return or fill plain objects that a test may alter
 * before the assault starts. Scripted draws and equal damage bounds keep results predictable.
 */
#include "AssaultFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kv::test {

namespace {

void writeMessages(const std::string& file) {
    sqlite3* db = nullptr;
    // ASSERT_EQ returns from the function on failure, which is allowed only in one returning void;
    // hence this work sits outside the constructor.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A single transaction around all the inserts spares SQLite a commit for each row.
    std::string sql = "BEGIN; CREATE TABLE Msg_Data (ID INTEGER, Text TEXT);";
    for (int id = 1; id <= 2020; ++id) {
        sql += "INSERT INTO Msg_Data VALUES (" + std::to_string(id) + ", '[msg " + std::to_string(id) + "]');";
    }
    sql += "COMMIT;";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

}  // namespace

AssaultFixture::AssaultFixture(const std::string& input) {
    // The database is written first, so it already lies in the directory when the harness receives
    // the path.
    writeMessages((dir_.path() / "kvDatabase.sqlite").string());
    harness_ = std::make_unique<GameHarness>(input, 1, dir_.path());
}

// The closing bracket keeps message 5 from matching inside message 50.
std::string msgLine(int id) { return "[msg " + std::to_string(id) + "]\n"; }

HardpointSlot fixedWeapon(int slot, const std::string& kindWord, int damage) {
    HardpointSlot hardpoint;
    hardpoint.Slot_Number = slot;
    hardpoint.Slot_Type = kindWord;
    // Any name other than the empty-slot text makes the slot count as occupied.
    hardpoint.Weapon.Weapon_Name = "Test " + kindWord;
    // Equal bounds leave a damage roll no spread.
    hardpoint.Weapon.Min_Damage = damage;
    hardpoint.Weapon.Max_Damage = damage;
    hardpoint.Weapon.Damage_Type = "null";
    hardpoint.Weapon.Weap_ID = 1;
    return hardpoint;
}

namespace {

void fitOut(Ship& ship, const std::string& pilot, const std::string& name, int initiative, int laserDamage) {
    ship.Pilot_Name = pilot;
    ship.Name = name;
    ship.Rank = "Private";
    ship.SPoints = ship.MSPoints = 50;
    ship.APoints = ship.MAPoints = 50;
    ship.HPoints = ship.MHPoints = 100;
    ship.MInit = initiative;
    ship.LB = 1;
    // The list is replaced, not extended, so it always matches the LB of 1.
    ship.Laser_Banks = {fixedWeapon(0, "Laser", laserDamage)};
}

}  // namespace

void makeAttacker(Player& player, int laserDamage, int affinity) {
    fitOut(player, "Ace", "Falcon", 5, laserDamage);
    player.addRelationship(kFaction, affinity);
}

Player makeWingman(int initiative, int laserDamage) {
    Player wingman;
    fitOut(wingman, "Wing", "Sparrow", initiative, laserDamage);
    return wingman;
}

Planet makePlanet(long long population) {
    Planet planet;
    planet.ID = 1;
    planet.Name = "Vesta";
    planet.Affiliation = kFaction;
    planet.Race = "Human";
    planet.EKS = 0.5f;
    planet.Current_Pop = population;
    // The population starts at its maximum.
    planet.Max_Pop = population;
    return planet;
}

PlanetaryDefense makeDefense(const std::string& name, float integrity, int topDamage) {
    PlanetaryDefense defense;
    defense.Name = name;
    defense.Damage_Type = "null";
    defense.Integrity = integrity;
    defense.Max_Integrity = integrity;
    defense.Column_9 = topDamage;
    defense.CEXP_Reward = 100;
    return defense;
}

PlanetaryShield makeShield(float strength) {
    PlanetaryShield shield;
    shield.Name = "Test Shield";
    shield.Shield_Strength = strength;
    return shield;
}

void scriptPoorYield(Random& random) {
    // One draw for each of the nine resources; a different number would shift the draws scripted
    // after them.
    random.script({4480, 4480, 4480, 4480, 4480, 4480, 4480, 4480, 4480});
}

}  // namespace kv::test
