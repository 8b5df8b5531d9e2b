/*
 * Drives the ship battle code through a fixture that holds the game, feeds typed input and
 * replaces chance with a queue of scripted draws. A test sets up both sides, queues the draws in
 * the order the battle will take them, runs a single rule or a whole fight, and then looks at the
 * result word, the printed text and the ships. The number of draws left over tells whether a roll
 * was skipped or a ship acted out of turn. EncounterTest builds on BattleTest but starts earlier,
 * with the enemy generated from database rows instead of set up by hand.
 */
#include <gtest/gtest.h>

#include "damage/SpecialEffects.h"

#include <deque>
#include <sstream>
#include <vector>

#include "BattleFixture.h"
#include "battle/ShipBattle.h"
#include "damage/Volley.h"
#include "context/Game.h"

namespace kv::test {
namespace {

// Hand-built sides: the player "Ace" in the Falcon, the enemy lead "Viper" in the Sting.
class BattleTest : public ::testing::Test {
protected:
    // The last argument is the initiative, so by default the player (5) acts before the enemy lead
    // (1). enemyCount is kept apart from the escort list and has to be set by hand here.
    BattleTest() {
        makeCombatant(fx.player(), "Ace", "Falcon", 100, 5);
        makeCombatant(fx.enemies(), "Viper", "Sting", 100, 1);
        fx.battle().enemyCount = 1;
    }

    // Gives the wingman full strength of 100 and brings wingmanCount in line with the list. The
    // reference points into the list, so use it before adding another wingman, since growth may
    // move the elements.
    Player& addWingman(const std::string& pilot, int initiative) {
        Player& wingman = fx.player().Wingmen.emplace_back();
        makeCombatant(wingman, pilot, pilot + "'s Ship", 100, initiative);
        fx.battle().wingmanCount = static_cast<int>(fx.player().Wingmen.size());
        return wingman;
    }
    // enemyCount includes the lead, so the first escort makes it 2. As with wingmen, the reference
    // should not be kept across another addEscort call.
    EnemyShip& addEscort(const std::string& pilot, int initiative) {
        EnemyShip& escort = fx.enemies().Escorts.emplace_back();
        makeCombatant(escort, pilot, pilot + "'s Ship", 100, initiative);
        fx.battle().enemyCount = 1 + static_cast<int>(fx.enemies().Escorts.size());
        return escort;
    }

    // Placement: the player at the origin, the lead 10 km along x, everyone else on
    // top of their leader; `escorts` when the force is yet to be generated.
    void scriptPlacement(int escorts = -1) {
        // Three draws make one position: a draw of 50 gives coordinate 0, and 60 gives 10. The
        // blocks must stay in the order player, wingmen, lead, escorts, because the queue is
        // handed out from the front.
        fx.random().script({50, 50, 50});
        for (std::size_t i = 0; i < fx.player().Wingmen.size(); ++i) {
            fx.random().script({0, 0, 0, 1, 1, 1});
        }
        fx.random().script({60, 50, 50});
        // With -1 the escorts already in the force are counted. Tests that let the game generate
        // the enemy pass the number they expect, since the present list says nothing about the
        // coming one.
        const int placed = escorts < 0 ? static_cast<int>(fx.enemies().Escorts.size()) : escorts;
        for (int i = 0; i < placed; ++i) {
            fx.random().script({0, 0, 0, 1, 1, 1});
        }
    }

    // The draws of an enemy that is losing badly and leaves: action 31, three clearing rolls, retreat roll 100.
    void scriptEnemyRetreat() {
        // drawFor turns the wanted roll value into the raw draw that produces it. The five draws
        // belong to one turn of one ship; two ships that flee need two calls.
        fx.random().script({drawFor(31), drawFor(30), drawFor(25), drawFor(40), drawFor(100)});
    }

    // Starts from the force as it stands, without generating an enemy. The result word goes into
    // the member, while the text printed during the fight is returned.
    std::string fight(const std::string& input) {
        fx.setInput(input);
        result = fightShipBattle(fx.game());
        return fx.takeOutput();
    }

    // GoogleTest builds a new fixture object for each TEST_F, so ships, flags and queued draws do
    // not carry over from one test to the next. Loops inside a test do share it.
    BattleFixture fx;
    std::string result;
};

// ---- recovery ----------------------------------------------------------------

TEST(BattleRecovery, ShieldsRechargeWhenTheShipSurvivesArmorAndHullStay) {
    struct Case {
        const char* name;
        std::string input;
        float leadHull;
        std::vector<int> draws;  // after placement
    };
    // The "won" case starts with the lead's hull at 0, so no enemy roll has to be scripted and the
    // draws after placement are all for salvage. In the other case 16 is the lowest roll of the
    // first band in which a retreat succeeds.
    const std::vector<Case> cases = {
        {"won", "2\n1\n1\n", 0, std::vector<int>(9, 0)},  // nine salvage rolls of the wreck
        {"escaped", "4\n", 100, {drawFor(16)}},            // the opening retreat succeeds
    };
    for (const Case& c : cases) {
        // A fixture per case, because the first battle changes shields and flags that the second
        // must find untouched. That is why this is a plain TEST which repeats the set-up of
        // BattleTest.
        BattleFixture local;
        makeCombatant(local.player(), "Ace", "Falcon", 100, 5);
        makeCombatant(local.enemies(), "Viper", "Sting", 100, 1);
        local.battle().enemyCount = 1;
        local.enemies().HPoints = c.leadHull;
        Player& wingman = local.player().Wingmen.emplace_back();
        makeCombatant(wingman, "Wing", "Sparrow", 100, 3);
        local.player().SPoints = 12;
        local.player().APoints = 40;
        local.player().HPoints = 70;
        wingman.SPoints = 0;
        wingman.APoints = 55;
        // Placement written out for this fixture: three draws for the player, six for the one
        // wingman, three for the lead, twelve in all.
        local.random().script({50, 50, 50, 0, 0, 0, 1, 1, 1, 60, 50, 50});
        local.random().script(std::deque<int>(c.draws.begin(), c.draws.end()));
        local.setInput(c.input);
        EXPECT_EQ(fightShipBattle(local.game()), "Won") << c.name;
        // A leftover draw would mean that a roll this case counts on did not happen, for instance
        // that the wreck was not searched.
        EXPECT_EQ(local.random().scriptedLeft(), 0u) << c.name;
        const Player& p = local.player();
        // Shields went in at 12 for the player and 0 for the wingman, so reaching the maximum
        // proves a recharge. Armor and hull below must come out with exactly the damaged values
        // that went in.
        EXPECT_EQ(p.SPoints, p.MSPoints) << c.name;
        EXPECT_EQ(p.APoints, 40) << c.name;
        EXPECT_EQ(p.HPoints, 70) << c.name;
        EXPECT_EQ(p.Wingmen[0].SPoints, p.Wingmen[0].MSPoints) << c.name;
        EXPECT_EQ(p.Wingmen[0].APoints, 55) << c.name;
    }
}

// ---- turn order -------------------------------------------------------------

TEST_F(BattleTest, EqualInitiativesKeepPlayerWingmenLeadEscorts) {
    // Wingmen and escorts are added in turns, so the expected grouping by side cannot come from
    // the order in which they were created.
    for (int i = 0; i < 2; ++i) {
        addWingman("Wing" + std::to_string(i), 5);
        addEscort("Escort" + std::to_string(i), 5);
    }
    // Lifts the lead from 1 to 5; now all six ships tie and nothing but the tie rule decides.
    fx.enemies().MInit = 5;
    buildTurnOrder(fx.game());
    const std::vector<TurnEntry>& order = fx.battle().turnOrder;
    // Wingmen are numbered from 0 within their own side. Among enemies 0 is the lead, so the
    // escort at position i of the list has index i + 1.
    const std::vector<std::tuple<std::string, Side, int>> expected = {
        {"Ace", Side::Player, 0},   {"Wing0", Side::Wingman, 0}, {"Wing1", Side::Wingman, 1},
        {"Viper", Side::Enemy, 0},  {"Escort0", Side::Enemy, 1}, {"Escort1", Side::Enemy, 2}};
    ASSERT_EQ(order.size(), expected.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i].Pilot_Name, std::get<0>(expected[i]));
        EXPECT_EQ(order[i].side, std::get<1>(expected[i]));
        EXPECT_EQ(order[i].index, std::get<2>(expected[i]));
        EXPECT_EQ(order[i].Initiative, 5);
    }
}

TEST_F(BattleTest, HighestInitiativeFirstAndSharedNamesStayApart) {
    // The initiatives come to 9 for the escort Twin, 5 for the wingman Twin and Viper, and 3 for
    // Ace and Wing. Both ties also check that the player's side goes first and the player goes
    // ahead of a wingman.
    fx.player().MInit = 3;
    addWingman("Twin", 5);
    addWingman("Wing", 3);
    fx.enemies().MInit = 5;
    addEscort("Twin", 9);
    buildTurnOrder(fx.game());
    const std::vector<TurnEntry>& order = fx.battle().turnOrder;
    ASSERT_EQ(order.size(), 5u);
    // Two pilots are called Twin, so the first two entries are told apart by side and index; a
    // look-up by name would mix them up.
    EXPECT_EQ(order[0].side, Side::Enemy);
    EXPECT_EQ(order[0].index, 1);
    EXPECT_EQ(order[1].side, Side::Wingman);
    EXPECT_EQ(order[1].index, 0);
    EXPECT_EQ(order[2].Pilot_Name, "Viper");
    EXPECT_EQ(order[3].Pilot_Name, "Ace");
    EXPECT_EQ(order[4].Pilot_Name, "Wing");
}

// ---- single rules -------------------------------------------------------------

TEST_F(BattleTest, RetreatRollBands) {
    // The values sit on both sides of every border: 15 fails and 16 succeeds, 36 succeeds and 37
    // fails, 75 fails and 76 succeeds. 1 and 100 are the outer ends.
    const std::pair<int, bool> cases[] = {{1, false},  {15, false}, {16, true},  {36, true},
                                          {37, false}, {75, false}, {76, true}, {100, true}};
    for (const auto& [r, success] : cases) {
        // The flags start opposite to each other on purpose. A success has to raise escaped, and a
        // failure has to take battleOver back to false rather than leave it alone.
        fx.battle().escaped = false;
        fx.battle().battleOver = true;
        fx.random().script({drawFor(r)});
        retreatRoll(fx.game());
        EXPECT_EQ(fx.battle().escaped, success) << r;
        EXPECT_EQ(fx.battle().battleOver, success) << r;
    }
}

TEST(CountDownDisabled, LastTurnOfDowntimeClearsTheMarks) {
    struct Case {
        int turns;
        int left;
        bool stillDisabled;
    };
    // A count above zero drops by one, and the marks go when it reaches 0, as in 1 to 0. A ship
    // that already stands at 0 or below is left as it is, marks included, so such a ship does not
    // wake through the countdown.
    const Case cases[] = {{3, 2, true}, {2, 1, true}, {1, 0, false}, {0, 0, true}, {-2, -2, true}};
    for (const Case& c : cases) {
        Ship ship;
        ship.Disabled = ship.Emp_Marked = true;
        ship.Disabled_Turns = c.turns;
        countDownDisabled(ship);
        EXPECT_EQ(ship.Disabled_Turns, c.left) << c.turns;
        EXPECT_EQ(ship.Disabled, c.stillDisabled) << c.turns;
        EXPECT_EQ(ship.Emp_Marked, c.stillDisabled) << c.turns;
    }
}

TEST(CountDownDisabled, AKnockedOutShipGetsItsWeaponsBackWhenItWakes) {
    Ship ship;
    ship.Laser_Banks.resize(1);
    ship.Laser_Banks[0].Weapon.Weapon_Name = "Lance";
    // Unlike the test above, which sets the flags by hand, this goes through knockOut, which also
    // switches off the fitted weapons. With 3 turns the count runs 3, 2, 1 with the laser still
    // off, and the third call reaches 0 and gives back ship and weapon together.
    knockOut(ship, 3);
    ASSERT_TRUE(ship.Laser_Banks[0].Weapon.Weapon_Disabled);
    for (int turn = 0; turn < 2; ++turn) {
        countDownDisabled(ship);
        EXPECT_TRUE(ship.Laser_Banks[0].Weapon.Weapon_Disabled);
    }
    countDownDisabled(ship);
    EXPECT_FALSE(ship.Disabled);
    EXPECT_FALSE(ship.Laser_Banks[0].Weapon.Weapon_Disabled);
}

TEST_F(BattleTest, StatusBlockUsesOneDecimalAndRestoresTheStream) {
    // The maxima are 100, so percentage and points print alike. 33.25 is exact in binary and lies
    // halfway between two decimals, and it is expected as 33.2; 0.04 shows that a small rest of
    // hull prints as 0.0.
    fx.player().SPoints = 87.5f;
    fx.player().APoints = 33.25f;
    fx.player().HPoints = 0.04f;
    Player& wingman = addWingman("Wing", 5);
    wingman.Name = "Sparrow";
    wingman.Rank = "Lieutenant";
    wingman.Disabled = true;
    wingman.Disabled_Turns = 3;
    // A maximum of 0 would make the percentage 0 divided by 0. The expected text asks for a plain
    // 0.0% instead.
    wingman.MSPoints = 0;  // a ship without shields
    wingman.SPoints = 0;
    showSideStatus(fx.game());
    // Written after the status block to detect formatting left on the stream. With fixed notation
    // and one decimal still set, the second number would print as 1234567.0 instead of
    // 1.23457e+06.
    fx.game().out() << 2.25f << " " << 1234567.0f << "\n";
    EXPECT_EQ(fx.takeOutput(),
              "Ace's Status\nAce's Rank: Private\nAce's Ship: Falcon\nFalcon's Status: Green\n"
              "Falcon's Shield Strength: 87.5% (87.5 / 100.0)\n"
              "Falcon's Armor Strength: 33.2% (33.2 / 100.0)\n"
              "Falcon's Hull Strength: 0.0% (0.0 / 100.0)\n\n\n"
              "Wing's Status\nWing's Rank: Lieutenant\nWing's Ship: Sparrow\nSparrow's Status: Disabled\n"
              "Sparrow's Downtime: 3\n"
              "Sparrow's Shield Strength: 0.0% (0.0 / 0.0)\n"
              "Sparrow's Armor Strength: 100.0% (100.0 / 100.0)\n"
              "Sparrow's Hull Strength: 100.0% (100.0 / 100.0)\n\n\n"
              "2.25 1.23457e+06\n");
}

TEST_F(BattleTest, ChangeTargetOnlyWithTwoOrMoreEnemies) {
    fx.setInput("2\n1\n");
    // The turn entry is made by hand, so a single turn runs without a turn order or a round around
    // it.
    playTurn(fx.game(), {"Ace", 5, Side::Player, 0});
    std::string out = fx.takeOutput();
    EXPECT_EQ(out.find("Change Target"), std::string::npos);
    // rfind with start position 0 can match nowhere but at the beginning, so this checks that the
    // output starts with the text. In the menu below, entries 3 and 4 keep their numbers although
    // 2 is absent.
    EXPECT_EQ(out.rfind("Message 26\nEnemy ships still fighting:\n", 0), 0u);
    EXPECT_NE(out.find("\n1) Attack\n3) Move the Ship\n4) Retreat\n> \nMessage 5\n1) Fire all weapons\n"),
              std::string::npos);
    EXPECT_TRUE(fx.battle().playerHasFired);

    // The first turn has set this flag. It must be down again, or the last check of the test could
    // not show that changing the target does not count as firing.
    fx.battle().playerHasFired = false;
    addEscort("Raven", 1);
    // Picks Change Target, turns down the first ship offered and accepts the second, which makes
    // the target index 1, the escort Raven.
    fx.setInput("2\nn\ny\n");
    playTurn(fx.game(), {"Ace", 5, Side::Player, 0});
    out = fx.takeOutput();
    EXPECT_NE(out.find("1) Attack\n2) Change Target\n3) Move the Ship\n4) Retreat\n> \n"), std::string::npos);
    EXPECT_EQ(countOf(out, "Message 26"), 2);
    EXPECT_EQ(fx.battle().targetIndex, 1);
    EXPECT_FALSE(fx.battle().playerHasFired);
}

TEST_F(BattleTest, ComputerTurnsWaitForTheirFlagsAndBeatenShipsDoNothing) {
    Player& wingman = addWingman("Wing", 5);
    EnemyShip& escort = addEscort("Raven", 1);
    const TurnEntry wingmanTurn{"Wing", 5, Side::Wingman, 0};
    const TurnEntry escortTurn{"Raven", 1, Side::Enemy, 1};
    // The queue serves as a counter of turns really taken: an acting ship uses one draw, a ship
    // that has to wait or is out of the fight uses none. The count therefore goes 4, then 2 once
    // both may act, and stays at 2.
    fx.random().script({drawFor(15), drawFor(15), drawFor(15), drawFor(15)});  // talk rolls: nothing happens

    playTurn(fx.game(), wingmanTurn);
    playTurn(fx.game(), escortTurn);
    EXPECT_EQ(fx.random().scriptedLeft(), 4u);

    // Both flags go up before either ship is tried again, and now each of the two turns takes its
    // talk roll.
    fx.battle().playerHasFired = true;
    fx.battle().escortsEngaged = true;
    playTurn(fx.game(), wingmanTurn);
    playTurn(fx.game(), escortTurn);
    EXPECT_EQ(fx.random().scriptedLeft(), 2u);

    // Two different ways of being out: the wingman by its state with the hull intact, the escort
    // by its hull with the state still "In Battle".
    wingman.Battle_State = "Retreated";
    escort.HPoints = 0;
    playTurn(fx.game(), wingmanTurn);
    playTurn(fx.game(), escortTurn);
    EXPECT_EQ(fx.random().scriptedLeft(), 2u);

    // Both ships are put back into the fight first, so that the downtime alone is what stops them.
    // The turn is spent on the countdown, from 2 to 1, without a draw.
    wingman.Battle_State = "In Battle";
    escort.HPoints = 100;
    wingman.Disabled = escort.Disabled = true;
    wingman.Disabled_Turns = escort.Disabled_Turns = 2;
    playTurn(fx.game(), wingmanTurn);
    playTurn(fx.game(), escortTurn);
    EXPECT_EQ(fx.random().scriptedLeft(), 2u);
    EXPECT_EQ(wingman.Disabled_Turns, 1);
    EXPECT_EQ(escort.Disabled_Turns, 1);
}

// One row of the end-of-battle table: hull and state for lead, escort and player, and whether the
// battle must be over. The text in what names the row when a check fails.
struct EndCase {
    const char* what;
    float leadHull;
    const char* leadState;
    float escortHull;
    const char* escortState;
    float playerHull;
    const char* playerState;
    bool over;
};

TEST_F(BattleTest, EndChecksCountEveryBeatenEnemyAndThePlayer) {
    addEscort("Raven", 1);
    // An enemy is beaten at hull 0 or less, or when its state is Retreated or Surrendered, and all
    // enemies must be beaten. The player ends the battle by destruction, surrender or capture. The
    // last two rows mark the limits: Retreated does not count for the player, nor Captured for the
    // lead.
    const EndCase cases[] = {
        {"all fighting", 50, "In Battle", 50, "In Battle", 50, "In Battle", false},
        {"lead destroyed, escort fighting", 0, "In Battle", 50, "In Battle", 50, "In Battle", false},
        {"lead destroyed, escort retreated", -5, "In Battle", 50, "Retreated", 50, "In Battle", true},
        {"lead surrendered, escort destroyed", 50, "Surrendered", 0, "In Battle", 50, "In Battle", true},
        {"player destroyed", 50, "In Battle", 50, "In Battle", 0, "In Battle", true},
        {"player surrendered", 50, "In Battle", 50, "In Battle", 50, "Surrendered", true},
        {"player captured", 50, "In Battle", 50, "In Battle", 50, "Captured", true},
        {"player retreated is no end", 50, "In Battle", 50, "In Battle", 50, "Retreated", false},
        {"lead captured is no end", 50, "Captured", 0, "In Battle", 50, "In Battle", false},
    };
    for (const EndCase& c : cases) {
        // Cleared for each row, since the last two rows expect false right after rows that ended
        // the battle. For the same reason all hulls and states are written anew.
        fx.battle().battleOver = false;
        fx.enemies().HPoints = c.leadHull;
        fx.enemies().Battle_State = c.leadState;
        fx.enemies().Escorts[0].HPoints = c.escortHull;
        fx.enemies().Escorts[0].Battle_State = c.escortState;
        fx.player().HPoints = c.playerHull;
        fx.player().Battle_State = c.playerState;
        checkBattleEnd(fx.game());
        EXPECT_EQ(fx.battle().battleOver, c.over) << c.what;
    }
}

// ---- whole battles on a hand-built force ------------------------------------------

TEST_F(BattleTest, DisabledEnemySkipsThreeTurnsAndActsOnTheFourth) {
    fx.enemies().MInit = 5;  // after the player on equal initiative
    // A hull of 10 out of 100 puts the lead in the state in which its scripted rolls lead to a
    // retreat.
    fx.enemies().HPoints = 10;
    fx.enemies().Disabled = fx.enemies().Emp_Marked = true;
    fx.enemies().Disabled_Turns = 3;
    scriptPlacement();
    scriptEnemyRetreat();
    // After "2" for Prepare to Fire come four pairs, one per turn of the player: 3 opens Move the
    // Ship and 7 answers it. The enemy's count falls 3, 2, 1, 0 in the first three rounds, and in
    // the fourth it acts and leaves.
    const std::string out = fight("2\n" + std::string("3\n7\n3\n7\n3\n7\n3\n7\n"));
    EXPECT_EQ(result, "Won");
    // The queue held draws for a single enemy turn, so the three turns of downtime cannot have
    // used any of their own.
    EXPECT_EQ(fx.random().scriptedLeft(), 0u);
    EXPECT_EQ(countOf(out, "Message 26"), 5);  // the opening and four turns of the player
    EXPECT_EQ(countOf(out, "Ace's Status"), 4);
    EXPECT_EQ(fx.enemies().Battle_State, "Retreated");
    EXPECT_FALSE(fx.enemies().Disabled);
    EXPECT_FALSE(fx.enemies().Emp_Marked);
    // The end of the downtime and the retreat each get their line, in that order.
    const std::size_t awake = out.find("Viper (Sting) is no longer disabled.\n");
    // An assertion, because the position found here is where the search for the retreat line
    // starts; that line must come after the waking one.
    ASSERT_NE(awake, std::string::npos);
    EXPECT_EQ(countOf(out, "is no longer disabled"), 1);
    EXPECT_NE(out.find("Viper (Sting) retreats from the battle.\n", awake), std::string::npos);
}

TEST_F(BattleTest, BattleEndsInTheMiddleOfARound) {
    // The order becomes lead 9, escort 7, player 5, wingman 1. Both enemies flee before the
    // player's turn, so the battle has to stop with two ships of the round still to act.
    fx.enemies().MInit = 9;
    fx.enemies().HPoints = 10;
    EnemyShip& escort = addEscort("Raven", 7);
    escort.HPoints = 10;
    addWingman("Wing", 1);
    scriptPlacement();
    scriptEnemyRetreat();  // the lead
    scriptEnemyRetreat();  // the escort, which joined the fight when the opening ended
    const std::string out = fight("2\n");
    EXPECT_EQ(result, "Won");
    EXPECT_EQ(fx.random().scriptedLeft(), 0u);
    // The enemy list appears in the opening alone and the attack menu not at all, which shows that
    // the player's turn was not played. The status block still appears once, for the round that
    // was begun.
    EXPECT_EQ(countOf(out, "Message 26"), 1);
    EXPECT_EQ(out.find("1) Attack"), std::string::npos);
    EXPECT_EQ(countOf(out, "Ace's Status"), 1);
    EXPECT_EQ(escort.Battle_State, "Retreated");
    // Placement put the wingman on the player's spot at 0. As the last ship in the order it must
    // not have moved from there.
    EXPECT_EQ(fx.player().Wingmen[0].Position_X, 0);
}

// typed is what the player enters in the opening, and draws are roll values, which the loop
// converts with drawFor. fights tells whether rounds must follow.
struct OpeningCase {
    const char* what;
    std::string typed;
    std::vector<int> draws;  // retreat roll values read in the opening
    bool fights;
};

TEST_F(BattleTest, EveryOpeningButASuccessfulRetreatLeadsToTheRounds) {
    const OpeningCase cases[] = {
        {"prepare to fire", "2", {}, true},
        {"armament information, then prepare to fire", "3\n2", {}, true},
        {"failed retreat", "4", {15}, true},
        {"successful retreat", "4", {16}, false},
    };
    for (const OpeningCase& c : cases) {
        // All cases share one fixture, and each fight places the ships anew, so the placement
        // draws are queued again every time.
        scriptPlacement();
        for (int r : c.draws) {
            fx.random().script({drawFor(r)});
        }
        if (c.fights) {
            // The "4" added to the input is the retreat of the first round, and 100 lets it
            // succeed. When the opening retreat already succeeds there is no round, so a draw
            // queued here would be left over.
            fx.random().script({drawFor(100)});  // the player's retreat in the first round
        }
        const std::string out = fight(c.typed + "\n4\n");
        SCOPED_TRACE(c.what);
        EXPECT_EQ(result, "Won");
        EXPECT_EQ(fx.random().scriptedLeft(), 0u);
        EXPECT_EQ(out.rfind("Message 26\nEnemy ships still fighting:\n", 0), 0u);
        EXPECT_NE(out.find("\n\n1) Hail the ship\n2) Prepare to Fire\n3) Enemy Armament Information\n"
                           "4) Retreat\n> \n"),
                  std::string::npos);
        EXPECT_EQ(countOf(out, "Ace's Status"), c.fights ? 1 : 0);
        EXPECT_EQ(countOf(out, "1) Attack"), c.fights ? 1 : 0);
        const BattleContext& battle = fx.battle();
        // The fight has to lower all these flags before it returns, even escaped and battleOver,
        // which the retreat has just raised. The next case relies on that.
        EXPECT_FALSE(battle.engaged || battle.escaped || battle.battleOver || battle.escortsEngaged ||
                     battle.playerHasFired || battle.noBattle || battle.hailDone);
    }
}

TEST_F(BattleTest, EscortsJoinOnlyOnceTheOpeningEndsInAFight) {
    // With initiative 9 the escort acts ahead of the player (5) and the lead (1). Its talk roll is
    // used up only if the end of the opening has let the escorts in, and the player's retreat then
    // comes before any turn of the lead.
    addEscort("Raven", 9);
    scriptPlacement();
    fx.random().script({drawFor(15)});   // the escort's talk roll: it acts in the first round
    fx.random().script({drawFor(100)});  // then the player retreats
    fight("2\n4\n");
    EXPECT_EQ(fx.random().scriptedLeft(), 0u);
    EXPECT_FALSE(fx.battle().escortsEngaged);  // reset with the other flags
}

// ---- whole battles from the encounter on, against a fixture database ------------------

class EncounterTest : public BattleTest {
protected:
    // Runs after the BattleTest constructor, so Ace is already there and Viper is replaced by the
    // generated ship. The two table ships are opposites: the Raider is unarmed and slow, the
    // Hunter has one laser slot and initiative 9. The Burner's 500 damage far exceeds the 30
    // points of shield, armor and hull that the tests set against it.
    EncounterTest() {
        fx.player().CEXPLvl = 1;
        fx.player().Rank = "Private";
        fx.addShip({.id = 1, .name = "Raider", .shield = 10, .armor = 10, .hull = 10, .initiative = 1});
        fx.addShip({.id = 2, .name = "Hunter", .shield = 10, .armor = 10, .hull = 10, .lasers = 1, .initiative = 9});
        fx.addWeapon({.id = 1, .name = "Burner", .minDamage = 500, .maxDamage = 500, .type = 1});
    }

    // Same steps as fight, but through runShipBattle, which also rolls up the enemy before the
    // battle and pays the spoils after it. The draws for the enemy must therefore be queued ahead
    // of the placement.
    std::string encounter(const std::string& input) {
        fx.setInput(input);
        result = runShipBattle(fx.game());
        return fx.takeOutput();
    }
};

TEST_F(EncounterTest, BuildsTheEnemyFromTheTablesAndEndsWithARetreat) {
    // This flag and the two escorts below are leftovers planted on purpose; the checks at the end
    // want the flag lowered and the old escorts gone.
    fx.battle().planetBattle = true;
    fx.enemies().Escorts.resize(2);
    fx.random().script({drawFor(1)});           // one enemy
    // A draw of 0 takes the first candidate, hence Race 1 and the Raider.
    fx.random().script({0, 0, 0, 0});           // race 1, ship 1, rank 1, call sign
    // The explicit 0 matters here. The default would count the two planted escorts and queue
    // twelve draws that nobody takes.
    scriptPlacement(0);
    fx.random().script({drawFor(100)});         // the player's retreat
    const std::string out = encounter("2\n4\n");
    EXPECT_EQ(result, "Won");
    EXPECT_EQ(fx.random().scriptedLeft(), 0u);
    const EnemyForce& enemy = fx.enemies();
    EXPECT_EQ(enemy.Name, "Raider");
    EXPECT_EQ(enemy.Race, "Race 1");
    EXPECT_FALSE(enemy.Pilot_Name.empty());
    EXPECT_EQ(enemy.Battle_State, "In Battle");
    EXPECT_EQ(enemy.Position_X, 10);
    EXPECT_TRUE(enemy.Escorts.empty());
    EXPECT_EQ(enemy.CEXP_Reward, 460);
    // The escape is not left behind as a "Retreated" state; the player comes out as "In Battle",
    // and the result word is "Won" for a retreat too.
    EXPECT_EQ(fx.player().Battle_State, "In Battle");
    EXPECT_FALSE(fx.battle().planetBattle);
    EXPECT_EQ(fx.battle().enemyCount, 1);
    EXPECT_NE(out.find("Ace's Status"), std::string::npos);
}

TEST_F(EncounterTest, NoEnemyForAnUnknownRankMeansNoFight) {
    // No enemy can be found for this rank. The roll for the number of enemies is the single draw
    // taken, so neither a ship choice nor a placement is scripted.
    fx.player().Rank = "Warlord";
    fx.random().script({drawFor(1)});
    const std::string out = encounter("");
    // "Won" is also the answer when no fight took place, so callers cannot read it as proof that
    // an enemy was beaten.
    EXPECT_EQ(result, "Won");
    EXPECT_EQ(fx.random().scriptedLeft(), 0u);
    // No opening and no rounds: only the (empty) spoils are paid.
    EXPECT_EQ(out.find("1) Hail the ship"), std::string::npos);
    EXPECT_EQ(out.find("'s Status"), std::string::npos);
    EXPECT_NE(out.find("Combat experience gained: 0"), std::string::npos);
}

TEST_F(EncounterTest, WonByDestroyingTheEnemy) {
    // Least and greatest damage are both 500, against 30 points on the Raider, so one hit decides
    // the fight whatever the draw.
    fitSlot(fx.player(), "Laser", testWeapon("Lance", 500, 500));
    // Ahead of the Raider's initiative of 1: the player shoots first, and no enemy turn has to be
    // scripted.
    fx.player().MInit = 5;
    fx.random().script({drawFor(1)});           // one enemy
    fx.random().script({0, 0, 0, 0});           // the Raider, no weapons
    scriptPlacement(0);
    fx.random().script({0});                    // the laser's damage roll
    // The three entries are Prepare to Fire, Attack and Fire all weapons. The weapon menu must
    // then appear once, as the first salvo ends the battle.
    const std::string out = encounter("2\n1\n1\n");
    EXPECT_EQ(result, "Won");
    EXPECT_LE(fx.enemies().HPoints, 0.0f);
    EXPECT_EQ(countOf(out, "1) Fire all weapons"), 1);
    EXPECT_FALSE(fx.battle().playerHasFired);  // reset after the battle
}

TEST_F(EncounterTest, LostToTheEnemysFire) {
    // Behind the Hunter's 9, so the enemy gets the first turn of the round.
    fx.player().MInit = 5;
    fx.player().SPoints = fx.player().APoints = fx.player().HPoints = 10;
    fx.random().script({drawFor(1)});           // one enemy
    // The second draw is 1 and picks the second ship. The Hunter takes six draws where the unarmed
    // Raider takes four, because its laser slot has to be filled.
    fx.random().script({0, 1, 0, 0, 0, 0});     // the Hunter: one laser, the Burner
    scriptPlacement(0);
    fx.random().script({drawFor(1), drawFor(100), 0});  // it attacks, all weapons, damage roll
    const std::string out = encounter("2\n");
    EXPECT_EQ(result, "Destroyed");
    EXPECT_LE(fx.player().HPoints, 0.0f);
    // The player is destroyed before the first turn, so the attack menu must not show up and the
    // input holds nothing beyond the opening.
    EXPECT_EQ(countOf(out, "1) Attack"), 0);
    EXPECT_NE(out.find("Your ship has been destroyed and your body lost to the sea of stars.\nGame over...\n"),
              std::string::npos);
}

}  // namespace
}  // namespace kv::test
