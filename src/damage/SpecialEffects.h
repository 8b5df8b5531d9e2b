// The special effects of a shot's damage type word: piercing hits straight at a
// target's pools, lasting napalm and nanite effects, and the emp knock-out.
#pragma once

#include <vector>

#include "damage/VolleyState.h"
#include "universe/Planet.h"
#include "world/Ship.h"

namespace kv {

// The effect of the current shot (`volley.effect`, roll `volley.lastRoll`) on a
// ship whose roll is already in `volley.total`. Piercing takes the roll back out of
// the total and strikes the pools itself; napalm and nanite append a lasting
// effect; emp knocks out a ship without shields or adds its bonus to the total
// against a shielded one. Any other word does nothing.
void applyShipEffect(VolleyState& volley, Ship& target);

// The same for a planetary defense: piercing strikes its Integrity with a bonus,
// napalm and nanite append a lasting effect; emp and other words do nothing.
void applyDefenseEffect(VolleyState& volley, PlanetaryDefense& target);

// One pass of the lasting effects, before a volley's total is applied. Each
// effect applied loses one turn; effects left without turns are purged. A pass on
// a ship sets `volley.destroyed` when napalm burns out the hull.
void applyLastingEffects(VolleyState& volley, Ship& target);
void applyLastingEffects(PlanetaryDefense& target);

// Removes the effects that have no turns left, keeping the others in order.
void purgeEffects(std::vector<ActiveEffect>& effects);

// The emp knock-out for `turns` turns: shields to 0, the ship Disabled and every
// weapon switched off for those turns.
void knockOut(Ship& ship, int turns);

// Switches every weapon of a ship back on; the battle's countdown calls it when it
// clears Disabled.
void endKnockOut(Ship& ship);

}  // namespace kv
