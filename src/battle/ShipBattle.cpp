/*
 * Fights one battle between the player's side and an enemy force, from generating the force to the
 * result word. An opening comes first unless the battle is already engaged; then rounds run, each
 * with a rebuilt turn order and an end check after each turn, until battleOver is set. The shared
 * state is in game.battle: choices set engaged, escaped or playerHasFired, and later turns act on
 * them. The retreat roll, the disabled countdown, the side status and the menus serve the planet
 * assault as well.
 */
#include "battle/ShipBattle.h"

#include <algorithm>

#include "battle/BattleDisplay.h"
#include "battle/BattleOutcome.h"
#include "battle/BattleStatus.h"
#include "battle/CombatReport.h"
#include "battle/Communications.h"
#include "battle/ComputerActions.h"
#include "battle/EnemyForceGeneration.h"
#include "battle/FireControl.h"
#include "battle/Movement.h"
#include "damage/SpecialEffects.h"
#include "context/Game.h"
#include "missions/MissionTargets.h"

namespace kv {

namespace {

bool fighting(const Ship& ship) { return ship.HPoints > 0 && ship.Battle_State == battle_state::InBattle; }

// Unless the hail leaves noBattle set, each choice sets engaged, a failed retreat included. A
// successful retreat does so too, but its battleOver keeps the rounds from starting.
void openBattle(Game& game) {
    BattleContext& battle = game.battle;
    keepTarget(game);
    printMessage(game, 26);
    showEnemyStatus(game);
    int choice = askMenu(game, game.choices.battleChoice, openingMenu("Hail the ship"));
    while (choice == 3) {
        // The armament information, then the opening menu again.
        showEnemyArmament(game);
        choice = askMenu(game, game.choices.battleChoice, openingMenu("Hail the ship"));
    }
    switch (choice) {
        case 1: hailShip(game); break;
        case 2: battle.engaged = true; break;
        case 4: retreatRoll(game); break;
        default: break;
    }
    if (battle.noBattle) {
        battle.battleOver = true;
    } else {
        battle.engaged = true;
    }
}

void playerTurn(Game& game) {
    BattleContext& battle = game.battle;
    // Called at the player's own turn, so hull lost to faster enemies in this round is already
    // counted.
    warnLowHull(game);
    keepTarget(game);
    printMessage(game, 26);
    showEnemyStatus(game);
    // "Change Target" is offered while there is another enemy to change to.
    switch (askMenu(game, game.choices.battleChoice, battleMenu(enemiesStillFighting(game)))) {
        // Changing the target uses up the turn, and so do a move and a failed retreat; only the
        // attack branch sets playerHasFired.
        case 2: changeTarget(game); break;
        case 3: moveShip(game); break;
        case 4: retreatRoll(game); break;
        default:
            fireWeapons(game);
            battle.playerHasFired = true;
            break;
    }
}

// The end of every battle: the loss of the ship or the spoils, then the flags.
std::string finishBattle(Game& game) {
    BattleContext& battle = game.battle;
    if (game.player.HPoints <= 0) {
        battle.result = std::string(resolveDestruction(game) ? battle_state::Destroyed : battle_state::UsedClone);
    } else {
        // Runs for each battle the player survives, avoided and escaped ones included, and before
        // resetFlags, while the flags still tell how it ended.
        awardSpoils(game);
        rechargeShields(game.player);
        clearBattleHarm(game);
        battle.result = std::string(battle_state::Won);
    }
    battle.resetFlags();
    return battle.result;
}

}  // namespace

std::string runShipBattle(Game& game) {
    BattleContext& battle = game.battle;
    battle.planetBattle = false;
    battle.enemyCount = rollEnemyCount(game);
    battle.wingmanCount = static_cast<int>(game.player.Wingmen.size());
    generateEnemyForce(game);
    // Taken out and cleared before use, so the target joins this battle and not the next one as
    // well.
    const int missionTarget = battle.missionTargetId;
    battle.missionTargetId = 0;
    if (missionTarget != 0) {
        addMissionTarget(game, missionTarget);
    }
    if (battle.enemyCount == 0) {
        return finishBattle(game);  // no enemy could be built: nothing to fight
    }
    return fightShipBattle(game);
}

std::string fightShipBattle(Game& game) {
    BattleContext& battle = game.battle;
    Player& player = game.player;
    const std::string inBattle(battle_state::InBattle);
    // playTurn passes over wingmen and enemies that are not In Battle, so the state must be set on
    // all of them before the first round.
    player.setBattleState(inBattle);
    for (Player& wingman : player.Wingmen) {
        wingman.setBattleState(inBattle);
    }
    game.enemies.setBattleState(inBattle);
    for (EnemyShip& escort : game.enemies.Escorts) {
        escort.setBattleState(inBattle);
    }
    placeCombatants(game);
    battle.targetIndex = firstFightingEnemy(game);  // no target is kept from an earlier battle

    if (!battle.engaged) {
        openBattle(game);
    }
    // Escorts wait for this flag in playTurn, while the lead acts without it.
    if (!battle.battleOver) {
        battle.escortsEngaged = true;  // the opening ended with the fight
    }

    while (!battle.battleOver) {
        showSideStatus(game);
        battle.lowHullWarned = false;
        // Rebuilt each round, so a changed MInit counts from the next one. The loop walks a copy,
        // which stays valid even if battle.turnOrder is rebuilt during a turn.
        buildTurnOrder(game);
        const std::vector<TurnEntry> order = battle.turnOrder;
        for (const TurnEntry& entry : order) {
            playTurn(game, entry);
            if (battle.battleOver) {
                break;
            }
        }
    }
    return finishBattle(game);
}

void showSideStatus(Game& game) {
    if (game.console.showsDetails()) {
        // On a terminal one line a ship, as the enemies are shown, so that a
        // round fits the screen.
        std::ostream& out = game.out();
        out << "Your ships:" << '\n';
        showSideLine(game, game.player);
        for (const Player& wingman : game.player.Wingmen) {
            showSideLine(game, wingman);
        }
        out << '\n';
        return;
    }
    showShipStatus(game, game.player);
    game.out() << "\n\n";
    for (const Player& wingman : game.player.Wingmen) {
        showShipStatus(game, wingman, statusShipLabel(game, wingman));
        game.out() << "\n\n";
    }
}

void buildTurnOrder(Game& game) {
    std::vector<TurnEntry>& order = game.battle.turnOrder;
    order.clear();
    const Player& player = game.player;
    order.push_back({player.Pilot_Name, player.MInit, Side::Player, 0});
    for (std::size_t i = 0; i < player.Wingmen.size(); ++i) {
        const Player& wingman = player.Wingmen[i];
        order.push_back({wingman.Pilot_Name, wingman.MInit, Side::Wingman, static_cast<int>(i)});
    }
    const EnemyForce& enemies = game.enemies;
    // The bound is inclusive because number 0 is the lead: with two escorts k runs 0, 1, 2.
    // playTurn hands the stored number to enemyNumber to find the same ship.
    for (int k = 0; k <= static_cast<int>(enemies.Escorts.size()); ++k) {
        const EnemyShip& enemy = enemies.enemy(k);
        order.push_back({enemy.Pilot_Name, enemy.MInit, Side::Enemy, k});
    }
    // With the player at 4, a wingman at 2 and the lead at 4, the turns go player, lead, wingman.
    std::stable_sort(order.begin(), order.end(),
                     [](const TurnEntry& a, const TurnEntry& b) { return a.Initiative > b.Initiative; });
}

void playTurn(Game& game, const TurnEntry& entry) {
    BattleContext& battle = game.battle;
    Player& player = game.player;
    const StateSnapshot before = takeStates(game);
    switch (entry.side) {
        case Side::Player:
            // A disabled player spends the whole turn on the countdown and acts again from the
            // next turn.
            if (player.Disabled) {
                countDownDisabled(player);
                if (!player.Disabled) {
                    reportBackInAction(game, player);
                }
            } else {
                playerTurn(game);
            }
            break;
        case Side::Wingman: {
            if (entry.index < 0 || entry.index >= static_cast<int>(player.Wingmen.size())) {
                break;
            }
            Player& wingman = player.Wingmen[static_cast<std::size_t>(entry.index)];
            if (!fighting(wingman)) {
                break;
            }
            if (wingman.Disabled) {
                countDownDisabled(wingman);
                if (!wingman.Disabled) {
                    reportBackInAction(game, wingman);
                }
            } else if (battle.playerHasFired) {
                // Wingmen hold back until the player has fired; the round loop itself does not
                // clear the flag, so they need not wait again each round.
                wingmanAct(game, wingman);
            }
            break;
        }
        case Side::Enemy: {
            EnemyShip* enemy = enemyNumber(game, entry.index);
            // An enemy beaten earlier in the round still has its entry and is passed over here.
            if (enemy == nullptr || !fighting(*enemy)) {
                break;
            }
            if (enemy->Disabled) {
                countDownDisabled(*enemy);
                if (!enemy->Disabled) {
                    reportBackInAction(game, *enemy);
                }
            } else if (entry.index == 0 || battle.escortsEngaged) {
                enemyAct(game, *enemy);
            }
            break;
        }
        case Side::Defense:
            break;  // defenses fight only in a planet assault
    }
    reportStateChanges(game, before);
    checkBattleEnd(game);
}

void checkBattleEnd(Game& game) {
    BattleContext& battle = game.battle;
    int beaten = 0;
    for (int k = 0; k < battle.enemyCount; ++k) {
        const EnemyShip* enemy = enemyNumber(game, k);
        // A number with no enemy behind it counts as beaten. With enemyCount at 3, two beaten and
        // one absent make 3 and end the battle.
        if (enemy == nullptr || enemyBeaten(*enemy)) {
            ++beaten;
        }
    }
    if (beaten == battle.enemyCount) {
        battle.battleOver = true;
    }
    // The checks set battleOver and do not clear it, so a retreat that succeeded in this turn
    // stands.
    const Player& player = game.player;
    if (player.HPoints <= 0 || player.Battle_State == battle_state::Surrendered ||
        player.Battle_State == battle_state::Captured) {
        battle.battleOver = true;
    }
}

// Both ends of each range count: 21 rolls from 16 to 36 and 25 from 76 to 100, so 46 of the 100
// values succeed.
bool retreatSucceeds(int r) { return (r >= 16 && r <= 36) || (r >= 76 && r <= 100); }

void retreatRoll(Game& game) {
    BattleContext& battle = game.battle;
    // A draw of 135 leaves 35, becomes the roll 36 and succeeds; 136 becomes 37 and fails.
    if (retreatSucceeds(game.random.next() % 100 + 1)) {
        battle.escaped = true;
        battle.battleOver = true;
        game.out() << "The retreat succeeds: the ship breaks away." << '\n';
    } else {
        battle.battleOver = false;
        game.out() << "The retreat fails: the ship is still in the fight." << '\n';
    }
}

void countDownDisabled(Ship& ship) {
    // From 3 the count goes to 2, then 1, and the third call clears the flags, so three turns are
    // lost.
    if (ship.Disabled_Turns == 1) {
        ship.Disabled = false;
        ship.Emp_Marked = false;
        ship.Disabled_Turns = 0;
        endKnockOut(ship);  // its weapons come back with it
    } else if (ship.Disabled_Turns > 1) {
        --ship.Disabled_Turns;
    }
}

// openBattle and the assault's runOpening switch on these numbers, so a renumbering has to reach
// both.
Menu openingMenu(const std::string& hailLabel) {
    Menu menu;
    menu.options = {{1, hailLabel}, {2, "Prepare to Fire"}, {3, "Enemy Armament Information"}, {4, "Retreat"}};
    return menu;
}

Menu battleMenu(int enemyCount) {
    Menu menu;
    menu.options.push_back({1, "Attack"});
    // Leaving out 2 does not renumber the rest: one enemy gives 1, 3 and 4, so callers can use the
    // same switch for either menu.
    if (enemyCount > 1) {
        menu.options.push_back({2, "Change Target"});
    }
    menu.options.push_back({3, "Move the Ship"});
    menu.options.push_back({4, "Retreat"});
    return menu;
}

}  // namespace kv
