// The player's side of an attack: choosing the target among the enemies still
// fighting, the fire-mode menu and the spread, weapon-type and specific-weapon
// selections, and handing the volley to the damage model.
#pragma once

#include <optional>
#include <string>

#include "damage/Volley.h"
#include "context/Prompts.h"

namespace kv {

class Game;

// "1) Fire all weapons" ... "4) Fire specific weapons", then "5) Edit weapon
// spreads", prompt "> ".
Menu fireModeMenu();

// The fire-mode menu and the selection it leads to, shared by every battle: sets
// battle.fireMode and the player's Selected_Spread, Selected_System or single-weapon
// selection, and returns the shots of the volley. A spread or weapon kind holding no
// weapon, an empty slot, or a number outside the specific-weapon list prints message 5
// and gives no shots.
ShotList chooseVolley(Game& game);

// Chooses the volley, fires it at the current target (enemy targetIndex) and reports it.
void fireWeapons(Game& game);

// With two or more enemies, shows each enemy still fighting as "Target k of E" in
// turn, starting at the current target: Y or y takes it, any other answer shows the
// next, and after the last the first shown is taken. With fewer than two enemies
// nothing is shown and the lead is taken; with one still fighting, that one.
// Returns the enemy number.
int selectTarget(Game& game);

// Message 26, then a fresh target selection into battle.targetIndex.
void changeTarget(Game& game);

// How many of the battle's enemies are still fighting.
int enemiesStillFighting(Game& game);

// At the start of the player's turn: the current target stays while it fights.
// When it has fallen, the player picks the next from the cards when several are
// still fighting; otherwise the first enemy still fighting is the target.
void keepTarget(Game& game);

// The weapon-spread menu for the player's Max_Weapon_Spreads: 0 to N; else message 5 and 1.
int chooseSpread(Game& game);

// The weapon-type menu: 1 Laser, 2 Missile, 3 Rail, 4 Heavy, 5 Bomb, each listed when
// the ship has hardpoints of that kind. A kind without hardpoints prints message 5 and
// moves on to the next (1, 2, 3, 4, 1 ...); a ship with none of the four but bomb
// holds ends at 5, a ship without any hardpoint at 0.
int chooseWeaponType(Game& game);

// A weapon chosen from the specific-weapon list: its 1-based number within its kind
// and the lowercase kind word.
struct WeaponChoice {
    int number = 0;
    std::string kind;
};

// Lists every laser, missile, rail, heavy and bomb hardpoint with a running number
// (marking the weapons that cannot reach the current target) and classifies the
// answer; a number outside the list prints message 5 and chooses nothing.
std::optional<WeaponChoice> chooseSpecificWeapon(Game& game);

// The enemy a target number names, or null when there is no such enemy.
EnemyShip* enemyNumber(Game& game, int number);

// Counted as beaten: no hull left, or retreated or surrendered.
bool enemyBeaten(const Ship& enemy);

// The number of the first enemy not beaten (0 when every one is).
int firstFightingEnemy(Game& game);

}  // namespace kv
