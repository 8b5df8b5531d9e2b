// What happens in one turn of a planet assault: the phases and their targets,
// the player's defense card and volleys, a defense's turn and a wingman's turn.
#pragma once

#include <string>

#include "damage/Volley.h"
#include "universe/Planet.h"

namespace kv {

class Game;
struct Player;

// Shields first, then defenses, then the population: decided afresh at every turn
// of the player's side.
enum class AssaultPhase { Shield, Defense, Planet };
AssaultPhase assaultPhase(const Planet& planet);

// The first standing shield, or null.
PlanetaryShield* currentShield(Planet& planet);

// The defense the player's side attacks: the one battle.targetIndex names while it
// stands, else the first standing one; null when none stands.
PlanetaryDefense* currentDefense(Game& game, Planet& planet);

// Integrity / Max_Integrity x 100 in single precision (0 without a maximum).
float integrityPercent(const PlanetaryDefense& defense);

// The defense card. With fewer than two standing defenses nothing is shown and the
// first standing one is taken. Otherwise each standing defense is shown in list
// order as "Target k of E" with its integrity line: Y or y takes it, any other
// answer shows the next, and after the last the first is taken. Returns the taken
// defense's position in the planet's list (0 when none stands).
int selectDefense(Game& game, const Planet& planet);

// The player's volley: the fire-mode menu and its selection, then the volley at the
// shield, the defense or the population, and its line in the combat report.
void assaultFire(Game& game, Planet& planet, PlanetaryShield& shield);
void assaultFire(Game& game, Planet& planet, PlanetaryDefense& defense);
void assaultFire(Game& game, Planet& planet);

// "Launch bombs": every working bomb of the player's ship at the population. A ship
// without a working bomb says so and chooses its volley from the fire-mode menu.
void launchBombs(Game& game, Planet& planet);

// A volley at the population, reported, which also strikes a share of the people
// left by the points it dealt (see Conquest.h) and may make the world surrender;
// a planet bombed down to no population is destroyed and counts on the player's
// Planets_Destroyed.
void bombPlanet(Game& game, Ship& attacker, Planet& planet, const ShotList& shots);

// The standing shields and defenses with their strength, shown above the player's menu.
void showPlanetStatus(Game& game, const Planet& planet);

// "Enemy Armament Information" of a planet: each shield's strength, each defense's
// integrity and damage.
void showPlanetArmament(Game& game, const Planet& planet);

// The question before the first shot at a Friendly or allied world: "<planet> is
// an ally. Attacking it will make enemies of <faction>. Attack anyway?"; true for
// yes, false for no; any other answer is met with message 5 and the question again.
bool confirmAttackOnAlly(Game& game, const Planet& planet);

// "Move the Ship" in orbit: the player's position and that the ship holds its orbit.
void holdOrbit(Game& game, const Planet& planet);

// One turn of a standing defense: an attack with "single" on the player (45 of 80
// attack rolls fire), or terms offered to a badly damaged player, or nothing.
// `name` is how the combat report calls it (the defense's Name when empty).
void defenseAct(Game& game, PlanetaryDefense& defense, const std::string& name = "");

// One turn of a wingman in `phase`: an attack on the phase's target, nothing, or a
// retreat when its hull is below 15% while the player's is at 30% or more.
void wingmanAssaultAct(Game& game, Player& wingman, Planet& planet, AssaultPhase phase);

}  // namespace kv
