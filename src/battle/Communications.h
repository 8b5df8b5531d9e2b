// Talking instead of fighting: hailing ships and planets, their answers and
// replies, and an enemy's offer of terms, surrender or ransom during a battle.
#pragma once

#include "universe/Planet.h"
#include "world/Ship.h"

namespace kv {

class Game;

// "1) Hail the ship" of a ship battle's opening; the other side is the enemy lead.
void hailShip(Game& game);
// "1) Hail the planet" of a planet assault.
void hailPlanet(Game& game, const Planet& planet);
// An enemy's talking turn: terms when it is strong and the player weak, its own
// surrender when it is weak and the player strong.
void enemyHail(Game& game, Ship& actor);
// The terms offer (message 2002, the two menus and the outcome roll), shared by
// enemies and planetary defenses.
void offerTerms(Game& game);

}  // namespace kv
