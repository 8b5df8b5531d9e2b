// The turns of computer-controlled ships: enemies and the player's wingmen draw
// one action (attack, talk, move or consider retreating) and carry it out.
#pragma once

#include <string_view>

#include "damage/Volley.h"

namespace kv {

class Game;
class Random;
struct Ship;
struct EnemyShip;
struct Player;

// The fire-mode word of an attack roll m (1 to 100): "single" 1..45, "wsystem"
// 46..70, "spread" 71..88, "allout" 89..100.
std::string_view computerFireMode(int m);

// The shots a computer actor fires in `mode` from its `installed` shots (hardpoint
// order): all of them for "allout" and "spread"; for "wsystem" every shot of one kind
// drawn among the kinds present; for "single" one shot drawn among them. No draw is
// made when nothing is installed.
ShotList computerShots(const ShotList& installed, std::string_view mode, Random& random);

// One turn of an enemy (the lead or an escort); its target is the player.
void enemyAct(Game& game, EnemyShip& actor);

// One turn of a wingman. Its target is the enemy lead while the lead fights, else
// the first escort still fighting; with none left it does nothing and draws nothing.
void wingmanAct(Game& game, Player& wingman);

// A computer actor's retreat roll: success for 16..36 and 76..100 of 1..100. Changes no flag.
bool npcRetreatRoll(Game& game);

}  // namespace kv
