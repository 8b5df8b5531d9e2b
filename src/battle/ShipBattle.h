// A ship battle: the encounter that interrupts a trip, from the enemy force's
// generation to the result word handed back to the game loop, and the pieces of
// it that the planet assault shares (status block, retreat roll, disabled
// countdown, menus).
#pragma once

#include <string>

#include "battle/BattleTypes.h"
#include "context/Prompts.h"

namespace kv {

class Game;
struct Ship;

// Runs one battle against a freshly generated enemy force; "Won", "Destroyed" or "Used Clone".
std::string runShipBattle(Game& game);

// The battle after the enemy side is ready (game.enemies holding battle.enemyCount
// enemies): everyone "In Battle", placement, the opening, the rounds and the end,
// with the battle flags reset. Returns the result word.
std::string fightShipBattle(Game& game);

// The status block of the player and of each wingman, each followed by two empty
// lines; strengths in fixed notation with one decimal.
void showSideStatus(Game& game);

// Rebuilds battle.turnOrder: the player, each wingman, the lead, each escort, then
// ordered by initiative, highest first; equal initiatives keep that order.
void buildTurnOrder(Game& game);

// One turn for `entry` and the end checks after it.
void playTurn(Game& game, const TurnEntry& entry);

// Sets battleOver when every enemy is beaten or the player is beaten.
void checkBattleEnd(Game& game);

// The table of every retreat roll r (1 to 100): success for 16..36 and 76..100.
bool retreatSucceeds(int r);

// The player's retreat: one roll; success sets escaped and battleOver, failure clears battleOver.
void retreatRoll(Game& game);

// One turn of a disabled participant: the last turn of downtime clears Disabled and
// Emp_Marked; longer downtime drops by one; none left changes nothing.
void countDownDisabled(Ship& ship);

// The opening menu: "1) " + `hailLabel`, "2) Prepare to Fire", "3) Enemy Armament
// Information", "4) Retreat".
Menu openingMenu(const std::string& hailLabel);

// "1) Attack", "2) Change Target" (only for two or more enemies), "3) Move the Ship", "4) Retreat".
Menu battleMenu(int enemyCount);

}  // namespace kv
