/*
 * Plays the battle's weapon and target menus from typed input, then checks the answer returned,
 * the text printed and the game state left behind. The weapon tests go from the single pickers
 * (specific weapon, weapon type, spread) to chooseVolley, which asks for a fire mode first and
 * then for the selection that mode needs. The target tests build on the same fixture with a lead
 * and two escorts, where index 0 is the lead and index n is escort n - 1. Input has to be queued
 * before the code under test runs, and "Message 5" serves throughout as the sign of a rejected
 * choice.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/FireControl.h"
#include "context/Game.h"

namespace kv::test {
namespace {

class FireControlTest : public ::testing::Test {
protected:
    // Returns just the text printed by this one action, because takeOutput also empties the
    // buffer; the loops that compare whole outputs on one fixture depend on that. The action's own
    // result is dropped, so callers catch it in a captured variable.
    std::string run(const std::string& input, auto&& action) {
        fx.setInput(input);
        action();
        return fx.takeOutput();
    }

    BattleFixture fx;
    // Has to stay below fx: members are initialised in declaration order, and this reference is
    // bound through fx.
    Player& player = fx.player();
};

// ---- specific weapon ------------------------------------------------------

struct SpecificCase {
    // The position in the whole printed list, whereas number is the position within the weapon's
    // own kind.
    int typed;
    int number;        // 0: invalid
    const char* kind;
};

// The bomb is fitted before the rail and the heavy weapon, yet listed last, so the list follows
// kinds and not the order of fitting. Typing 4 passes one laser and two missile slots and lands on
// rail number 1.
TEST_F(FireControlTest, SpecificWeaponNumbersRunThroughLaserMissileRailHeavyThenBombs) {
    fitSlot(player, "Laser", testWeapon("Pulse Laser", 1, 2));
    fitSlot(player, "Missile", testWeapon("Dart", 1, 2));
    // A slot without a weapon still takes a list number, here 3, which shifts every later kind by
    // one.
    fitSlot(player, "Missile");
    fitSlot(player, "Bomb", testWeapon("Blast", 1, 2));
    fitSlot(player, "Rail", testWeapon("Driver", 1, 2));
    fitSlot(player, "Heavy", testWeapon("Lance", 1, 2));
    const SpecificCase cases[] = {
        {1, 1, "laser"}, {2, 1, "missile"}, {3, 2, "missile"}, {4, 1, "rail"}, {5, 1, "heavy"},
        {6, 1, "bomb"},  {0, 0, ""},        {7, 0, ""},        {-1, 0, ""},
    };
    for (const SpecificCase& c : cases) {
        std::optional<WeaponChoice> choice;
        const std::string out = run(std::to_string(c.typed) + "\n", [&] { choice = chooseSpecificWeapon(fx.game()); });
        SCOPED_TRACE(c.typed);
        // The whole output is compared, so the rejection must come after the prompt and must be
        // absent for valid numbers.
        EXPECT_EQ(out, std::string("1) Pulse Laser\n2) Dart\n3) No Weapon Installed\n4) Driver\n5) Lance\n6) Blast\n"
                                   ">\n\n") +
                           (c.number == 0 ? "Message 5\n" : ""));
        if (c.number == 0) {
            EXPECT_FALSE(choice.has_value());
        } else {
            // ASSERT leaves the test here when there is no choice, before the empty optional would
            // be dereferenced.
            ASSERT_TRUE(choice.has_value());
            EXPECT_EQ(choice->number, c.number);
            EXPECT_EQ(choice->kind, c.kind);
            // The stored choice is the number within the kind, not the one typed: 3 is typed for
            // the second missile slot and 2 is stored.
            EXPECT_EQ(fx.game().choices.battleChoice, c.number);
        }
    }
}

TEST_F(FireControlTest, SpecificWeaponFillsTheSingleWeaponSelection) {
    fitSlot(player, "Laser", testWeapon("Pulse Laser", 1, 2));
    fitSlot(player, "Missile", testWeapon("Dart", 1, 2));
    fitSlot(player, "Missile", testWeapon("Javelin", 1, 2));
    // Spread 9 receives the single selection. The old laser entry is there to show that a new
    // choice replaces the contents instead of adding to them.
    player.addSpreadMember(9, 0, "laser");
    // The 4 picks the specific-weapon mode and the 3 is the list number: Pulse Laser is 1, Dart 2,
    // Javelin 3.
    const std::string out = run("4 3\n", [&] { chooseVolley(fx.game()); });
    EXPECT_EQ(fx.battle().fireMode, "single");
    ASSERT_EQ(player.spreadSize(9), 1);
    // Spread members count slots from 0, so missile number 2 is stored as slot 1.
    EXPECT_EQ(player.spreadMember(9, 0).Slot_Number, 1);
    EXPECT_EQ(player.spreadMember(9, 0).HPWeapType, "missile");
    EXPECT_EQ(countOf(out, "Message 5"), 0);
}

// ---- weapon type ------------------------------------------------------------

struct TypeCase {
    const char* what;
    std::vector<const char*> kinds;  // hardpoints fitted (empty slots)
    std::string typed;
    // The rows expected between the heading and the prompt, which are only the kinds the ship has
    // hardpoints for.
    std::string listed;
    int answer;
    // One "Message 5" for each kind tried and passed over, or one for a number outside the menu.
    int rejections;
};

// A kind without hardpoints is rejected and the next one is tried, with heavy weapons wrapping
// round to lasers. On a bomb-only ship, typing 2 rejects 2, 3, 4 and 1, then settles on 5 after
// four rejections. With no hardpoints at all the same four rejections end in 0.
TEST_F(FireControlTest, WeaponTypeOffersKindsWithHardpointsAndMovesOnFromOthers) {
    const TypeCase cases[] = {
        {"laser asked, none fitted: falls to missiles", {"Missile"}, "1", "2) Missile\n", 2, 1},
        {"missile asked on a heavy-only ship", {"Heavy"}, "2", "4) Heavy Weapon\n", 4, 2},
        {"heavy asked, wraps round to lasers", {"Laser", "Heavy"}, "4", "1) Laser\n4) Heavy Weapon\n", 4, 0},
        {"heavy asked on a laser ship: wraps to 1", {"Laser"}, "4", "1) Laser\n", 1, 1},
        {"out of range counts as 1", {"Laser", "Rail"}, "7", "1) Laser\n3) Rail Gun\n", 1, 1},
        {"rail", {"Missile", "Rail"}, "3", "2) Missile\n3) Rail Gun\n", 3, 0},
        {"bombs asked", {"Laser", "Bomb"}, "5", "1) Laser\n5) Bomb\n", 5, 0},
        {"bombs asked on a ship without bomb holds", {"Laser"}, "5", "1) Laser\n", 1, 1},
        {"only bomb holds: the four kinds fall through to bombs", {"Bomb"}, "2", "5) Bomb\n", 5, 4},
        {"no hardpoints at all", {}, "2", "", 0, 4},
    };
    for (const TypeCase& c : cases) {
        // A new fixture for each case keeps the hardpoints of earlier cases from adding up.
        BattleFixture local;
        for (const char* kind : c.kinds) {
            fitSlot(local.player(), kind);
        }
        local.setInput(c.typed + "\n");
        const int answer = chooseWeaponType(local.game());
        const std::string out = local.takeOutput();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(countOf(out, "Message 5"), c.rejections);
        // The + 3 takes in the prompt sign and its two line breaks, and so cuts the text off
        // before the rejections that are counted above.
        EXPECT_EQ(out.substr(0, out.find(">") + 3),
                  "Please choose from the following weapon types: \n" + c.listed + ">\n\n");
        if (c.answer != 0) {
            EXPECT_EQ(local.game().choices.battleChoice, c.answer);
        }
    }
}

// The hardpoint, not a loaded weapon, decides whether a kind is offered. The empty turret is only
// turned down later, when chooseVolley looks for something to fire.
TEST_F(FireControlTest, EmptyMissileTurretStillOffersMissiles) {
    fitSlot(player, "Missile");
    const std::string out = run("2\n", [&] { EXPECT_EQ(chooseWeaponType(fx.game()), 2); });
    EXPECT_NE(out.find("2) Missile\n"), std::string::npos);
    EXPECT_EQ(countOf(out, "Message 5"), 0);
}

// ---- weapon spread ----------------------------------------------------------

TEST_F(FireControlTest, SpreadMenuListsEverySpreadAndAcceptsZero) {
    // This sets both the number of rows listed and the highest number accepted: 3 is taken and 4
    // is rejected.
    player.Max_Weapon_Spreads = 3;
    int answer = -1;
    std::string out = run("0\n", [&] { answer = chooseSpread(fx.game()); });
    // Zero comes back without a rejection here; chooseVolley is the one that turns spread 0 down.
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(out,
              "Please choose one of the following weapon spreads: \n\n"
              "1) Weapon Spread 1\n     (empty)\n2) Weapon Spread 2\n     (empty)\n3) Weapon Spread 3\n     (empty)\n"
              ">\n\n");
    out = run("3\n", [&] { answer = chooseSpread(fx.game()); });
    EXPECT_EQ(answer, 3);
    out = run("4\n", [&] { answer = chooseSpread(fx.game()); });
    // A number past the last spread is rejected once and replaced by 1, without asking again.
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(fx.game().choices.battleChoice, 1);
    EXPECT_NE(out.find(">\n\nMessage 5\n"), std::string::npos);
}

// ---- the fire-mode menu and its selections ------------------------------------

struct VolleyCase {
    const char* what;
    std::string typed;
    const char* mode;
    int rejections;
};

// The first number typed is the fire mode and the second the selection within it. In "5 5 1" the
// first 5 opens the editor, the second leaves it, and 1 then answers the fire-mode menu, which is
// shown again.
TEST_F(FireControlTest, SelectionsWithoutAWeaponAreTurnedDown) {
    // One loaded laser, an empty missile turret; spread 1 the laser, spread 2 the empty turret.
    fitSlot(player, "Laser", testWeapon("Pulse Laser", 1, 2));
    fitSlot(player, "Missile");
    player.Max_Weapon_Spreads = 3;
    player.addSpreadMember(1, 0, "laser");
    player.addSpreadMember(2, 0, "missile");
    const VolleyCase cases[] = {
        {"fire all", "1", "allout", 0},
        {"spread with the laser", "2 1", "spread", 0},
        {"spread with only an empty turret", "2 2", "spread", 1},
        {"spread never filled", "2 3", "spread", 1},
        {"spread 0", "2 0", "spread", 1},
        {"laser system", "3 1", "wsystem", 0},
        {"missile system holding no missile", "3 2", "wsystem", 1},
        {"specific laser", "4 1", "single", 0},
        {"specific empty turret", "4 2", "single", 1},
        {"specific number outside the list", "4 3", "single", 1},
        {"invalid fire mode fires all", "9", "allout", 1},
        {"the spread editor, left at once, then fire all", "5 5 1", "allout", 0},
    };
    for (const VolleyCase& c : cases) {
        // Cleared so that a mode left by the previous case cannot satisfy the check.
        fx.battle().fireMode.clear();
        // Starts with an entry, so an empty list afterwards must have come from chooseVolley.
        ShotList shots{{0, "laser"}};
        const std::string out = run(c.typed + "\n", [&] { shots = chooseVolley(fx.game()); });
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fx.battle().fireMode, c.mode);
        EXPECT_EQ(countOf(out, "Message 5"), c.rejections);
        // An unknown fire mode is also rejected once, but it falls back to firing everything, so
        // its list is not expected to be empty.
        if (c.rejections > 0 && std::string(c.mode) != "allout") {
            EXPECT_TRUE(shots.empty());
        }
        EXPECT_NE(out.find("1) Fire all weapons\n2) Fire weapon spread\n3) Fire weapon system\n"
                           "4) Fire specific weapons\n5) Edit weapon spreads\n> \n"),
                  std::string::npos);
    }
    // Spread 2 holds only the empty turret and is turned down for firing, yet it is still
    // remembered as the selected spread.
    run("2 2\n", [&] { chooseVolley(fx.game()); });
    EXPECT_EQ(player.Selected_Spread, 2);
    run("3 1\n", [&] { chooseVolley(fx.game()); });
    // The system is remembered by its kind's name, not by its menu number.
    EXPECT_EQ(player.Selected_System, "Laser");
}

// ---- target selection ---------------------------------------------------------

class TargetTest : public FireControlTest {
protected:
    void SetUp() override {
        makeCombatant(fx.enemies(), "Viper", "Sting", 100, 3);
        fx.enemies().Escorts.resize(2);
        makeCombatant(fx.enemies().Escorts[0], "Raven", "Beak", 80, 3);
        makeCombatant(fx.enemies().Escorts[1], "Ghost", "Shade", 60, 3);
        // Kept equal to the lead plus the escorts; a test that changes one has to change the
        // other.
        fx.battle().enemyCount = 3;
    }

    // Returns the index that selectTarget gives and keeps the printed cards in out. The battle's
    // targetIndex is not changed by this, so a second call starts from the same card as the first.
    int select(const std::string& input) {
        int chosen = -1;
        out = run(input, [&] { chosen = selectTarget(fx.game()); });
        return chosen;
    }

    std::string out;
};

TEST_F(TargetTest, SingleEnemyIsTakenWithoutAsking) {
    fx.battle().enemyCount = 1;
    fx.enemies().Escorts.clear();
    EXPECT_EQ(select("y\n"), 0);
    // Empty output proves that neither a card nor a question appeared, so the queued answer was
    // not needed.
    EXPECT_EQ(out, "");
}

TEST_F(TargetTest, StepsThroughTheEnemiesUntilOneIsTaken) {
    EXPECT_EQ(select("n\nY\n"), 1);
    EXPECT_EQ(countOf(out, "Do you wish to target this vessel?\n(Y/y)es/(N/n)o\n> "), 2);
    EXPECT_NE(out.find("Target 1 of 3\nViper's Status\nViper's Rank: Private\nViper's Ship: Sting\n"
                       "Sting's Status: Green\nSting's Shield Strength: 100.0% (100.0 / 100.0)\n"),
              std::string::npos);
    EXPECT_NE(out.find("Target 2 of 3\nRaven's Status\n"), std::string::npos);
    EXPECT_NE(out.find("Beak's Hull Strength: 100.0% (80.0 / 80.0)\n\n\nDo you wish"), std::string::npos);
    EXPECT_EQ(out.find("Target 3 of 3"), std::string::npos);
    EXPECT_EQ(select("yes\n"), 0);
    // Anything that is not a yes counts as a no: "x" moves on from the second card to the third.
    EXPECT_EQ(select("n\nx\ny\n"), 2);
}

TEST_F(TargetTest, TheCardStartsAtTheCurrentTargetSoYesKeepsIt) {
    fx.battle().targetIndex = 2;
    EXPECT_EQ(select("y\n"), 2);
    // Searching backwards from position 0 can only match at the very start, so this checks what
    // the output begins with.
    EXPECT_EQ(out.rfind("Target 3 of 3\nGhost's Status\n", 0), 0u);
    EXPECT_EQ(select("n\ny\n"), 0);  // stepping on wraps round to the lead
    EXPECT_EQ(select("n\nn\nn\n"), 2);  // declining all keeps the current target
    fx.battle().targetIndex = 1;
    fx.enemies().Escorts[0].HPoints = 0;  // a beaten target: the card starts at the first still fighting
    EXPECT_EQ(select("y\n"), 0);
}

// The pilot is added only where the ship's name equals the player's; the "Ship:" line keeps the
// bare name.
TEST_F(TargetTest, AnEnemyFlyingThePlayersShipIsNamedWithItsPilot) {
    player.Name = "Sting";
    select("n\ny\n");
    EXPECT_NE(out.find("Viper's Ship: Sting\nViper (Sting)'s Status: Green\nViper (Sting)'s Shield Strength: "),
              std::string::npos);
    EXPECT_NE(out.find("Beak's Status: Green\n"), std::string::npos);  // no clash, as ever
}

TEST_F(TargetTest, DecliningEveryEnemyTakesTheFirst) {
    // The current target is still the lead, so declining all three cards falls back to index 0.
    EXPECT_EQ(select("n\nn\nn\n"), 0);
    EXPECT_EQ(countOf(out, "Target "), 3);
}

// Cards keep their numbers from the full force, so the first one shown is 2 of 3. The current
// target is the beaten lead, so declining the rest gives the first enemy still fighting, index 1.
TEST_F(TargetTest, BeatenEnemiesAreSkipped) {
    fx.enemies().HPoints = 0;
    EXPECT_EQ(select("n\nn\n"), 1);
    EXPECT_EQ(out.find("Target 1 of 3"), std::string::npos);
    EXPECT_NE(out.find("Target 2 of 3"), std::string::npos);
    EXPECT_NE(out.find("Target 3 of 3"), std::string::npos);
}

// No hull left, "Surrendered" and "Retreated" each take an enemy out of the choice, and with one
// left there is nothing to ask.
TEST_F(TargetTest, TheOneEnemyStillFightingIsTakenWithoutAsking) {
    struct Case {
        const char* what;
        int beatenLead;       // 1: the lead has no hull left
        const char* escort1;  // the battle state of the second escort
        int expected;
    };
    const Case cases[] = {
        {"the lead and one escort beaten", 1, "Retreated", 1},
        {"both escorts gone", 0, "Surrendered", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fx.enemies().HPoints = c.beatenLead ? 0 : 100;
        // Derived from the expected index: this escort fights on only in the case where it is the
        // one to be taken. Both cases share the fixture, so each sets all three ships anew.
        fx.enemies().Escorts[0].Battle_State = c.expected == 0 ? "Surrendered" : "In Battle";
        fx.enemies().Escorts[1].Battle_State = c.escort1;
        EXPECT_EQ(select("n\n"), c.expected);
        EXPECT_EQ(out.find("Target "), std::string::npos);
    }
}

// A disabled enemy can still be targeted; its card gains a downtime line between status and
// shield.
TEST_F(TargetTest, DisabledEnemyCardShowsItsDowntime) {
    fx.enemies().Disabled = true;
    fx.enemies().Disabled_Turns = 2;
    select("y\n");
    EXPECT_NE(out.find("Sting's Status: Disabled\nSting's Downtime: 2\nSting's Shield"), std::string::npos);
}

// Unlike selectTarget, changeTarget writes the answer to targetIndex. Two refusals from the lead
// reach index 2.
TEST_F(TargetTest, ChangeTargetStoresTheNewChoice) {
    fx.battle().targetIndex = 0;
    out = run("n\nn\ny\n", [&] { changeTarget(fx.game()); });
    EXPECT_EQ(fx.battle().targetIndex, 2);
    EXPECT_EQ(out.rfind("Message 26\nTarget 1 of 3\n", 0), 0u);
}

}  // namespace
}  // namespace kv::test
