// One volley of one attacker at one target: the shot list, each shot's roll
// with the distance rules, special effects, and the total applied to the target.
#pragma once

#include <string_view>
#include <vector>

#include "battle/BattleTypes.h"
#include "damage/VolleyReport.h"
#include "universe/Planet.h"
#include "world/Ship.h"

namespace kv {

class Game;

// The shots of a volley: (slot number, lowercase kind word) pairs.
using ShotList = std::vector<SpreadMember>;

// Sets battle.fireMode to the word of the first true flag ("allout", "spread",
// "wsystem", "single"); unchanged when none is true.
void setFireMode(BattleContext& battle, bool allout, bool spread, bool wsystem, bool single);

// The shots the player's selection gives in `fireMode`: "allout" every installed
// weapon; "spread" spread Selected_Spread (1 to 8); "wsystem" every installed weapon
// of the kind in Selected_System; "single" the first member of spread 9. Shots are in
// hardpoint order laser, missile, bomb, rail, heavy; disabled weapons fire none.
ShotList selectedShots(const Ship& shooter, std::string_view fireMode);

// Every installed, working weapon of `shooter`, in hardpoint order; with a kind word
// ("Laser" ... "Heavy") only that kind's.
ShotList installedShots(const Ship& shooter);
ShotList installedShots(const Ship& shooter, std::string_view kindWord);

// A volley at a ship. Without a shot list the shooter's selection for the current
// fire mode is fired (selectedShots). Changes `target` in place and returns what
// it did. Shots naming a slot
// that does not exist, an empty slot or a knocked-out weapon fire nothing and draw
// nothing; a missile beyond its Max_Targeting_Distance draws its roll but deals
// nothing and carries none of its special effect (it never reaches the target);
// a weapon whose Max_Damage is below its Min_Damage rolls Min_Damage.
VolleyReport fireAtShip(Game& game, Ship& attacker, Ship& target);
VolleyReport fireAtShip(Game& game, Ship& attacker, Ship& target, const ShotList& shots);

// A planetary defense's single attack on a ship. Every entry point returns the
// report of what its volley did and prints nothing.
VolleyReport defenseFiresAtShip(Game& game, PlanetaryDefense& attacker, Ship& target);

// Volleys at a planet's defense, shield or population. Targets in orbit have no
// battle position: the laser optimum and missile range rules do not apply.
VolleyReport fireAtDefense(Game& game, Ship& attacker, PlanetaryDefense& target);
VolleyReport fireAtDefense(Game& game, Ship& attacker, PlanetaryDefense& target, const ShotList& shots);
VolleyReport fireAtShield(Game& game, Ship& attacker, PlanetaryShield& target);
VolleyReport fireAtShield(Game& game, Ship& attacker, PlanetaryShield& target, const ShotList& shots);
VolleyReport fireAtPlanet(Game& game, Ship& attacker, Planet& target);
VolleyReport fireAtPlanet(Game& game, Ship& attacker, Planet& target, const ShotList& shots);

// The distance between two ships that the weapon range rules compare, to 2 decimals.
float volleyDistance(const Ship& attacker, const Ship& target);

// Applies a volley total to a ship: shields first, the rest to the armor, the rest
// of that to the hull. Lasting effects are not part of it. True when the total is
// more than the hull could take (the hull is then 0).
bool applyTotalToShip(Ship& target, float total);

}  // namespace kv
