// Talking instead of fighting: hailing ships and planets, their answers and
// replies, and an enemy's offer of terms, surrender or ransom during a battle.
#pragma once

#include "universe/Planet.h"
#include "world/Ship.h"
#include "world/Stats.h"

namespace kv {

class Game;

// Where an affinity stands for every exchange: high 26 and above, middle -21 to 24,
// low -23 and below. 25 and -22 fall between the bands: such an exchange prints
// nothing and counts as answered or granted.
enum class AffinityBand { High, Middle, Low, Between };
AffinityBand affinityBand(int affinity);

// "1) Hail the ship" of a ship battle's opening; the other side is the enemy lead.
void hailShip(Game& game);
// "1) Hail the planet" of a planet assault.
void hailPlanet(Game& game, const Planet& planet);

// The other side's reaction to a hail at `affinity`: one roll decides, one message
// shows it. True when it answers.
bool hailAnswer(Game& game, int affinity);
// The player's requests after an answered hail; returns 1 to 5 (2 is offered only
// at affinity 78 and above, 3 only at -74 and below; anything else counts as 1).
int hailRequestMenu(Game& game, int affinity);
// The planet's reply to request 1 to 5; true when granted (request 5 always is).
bool planetReply(Game& game, int affinity, int request);

// An enemy's talking turn: terms when it is strong and the player weak, its own
// surrender when it is weak and the player strong.
void enemyHail(Game& game, Ship& actor);
// The terms offer (message 2002, the two menus and the outcome roll), shared by
// enemies and planetary defenses.
void offerTerms(Game& game);

// The two-option reply menus: true for the second option, and for anything invalid.
bool incomingHailMenu(Game& game);
bool termsMenu(Game& game);
bool surrenderOfferMenu(Game& game);

// The amounts a ransom demand asks for: one count draw, then for each resource in
// display order a share of 10 to 30 percent of what the player carries (nothing of
// a resource the player has none of).
Resources drawRansomDemand(Game& game);
// Shows the demand (a line for each amount that is not 0) and asks whether to pay.
bool ransomPrompt(Game& game, const Resources& demand);

}  // namespace kv
