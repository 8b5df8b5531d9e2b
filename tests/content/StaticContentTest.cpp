// Checks on the authored rows of kvDatabase.sqlite: table structure, fixed names,
// weapons and ships.
#include "ContentDatabase.h"

namespace kv::test::content {
namespace {

// ---------------------------------------------------------------------------------- structure

TEST(StaticContentScript, RunsTwiceOnTheSameDatabase) {
    // Writing kvDatabase.sqlite again over an older copy must replace the tables, not fail.
    Database fresh;
    const std::string sql(kv::staticContentSql());
    // exec hands back the error text, so an empty string means that the whole script ran.
    ASSERT_EQ(fresh.exec(sql), "");
    EXPECT_EQ(fresh.exec(sql), "");
    // The count is taken after both runs: rows that were added to the old ones instead of
    // replacing them would give 100 here.
    EXPECT_EQ(fresh.integer("Select Count(*) From Ship_Data"), 50);
}

// Per column position: 'T' text (never NULL), 'I' integer, 'R' number (integer or real),
// '-' not read by the game (may hold anything).
struct TableShape {
    const char* table;
    // One letter stands for one column, so the length of the string is also the expected column
    // count. "IT" means two columns, an integer followed by a text.
    const char* columns;
};
// The order of the letters is the order of the columns in the table. Adding, removing or moving a
// column means changing its string here too, because the tests below go by position and not by
// column name.
const TableShape kShapes[] = {
    {"Ship_Data", "ITTTRRRIIIIIIIIIIIIII"},
    {"Weapon_Data", "ITTRRRIIIIITIIIIIIIIIT"},
    {"Mission_Data", "ITTITTITTTTTIIIIIIIIIIITTTII"},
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

// SQLite stores a type with each value, and a column declared INTEGER can still hold text or NULL,
// so the declared types prove nothing about the rows. Each stored value is therefore compared with
// the letter for its position. The strings must be as long as the rows are wide, which the test
// above checks.
TEST_F(StaticTables, EveryValueHasTheTypeItsColumnIsReadAs) {
    for (const TableShape& shape : kShapes) {
        const std::string kinds = shape.columns;
        for (const Row& row : all(shape.table)) {
            for (std::size_t c = 0; c < kinds.size(); ++c) {
                const Value& v = row[c];
                // 'R' accepts both numeric types, since a whole number such as 40 may be stored as
                // an integer. NULL matches none of the letters and passes only under '-'.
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
// Tables with 0 in the last field may grow: Mission_Data must have IDs 1 to 3, and a fourth or
// fifth row is fine if it continues the numbering. Msg_Data has no entry, so its IDs are not held
// to a gapless run.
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
        // Distinct IDs without gaps fill the whole span. If ship 17 were missing and a ship 51
        // added, the count would still be 50, but 51 - 1 + 1 is 51 and the check fails.
        EXPECT_EQ(count, hi - lo + 1) << "IDs have gaps";
        if (range.exactly) {
            EXPECT_EQ(count, range.exactly);
        }
    }
}

// In all the tables listed here the name is column 1, right after the ID. Names are compared byte
// by byte, so two that differ only in case count as distinct.
TEST_F(StaticTables, NamesAreNonEmptyAndDistinctWithinEachTable) {
    for (const char* table : {"Ship_Data", "Weapon_Data", "Mission_Data", "Rank_Data", "Race_Data", "Dispo_Data",
                              "Planet_Names", "Def_Data", "Module_Data", "Item_Data"}) {
        std::set<std::string> seen;
        for (const Row& row : all(table)) {
            const std::string& name = row[1].text;
            // The search finds nothing both for an empty name and for one made of spaces, so one
            // check covers both.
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
        // The row must be known to exist before it is dereferenced below. A missing ID ends the
        // test here, and the entries after it are not compared in that run.
        ASSERT_TRUE(row) << expected.table << " has no ID " << expected.id;
        EXPECT_EQ((*row)[1].text, expected.name) << expected.table << " ID " << expected.id;
    }
}

// ---------------------------------------------------------------------------------- weapons

struct WeaponRange {
    int first, last, type;
};
// Both ends are inclusive and the ranges join without a gap, from 1 to 171, the same count that
// kIdRanges demands. Weapon 101 is thus the last of type 2 and weapon 102 the first of type 3.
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
        // Equal minimum and maximum are allowed: the divisor is then 1 and the damage is fixed.
        EXPECT_LE(w[weapon::MinDamage].number(), w[weapon::MaxDamage].number());
        EXPECT_GE(w[weapon::MaxDamage].number(), 1.0);
        const std::string& effect = w[weapon::Effect].text;
        // "null" is an ordinary text value that marks a weapon without an effect. An SQL NULL
        // would already fail the 'T' check on this column.
        EXPECT_TRUE(effect == "null" || kEffectWords.count(effect)) << effect;
        // classOrder turns a class word into its index in kShipClasses, so a result below 0 cannot
        // stand for a class.
        EXPECT_GE(classOrder(w[weapon::RequiredClass].text), 0) << w[weapon::RequiredClass].text;
        EXPECT_GE(w[weapon::Tech].integer, 1);
        EXPECT_LE(w[weapon::Tech].integer, 10);
    }
}

TEST_F(StaticTables, StartingAndLowTierWeaponsArePlainFrigateWeapons) {
    // These are the same weapon IDs that kFixedNames pins by name, taken from the ranges of types
    // 1, 2 and 3.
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
    // A loop over a query result passes silently when there are no rows.
    // WeaponTypeFollowsTheIdRange guards this loop and the two like it below, as it requires
    // weapons of types 1, 2 and 3 to exist.
    for (const Row& w : db().rows("Select * From Weapon_Data Where Weapon_Type = 1")) {
        SCOPED_TRACE("laser " + std::to_string(w[0].integer));
        const auto lo = w[weapon::MinOptimum].integer, hi = w[weapon::MaxOptimum].integer;
        EXPECT_GE(lo, 0);
        EXPECT_LT(lo, hi);
        // Together with the check that the upper end is at least 25, this makes the band overlap
        // 25 to 110. A band of 100 to 150 passes, 10 to 20 fails on its upper end and 120 to 160
        // on its lower end.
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
    // The join returns one row per offending pair, with the lower-tech weapon first: a level 2
    // weapon at 500 Xarn and a level 3 weapon of the same type at 400 would be reported. Equal
    // prices pass, and weapons of the same level are not compared.
    for (const Row& pair : cheaper) {
        ADD_FAILURE() << "weapon " << pair[1].integer << " costs less than lower-tech weapon " << pair[0].integer;
    }
    // The mean damage of each technology level beats the level below, kind by kind.
    auto means = db().rows(
        "Select Weapon_Type, Technology_Level, Avg((Min_Damage + Max_Damage) / 2.0) From Weapon_Data "
        "Group By Weapon_Type, Technology_Level Order By Weapon_Type, Technology_Level");
    // The rows are sorted by type and then level, so the previous row is the next lower level that
    // has weapons. Ranges of 10-20 and 20-30 in one level average 15 and 25, giving 20, which the
    // next level must exceed. Dividing by 2.0 keeps halves that integer division would cut off.
    for (std::size_t i = 1; i < means.size(); ++i) {
        // The first level of a type follows the highest level of the type before it, and those two
        // are not comparable.
        if (means[i][0].integer != means[i - 1][0].integer) continue;
        EXPECT_GT(means[i][2].number(), means[i - 1][2].number())
            << "type " << means[i][0].integer << " tech " << means[i][1].integer;
    }
}

TEST_F(StaticTables, NewPilotCanBuyTheCheapestWeaponsAndStillRepair) {
    // The cheapest laser, missile and bomb on sale (the market lists lasers 1-30, missiles
    // 32-101 and bombs 102-131), with 20 points of repairs at allied rates left over.
    const Wallet wallet;
    // Each product is 20 repair points times the price of one point, which sets aside 40 Xarn, 20
    // rubies, 20 diamonds and 60 draconic.
    const int reserveXarn = 20 * 2, reserveRubies = 20 * 1, reserveDiamonds = 20 * 1, reserveDraconic = 20 * 3;
    // The slots follow the eight price columns that start at weapon::Xarn, and the checks below
    // rely on that order: Xarn, rubies, diamonds, draconic, lithium, uranium, plutonium, nuclear
    // waste.
    int spent[8] = {};
    for (const char* range : {"ID Between 1 And 30", "ID Between 32 And 101", "ID Between 102 And 131"}) {
        // Cheapest is judged by Xarn alone; the other seven prices are whatever the chosen row
        // asks, and all eight are added up.
        auto w = db().rows(std::string("Select * From Weapon_Data Where ") + range +
                           " And Required_Ship_Class = 'Frigate' Order By Xarn_Cost Limit 1");
        // With no Frigate weapon in the range the result is empty, and w[0] below must not be
        // read.
        ASSERT_EQ(w.size(), 1u) << range;
        for (int k = 0; k < 8; ++k) spent[k] += static_cast<int>(w[0][weapon::Xarn + k].integer);
    }
    EXPECT_LE(spent[0] + reserveXarn, wallet.xarn);
    EXPECT_LE(spent[1] + reserveRubies, wallet.rubies);
    EXPECT_LE(spent[2] + reserveDiamonds, wallet.diamonds);
    EXPECT_LE(spent[3] + reserveDraconic, wallet.draconic);
    // Repairs take nothing from these last four, so the whole amount in the wallet may go on
    // weapons.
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
            // Without this check a negative count could cancel out a positive one and still give a
            // matching total.
            EXPECT_GE(s[c].integer, 0);
            sum += s[c].integer;
        }
        // The total is stored as a column of its own, so changing one of the five counts means
        // changing it as well: 2, 1, 0, 0 and 1 need a total of 4.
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
        // The starting weapons come from three groups, lasers, missiles and bombs, so a starting
        // ship needs room for at least one of each.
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
        // The highest class so far stays the bar, so one misplaced ship does not lower it for
        // those after it. With class orders 1, 2, 1, 1 both of the last two are reported.
        previous = std::max(previous, order);
        // Comparing two truth values checks both directions: no Titan below 36, and nothing but
        // Titans from 36 to 43. Ships 44 to 50 lie outside the loop and are bound by neither rule.
        EXPECT_EQ(s[ship::Class].text == "Titan", id >= 36) << "ship " << id;
    }
}

TEST_F(StaticTables, EveryShipClassCostsMoreThanTheClassBelow) {
    std::map<int, std::pair<std::int64_t, std::int64_t>> priceRange;  // class order -> (min, max) Xarn
    for (const Row& s : all("Ship_Data")) {
        // try_emplace starts a class with this ship's price as both minimum and maximum, and
        // leaves an existing entry alone. Either way the two lines below can widen the range
        // without a special case for the first ship.
        auto it = priceRange.try_emplace(classOrder(s[ship::Class].text), s[ship::Xarn].integer,
                                         s[ship::Xarn].integer)
                      .first;
        it->second.first = std::min(it->second.first, s[ship::Xarn].integer);
        it->second.second = std::max(it->second.second, s[ship::Xarn].integer);
    }
    // Each class needs at least one ship. This also makes neighbouring map entries neighbouring
    // classes, and keeps std::next below from stepping past the end of an empty map.
    ASSERT_EQ(priceRange.size(), kShipClasses.size());
    for (auto it = std::next(priceRange.begin()); it != priceRange.end(); ++it) {
        // The map is sorted by class order, so the cheapest ship of one class is set against the
        // dearest of the class below. If that one costs 900 Xarn, the cheapest here must cost at
        // least 901.
        EXPECT_GT(it->second.first, std::prev(it)->second.second) << kShipClasses[it->first];
    }
}

}  // namespace
}  // namespace kv::test::content
