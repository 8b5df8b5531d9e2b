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

class BattleStatusTest : public ::testing::Test {
protected:
    BattleStatusTest() {
        makeCombatant(fx.player(), "Ace", "Falcon", 100, 5);
        makeCombatant(fx.enemies(), "Viper", "Sting", 100, 1);
        fx.enemies().Class = "Frigate";
        fx.enemies().Position_X = 3;
        fx.enemies().Position_Y = 4;
        fx.enemies().Position_Z = 1;
        fx.battle().enemyCount = 1;
        fx.battle().engaged = true;
    }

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
    EXPECT_EQ(out,
              "Message 26\n"
              "Enemy ships still fighting:\n"
              "  > Viper (Sting), Frigate: 5.10 km, shield 50.0%, armor 100.0%, hull 12.5%\n"
              "\n"
              "1) Attack\n3) Move the Ship\n4) Retreat\n> \n"
              "The retreat fails: the ship is still in the fight.\n");
}

TEST_F(BattleStatusTest, BeatenEnemiesLeaveTheStatusAndTheTargetIsMarked) {
    fx.enemies().Escorts.resize(2);
    makeCombatant(fx.enemies().Escorts[0], "Raven", "Beak", 80, 3);
    makeCombatant(fx.enemies().Escorts[1], "Ghost", "Shade", 60, 3);
    fx.enemies().Escorts[0].Class = "Cruiser";
    fx.enemies().Escorts[1].Class = "Destroyer";
    fx.enemies().Escorts[1].Disabled = true;
    fx.enemies().Escorts[1].Disabled_Turns = 2;
    fx.enemies().HPoints = 0;
    fx.battle().enemyCount = 3;
    fx.random().script({drawFor(100)});  // the retreat succeeds
    fx.battle().targetIndex = 2;
    const std::string out = turn("n\ny\n4\n");
    EXPECT_EQ(fx.battle().targetIndex, 1);
    EXPECT_EQ(out.find("Viper (Sting),"), std::string::npos);
    // The status comes before the target card, so the current target is the one marked.
    EXPECT_EQ(out.rfind("Message 26\nEnemy ships still fighting:\n"
                        "    Raven (Beak), Cruiser: 0.00 km, shield 100.0%, armor 100.0%, hull 100.0%\n"
                        "  > Ghost (Shade), Destroyer: 0.00 km, shield 100.0%, armor 100.0%, hull 100.0%, disabled for 2 turns\n"
                        "\nTarget 3 of 3\n",
                        0),
              0u);
    EXPECT_NE(out.find("The retreat succeeds: the ship breaks away.\n"), std::string::npos);
}

TEST_F(BattleStatusTest, WeaponsThatCannotReachAreMarked) {
    // The target is 5.10 km away.
    Weapon shortMissile = testWeapon("Dart", 1, 2);
    shortMissile.Max_Targeting_Distance = 5;
    Weapon longMissile = testWeapon("Javelin", 1, 2);
    longMissile.Max_Targeting_Distance = 300;
    Weapon farLaser = testWeapon("Lance", 1, 2);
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
    EXPECT_EQ(shots[0].Slot_Number, 1);

    // Outside the rounds of a battle nothing is marked.
    fx.battle().engaged = false;
    fx.setInput("1\n");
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
                if (!slot.Weapon.isEmpty()) {
                    ++listed;
                    EXPECT_NE(out.find(": " + slot.Weapon.Weapon_Name + ", damage "), std::string::npos)
                        << slot.Weapon.Weapon_Name;
                }
            }
        }
    }
    EXPECT_EQ(countOf(out, ", damage "), listed);
    EXPECT_NE(out.find("    Laser: Laser "), std::string::npos);
    EXPECT_NE(out.find(", range 0-120 km (optimum 0-0 km)\n"), std::string::npos);
    EXPECT_NE(out.find(", range up to 80 km\n"), std::string::npos);
    EXPECT_NE(out.find(", weight 10\n"), std::string::npos);
}

TEST_F(BattleStatusTest, TheOpeningShowsTheArmamentAndThenItsMenuAgain) {
    fx.battle().engaged = false;
    fitSlot(fx.enemies(), "Laser", testWeapon("Burner", 3, 6));
    fx.random().script({50, 50, 50, 60, 50, 50});  // placement
    fx.random().script({drawFor(100)});            // the retreat from the opening succeeds
    fx.setInput("3\n4\n");
    fightShipBattle(fx.game());
    const std::string out = fx.takeOutput();
    const std::string menu = "1) Hail the ship\n2) Prepare to Fire\n3) Enemy Armament Information\n4) Retreat\n> \n";
    EXPECT_NE(out.find(menu + "Enemy armament:\n  Viper (Sting): Frigate, technology level 0\n"
                              "    Laser: Burner, damage 3-6, range 0-0 km (optimum 0-0 km)\n\n" + menu +
                       "The retreat succeeds: the ship breaks away.\n"),
              std::string::npos);
    EXPECT_EQ(fx.random().scriptedLeft(), 0u);
}

}  // namespace
}  // namespace kv::test
