// The end of a battle: spoils for a surviving player, or the loss of the ship
// (a clone stored at a station, or the end of the game).
#pragma once

#include "battle/BattleTypes.h"
#include "universe/Planet.h"
#include "world/Stats.h"

namespace kv {

class Game;
class Random;

// What a beaten enemy yields of one resource: all, 15% or 25% by one roll
// (stored in the ship's Salvage_Roll).
int salvageShare(EnemyShip& ship, Resource which, Random& random);

// Pays and shows the spoils of the battle that just ended: the ship-battle form, or
// the assault form for `planet` when the battle context says it was a planet battle.
void awardSpoils(Game& game, Planet* planet = nullptr);

// The nine resource totals a planet of this EKS yields.
Resources planetYield(Game& game, const Planet& planet);

// Searches the stations for a clone; fills the player's clone bookkeeping.
bool findClone(Game& game);

// The player's ship is lost: true when the game is over, false when a clone was used.
bool resolveDestruction(Game& game);

}  // namespace kv
