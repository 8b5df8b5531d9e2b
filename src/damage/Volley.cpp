/*
 * Resolves a volley from a ship or a planetary defense against a target and returns a report of
 * the figures before and after. VolleyState carries the running total through the shots: each shot
 * that fires adds its roll, and its effect word may then change the target or the total at once.
 * When the shots are done, the lasting effects of a ship or defense get one pass, and the total is
 * applied last. The figures for the report are read before the first shot, because effects can
 * change the target while shots are still being resolved.
 */
#include "damage/Volley.h"

#include <cmath>
#include <cstdint>

#include "damage/ShotList.h"
#include "damage/SpecialEffects.h"
#include "damage/VolleyState.h"
#include "context/Game.h"

namespace kv {

namespace {

// Takes a volley's `total` off a pool that stops at zero (a defense's integrity,
// a planetary shield, a population), through the pool's one-field mutator.
template <class Amount, class Change>
void takeOffPool(float total, Amount pool, Change change) {
    // A total equal to the pool empties it. The conversion to Amount below is reached just when
    // the total is smaller than the pool, so a huge total is not forced into the pool's type.
    if (total >= static_cast<float>(pool)) {
        change(Amount{0}, "set");
    } else {
        change(static_cast<Amount>(total), "sub");
    }
}

enum class ShotResult { NotFired, Plain, Special };

// rand() % (maximum - minimum + 1) + minimum; a range whose top lies below its
// bottom rolls the bottom without a draw.
int rollDamage(Random& random, int minimum, int maximum) {
    if (maximum < minimum) {
        return minimum;
    }
    // The span is 64 bits wide because the difference of two ints plus one can overflow an int.
    // With 10 to 14 the span is 5, and a draw of 23 gives 23 % 5 + 10 = 13.
    const std::int64_t span = static_cast<std::int64_t>(maximum) - minimum + 1;
    return static_cast<int>(random.next() % span + minimum);
}

// Rolls one shot of a ship and adds its damage to the total. `distance` is null for
// a target in orbit, which has no position: the laser optimum and missile range
// rules are then skipped. Special means the shot's effect word must follow.
ShotResult rollShipShot(Game& game, const Ship& attacker, const SpreadMember& shot, const float* distance,
                        VolleyState& volley, VolleyReport& report) {
    const HardpointSlot* slot = findShotSlot(attacker, shot);
    if (slot == nullptr || !canFire(*slot)) {
        // A knocked-out weapon is counted as disabled; a missing or empty slot is not counted,
        // though it is still part of shotsGiven.
        if (slot != nullptr && !slot->Weapon.isEmpty()) {
            ++report.shotsDisabled;
        }
        return ShotResult::NotFired;
    }
    ++report.shotsFired;
    const Weapon& weapon = slot->Weapon;
    const std::string& kind = shot.HPWeapType;
    // These fields describe the current shot and are overwritten by the next one; volley.total
    // alone builds up over the volley.
    volley.minimum = weapon.Min_Damage;
    volley.maximum = weapon.Max_Damage;
    volley.effect = weapon.Damage_Type;
    volley.bonus = 0;
    bool withinRange = true;
    int bombBonus = 0;
    if (kind == "laser" && distance != nullptr) {
        // Both ends of the optimum range count as inside it, and the doubled bounds apply to the
        // roll below.
        if (static_cast<float>(weapon.Min_Optimum_Distance) <= *distance &&
            *distance <= static_cast<float>(weapon.Max_Optimum_Distance)) {
            volley.minimum *= 2;
            volley.maximum *= 2;
        }
    } else if (kind == "missile" && distance != nullptr) {
        if (*distance > static_cast<float>(weapon.Max_Targeting_Distance)) {
            // The roll from 0 to 0 still uses up one random number, so a missile out of range
            // moves the random sequence on like one in range.
            volley.minimum = 0;
            volley.maximum = 0;
            withinRange = false;
        }
    } else if (kind == "bomb") {
        // This draw comes before the damage roll, and swapping them would change the results for a
        // given random sequence. A weight of 30 and a draw of 7 give 30 * (2 + 3) / 10 = 15; the
        // division drops any remainder, so very light bombs get nothing.
        bombBonus = (weapon.Weight * (2 + game.random.next() % 4)) / 10;
    }
    volley.lastRoll = static_cast<float>(rollDamage(game.random, volley.minimum, volley.maximum));
    volley.total += volley.lastRoll;
    if (!withinRange) {
        ++report.shotsOutOfRange;
        return ShotResult::Plain;  // a missile out of range does nothing at all
    }
    // The word "null" marks a weapon without an effect. The bomb bonus is added just for these; a
    // bomb with an effect word makes the draw but leaves its bonus to the effect.
    if (volley.effect == "null") {
        if (kind == "bomb" && bombBonus != 0) {
            volley.bonus = static_cast<float>(bombBonus);
            volley.total += volley.bonus;
        }
        return ShotResult::Plain;
    }
    return ShotResult::Special;
}

// Resolves the shots in order; `onSpecial` handles the effect word of a shot that has one.
template <class OnSpecial>
void resolveShots(Game& game, const Ship& attacker, const ShotList& shots, const float* distance,
                  VolleyState& volley, VolleyReport& report, OnSpecial onSpecial) {
    report.shotsGiven = static_cast<int>(shots.size());
    for (const SpreadMember& shot : shots) {
        // The effect has to be handled before the next shot, which overwrites the roll and the
        // effect word it reads.
        if (rollShipShot(game, attacker, shot, distance, volley, report) == ShotResult::Special) {
            onSpecial();
        }
        // A piercing shot can empty the hull in mid-volley; the remaining shots are then not
        // rolled and draw no random numbers, while shotsGiven still holds the full count.
        if (volley.destroyed) {
            break;
        }
    }
}

// The figures of a ship target as the volley starts.
VolleyReport startShipReport(const Ship& target) {
    // Call this before any shot is resolved, since piercing and emp change the pools directly and
    // the starting figures would be lost.
    VolleyReport report;
    report.target = VolleyTarget::Ship;
    report.shieldBefore = target.SPoints;
    report.armorBefore = target.APoints;
    report.hullBefore = target.HPoints;
    return report;
}

// Notes the effects appended since the list held `countBefore` entries.
void noteStartedEffects(const std::vector<ActiveEffect>& effects, std::size_t countBefore, VolleyReport& report) {
    // Relies on new effects being added at the end of the list, and on running before the lasting
    // pass, whose purge would shift the positions.
    for (std::size_t i = countBefore; i < effects.size(); ++i) {
        report.effectsStarted.push_back({effects[i].Effect_Name, effects[i].Effect_Turns});
    }
}

// Notes the effects that the coming lasting-effect pass applies, and those it
// applies for the last time.
void noteActingEffects(const std::vector<ActiveEffect>& effects, VolleyReport& report) {
    for (const ActiveEffect& effect : effects) {
        if (effect.Effect_Turns <= 0) {
            continue;
        }
        report.burned = report.burned || effect.Effect_Name == "Napalm";
        report.eaten = report.eaten || effect.Effect_Name == "Nanite";
        // The pass takes one turn off each effect, so one that stands at 1 now is purged by it.
        // This must therefore be read before the pass runs.
        if (effect.Effect_Turns == 1) {
            report.effectsEnded.push_back(effect.Effect_Name);
        }
    }
}

// The target's disabled state before the volley, to tell a change of its downtime.
struct Downtime {
    bool disabled = false;
    int turns = 0;
};

VolleyReport finishAtShip(VolleyState& volley, Ship& target, VolleyReport report, std::size_t effectsBefore,
                          Downtime before) {
    // The order matters: new effects are noted, then the acting ones, and then the pass changes
    // and purges the list. An effect started by this volley is part of that pass, so a napalm1
    // with 2 turns acts once now and once in the next.
    noteStartedEffects(target.Active_Effects, effectsBefore, report);
    if (!target.Active_Effects.empty()) {
        noteActingEffects(target.Active_Effects, report);
        const float shield = target.SPoints, armor = target.APoints, hull = target.HPoints;
        applyLastingEffects(volley, target);
        // The losses are differences across the pass alone, which keeps them apart from the direct
        // damage of shots and from the total applied below.
        report.lastingShield = shield - target.SPoints;
        report.lastingArmor = armor - target.APoints;
        report.lastingHull = hull - target.HPoints;
    }
    report.total = volley.total;
    applyTotalToShip(target, volley.total);
    volley.destroyed = false;
    // A knock-out is reported when the ship was not disabled before or its turns have changed: 2
    // turns left and an emp2 hit report 3, as an extension. The same number of turns as before
    // reports nothing.
    if (target.Disabled && (!before.disabled || target.Disabled_Turns != before.turns)) {
        report.knockedOutFor = target.Disabled_Turns;
        report.knockOutExtended = before.disabled;
    }
    report.shieldAfter = target.SPoints;
    report.armorAfter = target.APoints;
    report.hullAfter = target.HPoints;
    return report;
}

}  // namespace

float volleyDistance(const Ship& attacker, const Ship& target) {
    const float dx = static_cast<float>(attacker.Position_X) - static_cast<float>(target.Position_X);
    const float dy = static_cast<float>(attacker.Position_Y) - static_cast<float>(target.Position_Y);
    const float dz = static_cast<float>(attacker.Position_Z) - static_cast<float>(target.Position_Z);
    const float sum = dx * dx + dy * dy + dz * dz;
    const float root = static_cast<float>(std::sqrt(static_cast<double>(sum)));
    const float scaled = root * 100.0f;
    // Rounds to hundredths, halves upwards: offsets of 1, 1 and 1 have the root 1.73205, which
    // becomes 173.205, then 173, then 1.73. The laser and missile range tests use this rounded
    // value.
    return static_cast<float>(std::floor(static_cast<double>(scaled) + 0.5) / 100.0);
}

bool applyTotalToShip(Ship& target, float total) {
    float d = total;
    if (d <= target.SPoints) {
        reduceSPoints(target, d);
        return false;
    }
    // The remainder is worked out before the pool is emptied, because afterwards the pool's old
    // value is gone. A total of 100 on shields 30, armor 50 and hull 40 leaves 70, then 20, and
    // the hull ends at 20.
    d = d - target.SPoints;
    reduceSPoints(target, target.SPoints);
    if (d <= target.APoints) {
        reduceAPoints(target, d);
        return false;
    }
    d = d - target.APoints;
    reduceAPoints(target, target.APoints);
    if (d <= target.HPoints) {
        reduceHPoints(target, d);
        return false;
    }
    reduceHPoints(target, target.HPoints);
    // Reached just when the damage exceeds all three pools together; a total that matches them
    // exactly empties the hull and returns false above.
    return true;
}

VolleyReport fireAtShip(Game& game, Ship& attacker, Ship& target) {
    return fireAtShip(game, attacker, target, selectedShots(attacker, game.battle.fireMode));
}

VolleyReport fireAtShip(Game& game, Ship& attacker, Ship& target, const ShotList& shots) {
    VolleyReport report = startShipReport(target);
    const std::size_t effectsBefore = target.Active_Effects.size();
    // Taken before the shots, because an emp hit overwrites both fields.
    const Downtime before{target.Disabled, target.Disabled_Turns};
    VolleyState volley;
    volley.distance = volleyDistance(attacker, target);
    resolveShots(game, attacker, shots, &volley.distance, volley, report,
                 [&] { applyShipEffect(volley, target); });
    return finishAtShip(volley, target, report, effectsBefore, before);
}

VolleyReport defenseFiresAtShip(Game& game, PlanetaryDefense& attacker, Ship& target) {
    VolleyReport report = startShipReport(target);
    report.shotsGiven = report.shotsFired = 1;
    const std::size_t effectsBefore = target.Active_Effects.size();
    const Downtime before{target.Disabled, target.Disabled_Turns};
    VolleyState volley;
    // A defense makes one roll from 0 to Column_9, without the laser, missile and bomb rules of a
    // ship's weapons. A negative Column_9 rolls 0.
    volley.minimum = 0;
    volley.maximum = attacker.Column_9;
    volley.effect = attacker.Damage_Type;
    volley.lastRoll = static_cast<float>(rollDamage(game.random, volley.minimum, volley.maximum));
    volley.total += volley.lastRoll;
    if (volley.effect != "null") {
        applyShipEffect(volley, target);
    }
    return finishAtShip(volley, target, report, effectsBefore, before);
}

VolleyReport fireAtDefense(Game& game, Ship& attacker, PlanetaryDefense& target) {
    return fireAtDefense(game, attacker, target, selectedShots(attacker, game.battle.fireMode));
}

VolleyReport fireAtDefense(Game& game, Ship& attacker, PlanetaryDefense& target, const ShotList& shots) {
    VolleyReport report;
    report.target = VolleyTarget::Defense;
    report.hullBefore = target.Integrity;
    const std::size_t effectsBefore = target.Active_Effects.size();
    VolleyState volley;
    // The null distance means that lasers get no doubling and missiles have no range limit against
    // a defense.
    resolveShots(game, attacker, shots, nullptr, volley, report, [&] { applyDefenseEffect(volley, target); });
    noteStartedEffects(target.Active_Effects, effectsBefore, report);
    if (!target.Active_Effects.empty()) {
        noteActingEffects(target.Active_Effects, report);
        const float integrity = target.Integrity;
        applyLastingEffects(target);
        report.lastingHull = integrity - target.Integrity;
    }
    report.total = volley.total;
    // Comes after the lasting pass, so the total meets the Integrity that piercing and lasting
    // effects have left.
    takeOffPool(volley.total, target.Integrity, [&](float v, StatOperation op) { target.changeIntegrity(v, op); });
    report.hullAfter = target.Integrity;
    return report;
}

VolleyReport fireAtShield(Game& game, Ship& attacker, PlanetaryShield& target) {
    return fireAtShield(game, attacker, target, selectedShots(attacker, game.battle.fireMode));
}

VolleyReport fireAtShield(Game& game, Ship& attacker, PlanetaryShield& target, const ShotList& shots) {
    VolleyReport report;
    report.target = VolleyTarget::Shield;
    report.hullBefore = target.Shield_Strength;
    VolleyState volley;
    // Effect words do nothing to a planetary shield, but the rolls of such shots still count in
    // the total.
    resolveShots(game, attacker, shots, nullptr, volley, report, [] {});
    report.total = volley.total;
    takeOffPool(volley.total, target.Shield_Strength,
                [&](float v, StatOperation op) { target.changeShieldStrength(v, op); });
    report.hullAfter = target.Shield_Strength;
    return report;
}

VolleyReport fireAtPlanet(Game& game, Ship& attacker, Planet& target) {
    return fireAtPlanet(game, attacker, target, selectedShots(attacker, game.battle.fireMode));
}

VolleyReport fireAtPlanet(Game& game, Ship& attacker, Planet& target, const ShotList& shots) {
    VolleyReport report;
    report.target = VolleyTarget::Planet;
    report.populationBefore = target.Current_Pop;
    VolleyState volley;
    resolveShots(game, attacker, shots, nullptr, volley, report, [] {});
    report.total = volley.total;
    // The pool type is taken from Current_Pop, and the population is set to 0 when the total
    // reaches it: 250 against 200 leaves 0, not -50.
    takeOffPool(volley.total, target.Current_Pop,
                [&](std::int64_t v, StatOperation op) { target.changeCurrentPop(v, op); });
    report.populationAfter = target.Current_Pop;
    return report;
}

}  // namespace kv
