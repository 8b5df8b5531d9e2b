/*
 * Turns a damage type word into its effect on a ship or a planetary defense, by looking the word
 * up in kEffectRules. Piercing and emp act at once, on the pools or on the volley's total; napalm
 * and nanite append an ActiveEffect to the target, which applyLastingEffects() works off turn by
 * turn. The shot's roll must already be in both volley.total and volley.lastRoll, because piercing
 * subtracts it again while the other kinds leave it for the caller to apply. A hull emptied
 * through emptyHull() sets volley.destroyed, which tells the caller to stop firing.
 */
#include "damage/SpecialEffects.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace kv {

namespace {

enum class EffectKind { None, Piercing, Napalm, Nanite, Emp };

// One row per effect word. The meaning of the numeric columns depends on the kind, so read a row
// together with the function that handles its kind.
struct EffectRule {
    std::string_view word;
    EffectKind kind;
    int level;           // 1 to 3 within its kind
    double shipFactor;   // napalm: share of the roll; nanite: the fraction used; emp: bonus share
    double defenseBonus; // piercing on a defense: share of the roll
    int turns;           // lasting effects: turns at creation; emp: knock-out turns
};

constexpr std::array<EffectRule, 12> kEffectRules = {{
    {"piercing1", EffectKind::Piercing, 1, 0.25, 0.25, 0},
    {"piercing2", EffectKind::Piercing, 2, 0.40, 0.45, 0},
    {"piercing3", EffectKind::Piercing, 3, 0.58, 0.25, 0},
    {"napalm1", EffectKind::Napalm, 1, 0.15, 0, 2},
    {"napalm2", EffectKind::Napalm, 2, 0.28, 0, 4},
    {"napalm3", EffectKind::Napalm, 3, 0.46, 0, 6},
    {"nanite1", EffectKind::Nanite, 1, 0.95, 0, 2},
    {"nanite2", EffectKind::Nanite, 2, 0.92, 0, 4},
    {"nanite3", EffectKind::Nanite, 3, 0.85, 0, 8},
    {"emp1", EffectKind::Emp, 1, 0.10, 0, 1},
    {"emp2", EffectKind::Emp, 2, 0.19, 0, 3},
    {"emp3", EffectKind::Emp, 3, 0.24, 0, 7},
}};

constexpr double kPiercing3HullShare = 0.45;

// The match is exact, and a word without a row gives null, which both callers take as no effect.
// The pointer refers into the constant table and stays valid.
const EffectRule* findRule(std::string_view word) {
    for (const EffectRule& rule : kEffectRules) {
        if (rule.word == word) {
            return &rule;
        }
    }
    return nullptr;
}

// A share of a value, taken in double precision and kept as a float.
float share(float value, double factor) { return static_cast<float>(static_cast<double>(value) * factor); }

void emptyHull(VolleyState& volley, Ship& ship) {
    ship.changeHPoints(0, "set");
    volley.destroyed = true;
}

// Strikes the hull with `d` when it is more than the hull can take, else subtracts.
void strikeHull(VolleyState& volley, Ship& ship, float d) {
    if (d > ship.HPoints) {
        emptyHull(volley, ship);
    } else {
        reduceHPoints(ship, d);
    }
}

// The bonus helps to break the armor but is taken off again before the hull is struck. With a roll
// of 100, shields 20 and armor 50, 80 gets past the shields, the bonus is 20, and 100 meets the
// armor; 50 is left, less the bonus 30, and the hull loses 30.
void pierce1(VolleyState& volley, Ship& ship) {
    const float r = volley.lastRoll;
    // The pools are struck directly below, so the roll has to leave the total or it would be
    // applied a second time at the end of the volley.
    volley.total -= r;
    if (r > ship.SPoints) {
        float d = r - ship.SPoints;
        ship.changeSPoints(0, "set");
        const float b = share(d, 0.25);
        volley.bonus = b;
        d = d + b;
        if (d > ship.APoints) {
            d = d - ship.APoints;
            ship.changeAPoints(0, "set");
            // The bonus can be larger than what got through the armor: 10 left with a bonus of 20
            // would be -10, so the hull damage stops at zero.
            d = std::max(d - b, 0.0f);
            strikeHull(volley, ship, d);
        } else {
            reduceAPoints(ship, d);
        }
    } else {
        reduceSPoints(ship, r);
    }
}

void pierce2(VolleyState& volley, Ship& ship) {
    const float r = volley.lastRoll;
    volley.total -= r;
    if (ship.SPoints > 0 && r > ship.SPoints) {
        float d = r - ship.SPoints;
        ship.changeSPoints(0, "set");
        if (ship.APoints > 0 && d > ship.APoints) {
            d = std::max(d - ship.APoints, 0.0f);
            ship.changeAPoints(0, "set");
            // Unlike in pierce1, the bonus is worked out after the armor is gone and goes wholly
            // to the hull: a roll of 100 against shields 20 and armor 30 leaves 50, gains 20 and
            // strikes the hull with 70.
            const float b = share(d, 0.40);
            volley.bonus = b;
            d = d + b;
            if (ship.HPoints > 0 && d > ship.HPoints) {
                emptyHull(volley, ship);
            } else if (ship.HPoints > 0) {
                reduceHPoints(ship, d);
            }
        } else if (ship.APoints > 0) {
            reduceAPoints(ship, d);
        }
    } else if (ship.SPoints > 0) {
        reduceSPoints(ship, r);
    }
}

void pierce3(VolleyState& volley, Ship& ship) {
    const float r = volley.lastRoll;
    volley.total -= r;
    if (ship.SPoints > 0 && r > ship.SPoints) {
        float d = r - ship.SPoints;
        ship.changeSPoints(0, "set");
        const float b = share(d, 0.58);
        volley.bonus = b;
        d = d + b;
        if (ship.APoints > 0 && d > ship.APoints) {
            d = d - ship.APoints;
            ship.changeAPoints(0, "set");
            d = std::max(d - b, 0.0f);
            // The hull share is added to what is left once the first bonus is removed. A roll of
            // 120 against shields 20 and armor 60 gives 100, with the bonus 158, after the armor
            // 98, without the bonus 40, and with this share 58 for the hull.
            d = static_cast<float>(static_cast<double>(d) + static_cast<double>(d) * kPiercing3HullShare);
            if (ship.HPoints > 0 && d > ship.HPoints) {
                emptyHull(volley, ship);
            } else if (ship.HPoints > 0) {
                reduceHPoints(ship, d);
            }
        } else if (ship.APoints > 0) {
            reduceAPoints(ship, d);
        }
    } else if (ship.SPoints > 0) {
        reduceSPoints(ship, r);
    }
}

// Napalm stores a fixed amount taken from the roll, nanite a fraction that does not depend on it.
// A napalm2 shot that rolled 50 stores 14 for each of 4 turns. Effects are appended and not
// merged, so two hits of one kind act side by side.
void appendLasting(std::vector<ActiveEffect>& effects, const EffectRule& rule, float roll, bool onShip) {
    ActiveEffect effect;
    effect.Effect_Turns = rule.turns;
    if (rule.kind == EffectKind::Napalm) {
        effect.Effect_Name = "Napalm";
        effect.Effect_Value = share(roll, rule.shipFactor);
        // burnShip() reads this word to know which pool is burning; a defense has the one pool
        // Integrity, so its effects need no target.
        if (onShip) {
            effect.Effect_Target = "Armor";
        }
    } else {
        effect.Effect_Name = "Nanite";
        effect.Effect_Value = static_cast<float>(rule.shipFactor);
    }
    effects.push_back(effect);
}

void empHit(VolleyState& volley, Ship& ship, const EffectRule& rule) {
    // A ship without shields is knocked out and the plain roll stays in the total. Against shields
    // the bonus is added instead: emp2 with a roll of 100 brings 119 to the total.
    if (ship.SPoints <= 0) {
        knockOut(ship, rule.turns);
        return;
    }
    volley.bonus = share(volley.lastRoll, rule.shipFactor);
    volley.total += volley.bonus;
}

// Napalm leaves the shields alone and burns the armor first. The change to "Hull" is kept in the
// effect, so later passes go straight to the hull.
void burnShip(VolleyState& volley, Ship& ship, ActiveEffect& effect) {
    float v = effect.Effect_Value;
    if (effect.Effect_Target == "Armor") {
        if (ship.APoints > v) {
            reduceAPoints(ship, v);
        } else if (ship.APoints > 0) {
            // The local amount shrinks but Effect_Value does not. With a value of 14, armor 5 and
            // hull 50, the hull loses 9 here and 9 again below, ending at 32; the next pass takes
            // the full 14.
            v = v - ship.APoints;
            ship.changeAPoints(0, "set");
            effect.Effect_Target = "Hull";
            strikeHull(volley, ship, v);
        } else if (ship.APoints == 0) {
            effect.Effect_Target = "Hull";
            strikeHull(volley, ship, v);
        }
    }
    // The application that burns through the armor strikes the hull a second time.
    if (effect.Effect_Target == "Hull" && ship.HPoints > 0) {
        if (ship.HPoints > v) {
            reduceHPoints(ship, v);
        } else {
            emptyHull(volley, ship);
        }
    }
}

// Each pool loses the fraction v of what it holds at that moment, so the loss shrinks from pass to
// pass: at 0.92, shields of 100 fall to 8 and then to 0.64.
void eatShip(Ship& ship, float v) {
    if (ship.SPoints > 0) {
        reduceSPoints(ship, ship.SPoints * v);
    }
    if (ship.APoints > 0) {
        reduceAPoints(ship, ship.APoints * v);
    }
    if (ship.HPoints > 0) {
        reduceHPoints(ship, ship.HPoints * v);
    }
}

template <class Apply>
void lastingPass(std::vector<ActiveEffect>& effects, Apply apply) {
    // Erasing waits until the loop is over, because removing an element here would invalidate the
    // iteration. For the same reason `apply` must not append to this list.
    for (ActiveEffect& effect : effects) {
        if (effect.Effect_Turns <= 0) {
            continue;
        }
        apply(effect);
        --effect.Effect_Turns;
    }
    purgeEffects(effects);
}

// Visits every slot of the five lists, those without a weapon included, so `change` must cope with
// an empty Weapon.
template <class Change>
void forEveryWeapon(Ship& ship, Change change) {
    for (std::vector<HardpointSlot>* list :
         {&ship.Laser_Banks, &ship.Missile_Turrets, &ship.Bomb_Holds, &ship.Rail_Mounts, &ship.Heavy_Weapon_Bays}) {
        for (HardpointSlot& slot : *list) {
            change(slot.Weapon);
        }
    }
}

}  // namespace

void applyShipEffect(VolleyState& volley, Ship& target) {
    const EffectRule* rule = findRule(volley.effect);
    if (rule == nullptr) {
        return;
    }
    switch (rule->kind) {
        case EffectKind::Piercing:
            if (rule->level == 1) {
                pierce1(volley, target);
            } else if (rule->level == 2) {
                pierce2(volley, target);
            } else {
                pierce3(volley, target);
            }
            break;
        case EffectKind::Napalm:
        case EffectKind::Nanite:
            appendLasting(target.Active_Effects, *rule, volley.lastRoll, true);
            break;
        case EffectKind::Emp:
            empHit(volley, target, *rule);
            break;
        case EffectKind::None:
            break;
    }
}

void applyDefenseEffect(VolleyState& volley, PlanetaryDefense& target) {
    const EffectRule* rule = findRule(volley.effect);
    if (rule == nullptr) {
        return;
    }
    switch (rule->kind) {
        case EffectKind::Piercing: {
            const float r = volley.lastRoll;
            volley.total -= r;
            // The roll leaves the total and comes back with its bonus as a direct strike:
            // piercing1 with a roll of 40 takes 50 off Integrity and records a bonus of 10.
            const float d =
                static_cast<float>(static_cast<double>(r) + static_cast<double>(r) * rule->defenseBonus);
            volley.bonus = d - r;
            if (d >= target.Integrity) {
                target.changeIntegrity(0, "set");
            } else {
                target.changeIntegrity(d, "sub");
            }
            break;
        }
        case EffectKind::Napalm:
        case EffectKind::Nanite:
            appendLasting(target.Active_Effects, *rule, volley.lastRoll, false);
            break;
        // The emp roll stays in the total, so the shot still does its ordinary damage to the
        // defense.
        case EffectKind::Emp:
        case EffectKind::None:
            break;
    }
}

void applyLastingEffects(VolleyState& volley, Ship& target) {
    // The volley is passed along for napalm, which can empty the hull and must then mark it
    // destroyed.
    lastingPass(target.Active_Effects, [&](ActiveEffect& effect) {
        if (effect.Effect_Name == "Napalm") {
            burnShip(volley, target, effect);
        } else if (effect.Effect_Name == "Nanite") {
            eatShip(target, effect.Effect_Value);
        }
    });
}

void applyLastingEffects(PlanetaryDefense& target) {
    lastingPass(target.Active_Effects, [&](ActiveEffect& effect) {
        const float v = effect.Effect_Value;
        if (effect.Effect_Name == "Napalm") {
            // Napalm at or above the remaining Integrity sets it to zero, so it does not go
            // negative.
            if (target.Integrity > v) {
                target.changeIntegrity(v, "sub");
            } else {
                target.changeIntegrity(0, "set");
            }
        } else if (effect.Effect_Name == "Nanite") {
            if (target.Integrity > 0) {
                target.changeIntegrity(target.Integrity * v, "sub");
            }
        }
    });
}

void purgeEffects(std::vector<ActiveEffect>& effects) {
    std::erase_if(effects, [](const ActiveEffect& effect) { return effect.Effect_Turns <= 0; });
}

void knockOut(Ship& ship, int turns) {
    ship.changeSPoints(0, "set");
    // The turns are set, not added to those still running, both for the ship and for its weapons.
    // finishAtShip() compares this number before and after to notice a new knock-out.
    ship.Disabled_Turns = turns;
    forEveryWeapon(ship, [turns](Weapon& weapon) {
        weapon.Weapon_Disabled = true;
        weapon.Weapon_Disabled_Turns = turns;
    });
    ship.Disabled = true;
}

void endKnockOut(Ship& ship) {
    // Just the weapons are restored; the shields stay as they are, and the ship's own Disabled
    // fields are left to the caller.
    forEveryWeapon(ship, [](Weapon& weapon) {
        weapon.Weapon_Disabled = false;
        weapon.Weapon_Disabled_Turns = 0;
    });
}

}  // namespace kv
