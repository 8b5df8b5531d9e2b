// Checks on the authored rows of kvDatabase.sqlite: missions, messages, planetary
// defenses and shields, and items.
#include "ContentDatabase.h"
#include "missions/MissionRules.h"

namespace kv::test::content {
namespace {

// ---------------------------------------------------------------------------------- missions

TEST_F(StaticTables, MissionsUseTheKnownTypesAndPayExperience) {
    // The type decides which pay is checked: a Bounty needs a bounty, Main and EA need xarn, and
    // Mining has to name ore. Experience is required of them all.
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
            // "Null" is accepted as naming no class; any other word must be one that classOrder
            // knows.
            EXPECT_TRUE(target == "Null" || classOrder(target) >= 0) << target;
        } else if (type == "Mining") {
            std::int64_t ore = 0;
            // Adds up the seven ore columns, both ends included. One kind of ore is enough, since
            // the sum alone must be above 0.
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
        // "0" means that the mission gives no item. Other codes are a letter and an ID.
        if (code == "0") continue;
        // Assertions rather than expectations, because std::stoi throws when there is nothing to
        // read. After these three lines the code is S or W followed by digits alone.
        ASSERT_GE(code.size(), 2u);
        ASSERT_TRUE(code[0] == 'S' || code[0] == 'W');
        ASSERT_EQ(code.find_first_not_of("0123456789", 1), std::string::npos);
        // "W7", for example, leaves 7 and is looked up in Weapon_Data, while "S7" would go to
        // Ship_Data.
        const int id = std::stoi(code.substr(1));
        EXPECT_TRUE(db().byId(code[0] == 'S' ? "Ship_Data" : "Weapon_Data", id));
    }
}

// An office and the mission types it offers. The list carries its own brackets and quotes because
// it is pasted as it stands behind "Where Type In".
struct Office {
    const char* name;
    const char* types;  // an SQL list of the mission types the office offers
};
// Together the two lists hold the four known types, each in one office. A new type has to be added
// here as well as to the set in the first test.
const Office kOffices[] = {{"Bounty Office", "('Bounty', 'Mining')"},
                           {"Earth Alliance Field Office", "('Main', 'EA')"}};

TEST_F(StaticTables, BothOfficesHaveSeveralOffersForANewPilot) {
    for (const Office& office : kOffices) {
        const std::string where = std::string("Where Type In ") + office.types;
        // A mission is on offer when its required level is at or below the pilot's. The count for
        // level 1 therefore includes the level 0 missions, and 3 may mean two old offers and one
        // new.
        EXPECT_GE(db().integer("Select Count(*) From Mission_Data " + where + " And CBE_Lvl_Req <= 0"), 2)
            << office.name << " at level 0";
        EXPECT_GE(db().integer("Select Count(*) From Mission_Data " + where + " And CBE_Lvl_Req <= 1"), 3)
            << office.name << " at level 1";
        // Offers keep coming as the pilot climbs.
        EXPECT_GE(db().integer("Select Count(Distinct CBE_Lvl_Req) From Mission_Data " + where), 6)
            << office.name;
    }
}

// No authored mission is one the offices would hide for want of a rule: each has a
// complete rule, a planet that every game generates where it needs one (and none
// where it does not), and a target class that some ship has.
TEST_F(StaticTables, EveryMissionCanBeFulfilled) {
    for (const Row& m : all("Mission_Data")) {
        SCOPED_TRACE("mission " + std::to_string(m[0].integer));
        // The last position read is 27, so 28 columns are expected. Stopping here avoids checking
        // the wrong columns after the table has changed its shape.
        ASSERT_EQ(m.size(), 28u);
        // Filled field by field from the column positions, so that the game's own rule functions
        // can judge the authored row. Fields not set here keep their defaults; a rule that comes
        // to depend on another field needs it copied too.
        MissionDefinition row;
        row.Type = m[mission::Type].text;
        row.Duration = static_cast<int>(m[mission::Duration].integer);
        row.Locale_System = m[mission::System].text;
        row.Target_Name = m[mission::Target].text;
        row.Ruby_Reward = static_cast<int>(m[mission::Ruby].integer);
        row.Diamond_Reward = static_cast<int>(m[mission::Diamond].integer);
        row.Draconic_Reward = static_cast<int>(m[mission::Draconic].integer);
        row.Lithium_Reward = static_cast<int>(m[mission::Lithium].integer);
        row.Platinum_Reward = static_cast<int>(m[mission::Platinum].integer);
        row.Uranium_Reward = static_cast<int>(m[mission::Uranium].integer);
        row.Plutonium_Reward = static_cast<int>(m[mission::Plutonium].integer);
        row.Objective = m[mission::Objective].text;
        row.Objective_Count = static_cast<int>(m[mission::ObjectiveCount].integer);
        // The rule is worked out from the row rather than stored in it. It then decides whether a
        // planet and a target class have to be checked.
        const MissionRule rule = missionRule(row);
        EXPECT_NE(rule, MissionRule::None);
        EXPECT_TRUE(ruleIsComplete(row));
        if (needsLocation(rule)) {
            // Exactly one: 0 would be a planet that is not in the name table, and 2 a name that
            // does not point to a single planet.
            EXPECT_EQ(db().integer("Select Count(*) From Planet_Names Where Text = '" + row.Locale_System + "'"), 1)
                << row.Locale_System;
        } else {
            // The travel list marks a mission's planet; one with nothing to do there names none.
            EXPECT_EQ(row.Locale_System, "Null");
        }
        const std::string& targetClass = m[mission::TargetClass].text;
        // The target class matters to the Destroy rule, and "Null" names no class to look for. A
        // named class needs at least one ship, or no such target could turn up.
        if (rule == MissionRule::Destroy && targetClass != "Null") {
            EXPECT_GE(db().integer("Select Count(*) From Ship_Data Where Ship_Class = '" + targetClass + "'"), 1)
                << targetClass;
        }
        // Both directions are checked: mining contracts must be repeatable and all other missions
        // must not be.
        EXPECT_EQ(m[mission::Repeatable].integer, row.Type == "Mining" ? 1 : 0);
    }
}

TEST_F(StaticTables, TheFirstMissionCanBeFulfilledFromTheStartingHold) {
    // Mission 3 is given to every new pilot: a mining contract whose ore the new pilot holds.
    auto m = db().mustGet("Mission_Data", 3);
    // The type matters because the ore columns are compared below as a demand. The level may be at
    // most 1, which keeps the contract within a new pilot's reach.
    EXPECT_EQ(m[mission::Type].text, "Mining");
    EXPECT_LE(m[mission::Level].integer, 1);
    const Wallet wallet;
    // Each ore is compared by itself, since a surplus of one kind cannot stand in for another.
    // Platinum starts at 0 in the wallet, so this contract may not ask for any.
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
    // Both ends belong to the range, so {1, 1} is a single message.
    int first, last;
    bool distinct;  // a random pick among these: the texts must differ
};
// The gaps between the ranges are IDs that this test leaves alone. When the game starts to print
// another message, its ID has to be entered here to be covered.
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
        // A new set per range: texts must differ within a group of random picks, but two groups
        // may share one.
        std::set<std::string> texts;
        for (int id = range.first; id <= range.last; ++id) {
            auto row = db().byId("Msg_Data", id);
            ASSERT_TRUE(row) << "message " << id << " is missing";
            const std::string& text = (*row)[1].text;
            // Finds no character other than a blank both in an empty text and in one made of
            // blanks, so either fails.
            EXPECT_NE(text.find_first_not_of(' '), std::string::npos) << "message " << id << " is blank";
            texts.insert(text);
        }
        if (range.distinct) {
            // The set drops repeated texts, so its size falls short if two are equal: 107 to 109
            // must leave 3.
            EXPECT_EQ(texts.size(), static_cast<std::size_t>(range.last - range.first + 1))
                << "messages " << range.first << "-" << range.last << " repeat a text";
        }
    }
}

TEST_F(StaticTables, MessagesThatRunIntoOtherTextEndWithABlank) {
    // "Please note that due to " + message 2019 + "our prices have been changed..." and
    // message 14 + station name + ".  " + message 15.
    for (int id : {2019, 14}) {
        // A copy, because the row returned by mustGet is a temporary that is gone after this line.
        const std::string text = db().mustGet("Msg_Data", id)[1].text;
        ASSERT_FALSE(text.empty());
        // The game adds the next piece directly behind this text, so the blank between the two
        // words has to be stored in the message.
        EXPECT_EQ(text.back(), ' ') << "message " << id;
        EXPECT_NE(text[text.size() - 2], ' ') << "message " << id << " would print two blanks";
    }
}

// ---------------------------------------------------------------------------------- planets

TEST_F(StaticTables, PlanetDefensesAndShieldsGrowFromWeakToStrong) {
    // The rows are compared with their neighbours in the order the table returns them, so the
    // weakest defense must come first.
    auto defenses = all("Def_Data");
    ASSERT_EQ(defenses.size(), 18u);
    for (std::size_t i = 0; i < defenses.size(); ++i) {
        const Row& d = defenses[i];
        SCOPED_TRACE("defense " + std::to_string(d[0].integer));
        const std::string& effect = d[defense::Effect].text;
        EXPECT_TRUE(effect == "Null" || kEffectWords.count(effect)) << effect;
        EXPECT_GT(d[defense::MaxDamage].integer, 0);
        EXPECT_GT(d[defense::Integrity].number(), 0.0);
        // The first row has nothing weaker to be measured against; its own values have been
        // checked above.
        if (i == 0) continue;
        const Row& weaker = defenses[i - 1];
        // Strictly greater, so two neighbours of equal strength fail as well. The same holds for
        // damage and experience.
        EXPECT_GT(d[defense::Integrity].number(), weaker[defense::Integrity].number());
        EXPECT_GT(d[defense::MaxDamage].integer, weaker[defense::MaxDamage].integer);
        EXPECT_GT(d[defense::Cexp].integer, weaker[defense::Cexp].integer);
    }
    // Just two columns are read here, so position 0 is the ID and position 1 the strength, unlike
    // a full row of the table.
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
    // IDs 1 to 5 are the ships a pilot can start with. The strongest shot must stay below the
    // shield value; equal is already too much.
    for (int id = 1; id <= 5; ++id) {
        EXPECT_LT(strongestShot, (db().mustGet("Ship_Data", id))[ship::Shield].number()) << "ship " << id;
    }
}

// ---------------------------------------------------------------------------------- items

TEST_F(StaticTables, BetterClonesCostMore) {
    // Kind 1 costs 12% of experience on revival, kind 2 10%, kind 3 7%.
    std::int64_t previous = 0;
    // Prices must rise with the kind, and since the comparison begins at 0, the first clone must
    // cost something too.
    for (int kind = 1; kind <= 3; ++kind) {
        auto item = db().byId("Item_Data", kind);
        // Stops the test if the row is missing, because the next line reads straight from it.
        ASSERT_TRUE(item) << "clone kind " << kind;
        const std::int64_t xarn = (*item)[5].integer;
        EXPECT_GT(xarn, previous) << "clone kind " << kind;
        previous = xarn;
    }
}

}  // namespace
}  // namespace kv::test::content
