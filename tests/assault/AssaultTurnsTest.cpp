// The turns of an assault: the turn order, a defense's turn, a wingman's turn,
// and the loss of the player's ship to a defense.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "AssaultFixture.h"
#include "battle/AssaultActions.h"
#include "battle/PlanetAssault.h"
#include "context/Game.h"

namespace kv::test {
namespace {

// One set of initiatives and the turn list it must produce. Each expected pair is a side and a
// zero-based index within that side, so {Side::Wingman, 1} is the second wingman; the player's
// index is 0.
struct OrderCase {
    // Becomes part of the generated test's name, so it must be unique in its suite and made of
    // letters and digits, without spaces. The same holds for the other case structs.
    const char* name;
    int playerInit;
    std::vector<int> wingmanInits;
    int defenses;
    std::vector<std::pair<Side, int>> expected;
};

class AssaultTurnOrder : public ::testing::TestWithParam<OrderCase> {};

// Traced for FastWingmanFirst: the wingman at 7 leads, the player at 5 stays ahead of the wingman
// also at 5 because the player is entered first, and the two towers close the list in stored
// order.
TEST_P(AssaultTurnOrder, HighestInitiativeFirstEqualsKeepTheirPlace) {
    const OrderCase& c = GetParam();
    AssaultFixture f;
    makeAttacker(f.player(), 10, 0);
    f.player().MInit = c.playerInit;
    for (int init : c.wingmanInits) {
        f.player().Wingmen.push_back(makeWingman(init, 10));
    }
    Planet planet = makePlanet(10);
    for (int k = 0; k < c.defenses; ++k) {
        planet.Defenses.push_back(makeDefense("Laser Tower", 10, 5));
    }

    buildAssaultTurnOrder(f.game(), planet);

    const std::vector<TurnEntry>& order = f.game().battle.turnOrder;
    // A fatal check, because the loop below indexes c.expected by the size of the real order and
    // would read past its end if the list were longer.
    ASSERT_EQ(order.size(), c.expected.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i].side, c.expected[i].first) << "entry " << i;
        EXPECT_EQ(order[i].index, c.expected[i].second) << "entry " << i;
        // Towers have no initiative of their own: their entries carry 0, which puts them behind
        // every ship above 0 and, on a tie at 0, still behind the ships entered before them.
        if (order[i].side == Side::Defense) {
            EXPECT_EQ(order[i].Pilot_Name, "Laser Tower");
            EXPECT_EQ(order[i].Initiative, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssaultTurnOrder,
    ::testing::Values(
        OrderCase{"FastWingmanFirst", 5, {7, 5}, 2,
                  {{Side::Wingman, 0}, {Side::Player, 0}, {Side::Wingman, 1}, {Side::Defense, 0}, {Side::Defense, 1}}},
        OrderCase{"EqualInitiativeKeepsOrder", 0, {0}, 1, {{Side::Player, 0}, {Side::Wingman, 0}, {Side::Defense, 0}}},
        OrderCase{"PlayerAlone", 3, {}, 0, {{Side::Player, 0}}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Both towers share one name, so only the entry's index can tell them apart. Their different top
// damage, 3 and 9, shows which one really acted.
TEST(AssaultTurns, EachDefenseEntryMovesItsOwnDefense) {
    AssaultFixture f;
    makeAttacker(f.player(), 10, 0);
    Planet planet = makePlanet(10);
    planet.Defenses = {makeDefense("Laser Tower", 10, 3), makeDefense("Laser Tower", 10, 9)};
    buildAssaultTurnOrder(f.game(), planet);
    // Without wingmen the list is player, first tower, second tower, so entry 2 is the second
    // tower. It is held as a copy, which stays valid even if the list changes during the turn.
    const TurnEntry second = f.game().battle.turnOrder.at(2);
    ASSERT_EQ(second.index, 1);

    // Attack (a = 1), fire (b = 1), roll 9: only the second tower rolls up to 9.
    f.random().script({0, 0, 9});
    playAssaultTurn(f.game(), planet, second);

    // The player's 50 shield points less the roll of 9. The first tower could take off no more
    // than 3, leaving at least 47.
    EXPECT_EQ(f.player().SPoints, 41);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

// Draws are zero-based while the choice rolls count from 1, so a draw of 9 means a = 10; the
// damage roll is used as drawn. A shieldsAfter of 50 means that the tower did not fire, and the
// test derives its other expectations from that.
struct DefenseCase {
    const char* name;
    std::deque<int> draws;
    float shieldsAfter;
};

class DefenseTurn : public ::testing::TestWithParam<DefenseCase> {};

TEST_P(DefenseTurn, AttacksWithSingleOrDoesNothing) {
    const DefenseCase& c = GetParam();
    AssaultFixture f;
    makeAttacker(f.player(), 10, 0);
    // Starts from a mode the tower doesn't use, so that a shot shows as a change to "single" and a
    // held shot as no change at all.
    f.game().battle.fireMode = "allout";
    PlanetaryDefense defense = makeDefense("Laser Tower", 10, 5);
    f.random().script(c.draws);

    defenseAct(f.game(), defense);

    EXPECT_EQ(f.player().SPoints, c.shieldsAfter);
    EXPECT_EQ(f.game().battle.fireMode, c.shieldsAfter < 50 ? "single" : "allout");
    // An empty script also proves how far the turn went: a shot takes three draws, a held attack
    // two, and talking or idling just one.
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
    // A defense that fires says so; one that holds its fire prints nothing.
    EXPECT_EQ(countOf(f.output(), "Laser Tower hits Ace (Falcon): "), c.shieldsAfter < 50 ? 1 : 0);
    EXPECT_EQ(f.output().empty(), c.shieldsAfter == 50);
}

// The cases sit on the edges of the ranges: a = 10 still attacks, 11 talks and 21 idles, while
// within an attack b = 45 fires and 46 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefenseTurn,
    ::testing::Values(DefenseCase{"AttackFiresLow", {0, 0, 5}, 45},        // a = 1, b = 1, roll 5
                      DefenseCase{"AttackFiresTop", {9, 44, 5}, 45},       // a = 10, b = 45
                      DefenseCase{"AttackHoldsFire", {9, 45}, 50},         // b = 46
                      DefenseCase{"AttackHoldsFireTop", {0, 79}, 50},      // b = 80
                      DefenseCase{"TalkWithHealthyPlayer", {10}, 50},      // a = 11
                      DefenseCase{"Idle", {20}, 50},                       // a = 21
                      DefenseCase{"IdleTop", {39}, 50}),                   // a = 40
    [](const ::testing::TestParamInfo<DefenseCase>& info) { return std::string(info.param.name); });

// Walks through all 80 values of b, from 1 to 80, so a shifted limit changes the count even where
// the single cases above would miss it.
TEST(AssaultTurns, FortyFiveOfEightyAttackRollsFire) {
    AssaultFixture f;
    makeAttacker(f.player(), 10, 0);
    PlanetaryDefense defense = makeDefense("Laser Tower", 10, 1);
    int fired = 0;
    for (int b = 0; b < 80; ++b) {
        // Shields go back to 50 for each pass since the count below compares against that value,
        // and the script is cleared because a held shot leaves its damage draw unused, which would
        // otherwise be read as the next pass's action.
        f.player().SPoints = 50;
        f.random().clearScript();
        f.random().script({0, b, 1});  // attack, then b + 1, then a roll of 1
        defenseAct(f.game(), defense);
        fired += f.player().SPoints < 50 ? 1 : 0;
    }
    EXPECT_EQ(fired, 45);
}

struct TermsCase {
    const char* name;
    float defenseIntegrity;  // of 10
    float playerHull;        // of 100
    bool offers;
};

class DefenseTerms : public ::testing::TestWithParam<TermsCase> {};

// The cases bracket both limits. A tower at 8 of 10 offers terms but one at 7.5 does not; a
// player's hull of 35 qualifies, 36 is too healthy, and 0 gets no offer either.
TEST_P(DefenseTerms, OffersTermsOnlyWhenStrongAgainstAWeakPlayer) {
    const TermsCase& c = GetParam();
    AssaultFixture f("1\n");  // ignore the hail
    makeAttacker(f.player(), 10, 0);
    f.player().HPoints = c.playerHull;
    PlanetaryDefense defense = makeDefense("Laser Tower", 10, 5);
    defense.Integrity = c.defenseIntegrity;
    f.random().script({10});  // a = 11: talk

    defenseAct(f.game(), defense);

    // The hail's text is the sign of an offer. Ignoring it leaves the player's battle state empty,
    // and whether or not terms are offered, the talk takes no draw beyond the action roll.
    EXPECT_EQ(countOf(f.output(), msgLine(2002)), c.offers ? 1 : 0);
    EXPECT_EQ(f.player().Battle_State, "");
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefenseTerms,
                         ::testing::Values(TermsCase{"StrongAgainstWeak", 10, 30, true},
                                           TermsCase{"PlayerAtThirtyFive", 8, 35, true},
                                           TermsCase{"PlayerAboveThirtyFive", 10, 36, false},
                                           TermsCase{"PlayerWithoutHull", 10, 0, false},
                                           TermsCase{"DefenseAtThreeQuarters", 7.5f, 30, false}),
                         [](const ::testing::TestParamInfo<TermsCase>& info) { return std::string(info.param.name); });

TEST(AssaultTurns, WingmenIdleUntilThePlayerFires) {
    // The wingman moves first. Round 1: it idles, the player holds orbit. Round 2: it
    // idles, the player fires 10. Round 3: it attacks (a = 1, m = 1: single, pick, roll)
    // for 10, then the player retreats.
    AssaultFixture f("3\n" "1\n1\n" "4\n");
    makeAttacker(f.player(), 10, -80);
    f.player().Wingmen.push_back(makeWingman(9, 10));
    Planet planet = makePlanet(10);
    planet.Shields = {makeShield(30)};
    // Idling and holding orbit take no draws. The first 0 is the player's volley in round 2, the
    // next four are the wingman's action, mode, pick and roll in round 3, and 19 is the successful
    // retreat.
    f.random().script({0, 0, 0, 0, 0, 19});

    EXPECT_EQ(runPlanetAssault(f.game(), planet), "Won");

    // 30 less the player's 10 and the wingman's 10. A wingman that fired in an earlier round would
    // leave less and use up the script too soon.
    EXPECT_EQ(planet.Shields[0].Shield_Strength, 10);
    // The wingman's single shot comes after the player's volley of all weapons, so its mode is the
    // one left in the shared battle state.
    EXPECT_EQ(f.game().battle.fireMode, "single");
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
    EXPECT_NE(f.output().find("Sparrow's Hull Strength: 100.0% (100.0 / 100.0)\n"), std::string::npos);
}

TEST(AssaultTurns, WingmanAttacksTheDefenseThePlayerChose) {
    AssaultFixture f;
    makeAttacker(f.player(), 10, 0);
    Player wingman = makeWingman(5, 4);
    Planet planet = makePlanet(10);
    planet.Defenses = {makeDefense("Laser Tower", 10, 5), makeDefense("Laser Tower", 10, 5)};
    // The player's choice lives in the battle state as a zero-based index, and the wingman follows
    // it. With two equal towers, damage to the second alone proves that the index was used.
    f.game().battle.targetIndex = 1;
    f.random().script({0, 99, 0});  // attack, m = 100: everything, roll

    wingmanAssaultAct(f.game(), wingman, planet, AssaultPhase::Defense);

    EXPECT_EQ(planet.Defenses[0].Integrity, 10);
    EXPECT_EQ(planet.Defenses[1].Integrity, 6);
    EXPECT_EQ(f.game().battle.fireMode, "allout");
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

struct BombCase {
    const char* name;
    long long population;
    std::deque<int> draws;
    long long populationAfter;
    bool destroyed;
};

class WingmanBombing : public ::testing::TestWithParam<BombCase> {};

// The extra draw at the end of the script makes the count exact: 1 left means the case's draws and
// no others were taken, 2 would mean one too few and 0 one too many.
TEST_P(WingmanBombing, BombsInThreeOfFourModes) {
    const BombCase& c = GetParam();
    AssaultFixture f;
    makeAttacker(f.player(), 10, 0);
    Player wingman = makeWingman(5, 10);
    Planet planet = makePlanet(c.population);
    f.random().script(c.draws);
    f.random().script({12345});  // left alone unless a draw is taken beyond the case

    wingmanAssaultAct(f.game(), wingman, planet, AssaultPhase::Planet);

    EXPECT_EQ(planet.Current_Pop, c.populationAfter);
    EXPECT_EQ(planet.Is_Destroyed, c.destroyed);
    EXPECT_EQ(f.player().Planets_Destroyed, c.destroyed ? 1 : 0);
    EXPECT_EQ(f.random().scriptedLeft(), 1u);
}

// SingleBombs leaves 15 because 10 die outright and the further share of the 15 left is below one
// person and truncates to 0. A planet already at 0 is not bombed, so it is neither marked
// destroyed nor added to the player's tally again.
INSTANTIATE_TEST_SUITE_P(
    Cases, WingmanBombing,
    ::testing::Values(BombCase{"SpreadBombsToNothing", 10, {0, 87, 0}, 0, true},  // m = 88
                      BombCase{"AllOutHoldsFire", 10, {0, 88}, 10, false},         // m = 89
                      BombCase{"SingleBombs", 25, {0, 0, 0, 0}, 15, false},        // m = 1: pick, roll
                      BombCase{"NothingLeftDrawsNothing", 0, {}, 0, false}),
    [](const ::testing::TestParamInfo<BombCase>& info) { return std::string(info.param.name); });

struct RetreatCase {
    const char* name;
    float wingmanHull;
    float playerHull;
    std::deque<int> draws;
    const char* stateAfter;
};

class WingmanRetreat : public ::testing::TestWithParam<RetreatCase> {};

// A wingman flees only when its own hull is low and the player's is not: 10 against 30 qualifies,
// but 15 against 50 or 10 against 29 stops after the action roll. Once those hold, r1, r2 and r3
// are all drawn before they are judged, so FirstRollLow uses four draws, and the retreat roll
// follows only if they pass.
TEST_P(WingmanRetreat, ComparesAgainstThePlayersHull) {
    const RetreatCase& c = GetParam();
    AssaultFixture f;
    makeAttacker(f.player(), 10, 0);
    f.player().HPoints = c.playerHull;
    Player wingman = makeWingman(5, 10);
    wingman.HPoints = c.wingmanHull;
    wingman.setBattleState("In Battle");
    Planet planet = makePlanet(10);
    planet.Shields = {makeShield(30)};
    f.random().script(c.draws);

    wingmanAssaultAct(f.game(), wingman, planet, AssaultPhase::Shield);

    EXPECT_EQ(wingman.Battle_State, c.stateAfter);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
    // Whichever way the retreat goes, the wingman doesn't attack in that turn, so the shield keeps
    // its full strength.
    EXPECT_EQ(planet.Shields[0].Shield_Strength, 30);
}

// a = 21 (retreat), then r1 = 30, r2 = 25, r3 = 40 and the retreat roll r = 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, WingmanRetreat,
    ::testing::Values(RetreatCase{"Retreats", 10, 50, {20, 29, 24, 39, 19}, "Retreated"},
                      RetreatCase{"PlayerAtThirty", 10, 30, {29, 29, 24, 39, 19}, "Retreated"},  // a = 30
                      RetreatCase{"RetreatRollFails", 10, 50, {20, 29, 24, 39, 0}, "In Battle"},
                      RetreatCase{"FirstRollLow", 10, 50, {29, 25, 24, 39}, "In Battle"},  // r1 = 26
                      RetreatCase{"PlayerTooWeak", 10, 29, {20}, "In Battle"},
                      RetreatCase{"WingmanNotLosing", 15, 50, {20}, "In Battle"},
                      RetreatCase{"IdleRoll", 10, 50, {10}, "In Battle"}),  // a = 11
    [](const ::testing::TestParamInfo<RetreatCase>& info) { return std::string(info.param.name); });

struct LossCase {
    const char* name;
    bool cloneStored;
    const char* result;
};

class ShipLostToADefense : public ::testing::TestWithParam<LossCase> {};

// The input holds one answer, so the assault has to end in the tower's turn, before another menu
// could ask for more. The roll of 200 exceeds the player's 50 shield and 100 hull points together.
TEST_P(ShipLostToADefense, EndsWithTheLossNeverWon) {
    const LossCase& c = GetParam();
    // The player's retreat fails (r = 1); the tower attacks (a = 1, b = 1) and rolls 200, all it has.
    AssaultFixture f("4\n");
    makeAttacker(f.player(), 10, -80);
    Planet planet = makePlanet(10);
    planet.Defenses = {makeDefense("Laser Tower", 10, 200)};
    // A stored clone turns the loss into a revival. The station is added before the assault, since
    // the clone is looked for while the loss is being handled.
    if (c.cloneStored) {
        Station station;
        station.Name = "Haven";
        station.Storage_Slots[0] = StationStorageSlot{2, 2, 1.0f, "Item", {}};  // two clones
        f.game().universe.Stations.push_back(station);
    }
    f.random().script({0, 0, 0, 200});

    EXPECT_EQ(runPlanetAssault(f.game(), planet), c.result);

    const std::string out = f.output();
    if (c.cloneStored) {
        EXPECT_EQ(f.player().HPoints, f.player().MHPoints);  // the revived pilot's ship is whole
    } else {
        EXPECT_LE(f.player().HPoints, 0);
    }
    EXPECT_EQ(out.find("Combat experience gained"), std::string::npos);
    // The game-over text belongs to the final loss alone; a revived pilot must not see it.
    EXPECT_EQ(out.find("Game over...\n") != std::string::npos, !c.cloneStored);
    if (c.cloneStored) {
        EXPECT_EQ(f.player().Clone_Station_Name, "Haven");
        // One of the two clones is spent, and the player records the station that supplied it.
        EXPECT_EQ(f.game().universe.Stations[0].Storage_Slots[0].Number_Of_Items, 1);
    }
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
    // The flag must be down again on return after either kind of loss.
    EXPECT_FALSE(f.game().battle.battleOver);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShipLostToADefense,
                         ::testing::Values(LossCase{"NoClone", false, "Destroyed"},
                                           LossCase{"CloneStored", true, "Used Clone"}),
                         [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
