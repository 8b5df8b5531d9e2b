/*
 * Pins down, draw by draw, how computer pilots act: which fire mode an attack roll gives, which
 * weapons that mode fires, how a retreat roll ends, and what a whole enemy or wingman turn does.
 * The single functions are tried on their own first; ActorTest then runs enemyAct and wingmanAct
 * on ships that keep their state through a test. Outcomes hang on the order in which numbers are
 * drawn, so the draws are scripted in advance and the tests check how far the queue was read.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/ComputerActions.h"
#include "context/Game.h"

namespace kv::test {
namespace {

TEST(ComputerFireMode, AttackRollBands) {
    // The rolls are the two ends of each band: 1-45 single, 46-70 wsystem, 71-88 spread and 89-100
    // allout.
    const std::pair<int, const char*> cases[] = {{1, "single"},  {45, "single"}, {46, "wsystem"}, {70, "wsystem"},
                                                 {71, "spread"}, {88, "spread"}, {89, "allout"},  {100, "allout"}};
    for (const auto& [m, word] : cases) {
        EXPECT_EQ(computerFireMode(m), word) << m;
    }
}

struct ShotCase {
    const char* mode;
    std::vector<int> draws;
    ShotList expected;
};

TEST(ComputerShots, WeaponsChosenForTheModeDrawn) {
    // Four weapons of three kinds. The bomb sits in slot 2, so mixing up a weapon's place in this
    // list with its slot number would show.
    const ShotList installed = {{0, "laser"}, {1, "laser"}, {0, "missile"}, {2, "bomb"}};
    const ShotCase cases[] = {
        {"allout", {}, installed},
        {"spread", {}, installed},
        {"wsystem", {0}, {{0, "laser"}, {1, "laser"}}},
        {"wsystem", {1}, {{0, "missile"}}},
        {"wsystem", {5}, {{2, "bomb"}}},  // 5 % 3 kinds
        {"single", {1}, {{1, "laser"}}},
        {"single", {7}, {{2, "bomb"}}},   // 7 % 4 weapons
    };
    for (const ShotCase& c : cases) {
        Random random;
        random.script(std::deque<int>(c.draws.begin(), c.draws.end()));
        const ShotList shots = computerShots(installed, c.mode, random);
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.draws.empty() ? -1 : c.draws[0]));
        EXPECT_EQ(random.scriptedLeft(), 0u);
        ASSERT_EQ(shots.size(), c.expected.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].Slot_Number, c.expected[i].Slot_Number);
            EXPECT_EQ(shots[i].HPWeapType, c.expected[i].HPWeapType);
        }
    }
}

TEST(ComputerShots, NothingInstalledDrawsNothing) {
    for (const char* mode : {"allout", "spread", "wsystem", "single"}) {
        Random random;
        random.script({3});
        EXPECT_TRUE(computerShots({}, mode, random).empty());
        // The 3 must still be queued: with an empty list there is nothing to take a remainder by,
        // so the function has to return before it draws.
        EXPECT_EQ(random.scriptedLeft(), 1u) << mode;
    }
}

TEST(NpcRetreatRoll, SameBandsAsThePlayers) {
    // Success is not one upper band: 16-36 and 76-100 succeed, 1-15 and 37-75 fail.
    const std::pair<int, bool> cases[] = {{1, false},  {15, false}, {16, true},  {36, true},
                                          {37, false}, {75, false}, {76, true}, {100, true}};
    for (const auto& [r, success] : cases) {
        GameHarness h;
        h.random().script({drawFor(r)});
        EXPECT_EQ(npcRetreatRoll(h.game()), success) << r;
        // Even a successful roll must leave these two alone: one computer pilot getting away does
        // not end the battle for the others.
        EXPECT_FALSE(h.game().battle.battleOver);
        EXPECT_FALSE(h.game().battle.escaped);
    }
}

class ActorTest : public ::testing::Test {
protected:
    ActorTest() {
        makeCombatant(h.player(), "Ace", "Falcon", 100, 5);
        makeCombatant(h.game().enemies, "Viper", "Sting", 100, 5);
        makeCombatant(wingman, "Wing", "Sparrow", 100, 5);
        h.game().enemies.Position_X = 20;  // the enemy 20 km from the player and the wingman
    }

    void script(std::initializer_list<int> draws) {
        h.random().script(draws);
        h.random().script({12345});  // a sentinel that must stay unread
    }
    // Leaves the sentinel out of the count. Had it been read too, 0 - 1 would wrap round to the
    // largest std::size_t and the comparison with the expected count would fail.
    std::size_t unread() { return h.random().scriptedLeft() - 1; }

    GameHarness h;
    EnemyShip& enemy = h.game().enemies;
    Player& wingman = h.player().Wingmen.emplace_back();
};

TEST_F(ActorTest, AttackDrawsTheModeAfterTheAction) {
    const std::pair<int, const char*> cases[] = {{45, "single"}, {46, "wsystem"}, {88, "spread"}, {89, "allout"}};
    for (const auto& [m, word] : cases) {
        h.game().battle.fireMode.clear();
        script({drawFor(10), drawFor(m)});
        enemyAct(h.game(), enemy);
        EXPECT_EQ(h.game().battle.fireMode, word);
        // No weapons are fitted, so choosing the shots draws nothing and the turn ends after two
        // numbers.
        EXPECT_EQ(unread(), 0u);
        // New draws queue behind old ones, so the unread sentinel has to go before the next turn
        // is scripted.
        h.random().clearScript();

        h.game().battle.fireMode.clear();
        script({drawFor(1), drawFor(m)});
        wingmanAct(h.game(), wingman);
        EXPECT_EQ(h.game().battle.fireMode, word);
        EXPECT_EQ(unread(), 0u);
        h.random().clearScript();
    }
}

TEST_F(ActorTest, TalkRollMakesAWingmanWait) {
    script({drawFor(15)});
    wingmanAct(h.game(), wingman);
    EXPECT_EQ(unread(), 0u);
    EXPECT_EQ(wingman.Position_X, 0);
    EXPECT_EQ(wingman.Battle_State, "In Battle");
}

TEST_F(ActorTest, MoveRollStepsRelativeToTheTarget) {
    // 20 km apart: each steps one kilometre away from its target along x.
    script({drawFor(21), 0, 0, 0, 0, 0, drawFor(1)});
    enemyAct(h.game(), enemy);
    EXPECT_EQ(unread(), 0u);
    EXPECT_EQ(enemy.Position_X, 21);
    EXPECT_EQ(h.takeOutput(), "Viper (Sting) pulls back from Ace (Falcon): 21.00 km.\n");
    h.random().clearScript();

    script({drawFor(30), 0, 0, 0, 0, 0, drawFor(1)});
    // The enemy moved to 21 in the step before, so going from 0 to -1 makes the gap 22.
    wingmanAct(h.game(), wingman);
    EXPECT_EQ(unread(), 0u);
    EXPECT_EQ(wingman.Position_X, -1);
    EXPECT_EQ(h.player().Position_X, 0);
    EXPECT_EQ(h.takeOutput(), "Wing (Sparrow) pulls back from Viper (Sting): 22.00 km.\n");
    h.random().clearScript();

    // 5 km apart: a step toward. Exactly 8 km apart: no step and no line.
    enemy.Position_X = 5;
    script({drawFor(21), 0, 0, 0, 0, 0, drawFor(1)});
    enemyAct(h.game(), enemy);
    EXPECT_EQ(h.takeOutput(), "Viper (Sting) closes in on Ace (Falcon): 4.00 km.\n");
    h.random().clearScript();
    enemy.Position_X = 8;
    // The final roll of the earlier scripts is left out: it is read when a step is taken, and at 8
    // km there is none. The five draws before it are read all the same.
    script({drawFor(21), 0, 0, 0, 0, 0});
    enemyAct(h.game(), enemy);
    EXPECT_EQ(unread(), 0u);
    EXPECT_EQ(h.takeOutput(), "");
}

struct RetreatCase {
    const char* what;
    float ownHull;
    float targetHull;
    std::vector<int> rolls;  // r1, r2, r3, retreat roll (values, not draws)
    std::size_t drawn;       // how many of them are read
    bool retreats;
};

TEST_F(ActorTest, RetreatOnlyWhenLosingBadlyAndEveryRollComesThrough) {
    // A retreat needs the ship's own hull below 15% and the target's at 30% or more; otherwise no
    // further roll is read. Then 27 is enough for r1, 20 for r2 and 33 for r3. All three are read
    // even when the first already fails, and the retreat roll follows when they pass.
    const RetreatCase cases[] = {
        {"10% against 50%, all rolls clear", 10, 50, {27, 20, 33, 16}, 4, true},
        {"top rolls", 14.9f, 30, {30, 25, 40, 100}, 4, true},
        {"r1 26 stops it", 10, 50, {26, 25, 40}, 3, false},
        {"r2 19 stops it", 10, 50, {30, 19, 40}, 3, false},
        {"r3 32 stops it", 10, 50, {30, 25, 32}, 3, false},
        {"retreat roll fails", 10, 50, {30, 25, 40, 37}, 4, false},
        {"20% hull never retreats", 20, 50, {}, 0, false},
        {"15% hull never retreats", 15, 50, {}, 0, false},
        {"target below 30%", 10, 29, {}, 0, false},
    };
    for (const RetreatCase& c : cases) {
        for (bool asWingman : {false, true}) {
            Ship& actor = asWingman ? static_cast<Ship&>(wingman) : enemy;
            Ship& target = asWingman ? static_cast<Ship&>(enemy) : h.player();
            actor.HPoints = c.ownHull;
            target.HPoints = c.targetHull;
            // A ship that retreated in an earlier row, or in the enemy's pass of this one, has to
            // be put back into the battle first.
            actor.Battle_State = target.Battle_State = "In Battle";
            std::deque<int> draws = {drawFor(31)};
            for (int roll : c.rolls) {
                draws.push_back(drawFor(roll));
            }
            h.random().script(draws);
            h.random().script({12345});
            if (asWingman) {
                wingmanAct(h.game(), wingman);
            } else {
                enemyAct(h.game(), enemy);
            }
            SCOPED_TRACE(std::string(c.what) + (asWingman ? " (wingman)" : " (enemy)"));
            EXPECT_EQ(unread(), c.rolls.size() - c.drawn);
            EXPECT_EQ(actor.Battle_State, c.retreats ? "Retreated" : "In Battle");
            h.random().clearScript();
        }
        enemy.HPoints = h.player().HPoints = wingman.HPoints = 100;
    }
}

}  // namespace
}  // namespace kv::test
