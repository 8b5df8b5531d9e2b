/*
 * Checks how ships are placed at the start of a battle, how far apart they are, how a rolled step
 * moves one ship relative to another, and how the player spends movement through the menu. Where
 * dice matter, the draws are scripted in the order the code must take them, and the count of
 * unread draws shows that it took neither more nor fewer. Positions are whole coordinates on three
 * axes, and the menu tests start the player at the origin.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/Movement.h"
#include "context/Game.h"

namespace kv::test {
namespace {

void setPosition(Ship& ship, int x, int y, int z) {
    ship.Position_X = x;
    ship.Position_Y = y;
    ship.Position_Z = z;
}

struct Position {
    int x, y, z;
};

void expectAt(const Ship& ship, Position p) {
    EXPECT_EQ(ship.Position_X, p.x);
    EXPECT_EQ(ship.Position_Y, p.y);
    EXPECT_EQ(ship.Position_Z, p.z);
}

// A follower's coordinate is its leader's, minus the first roll for that axis, plus the offset.
// The rolls come as x, y, z but the offsets as z, y, x, so reordering the draws would mix up the
// axes. For the second wingman, x = 10 - 5 + 0 = 5, y = -20 - 5 + 5 = -20 and z = 30 - 5 + 10 =
// 35.
TEST(PlaceCombatants, DrawsInOrderAroundTheirLeaders) {
    GameHarness h;
    h.player().Wingmen.resize(2);
    h.game().enemies.Escorts.resize(1);
    // The player's whole group is drawn before the enemy lead and its escort.
    h.random().script({
        drawForCoordinate(10), drawForCoordinate(-20), drawForCoordinate(30),  // player x, y, z
        drawFor(1), drawFor(2), drawFor(3),                                    // wingman 1: sx, sy, sz
        6, 0, 2,                                                               // z, y, x offsets
        drawFor(5), drawFor(5), drawFor(5),                                    // wingman 2
        10, 5, 0,                                                              //
        drawForCoordinate(-50), drawForCoordinate(50), drawForCoordinate(0),   // lead x, y, z
        drawFor(2), drawFor(1), drawFor(4),                                    // escort: sx, sy, sz
        0, 2, 4,                                                               // z, y, x offsets
    });
    placeCombatants(h.game());
    EXPECT_EQ(h.random().scriptedLeft(), 0u);
    expectAt(h.player(), {10, -20, 30});
    // z = 30 - 3 + 6, y = -20 - 2 + 0, x = 10 - 1 + 2
    expectAt(h.player().Wingmen[0], {11, -22, 33});
    // Around the player again, not around the first wingman.
    expectAt(h.player().Wingmen[1], {5, -20, 35});
    expectAt(h.game().enemies, {-50, 50, 0});
    // z = 0 - 4 + 0, y = 50 - 1 + 2, x = -50 - 2 + 4
    expectAt(h.game().enemies.Escorts[0], {-48, 51, -4});
}

struct DistanceCase {
    Position a, b;
    float expected;
};

// The straight-line distance over three axes, rounded and not cut off: (1, 1, 1) gives 1.732, so
// 1.73, and the longest diagonal gives 173.205, so 173.21.
TEST(DistanceBetween, RoundsToTwoDecimals) {
    const DistanceCase cases[] = {
        {{0, 0, 0}, {3, 4, 0}, 5.0f},     {{0, 0, 0}, {1, 1, 1}, 1.73f},   {{0, 0, 0}, {0, 0, 5}, 5.0f},
        {{0, 0, 0}, {1, 2, 0}, 2.24f},    {{-3, -4, 0}, {0, 0, 0}, 5.0f}, {{5, 5, 5}, {5, 5, 5}, 0.0f},
        {{0, 0, 0}, {1, 1, 0}, 1.41f},    {{-50, -50, -50}, {50, 50, 50}, 173.21f},
    };
    for (const DistanceCase& c : cases) {
        Ship a;
        Ship b;
        setPosition(a, c.a.x, c.a.y, c.a.z);
        setPosition(b, c.b.x, c.b.y, c.b.z);
        EXPECT_FLOAT_EQ(distanceBetween(a, b), c.expected);
        // Swapping the ships must not change the distance.
        EXPECT_FLOAT_EQ(distanceBetween(b, a), c.expected);
    }
}

struct StepCase {
    const char* what;
    // Where the other ship stands; the mover starts at the origin, so this also fixes the
    // distance.
    Position reference;
    int rollD, rollE;
    int axis;  // 0: no axis may be drawn
    Position after;
};

// Between the two limits the rolls decide. At 10 km, D 3 with E 18 and D 1 with E 12 step away,
// while D 4 or E 19 steps toward; 13 km still belongs to this band, where E 11 steps toward. A
// step changes the drawn axis by 1, and not at all if both ships have the same coordinate there.
TEST(StepToward, AwayBeyondThirteenTowardBelowEightNoneAtEight) {
    const StepCase cases[] = {
        {"20 km: one step away along x", {20, 0, 0}, 5, 5, 1, {-1, 0, 0}},
        {"20 km: axis y, coordinates equal: no move", {20, 0, 0}, 5, 5, 2, {0, 0, 0}},
        {"exactly 8 km: no step and no axis", {0, 8, 0}, 1, 12, 0, {0, 0, 0}},
        {"5 km: one step toward along z", {0, 0, -5}, 5, 5, 3, {0, 0, -1}},
        {"10 km, D 3 and E 18: away", {10, 0, 0}, 3, 18, 1, {-1, 0, 0}},
        {"10 km, D 1 and E 12: away", {-10, 0, 0}, 1, 12, 1, {1, 0, 0}},
        {"10 km, D 4: toward", {10, 0, 0}, 4, 15, 1, {1, 0, 0}},
        {"10 km, E 19: toward", {10, 0, 0}, 2, 19, 1, {1, 0, 0}},
        {"13 km, E 11: toward", {0, 13, 0}, 2, 11, 2, {0, 1, 0}},
    };
    for (const StepCase& c : cases) {
        GameHarness h;
        Ship mover;
        Ship reference;
        setPosition(reference, c.reference.x, c.reference.y, c.reference.z);
        // Five rolls are taken in every case, even at 8 km where no step follows; D and E are the
        // fourth and fifth. Later script calls add to this queue.
        h.random().script({drawFor(7), drawFor(3), drawFor(2), drawFor(c.rollD), drawFor(c.rollE)});
        if (c.axis != 0) {
            h.random().script({drawFor(c.axis)});
        }
        h.random().script({777});  // must stay unread
        stepToward(h.game(), mover, reference);
        SCOPED_TRACE(c.what);
        // Only the 777 may remain. An axis drawn when none is due would consume it and leave 0.
        EXPECT_EQ(h.random().scriptedLeft(), 1u);
        expectAt(mover, c.after);
        // Only the mover may change place.
        expectAt(reference, c.reference);
        EXPECT_EQ(mover.Movement.rollA, 7);
        EXPECT_EQ(mover.Movement.rollD, c.rollD);
        EXPECT_EQ(mover.Movement.rollE, c.rollE);
    }
}

class MoveShipTest : public ::testing::Test {
protected:
    // Puts both ships back on every call, so a test can play several rounds on one fixture. The
    // initiative is the movement available, and the target at (3, 4, 0) is 5 away from the origin.
    void play(int initiative, const std::string& input) {
        fx.player().MInit = initiative;
        setPosition(fx.player(), 0, 0, 0);
        setPosition(fx.enemies(), 3, 4, 0);
        fx.setInput(input);
        moveShip(fx.game());
        out = fx.takeOutput();
    }

    BattleFixture fx;
    std::string out;
};

// With nothing to spend the menu is not shown, so no input is needed.
TEST_F(MoveShipTest, NoInitiativeMeansNoMovement) {
    play(0, "");
    EXPECT_EQ(out, "Message 40\n\n");
}

TEST_F(MoveShipTest, OneMovePerActionThenReturn) {
    // Up by 4 leaves 10 - 4 = 6. Forward is then refused without asking for a distance, and 7
    // returns to battle.
    play(10, "1 4 2 7");
    expectAt(fx.player(), {0, 0, 4});
    EXPECT_NE(out.find("Your position: 0, 0, 0\nTarget's position: 3, 4, 0\nCurrent distance to target: 5\n"),
              std::string::npos);
    EXPECT_NE(out.find("by 10 kilometers at a time.  Which direction do you want to go?\n"
                       "1) Up, 2) Forward, 3) Backward, 4) Left, 5) Right, 6) Down, 7) Return to Battle: \n> "),
              std::string::npos);
    EXPECT_NE(out.find("by 6 kilometers"), std::string::npos);
    EXPECT_EQ(countOf(out, "Message 36"), 1);  // Forward after the move asked for nothing
    EXPECT_EQ(countOf(out, "Message 37"), 1);
    // Once after the move and once more after the refused Forward.
    EXPECT_EQ(countOf(out, "by 6 kilometers"), 2);
    EXPECT_NE(out.find("Message 39\n\n"), std::string::npos);
    EXPECT_EQ(fx.player().Movement.remaining, 6);
}

struct DirectionCase {
    int direction;
    Position after;
};

TEST_F(MoveShipTest, EachDirectionMovesAlongItsAxis) {
    const DirectionCase cases[] = {{1, {0, 0, 3}}, {2, {0, 3, 0}}, {3, {0, -3, 0}},
                                   {4, {-3, 0, 0}}, {5, {3, 0, 0}}, {6, {0, 0, -3}}};
    for (const DirectionCase& c : cases) {
        // Moving 3 of 5 leaves 2, so the action does not end by itself and the 7 is needed to
        // leave.
        play(5, std::to_string(c.direction) + " 3 7");
        SCOPED_TRACE(c.direction);
        expectAt(fx.player(), c.after);
    }
}

// The 5 is the direction. Then 11, -1 and x are each turned down and asked again, and 10, exactly
// what remains, is accepted: four questions, three refusals.
TEST_F(MoveShipTest, DistancesOutsideTheRemainingMovementAreAskedAgain) {
    play(10, "5\n11\n-1\nx\n10\n");
    expectAt(fx.player(), {10, 0, 0});
    EXPECT_EQ(countOf(out, "Message 38"), 3);
    EXPECT_EQ(countOf(out, "Message 36"), 4);
    // All movement used: the action ends by itself.
    EXPECT_NE(out.find("Message 37\nMessage 40\n\n"), std::string::npos);
}

TEST_F(MoveShipTest, InvalidDirectionReturnsToBattle) {
    play(10, "9");
    expectAt(fx.player(), {0, 0, 0});
    EXPECT_NE(out.find("> \nMessage 5\nMessage 39\n\n"), std::string::npos);
    // The invalid 9 is replaced by 7, the menu's own number for returning.
    EXPECT_EQ(fx.game().choices.battleChoice, 7);
}

}  // namespace
}  // namespace kv::test
