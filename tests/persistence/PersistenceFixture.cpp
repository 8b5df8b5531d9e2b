/*
 * Gives the persistence tests a temporary game folder, a sample world to save in it, and ways to
 * read, edit and compare what was saved. A SaveFolder writes a small static database, then runs
 * one game harness at a time over the folder, so a test can save with one game and load with the
 * next. Edits go through editSave, which seals the file again afterwards, so that a load judges
 * the edited rows. Results are compared either as objects, with expectSameSavedWorld, or as text
 * rows, with dumpSave.
 */
#include "PersistenceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <sqlite3.h>

#include "data/Bootstrap.h"
#include "data/GameDatabase.h"
#include "diagnostics/ErrorLog.h"
#include "persistence/SaveFingerprint.h"
#include "persistence/SaveSeal.h"

namespace kv::test {

namespace {

// Only the tables and rows these tests look up; columns by position.
constexpr const char* kStaticFixture = R"SQL(
CREATE TABLE Ship_Data (ID INTEGER, Name TEXT, Description TEXT, Ship_Class TEXT, Shield REAL, Armor REAL,
  Hull REAL, Total INTEGER, Laser INTEGER, Missile INTEGER, Rail INTEGER, Heavy INTEGER, Bomb INTEGER,
  Init INTEGER, TL INTEGER, C15 INTEGER, C16 INTEGER, C17 INTEGER, C18 INTEGER, C19 INTEGER, C20 INTEGER);
INSERT INTO Ship_Data VALUES (1, 'Arcon', 'A light frigate', 'Frigate', 100, 200, 300, 4, 2, 1, 0, 0, 1, 5, 1,
  0, 0, 0, 0, 0, 0);

CREATE TABLE Weapon_Data (ID INTEGER, Name TEXT, Description TEXT, MinD REAL, MaxD REAL, Weight REAL,
  MinTD INTEGER, MinOD INTEGER, MaxOD INTEGER, MaxTD INTEGER, TL INTEGER, Req TEXT, C12 INTEGER, C13 INTEGER,
  C14 INTEGER, C15 INTEGER, C16 INTEGER, C17 INTEGER, C18 INTEGER, C19 INTEGER, Type INTEGER, Damage TEXT);
INSERT INTO Weapon_Data VALUES
  (1, 'Low-Tech Phaser Array', 'd', 3.9, 7.99, 0, 1, 2, 8, 10, 1, 'Frigate', 0, 0, 0, 0, 0, 0, 0, 0, 1, 'null'),
  (2, 'Ion-Particle Blaster', 'd', 5, 9, 0, 1, 3, 9, 12, 1, 'Frigate', 0, 0, 0, 0, 0, 0, 0, 0, 1, 'piercing1'),
  (7, 'Rail Driver', 'd', 10, 20, 0, 2, 4, 10, 15, 2, 'Destroyer', 0, 0, 0, 0, 0, 0, 0, 0, 4, 'null'),
  (31, 'Calamity Lite Standard', 'd', 8, 12, 0, 0, 0, 0, 30, 1, 'Frigate', 0, 0, 0, 0, 0, 0, 0, 0, 2, 'null'),
  (102, 'Destructor', 'd', 20, 40, 55.5, 0, 0, 0, 0, 1, 'Frigate', 0, 0, 0, 0, 0, 0, 0, 0, 3, 'napalm1');

CREATE TABLE Mission_Data (ID INTEGER, Name TEXT, Description TEXT, Lvl INTEGER, ShipReq TEXT, ItemReq TEXT,
  Duration INTEGER, Difficulty TEXT, Sector TEXT, System TEXT, Target TEXT, TargetClass TEXT, Bounty INTEGER,
  R13 INTEGER, R14 INTEGER, R15 INTEGER, R16 INTEGER, R17 INTEGER, R18 INTEGER, R19 INTEGER, R20 INTEGER,
  R21 INTEGER, CEXP INTEGER, Reward TEXT, Type TEXT);
INSERT INTO Mission_Data VALUES (3, 'First Steps', 'Report to the fleet', 1, 'Frigate', 'Null', 10, 'Easy',
  'Sol', 'Earth', 'Null', 'Null', 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 50, '0', 'Main');

CREATE TABLE Msg_Data (ID INTEGER, Text TEXT);
INSERT INTO Msg_Data VALUES (3, 'Pick a ship'), (4, 'Pick a laser'), (5, 'Invalid choice'),
  (10, 'Pick a missile'), (11, 'Pick a bomb'), (2017, 'No saved pilot'), (2018, 'No save database');

CREATE TABLE Rank_Data (ID INTEGER, Text TEXT);
CREATE TABLE Race_Data (ID INTEGER, Text TEXT);
CREATE TABLE Dispo_Data (ID INTEGER, Text TEXT);
CREATE TABLE Item_Data (ID INTEGER, Name TEXT, Description TEXT, C3 TEXT, C4 INTEGER, C5 INTEGER, C6 INTEGER,
  C7 INTEGER, C8 INTEGER, C9 INTEGER, C10 INTEGER, C11 INTEGER, C12 INTEGER);
CREATE TABLE Planet_Names (ID INTEGER, Text TEXT);
INSERT INTO Planet_Names VALUES (1, 'Tarsis'), (2, 'Vek');

CREATE TABLE Def_Data (ID INTEGER, Name TEXT, Description TEXT, Damage TEXT, C4 INTEGER, C5 INTEGER,
  Integrity REAL, C7 REAL, C8 REAL, C9 INTEGER, C10 INTEGER, C11 INTEGER, C12 INTEGER, C13 INTEGER, C14 INTEGER,
  C15 INTEGER, C16 INTEGER, C17 INTEGER, CEXP INTEGER, C19 INTEGER);
INSERT INTO Def_Data VALUES
  (1, 'Flak Battery', 'd', 'Null', 1, 2, 150, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0),
  (2, 'Ion Cannon', 'd', 'piercing1', 2, 3, 275.5, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0),
  (3, 'Missile Silo', 'd', 'Null', 3, 4, 400, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 80, 0);

CREATE TABLE Module_Data (ID INTEGER, Name TEXT, Description TEXT, C3 INTEGER, C4 INTEGER, Strength REAL,
  C6 REAL, C7 INTEGER, C8 INTEGER, C9 INTEGER, C10 INTEGER, C11 INTEGER, C12 INTEGER, C13 INTEGER, C14 INTEGER,
  C15 INTEGER);
INSERT INTO Module_Data VALUES
  (1, 'Deflector Grid', 'd', 1, 2, 500, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (2, 'Aegis Dome', 'd', 2, 3, 900, 1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0);
)SQL";

// The tables dumpSave reads, and so the ones a comparison of two dumps can tell apart; a table not
// named here goes unnoticed by it.
constexpr const char* kSaveTables[] = {
    "Player_Data",       "PShip_Data",         "PShip_WSpreads",     "PShip_WHPVect",
    "Player_W_Data",     "PWShip_Data",        "PWShip_WSpreads",    "PWShip_WHPVect",
    "Mission_Data",      "Relationship_Data",  "Generated_Stations", "Player_Station_Inv",
    "Station_Markets",   "Generated_Planets", "Planetary_Defenses", "Planetary_Shields",  "Save_Flags"};

// Derives several fields from the id and gives the rewards different amounts, so that a value
// loaded into the wrong field or mission shows up. For id 8 the level requirement is 8 % 4 = 0,
// the duration 18, the bounty 8000, the Xarn reward 108 and the experience 508.
Mission mission(int id, std::string name, int state, std::string reward) {
    Mission m;
    m.ID = id;
    m.Name = std::move(name);
    // Reads m.Name and not the parameter, which was moved from on the line above.
    m.Description = "Briefing of " + m.Name;
    m.Type = "Bounty";
    m.CBE_Lvl_Req = id % 4;
    m.Ship_Class_Req = "Frigate";
    m.Item_Req = "No Information";
    m.Duration = 10 + id;
    m.Difficulty = "Hard";
    m.Locale_Sector = "Sol";
    m.Locale_System = "No Information";
    m.Target_Name = "Krell";
    m.Target_Ship_Class = "Cruiser";
    m.Bounty = 1000 * id;
    m.Xarn_Reward = 100 + id;
    m.Ruby_Reward = 2;
    m.Diamond_Reward = 3;
    m.Draconic_Reward = 4;
    m.Lithium_Reward = 5;
    m.Platinum_Reward = 6;
    m.Uranium_Reward = 7;
    m.Plutonium_Reward = 8;
    m.Nuclear_Waste_Reward = 9;
    m.CEXP_Reward = 500 + id;
    m.Item_Reward = std::move(reward);
    m.Mission_State = state;
    return m;
}

// The one value sets both the present and the greatest integrity, so damage shows only against the
// figure in Def_Data.
PlanetaryDefense defense(int id, float integrity) {
    PlanetaryDefense d;
    d.ID = id;
    d.Name = "Defense " + std::to_string(id);
    d.Integrity = integrity;
    d.Max_Integrity = integrity;
    return d;
}

// The strength follows from the id: shield 1 has 10 and shield 2 has 20.
PlanetaryShield shield(int id) {
    PlanetaryShield s;
    s.ID = id;
    s.Name = "Shield " + std::to_string(id);
    s.Shield_Strength = 10.0f * static_cast<float>(id);
    return s;
}

// Sets the present pools from the arguments, while the maxima are the same for each ship, 100, 200
// and 300, as Ship_Data lists them for the Arcon.
void setPools(Ship& s, float shield, float armor, float hull) {
    s.SPoints = shield;
    s.APoints = armor;
    s.HPoints = hull;
    s.MSPoints = 100;
    s.MAPoints = 200;
    s.MHPoints = 300;
}

// Compares two ships field by field, then slot by slot, then spread by spread. A failed ASSERT
// leaves this function but not its caller, so the caller goes on with its remaining checks.
void expectSameShip(const Ship& loaded, const Ship& original, const std::string& who) {
    SCOPED_TRACE(who);
    EXPECT_EQ(loaded.Name, original.Name);
    EXPECT_EQ(loaded.Class, original.Class);
    EXPECT_EQ(loaded.TLevel, original.TLevel);
    EXPECT_EQ(loaded.SPoints, original.SPoints);
    EXPECT_EQ(loaded.APoints, original.APoints);
    EXPECT_EQ(loaded.HPoints, original.HPoints);
    EXPECT_EQ(loaded.MSPoints, original.MSPoints);
    EXPECT_EQ(loaded.MAPoints, original.MAPoints);
    EXPECT_EQ(loaded.MHPoints, original.MHPoints);
    EXPECT_EQ(loaded.MInit, original.MInit);
    EXPECT_EQ(loaded.LB, original.LB);
    EXPECT_EQ(loaded.MT, original.MT);
    EXPECT_EQ(loaded.BH, original.BH);
    EXPECT_EQ(loaded.RM, original.RM);
    EXPECT_EQ(loaded.HWB, original.HWB);
    EXPECT_EQ(loaded.WHP, original.WHP);
    EXPECT_EQ(loaded.ULB, original.ULB);
    EXPECT_EQ(loaded.UMT, original.UMT);
    EXPECT_EQ(loaded.UBH, original.UBH);
    EXPECT_EQ(loaded.URM, original.URM);
    EXPECT_EQ(loaded.UHWB, original.UHWB);
    EXPECT_EQ(loaded.Max_Weapon_Spreads, original.Max_Weapon_Spreads);
    EXPECT_EQ(loaded.Selected_Spread, original.Selected_Spread);
    for (const char* kind : {"Laser", "Missile", "Bomb", "Rail", "Heavy"}) {
        const auto& a = *loaded.hardpoints(kind);
        const auto& b = *original.hardpoints(kind);
        // The sizes have to agree before the loop, which indexes both lists by the first one's
        // length.
        ASSERT_EQ(a.size(), b.size()) << kind;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].Slot_Number, b[i].Slot_Number) << kind << i;
            EXPECT_EQ(a[i].Slot_Type, b[i].Slot_Type) << kind << i;
            EXPECT_EQ(a[i].Weapon.Weap_ID, b[i].Weapon.Weap_ID) << kind << i;
            EXPECT_EQ(a[i].Weapon.Weapon_Name, b[i].Weapon.Weapon_Name) << kind << i;
            EXPECT_EQ(a[i].Weapon.Max_Damage, b[i].Weapon.Max_Damage) << kind << i;
        }
    }
    // Goes through all nine numbers and not just up to Max_Weapon_Spreads, because a weapon
    // selected on its own is held in spread 9. Members are compared in order.
    for (int spread = 1; spread <= 9; ++spread) {
        const WeaponSpread a = loaded.copySpread(spread);
        const WeaponSpread b = original.copySpread(spread);
        ASSERT_EQ(a.size(), b.size()) << "spread " << spread;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].Slot_Number, b[i].Slot_Number) << "spread " << spread;
            EXPECT_EQ(a[i].HPWeapType, b[i].HPWeapType) << "spread " << spread;
        }
    }
}

// Missions are matched by position, so a load that brings back the right missions in another order
// fails too.
void expectSameMissions(const std::vector<Mission>& a, const std::vector<Mission>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(b[i].Name);
        EXPECT_EQ(a[i].ID, b[i].ID);
        EXPECT_EQ(a[i].Name, b[i].Name);
        EXPECT_EQ(a[i].Description, b[i].Description);
        EXPECT_EQ(a[i].Type, b[i].Type);
        EXPECT_EQ(a[i].CBE_Lvl_Req, b[i].CBE_Lvl_Req);
        EXPECT_EQ(a[i].Ship_Class_Req, b[i].Ship_Class_Req);
        EXPECT_EQ(a[i].Item_Req, b[i].Item_Req);
        EXPECT_EQ(a[i].Duration, b[i].Duration);
        EXPECT_EQ(a[i].Difficulty, b[i].Difficulty);
        EXPECT_EQ(a[i].Locale_Sector, b[i].Locale_Sector);
        EXPECT_EQ(a[i].Locale_System, b[i].Locale_System);
        EXPECT_EQ(a[i].Target_Name, b[i].Target_Name);
        EXPECT_EQ(a[i].Target_Ship_Class, b[i].Target_Ship_Class);
        EXPECT_EQ(a[i].Bounty, b[i].Bounty);
        EXPECT_EQ(a[i].Xarn_Reward, b[i].Xarn_Reward);
        EXPECT_EQ(a[i].Ruby_Reward, b[i].Ruby_Reward);
        EXPECT_EQ(a[i].Diamond_Reward, b[i].Diamond_Reward);
        EXPECT_EQ(a[i].Draconic_Reward, b[i].Draconic_Reward);
        EXPECT_EQ(a[i].Lithium_Reward, b[i].Lithium_Reward);
        EXPECT_EQ(a[i].Platinum_Reward, b[i].Platinum_Reward);
        EXPECT_EQ(a[i].Uranium_Reward, b[i].Uranium_Reward);
        EXPECT_EQ(a[i].Plutonium_Reward, b[i].Plutonium_Reward);
        EXPECT_EQ(a[i].Nuclear_Waste_Reward, b[i].Nuclear_Waste_Reward);
        EXPECT_EQ(a[i].CEXP_Reward, b[i].CEXP_Reward);
        EXPECT_EQ(a[i].Item_Reward, b[i].Item_Reward);
        EXPECT_EQ(a[i].Mission_State, b[i].Mission_State);
        EXPECT_EQ(a[i].Closed_Trip, b[i].Closed_Trip);
        EXPECT_EQ(a[i].Taken_At, b[i].Taken_At);
    }
}

}  // namespace

// Builds the static database before the first harness starts on the folder, then has that
// harness's paths used to prepare the save tables. The checks are EXPECT because a constructor
// cannot use the ASSERT macros, which return from the function.
SaveFolder::SaveFolder() {
    sqlite3* db = nullptr;
    // Opening creates the file, as the temporary folder does not hold one yet.
    EXPECT_EQ(sqlite3_open((temp_.path() / "kvDatabase.sqlite").string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, kStaticFixture, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message is null when the script ran without error, and sqlite3_free accepts null.
    sqlite3_free(error);
    sqlite3_close(db);
    start();
    prepareGameFiles(harness_->game().paths, harness_->game().out());  // the empty save tables
}

// Replaces the running game with a new one over the same folder, as if the player had quit and
// started again. References into the earlier game, its player or its universe are invalid after
// this call.
GameHarness& SaveFolder::start(const std::string& input) {
    // Destroys the old harness first. Assigning straight away would build the new one while the
    // old one still existed, with both on the same files.
    harness_.reset();
    harness_ = std::make_unique<GameHarness>(input, 1, temp_.path());
    markWorldSaved(harness_->game());  // as a game just started: nothing new to lose
    return *harness_;
}

std::string SaveFolder::backup(int number) const { return harness_->game().paths.saveBackup(number); }

// Fills the player, wingmen, missions, stations and planets with values chosen to be hard to save
// right: quotes in names, empty slots, partly spent pools, large populations. It writes nothing to
// disk; the tests save the world themselves. Tests elsewhere rely on details here, such as Vek
// Beta being the second station.
void buildSampleWorld(Game& game) {
    Player& p = game.player;
    DataManager& data = game.worldData;
    p.Pilot_Name = "O'Neil";
    p.Race = "Visar";
    p.Rank = "Commander";
    p.Affiliated = "Earth Alliance";
    p.Planets_Destroyed = 2;
    p.FKills = 11;
    p.DKills = 12;
    p.CKills = 13;
    p.BCKills = 14;
    p.BKills = 15;
    p.MKills = 16;
    p.TKills = 17;
    // Past the threshold: a level-up check during the load would change all three.
    p.CEXPLvl = 3;
    p.CEXP = 20000;
    p.CEXPTNL = 13799;
    // Nine different amounts, so two resources swapped by a save or a load cannot go unnoticed.
    p.Cargo = Resources{1200, 130, 140, 150, 160, 180, 190, 170, 200};

    p.Name = "Arcon";
    p.Class = "Frigate";
    p.TLevel = 1;
    setPools(p, 0.5f, 150.25f, 280.75f);
    p.MInit = 5;
    // The counts have to agree with the slots restored below: 2 laser, 1 missile and 1 bomb
    // hardpoint make 4, and one of the two laser slots is in use.
    p.LB = 2;
    p.MT = 1;
    p.BH = 1;
    p.WHP = 4;
    p.ULB = 1;
    p.UMT = 1;
    p.UBH = 1;
    p.Max_Weapon_Spreads = 2;
    // The arguments are the slot, the weapon id and the kind. The ids have to exist in the
    // fixture's Weapon_Data, where 1, 31 and 102 are the laser, missile and bomb used here.
    p.restoreSlot(0, 1, "Laser", data);
    // An id of -1 is a hardpoint with no weapon, which has to come back as an empty slot and not
    // vanish.
    p.restoreSlot(1, -1, "Laser", data);
    p.restoreSlot(0, 31, "Missile", data);
    p.restoreSlot(0, 102, "Bomb", data);
    p.addSpreadMember(1, 0, "laser");
    p.addSpreadMember(1, 0, "missile");
    // The bomb goes in before the laser, the reverse of the usual order of kinds, so a save that
    // sorted the members would be caught by expectSameShip.
    p.addSpreadMember(2, 0, "bomb");
    p.addSpreadMember(2, 0, "laser");
    p.Selected_Spread = 2;
    p.Selected_System = "Missile";
    p.selectSingleWeapon(1, "bomb");  // spread 9, beyond the two spreads

    Player first;
    first.Pilot_Name = "Vasquez";
    first.Race = "Human";
    first.Rank = "Lieutenant";
    first.CEXPLvl = 2;
    first.Name = "Osprey";
    first.Class = "Destroyer";
    first.TLevel = 2;
    setPools(first, 90.5f, 180, 260);
    first.MInit = 7;
    first.LB = 1;
    first.RM = 1;
    first.WHP = 2;
    first.ULB = 1;
    first.URM = 1;
    first.Max_Weapon_Spreads = 1;
    // This wingman carries weapons 2 and 7, which differ from the player's, so a ship loaded with
    // another pilot's weapons is noticed. The rail driver covers a kind of hardpoint the player's
    // ship lacks.
    first.restoreSlot(0, 2, "Laser", data);
    first.restoreSlot(0, 7, "Rail", data);
    first.addSpreadMember(1, 0, "rail");
    first.Selected_Spread = 1;

    Player second;
    second.Pilot_Name = "Hiro";
    second.Race = "Groz";
    second.Rank = "Sub-Lieutenant";
    second.CEXPLvl = 1;
    second.Name = "Rifter";
    second.Class = "Frigate";
    second.TLevel = 1;
    setPools(second, 12, 34, 56);
    second.MInit = 3;
    second.LB = 1;
    second.BH = 1;
    second.WHP = 2;
    second.ULB = 1;
    second.Max_Weapon_Spreads = 2;
    second.restoreSlot(0, 1, "Laser", data);
    // An empty bomb slot: the ship has the hardpoint, counted in BH and WHP, but UBH is not set.
    second.restoreSlot(0, -1, "Bomb", data);
    second.addSpreadMember(1, 0, "laser");
    second.addSpreadMember(2, 0, "laser");
    // The same laser is asked for twice. Whatever the spread holds after that, the loaded one must
    // hold the same members in the same order.
    second.addSpreadMember(2, 0, "laser");
    second.Selected_Spread = 2;
    // The wingmen are copied in here, so later changes to first or second would not reach the
    // player.
    p.Wingmen = {first, second};

    // The two lists cover different states, 0 and 1 among the open missions, 2 and 4 among the
    // others. Each list has one reward that names a weapon from Weapon_Data and one that is no
    // reward.
    p.Missions = {mission(3, "First Steps", 0, "No Reward"), mission(8, "Convoy Run", 1, "Rail Driver")};
    // The name holds both an apostrophe and double quotes, which a save must carry through its SQL
    // unharmed.
    p.Other_Missions = {mission(12, "Bounty: Krell's \"Fang\"", 2, "Ion-Particle Blaster"),
                        mission(14, "Lost Probe", 4, "No Reward")};
    // The closing trip, 37, lies before the player's present count of 41.
    p.Other_Missions.front().Closed_Trip = 37;
    // The name of the first station below, apostrophe included.
    p.Missions.front().Taken_At = "O'Neil Alpha";
    p.Trips = 41;
    p.Relationships = {{"Earth Alliance", 80}, {"Juslorth Empire", -100}, {"Sluikan Imperium", -85},
                       {"Visar Collectorate", 13}};

    Universe& u = game.universe;
    Station alpha;
    alpha.ID = 0;
    alpha.Name = "O'Neil Alpha";
    alpha.Affiliation = "Earth Alliance";
    alpha.Disposition = "Allied";
    alpha.TLevel = 4;
    alpha.SLevel = 12;
    alpha.Cost_Multiplier = 0.25f;
    // The slot limit and the compartments really present are set separately, so both have to be 12
    // here.
    alpha.Max_Player_Storage_Space = 1500;
    alpha.Max_Player_Storage_Slots = 12;
    alpha.changeStorageSlots(12, "set");  // two compartments bought
    alpha.storeItem(2, 1, "Weapon");
    alpha.storeItem(1, 3, "Ship");
    alpha.storeItem(5, 2, "Item");
    // storeItem returns the number of the compartment it used, which is needed to put the damage
    // on this ship and not on the three stored above.
    const int flownIn = alpha.storeItem(1, 1, "Ship");  // an Arcon flown in damaged
    alpha.Storage_Slots[static_cast<std::size_t>(flownIn)].Condition = ShipCondition{100, 12.5f, 250.25f};
    // Alpha's market was drawn; Beta was not visited since markets came.
    alpha.Has_Market = true;
    alpha.Market_Trip = 40;
    // Each line differs from the next by one in all its values, so a line saved under another
    // resource is noticed. The first line is 100, 80, 30, 60, 5 and the second 101, 81, 31, 61, 6.
    for (std::size_t i = 0; i < alpha.Market.size(); ++i) {
        const int n = static_cast<int>(i);
        alpha.Market[i] = MarketLine{100 + n, 80 + n, 30 + n, 60 + n, 5 + n};
    }
    Station beta;
    beta.ID = 1;
    beta.Name = "Vek Beta";
    beta.TLevel = 2;
    beta.SLevel = 3;
    // The position itself has to survive: a load that closed the gap would put the weapon in
    // compartment 0.
    beta.storeItemAt(4, 31, 1, "Weapon");  // behind four empty compartments
    u.Stations = {alpha, beta};

    // The name is left at its default, so this planet can be told apart by its ID alone.
    Planet nameless;
    nameless.ID = 1;
    nameless.Affiliation = "Prokl Unity";
    nameless.Disposition = "Neutral";
    nameless.Race = "Prokl";
    nameless.EKS = 0.5f;
    nameless.Planet_Size = 1.5f;
    nameless.Current_Pop = 1000;
    nameless.Max_Pop = 2000;
    nameless.Defenses = {defense(1, 150)};
    Planet tarsis;
    tarsis.ID = 2;
    tarsis.Name = "Tarsis";
    tarsis.Affiliation = "Earth Alliance";
    tarsis.Disposition = "Allied";
    tarsis.Race = "Human";
    tarsis.Player_Owned = true;
    tarsis.EKS = 4.95f;
    tarsis.Planet_Size = 9.25f;
    // Both populations are too large for a 32-bit integer, whose greatest value is 2147483647
    // signed and 4294967295 unsigned. The odd 1 at the end of the second would also be lost in a
    // float.
    tarsis.Current_Pop = 3000000000LL;
    tarsis.Max_Pop = 5000000001LL;
    // Def_Data gives the ion cannon 275.5, so 100 means damage and a load that took the table's
    // figure would fail. The missile silo has its full 400.
    tarsis.Defenses = {defense(2, 100), defense(3, 400)};  // the ion cannon has taken damage
    tarsis.Shields = {shield(1), shield(2)};
    Planet vek;
    vek.ID = 3;
    vek.Name = "Vek";
    vek.Affiliation = "Juslorth Empire";
    vek.Disposition = "Hostile";
    vek.Race = "Juslorth";
    // Destroyed and without population, yet it keeps a shield, so the save has to hold the shields
    // of a destroyed planet as well.
    vek.Is_Destroyed = true;
    vek.EKS = 2.5f;
    vek.Planet_Size = 3;
    vek.Current_Pop = 0;
    vek.Max_Pop = 70000;
    vek.Shields = {shield(2)};
    u.Planets = {nameless, tarsis, vek};
}

// Runs one statement and returns its rows as text, in the order SQLite gives them. A file that
// does not open or a statement that does not compile is reported as a test failure and gives no
// rows, so a caller that indexes the result needs both to succeed.
std::vector<std::vector<std::string>> query(const std::string& file, const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    // Read-only, so a missing file is an error here and is not created as an empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        // SQLite hands out a handle even when opening fails, and it has to be closed as well.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            // The text belongs to the statement and is gone after the next step, so it is copied
            // into the row. An SQL null becomes the word NULL, since a string cannot be made from
            // a null pointer.
            row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "NULL");
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Runs one or more statements separated by semicolons on a file that already exists; without the
// create flag, a wrong path fails. Execution stops at the first statement in error, and those
// before it keep their effect unless the script opened a transaction.
void execute(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Changes a save behind the game's back and then seals it again, so the load meets the edited rows
// and not merely a checksum that no longer fits them.
void editSave(const std::string& file, const std::string& sql) {
    execute(file, sql);
    // GameDatabase is opened by folder and picks the file name itself. With another name, the edit
    // and the seal would go to different files.
    ASSERT_EQ(std::filesystem::path(file).filename(), "kvSave.sqlite");
    std::ostringstream ignored;
    ErrorLog log(ignored, "");
    log.keepRecordsOnly();
    GameDatabase database(GamePaths(std::filesystem::path(file).parent_path()), log);
    bool failed = false;
    database.openSaveDatabase(failed);
    ASSERT_FALSE(failed);
    // Read after the edit, because the SQL may itself have set the version, as the text from
    // downgradeSql does.
    const int version = database.userVersion(failed);
    // A save from before checksums has no seal to renew, so it is left as the edit made it.
    if (!failed && version >= checksumVersion(saveVersionSql())) {
        // One transaction, so the seal's writes take effect together.
        database.execute(failed, "BEGIN");
        sealOpenSave(database, failed);
        database.execute(failed, "COMMIT");
    }
    database.closeDatabase(failed);
}

// The statements that turn a save of the current version into one of `version`:
// every column and table the later steps added is dropped.
std::string downgradeSql(int version) {
    // The two shapes are compared by name alone: a column whose type or default changed between
    // the versions stays in its present form.
    const SchemaShape old = saveVersionShape(version);
    std::string sql;
    for (const TableShape& table : currentSchemaShape()) {
        const auto kept = std::find_if(old.begin(), old.end(), [&](const TableShape& t) { return t.name == table.name; });
        if (kept == old.end()) {
            // For a version from before the markets this gives "DROP TABLE Station_Markets;". The
            // columns of a dropped table need no statements of their own.
            sql += "DROP TABLE " + table.name + ";";
            continue;
        }
        for (const ColumnShape& column : table.columns) {
            const bool wasThere = std::any_of(kept->columns.begin(), kept->columns.end(),
                                              [&](const ColumnShape& c) { return c.name == column.name; });
            if (!wasThere) {
                sql += "ALTER TABLE " + table.name + " DROP COLUMN " + column.name + ";";
            }
        }
    }
    // The version is set last, once the tables have the older shape. For the current version
    // nothing is dropped and this is the whole result.
    return sql + "PRAGMA user_version = " + std::to_string(version);
}

// Turns a save into lines of text by table, so that two saves can be compared as maps. Rows keep
// the order in which SQLite returns them, so the same rows in another order count as different.
TableDump dumpSave(const std::string& file) {
    TableDump dump;
    for (const char* table : kSaveTables) {
        // A save of an earlier version may lack the newer tables: they hold no rows.
        std::vector<std::string>& lines = dump[table];
        // A count gives one row even when nothing matches, so the first cell can be read directly.
        if (query(file, std::string("Select count(*) From sqlite_schema Where name = '") + table + "'")[0][0] ==
            "0") {
            continue;
        }
        // The two flags that belong to the seal are left out, so saves of the same world are not
        // told apart by their seals.
        const std::string seal = std::string(table) == "Save_Flags"
                                     ? " Where Flag_Name Not In ('" + std::string(kSaveCountFlag) + "', '" +
                                           std::string(kRowsChecksumFlag) + "')"
                                     : "";
        for (const auto& row : query(file, std::string("Select * From ") + table + seal)) {
            std::string line;
            for (std::size_t i = 0; i < row.size(); ++i) {
                // The separator goes before each value but the first: the values 2 and Vek become
                // "2|Vek".
                line += (i > 0 ? "|" : "") + row[i];
            }
            lines.push_back(line);
        }
    }
    return dump;
}

// Adds up the lines of all tables, so the seal flags that dumpSave leaves out are not counted.
int totalRows(const TableDump& dump) {
    int total = 0;
    for (const auto& [table, rows] : dump) {
        total += static_cast<int>(rows.size());
    }
    return total;
}

// Compares a loaded world with the one it was saved from, by position in each list. A difference
// in a single value lets the checks go on, but a difference in the length of a list ends the
// comparison, as the entries could no longer be paired.
void expectSameSavedWorld(const Player& loaded, const Universe& lu, const Player& original, const Universe& ou) {
    EXPECT_EQ(loaded.Pilot_Name, original.Pilot_Name);
    // The player's race is expected to load as Human whatever the original has; the sample pilot
    // is a Visar. Wingmen are held to their own race further down.
    EXPECT_EQ(loaded.Race, "Human");
    EXPECT_EQ(loaded.Rank, original.Rank);
    EXPECT_EQ(loaded.Affiliated, original.Affiliated);
    EXPECT_EQ(loaded.Planets_Destroyed, original.Planets_Destroyed);
    EXPECT_EQ(loaded.FKills, original.FKills);
    EXPECT_EQ(loaded.DKills, original.DKills);
    EXPECT_EQ(loaded.CKills, original.CKills);
    EXPECT_EQ(loaded.BCKills, original.BCKills);
    EXPECT_EQ(loaded.BKills, original.BKills);
    EXPECT_EQ(loaded.MKills, original.MKills);
    EXPECT_EQ(loaded.TKills, original.TKills);
    EXPECT_EQ(loaded.CEXPLvl, original.CEXPLvl);
    EXPECT_EQ(loaded.CEXP, original.CEXP);
    EXPECT_EQ(loaded.CEXPTNL, original.CEXPTNL);
    EXPECT_EQ(loaded.Trips, original.Trips);
    for (Resource r : kResourceOrder) {
        EXPECT_EQ(resourceAmount(loaded.Cargo, r), resourceAmount(original.Cargo, r)) << resourceLabel(r);
    }
    expectSameShip(loaded, original, "player");
    EXPECT_EQ(loaded.Selected_System, original.Selected_System);
    ASSERT_EQ(loaded.Wingmen.size(), original.Wingmen.size());
    for (std::size_t w = 0; w < loaded.Wingmen.size(); ++w) {
        const Player& a = loaded.Wingmen[w];
        const Player& b = original.Wingmen[w];
        EXPECT_EQ(a.Pilot_Name, b.Pilot_Name);
        EXPECT_EQ(a.Rank, b.Rank);
        EXPECT_EQ(a.CEXPLvl, b.CEXPLvl);
        EXPECT_EQ(a.Race, b.Race);
        expectSameShip(a, b, "wingman " + b.Pilot_Name);
    }
    {
        SCOPED_TRACE("open missions");
        expectSameMissions(loaded.Missions, original.Missions);
    }
    {
        SCOPED_TRACE("other missions");
        expectSameMissions(loaded.Other_Missions, original.Other_Missions);
    }
    ASSERT_EQ(loaded.Relationships.size(), original.Relationships.size());
    for (std::size_t i = 0; i < loaded.Relationships.size(); ++i) {
        EXPECT_EQ(loaded.Relationships[i].Relation_Name, original.Relationships[i].Relation_Name);
        EXPECT_EQ(loaded.Relationships[i].Relation_Affinity, original.Relationships[i].Relation_Affinity);
    }

    ASSERT_EQ(lu.Stations.size(), ou.Stations.size());
    for (std::size_t i = 0; i < lu.Stations.size(); ++i) {
        const Station& a = lu.Stations[i];
        const Station& b = ou.Stations[i];
        SCOPED_TRACE(b.Name);
        EXPECT_EQ(a.ID, b.ID);
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Affiliation, b.Affiliation);
        EXPECT_EQ(a.Disposition, b.Disposition);
        EXPECT_EQ(a.TLevel, b.TLevel);
        EXPECT_EQ(a.SLevel, b.SLevel);
        EXPECT_EQ(a.Cost_Multiplier, b.Cost_Multiplier);
        EXPECT_EQ(a.Max_Player_Storage_Space, b.Max_Player_Storage_Space);
        EXPECT_EQ(a.Max_Player_Storage_Slots, b.Max_Player_Storage_Slots);
        EXPECT_EQ(a.Has_Market, b.Has_Market);
        EXPECT_EQ(a.Market_Trip, b.Market_Trip);
        EXPECT_EQ(a.Market, b.Market);
        // Empty compartments count too: Vek Beta's weapon has to be in number 4, with the four
        // before it still empty.
        ASSERT_EQ(a.Storage_Slots.size(), b.Storage_Slots.size());
        for (std::size_t s = 0; s < a.Storage_Slots.size(); ++s) {
            EXPECT_EQ(a.Storage_Slots[s].IID, b.Storage_Slots[s].IID) << s;
            EXPECT_EQ(a.Storage_Slots[s].Number_Of_Items, b.Storage_Slots[s].Number_Of_Items) << s;
            EXPECT_EQ(a.Storage_Slots[s].Item_Type, b.Storage_Slots[s].Item_Type) << s;
            // The condition is what tells the damaged Arcon from the ships stored without damage.
            EXPECT_EQ(a.Storage_Slots[s].Condition, b.Storage_Slots[s].Condition) << s;
        }
    }
    ASSERT_EQ(lu.Planets.size(), ou.Planets.size());
    for (std::size_t i = 0; i < lu.Planets.size(); ++i) {
        const Planet& a = lu.Planets[i];
        const Planet& b = ou.Planets[i];
        SCOPED_TRACE("planet " + std::to_string(b.ID));
        EXPECT_EQ(a.ID, b.ID);
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Affiliation, b.Affiliation);
        EXPECT_EQ(a.Disposition, b.Disposition);
        EXPECT_EQ(a.Race, b.Race);
        EXPECT_EQ(a.Player_Owned, b.Player_Owned);
        EXPECT_EQ(a.Is_Destroyed, b.Is_Destroyed);
        EXPECT_EQ(a.EKS, b.EKS);
        EXPECT_EQ(a.Planet_Size, b.Planet_Size);
        EXPECT_EQ(a.Current_Pop, b.Current_Pop);
        EXPECT_EQ(a.Max_Pop, b.Max_Pop);
        ASSERT_EQ(a.Defenses.size(), b.Defenses.size());
        for (std::size_t d = 0; d < a.Defenses.size(); ++d) {
            // Only the ID and the present integrity are compared. The greatest integrity is not,
            // since the sample sets it equal to the present one even for the damaged cannon.
            EXPECT_EQ(a.Defenses[d].ID, b.Defenses[d].ID) << "defense " << d;
            EXPECT_EQ(a.Defenses[d].Integrity, b.Defenses[d].Integrity) << "defense " << d;
        }
        ASSERT_EQ(a.Shields.size(), b.Shields.size());
        for (std::size_t d = 0; d < a.Shields.size(); ++d) {
            EXPECT_EQ(a.Shields[d].ID, b.Shields[d].ID) << "shield " << d;
            EXPECT_EQ(a.Shields[d].Shield_Strength, b.Shields[d].Shield_Strength) << "shield " << d;
        }
    }
}

}  // namespace kv::test
