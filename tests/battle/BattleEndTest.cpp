// How battles end: whatever way a battle or assault ends with the ship still
// flying, no lasting effect or knock-out of it stays on the player's side; a ship
// given up on accepting terms comes back whole with the clone; a planet that gives
// up after overruling a retreat is paid for and conquered once; wingmen never fire
// at a ship already destroyed; every battle starts with a fighting target.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "BattleFixture.h"
#include "battle/PlanetAssault.h"
#include "battle/ShipBattle.h"
#include "context/Game.h"

namespace kv::test {
namespace {

constexpr const char* kFaction = "Vestan Union";

ActiveEffect burning() { return {10, 8, "Napalm", "Armor"}; }

void knockOutFor(Ship& ship, int turns) {
    ship.Disabled = true;
    ship.Disabled_Turns = turns;
    for (HardpointSlot& slot : ship.Rail_Mounts) {
        slot.Weapon.Weapon_Disabled = true;
        slot.Weapon.Weapon_Disabled_Turns = turns;
    }
}

// Every lasting effect and knock-out is gone from `ship`.
void expectUnharmed(const Ship& ship, const std::string& who) {
    EXPECT_TRUE(ship.Active_Effects.empty()) << who;
    EXPECT_FALSE(ship.Disabled) << who;
    EXPECT_EQ(ship.Disabled_Turns, 0) << who;
    for (const HardpointSlot& slot : ship.Rail_Mounts) {
        EXPECT_FALSE(slot.Weapon.Weapon_Disabled) << who;
        EXPECT_EQ(slot.Weapon.Weapon_Disabled_Turns, 0) << who;
    }
}

struct EndCase {
    const char* name;
    const char* input;
    int playerDowntime;      // the player starts knocked out for this many turns (0: fit to act)
    float playerHull;        // of 100
    int leadInitiative;      // 9 acts before the player (5), 1 after the wingman (3)
    float leadHull;          // of 100
    bool escort;             // a second enemy, "Jackal" in the Hyena
    bool assault;            // a planet assault on Vesta instead of a ship battle
    std::deque<int> draws;   // after placement
    const char* result;
    const char* cleared;     // the end's line about what was cleared, "" for none
    std::function<void(BattleFixture&, const std::string&)> check;
};

class BattleEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(BattleEnd, NothingLastingOutlivesTheBattle) {
    const EndCase& c = GetParam();
    BattleFixture fx(c.input);
    for (int id : {1000, 2002, 2005, 2006}) {
        fx.addText("Msg_Data", id, "Message " + std::to_string(id));
    }
    Player& player = fx.player();
    makeCombatant(player, "Ace", "Falcon", 100, 5);
    player.Class = "Frigate";
    player.TLevel = 2;
    player.HPoints = c.playerHull;
    player.Affiliated = "Earth Alliance";
    player.Cargo.Xarn = 1000;
    fitSlot(player, "Rail", testWeapon("Hammer", 500, 500));
    player.Max_Weapon_Spreads = 1;
    player.addSpreadMember(1, 0, "rail");
    player.Active_Effects = {burning()};
    if (c.playerDowntime > 0) {
        knockOutFor(player, c.playerDowntime);
    }

    Player& wingman = player.Wingmen.emplace_back();
    makeCombatant(wingman, "Wing", "Sparrow", 100, 3);
    fitSlot(wingman, "Rail", testWeapon("Spike", 500, 500));
    if (!c.escort) {
        knockOutFor(wingman, 5);
    }
    fx.battle().wingmanCount = 1;

    makeCombatant(fx.enemies(), "Viper", "Sting", 100, c.leadInitiative);
    fx.enemies().HPoints = c.leadHull;
    fx.battle().enemyCount = 1;
    if (c.escort) {
        makeCombatant(fx.enemies().Escorts.emplace_back(), "Jackal", "Hyena", 100, 1);
        fx.battle().enemyCount = 2;
    }
    Station station;
    station.Name = "Tarsis Alpha";
    StationStorageSlot clone;
    clone.IID = 3;
    clone.Item_Type = "Item";
    clone.Number_Of_Items = 1;
    station.Storage_Slots = {clone};
    fx.game().universe.Stations = {station};

    std::string result;
    if (c.assault) {
        player.addRelationship(kFaction, -30);
        Planet& planet = fx.game().universe.Planets.emplace_back();
        planet.ID = 1;
        planet.Name = "Vesta";
        planet.Affiliation = kFaction;
        planet.EKS = 0.5f;
        planet.Current_Pop = planet.Max_Pop = 1000;
        fx.random().script(c.draws);
        result = runPlanetAssault(fx.game(), planet);
    } else {
        fx.battle().engaged = true;  // straight into the rounds
        fx.random().script({50, 50, 50, 0, 0, 0, 1, 1, 1, 60, 50, 50});
        if (c.escort) {
            fx.random().script({0, 0, 0, 1, 1, 1});
        }
        fx.random().script(c.draws);
        result = fightShipBattle(fx.game());
    }
    const std::string out = fx.takeOutput();

    EXPECT_EQ(result, c.result);
    expectUnharmed(player, "the player");
    expectUnharmed(player.Wingmen.at(0), "the wingman");
    if (*c.cleared != '\0') {
        EXPECT_EQ(countOf(out, std::string(c.cleared) + "\n"), 1) << out;
    }
    EXPECT_EQ(out.find("The fires are out.") == std::string::npos, *c.cleared == '\0') << out;
    if (c.check) {
        c.check(fx, out);
    }
}

// The ship given up with the terms comes back as it was, with full pools.
void expectShipRestored(BattleFixture& fx, const std::string& out) {
    const Player& p = fx.player();
    EXPECT_EQ(p.Name, "Falcon");
    EXPECT_EQ(p.Class, "Frigate");
    EXPECT_EQ(p.TLevel, 2);
    EXPECT_EQ(p.MInit, 5);
    EXPECT_EQ(p.RM, 1);
    EXPECT_EQ(p.WHP, 1);
    ASSERT_EQ(p.Rail_Mounts.size(), 1u);
    EXPECT_EQ(p.Rail_Mounts[0].Weapon.Weapon_Name, "Hammer");
    EXPECT_EQ(p.spreadSize(1), 1);
    EXPECT_EQ(p.SPoints, 100);
    EXPECT_EQ(p.APoints, 100);
    EXPECT_EQ(p.HPoints, 100);
    EXPECT_EQ(p.Battle_State, "Used Clone");
    EXPECT_NE(out.find("Ace (Falcon) surrenders.\n"), std::string::npos) << out;
    EXPECT_NE(out.find("You gave up your ship, but your clone awakens at Tarsis Alpha Station, and your ship is "
                       "restored to you.\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("destroyed"), std::string::npos) << out;
}

// The planet that gave up is paid for and conquered once, at that moment (40: an
// undefended world pays a tenth of its conquest's 400).
void expectConqueredOnce(BattleFixture& fx, const std::string& out) {
    Planet& planet = fx.game().universe.Planets.at(0);
    EXPECT_NE(out.find("will not let the ship go"), std::string::npos) << out;
    EXPECT_EQ(countOf(out, "Combat experience gained: 40\n"), 1) << out;
    EXPECT_TRUE(planet.Player_Owned);
    EXPECT_EQ(planet.Battle_State, "");
    EXPECT_EQ(fx.player().CEXP, 40);

    fx.setInput("");
    EXPECT_EQ(runPlanetAssault(fx.game(), planet), "Won");  // the next visit: a greeting, nothing owed
    EXPECT_EQ(fx.player().CEXP, 40);
    EXPECT_EQ(fx.takeOutput().find("Combat experience gained"), std::string::npos);
}

// The wingman's volley goes to the escort once the lead is destroyed.
void expectWingmanTookTheEscort(BattleFixture& fx, const std::string& out) {
    const std::size_t leadDown = out.find("Viper (Sting) is destroyed.\n");
    ASSERT_NE(leadDown, std::string::npos) << out;
    EXPECT_EQ(out.find("Wing (Sparrow) fires at Viper", leadDown), std::string::npos) << out;
    EXPECT_EQ(out.find("Wing (Sparrow) hits Viper", leadDown), std::string::npos) << out;
    EXPECT_NE(out.find("Wing (Sparrow) hits Jackal (Hyena)", leadDown), std::string::npos) << out;
    EXPECT_LE(fx.enemies().Escorts.at(0).HPoints, 0);
}

const std::deque<int> kNoDraws;

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleEnd,
    ::testing::Values(
        // Attack, fire all: the lead falls to the one volley; nine salvage rolls follow.
        EndCase{"Won", "1\n1\n", 0, 100, 1, 100, false, false, kNoDraws, "Won",
                "The EMP damage is repaired. The fires are out.", nullptr},
        EndCase{"Escaped", "4\n", 0, 100, 1, 100, false, false, {drawFor(16)}, "Won",
                "The EMP damage is repaired. The fires are out.", nullptr},
        // The player is knocked out; the beaten lead talks (11) and its three rolls let it offer its surrender.
        EndCase{"EnemySurrendered", "2\n", 3, 100, 1, 10, false, false,
                {drawFor(11), drawFor(7), drawFor(8), drawFor(5)}, "Won",
                "The EMP damage is repaired. The fires are out.",
                [](BattleFixture& fx, const std::string&) { EXPECT_EQ(fx.enemies().Battle_State, "Surrendered"); }},
        // The lead offers terms first (t = 84: a ransom the player pays), then the player gets away.
        EndCase{"Ransomed", "2\n2\ny\n4\n", 0, 30, 9, 100, false, false,
                {drawFor(11), drawFor(84), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, drawFor(16)}, "Won",
                "The EMP damage is repaired. The fires are out.",
                [](BattleFixture& fx, const std::string&) { EXPECT_EQ(fx.player().Cargo.Xarn, 900); }},
        // Terms accepted (t = 46), not captured (c = 2): the ship is lost and the clone used.
        EndCase{"RevivedAfterSurrender", "2\n2\n", 0, 30, 9, 100, false, false,
                {drawFor(11), drawFor(46), drawFor(2)}, "Used Clone", "", expectShipRestored},
        // -30: the retreat (r = 20) is overruled; one bombing run with the rail gun makes the
        // world give up at less than half its people.
        EndCase{"OverruledRetreatThenSurrender", "4\n2\n1\n", 0, 100, 1, 100, false, true,
                {drawFor(20), 0, 4480, 4480, 4480, 4480, 4480, 4480, 4480, 4480, 4480}, "Won",
                "The EMP damage is repaired. The fires are out.", expectConqueredOnce},
        // The player fells the lead (its target card answered); the wingman attacks with one shot.
        EndCase{"WingmanAfterTheLeadsDeath", "y\n1\n1\n", 0, 100, 1, 100, true, false,
                {0, drawFor(1), drawFor(1), 0, 0}, "Won", "The fires are out.", expectWingmanTookTheEscort}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(BattleStart, ALoneEnemyIsTheMarkedTargetWhateverTheLastBattleLeft) {
    BattleFixture fx("4\n");
    makeCombatant(fx.player(), "Ace", "Falcon", 100, 5);
    makeCombatant(fx.enemies(), "Kell Varro", "Arcon", 100, 1);
    fx.enemies().Class = "Frigate";
    fx.battle().enemyCount = 1;
    fx.battle().targetIndex = 1;  // the second enemy of the battle before
    fx.battle().engaged = true;
    fx.random().script({50, 50, 50, 60, 50, 50, drawFor(16)});

    fightShipBattle(fx.game());

    EXPECT_EQ(fx.battle().targetIndex, 0);
    EXPECT_NE(fx.takeOutput().find("  > Kell Varro (Arcon), Frigate: 10.00 km"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
