// What the player sees of the other side during a ship battle: the enemies still
// fighting above the battle menu, the armament information, the weapons that
// cannot reach, and the outcome of a retreat.
#include <gtest/gtest.h>

#include <string>

#include "BattleFixture.h"
#include "battle/BattleStatus.h"
#include "battle/EnemyForceGeneration.h"
#include "battle/FireControl.h"
#include "battle/ShipBattle.h"
#include "context/Game.h"

namespace kv::test {
namespace {

// Puts one player ship and one enemy in the middle of a battle; each test then changes the enemy's
// pools, adds escorts or fits weapons before it runs a turn.
class BattleStatusTest : public ::testing::Test {
protected:
    BattleStatusTest() {
        makeCombatant(fx.player(), "Ace", "Falcon", 100, 5);
        makeCombatant(fx.enemies(), "Viper", "Sting", 100, 1);
        fx.enemies().Class = "Frigate";
        // With the player at the origin the distance is sqrt(3*3 + 4*4 + 1*1) = sqrt(26) = 5.099,
        // printed as 5.10 km. Changing a coordinate changes the expected texts and which weapons
        // reach.
        fx.enemies().Position_X = 3;
        fx.enemies().Position_Y = 4;
        fx.enemies().Position_Z = 1;
        // The count is kept apart from the force itself, so a test that adds escorts has to raise
        // it too: the lead plus its escorts.
        fx.battle().enemyCount = 1;
        fx.battle().engaged = true;
    }

    // Plays one turn of the player's on the given input lines and returns just what that turn
    // printed. The input must answer each question the turn asks, in order, and a retreat also
    // needs its roll scripted beforehand.
    std::string turn(const std::string& input) {
        fx.setInput(input);
        playTurn(fx.game(), {"Ace", 5, Side::Player, 0});
        return fx.takeOutput();
    }

    BattleFixture fx;
};

TEST_F(BattleStatusTest, ABattleWithOneEnemyShowsItsStatusAboveTheMenu) {
    fx.enemies().SPoints = 50;
    fx.enemies().HPoints = 12.5f;
    fx.random().script({drawFor(15)});  // the retreat fails
    const std::string out = turn("4\n");
    // The whole output is compared, so this also pins the gap in the menu: with a single enemy
    // there is no entry 2, and the other entries keep their numbers.
    EXPECT_EQ(out,
              "Message 26\n"
              "Enemy ships still fighting:\n"
              "  > Viper (Sting), Frigate: 5.10 km, shield 50.0%, armor 100.0%, hull 12.5%\n"
              "\n"
              "1) Attack\n3) Move the Ship\n4) Retreat\n> \n"
              "The retreat fails: the ship is still in the fight.\n");
}

// Target numbers run over the lead first and then the escorts: Viper is index 0, Raven 1 and Ghost
// 2, while the cards count from 1. The steps build on each other, since the target picked in one
// turn is where the next one starts.
TEST_F(BattleStatusTest, TheTargetIsAskedForOnlyWhenItFallsAndTheStatusMarksIt) {
    fx.enemies().Escorts.resize(2);
    makeCombatant(fx.enemies().Escorts[0], "Raven", "Beak", 80, 3);
    makeCombatant(fx.enemies().Escorts[1], "Ghost", "Shade", 60, 3);
    fx.enemies().Escorts[0].Class = "Cruiser";
    fx.enemies().Escorts[1].Class = "Destroyer";
    // A disabled enemy is not a fallen one: it stays in the list, can be picked, and its status
    // row tells how long it is out.
    fx.enemies().Escorts[1].Disabled = true;
    fx.enemies().Escorts[1].Disabled_Turns = 2;
    fx.battle().enemyCount = 3;

    // The current target still fights: no card, whatever the number of enemies.
    fx.random().script({drawFor(15)});  // the retreat fails
    std::string out = turn("4\n");
    EXPECT_EQ(out.find("Target "), std::string::npos);
    EXPECT_EQ(fx.battle().targetIndex, 0);

    // It has fallen: the cards of those still fighting, then the status marks the pick.
    fx.enemies().HPoints = 0;
    fx.random().script({drawFor(15)});
    // The n turns down Raven's card, the y takes Ghost's, and the 4 answers the battle menu with a
    // retreat.
    out = turn("n\ny\n4\n");
    EXPECT_EQ(fx.battle().targetIndex, 2);
    EXPECT_EQ(out.find("Viper (Sting),"), std::string::npos);
    // Searching backwards from position 0 tests for a prefix: the first card comes before the
    // status. It is number 2 of 3 because the fallen Viper keeps its place in the count though it
    // gets no card.
    EXPECT_EQ(out.rfind("Target 2 of 3\n", 0), 0u);
    EXPECT_NE(out.find("Target 3 of 3\n"), std::string::npos);
    // The escorts were never placed, so they stand where the player does, at 0.00 km. Ghost's 60
    // points read as 100% because its maximum is 60 as well, and entry 2 is offered while two
    // enemies still fight.
    EXPECT_NE(out.find("Message 26\nEnemy ships still fighting:\n"
                       "    Raven (Beak), Cruiser: 0.00 km, shield 100.0%, armor 100.0%, hull 100.0%\n"
                       "  > Ghost (Shade), Destroyer: 0.00 km, shield 100.0%, armor 100.0%, hull 100.0%, disabled for 2 turns\n"
                       "\n1) Attack\n2) Change Target\n"),
              std::string::npos);

    // Only one left after the pick falls: it is the target without asking.
    fx.enemies().Escorts[1].HPoints = 0;
    fx.random().script({drawFor(100)});  // the retreat succeeds
    // No answer for a target card is supplied; if a card were shown, it would swallow the 4 meant
    // for the menu.
    out = turn("4\n");
    EXPECT_EQ(out.find("Target "), std::string::npos);
    EXPECT_EQ(fx.battle().targetIndex, 1);
    EXPECT_NE(out.find("  > Raven (Beak), Cruiser"), std::string::npos);
    EXPECT_NE(out.find("\n1) Attack\n3) Move the Ship\n4) Retreat\n"), std::string::npos) << "nothing to change to";
    EXPECT_NE(out.find("The retreat succeeds: the ship breaks away.\n"), std::string::npos);
}

TEST_F(BattleStatusTest, WeaponsThatCannotReachAreMarked) {
    // The target is 5.10 km away.
    Weapon shortMissile = testWeapon("Dart", 1, 2);
    shortMissile.Max_Targeting_Distance = 5;
    Weapon longMissile = testWeapon("Javelin", 1, 2);
    longMissile.Max_Targeting_Distance = 300;
    Weapon farLaser = testWeapon("Lance", 1, 2);
    // Too close counts as out of reach too: 5.10 km is below this laser's minimum of 10, just as
    // it is beyond the 5 km of the first missile.
    farLaser.Min_Targeting_Distance = 10;
    farLaser.Max_Targeting_Distance = 100;
    fitSlot(fx.player(), "Laser", farLaser);
    fitSlot(fx.player(), "Missile", shortMissile);
    fitSlot(fx.player(), "Missile", longMissile);
    fitSlot(fx.player(), "Bomb", testWeapon("Blast", 1, 2));
    fx.setInput("4\n3\n");
    const ShotList shots = chooseVolley(fx.game());
    const std::string out = fx.takeOutput();
    EXPECT_EQ(out,
              "Out of reach at 5.10 km:\n"
              "  Lance [outside targeting range 10-100 km]\n"
              "  Dart [out of range: reaches 5 km]\n"
              "1) Fire all weapons\n2) Fire weapon spread\n3) Fire weapon system\n4) Fire specific weapons\n"
              "5) Edit weapon spreads\n> \n"
              "1) Lance [outside targeting range 10-100 km]\n2) Dart [out of range: reaches 5 km]\n3) Javelin\n"
              "4) Blast\n>\n\n");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].HPWeapType, "missile");
    // Slots count from 0 within their own kind, so the third entry of the list is missile slot 1,
    // after Dart in slot 0.
    EXPECT_EQ(shots[0].Slot_Number, 1);

    // Outside the rounds of a battle nothing is marked.
    fx.battle().engaged = false;
    fx.setInput("1\n");
    // The distance is the same as before, so the missing notes come from the cleared flag and not
    // from a new position.
    chooseSpecificWeapon(fx.game());
    EXPECT_EQ(fx.takeOutput(), "1) Lance\n2) Dart\n3) Javelin\n4) Blast\n>\n\n");
}

TEST_F(BattleStatusTest, ArmamentInformationNamesEveryWeaponOfTheGeneratedForce) {
    fx.player().Rank = "Private";
    // Every ship and weapon a Private's opponents may carry.
    for (int id = 1; id <= 9; ++id) {
        fx.addShip({.id = id, .name = "Hull " + std::to_string(id), .lasers = 2, .missiles = 2, .bombs = 1});
    }
    for (int id = 1; id <= 18; ++id) {
        fx.addWeapon({.id = id, .name = "Laser " + std::to_string(id), .minDamage = 2, .maxDamage = 4,
                      .minTarget = 0, .maxTarget = 120, .type = 1});
    }
    for (int id = 32; id <= 50; ++id) {
        fx.addWeapon({.id = id, .name = "Missile " + std::to_string(id), .maxTarget = 80, .type = 2});
    }
    for (int id = 103; id <= 107; ++id) {
        fx.addWeapon({.id = id, .name = "Bomb " + std::to_string(id), .weight = 10, .type = 3});
    }
    fx.battle().enemyCount = 3;
    // No draws are scripted, so the picks are left open and the checks below read each name back
    // from the generated force.
    generateEnemyForce(fx.game());
    showEnemyArmament(fx.game());
    const std::string out = fx.takeOutput();
    int listed = 0;
    for (int k = 0; k < 3; ++k) {
        const EnemyShip& enemy = fx.enemies().enemy(k);
        EXPECT_NE(out.find("  " + enemy.Pilot_Name + " (" + enemy.Name + "): Frigate, technology level 1\n"),
                  std::string::npos);
        for (const auto* list : {&enemy.Laser_Banks, &enemy.Missile_Turrets, &enemy.Bomb_Holds}) {
            for (const HardpointSlot& slot : *list) {
                // A ship can have more hardpoints than weapons; the empty slots must be neither
                // counted nor looked for.
                if (!slot.Weapon.isEmpty()) {
                    ++listed;
                    EXPECT_NE(out.find(": " + slot.Weapon.Weapon_Name + ", damage "), std::string::npos)
                        << slot.Weapon.Weapon_Name;
                }
            }
        }
    }
    // Equal counts close the other direction: no line is printed for an empty slot, and none is
    // printed twice.
    EXPECT_EQ(countOf(out, ", damage "), listed);
    EXPECT_NE(out.find("    Laser: Laser "), std::string::npos);
    // Each kind has its own wording: lasers show both ends of the range, missiles the far end
    // alone, bombs their weight.
    EXPECT_NE(out.find(", range 0-120 km (optimum 0-0 km)\n"), std::string::npos);
    EXPECT_NE(out.find(", range up to 80 km\n"), std::string::npos);
    EXPECT_NE(out.find(", weight 10\n"), std::string::npos);
}

TEST_F(BattleStatusTest, TheOpeningShowsTheArmamentAndThenItsMenuAgain) {
    fx.battle().engaged = false;
    fitSlot(fx.enemies(), "Laser", testWeapon("Burner", 3, 6));
    // Draws queue up in the order they are scripted, so the six for placing the ships must come
    // before the retreat roll.
    fx.random().script({50, 50, 50, 60, 50, 50});  // placement
    fx.random().script({drawFor(100)});            // the retreat from the opening succeeds
    fx.setInput("3\n4\n");
    fightShipBattle(fx.game());
    const std::string out = fx.takeOutput();
    const std::string menu = "1) Hail the ship\n2) Prepare to Fire\n3) Enemy Armament Information\n4) Retreat\n> \n";
    // The menu has to appear on both sides of the armament, which shows that looking at it neither
    // uses up the opening nor starts the rounds.
    EXPECT_NE(out.find(menu + "Enemy armament:\n  Viper (Sting): Frigate, technology level 0\n"
                              "    Laser: Burner, damage 3-6, range 0-0 km (optimum 0-0 km)\n\n" + menu +
                       "The retreat succeeds: the ship breaks away.\n"),
              std::string::npos);
    // An empty queue means the fight read all seven draws, the retreat roll included.
    EXPECT_EQ(fx.random().scriptedLeft(), 0u);
}


// A round as the screen shows it: three enemies, two wingmen, the status of both
// sides and the battle menu. On a terminal the player's side takes one line a ship
// and the whole round fits 80x24 without a pause; a pipe keeps the status blocks.
TEST(BattleRoundOnScreen, OwnShipsTakeOneLineEachOnATerminal) {
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "terminal" : "pipe");
        TerminalFlags flags;
        flags.outputIsTerminal = terminal;
        flags.size = {80, 24};
        BattleFixture fx("4\n", flags);
        makeCombatant(fx.player(), "Ace", "Falcon", 100, 5);
        fx.player().SPoints = 44.4f;
        for (const char* name : {"Wing", "Kite"}) {
            Player& wingman = fx.player().Wingmen.emplace_back();
            makeCombatant(wingman, name, "Sparrow", 100, 3);
        }
        fx.player().Wingmen[1].Disabled = true;
        fx.player().Wingmen[1].Disabled_Turns = 2;
        makeCombatant(fx.enemies(), "Viper", "Sting", 100, 1);
        fx.enemies().Escorts.resize(2);
        makeCombatant(fx.enemies().Escorts[0], "Raven", "Beak", 80, 3);
        makeCombatant(fx.enemies().Escorts[1], "Ghost", "Shade", 60, 3);
        fx.battle().enemyCount = 3;
        fx.battle().engaged = true;
        fx.random().script({drawFor(15)});  // the retreat fails

        // The end of the last round as the screen had it: volleys of two rows each.
        for (const char* shooter : {"Tess (Arcon)", "Wing (Sparrow)", "Raven (Beak)"}) {
            // Each of these lines is about 120 characters long, more than one row of 80 columns
            // and less than two.
            fx.game().out() << shooter << " hits Viper (Sting): 43.0 shield, 0.0 armor, 0.0 hull damage (left: "
                            << "shield 107.0, armor 120.0, hull 140.0).\n";
        }
        showSideStatus(fx.game());
        playTurn(fx.game(), {"Ace", 5, Side::Player, 0});
        const std::string out = fx.takeOutput();
        if (terminal) {
            EXPECT_NE(out.find("Your ships:\n"
                               "  Ace (Falcon): shield 44.4%, armor 100.0%, hull 100.0%\n"
                               "  Wing (Sparrow): shield 100.0%, armor 100.0%, hull 100.0%\n"
                               "  Kite (Sparrow): shield 100.0%, armor 100.0%, hull 100.0%, disabled for 2 turns\n\n"),
                      std::string::npos)
                << out;
            EXPECT_EQ(out.find("Ace's Status"), std::string::npos);
            // Each enemy keeps to one row of 80 columns.
            EXPECT_NE(out.find("\n> Viper (Sting), : 0.00 km, shield 100.0%, armor 100.0%, hull 100.0%\n"
                               "  Raven (Beak), : 0.00 km, shield 100.0%, armor 100.0%, hull 100.0%\n"),
                      std::string::npos);
            EXPECT_EQ(out.find("-- more"), std::string::npos);
            // From the top row, 23 line breaks lead to the last of the 24 rows; one more would
            // scroll the first row away.
            EXPECT_LE(countOf(out, "\n"), 23);
        } else {
            EXPECT_EQ(out.find("Your ships:"), std::string::npos);
            EXPECT_NE(out.find("Ace's Status\nAce's Rank: "), std::string::npos);
            EXPECT_NE(out.find("Kite's Status\n"), std::string::npos);
        }
        EXPECT_NE(out.find("4) Retreat\n> "), std::string::npos);
    }
}

}  // namespace
}  // namespace kv::test
