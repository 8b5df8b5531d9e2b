// The end of a battle: spoils and the kill record for a surviving player, or the
// loss of the ship (a clone stored at a station, or the end of the game).
#pragma once

#include <string>

#include "battle/BattleTypes.h"
#include "universe/Planet.h"
#include "world/Stats.h"

namespace kv {

class Game;
class Random;
struct Player;

// What a beaten enemy yields of one resource: all, 15% or 25% by one roll
// (stored in the ship's Salvage_Roll).
int salvageShare(EnemyShip& ship, Resource which, Random& random);

// Pays and shows the spoils of the battle that just ended: the ship-battle form, or
// the assault form for `planet` when the battle context says it was a planet battle.
// After a ship battle the enemies destroyed also go into the kill record.
void awardSpoils(Game& game, Planet* planet = nullptr);

// Adds the enemies destroyed in the ship battle that just ended to the player's
// kill counters by class; a destroyed mission target meets its own mission.
void recordKills(Game& game);
// One kill of `shipClass` on the matching counter; false for a class without one.
bool countKill(Player& player, const std::string& shipClass);

// The nine resource totals a planet of this EKS yields.
Resources planetYield(Game& game, const Planet& planet);

// Searches the stations, in order, for the first stored clone (an "Item" of ID 1, 2
// or 3); fills the player's clone bookkeeping with its station, slot, kind and the
// station's name.
bool findClone(Game& game);

// After a battle or assault the ship survived: the shields of the player and of
// every wingman are back at their maximum. Armor and hull stay as they are.
void rechargeShields(Player& player);

// A clone's pilot wakes in the same vessel made whole: full shield, armor and hull,
// no lasting effect, not disabled, weapons kept, and the state "Used Clone". The
// wingmen lose their lasting effects and knock-outs too.
void restoreRevivedShip(Player& player);

// The player's ship is lost: true when the game is over, false when a clone was
// used (and the ship restored by restoreRevivedShip). A ship given up on accepting
// terms (battle.shipGivenUp) is lost the same way, and the clone wakes in the ship
// as it was before it was stripped.
bool resolveDestruction(Game& game);

// At the end of a battle or assault the ship survived: every lasting effect and
// knock-out on the player and on every wingman is cleared, and one line says what
// was ("The EMP damage is repaired.", "The fires are out.", "The nanites are
// purged."); nothing is printed when there was none.
void clearBattleHarm(Game& game);

}  // namespace kv
