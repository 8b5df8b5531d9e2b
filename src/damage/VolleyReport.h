// What one volley did, for the battle to tell the player: the shots it was given
// and fired, the target's figures before and after, and the lasting effects and
// knock-out it caused. The damage model fills it and prints nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// The kind of record a volley struck, which says which figures below are used.
enum class VolleyTarget { Ship, Defense, Shield, Planet };

// A lasting effect that took hold in the volley: its name and the turns it lasts.
struct EffectNotice {
    std::string name;  // "Napalm" or "Nanite"
    int turns = 0;
};

struct VolleyReport {
    VolleyTarget target = VolleyTarget::Ship;
    int shotsGiven = 0;       // entries of the shot list
    int shotsFired = 0;       // shots that rolled their damage
    int shotsOutOfRange = 0;  // fired shots the distance rule turned to nothing
    int shotsDisabled = 0;    // shots naming a knocked-out weapon
    float total = 0;          // the plain total applied at the end
    // A ship's shield, armor and hull; a defense's Integrity and a planetary
    // shield's Shield_Strength go in `hull`.
    float shieldBefore = 0, armorBefore = 0, hullBefore = 0;
    float shieldAfter = 0, armorAfter = 0, hullAfter = 0;
    std::int64_t populationBefore = 0, populationAfter = 0;  // a planet's Current_Pop
    std::vector<EffectNotice> effectsStarted;
    std::vector<std::string> effectsEnded;  // names of effects whose last application this was
    // What the target's lasting effects took in this volley (before the total was
    // applied): it is theirs, not the shooter's.
    float lastingShield = 0, lastingArmor = 0, lastingHull = 0;
    bool burned = false;  // a napalm effect acted
    bool eaten = false;   // a nanite effect acted
    int knockedOutFor = 0;          // downtime after an emp knock-out this volley caused
    bool knockOutExtended = false;  // the target was disabled already: its downtime changed

    // The shooter's own damage to each pool.
    float shieldDamage() const { return shieldBefore - shieldAfter - lastingShield; }
    float armorDamage() const { return armorBefore - armorAfter - lastingArmor; }
    float hullDamage() const { return hullBefore - hullAfter - lastingHull; }
    std::int64_t populationLost() const { return populationBefore - populationAfter; }
    // Something of the target went down by the shooter's hand.
    bool dealtDamage() const {
        return shieldDamage() > 0 || armorDamage() > 0 || hullDamage() > 0 || populationLost() > 0;
    }
    // The lasting effects took something.
    bool lastingDealtDamage() const { return lastingShield > 0 || lastingArmor > 0 || lastingHull > 0; }
    // The target stood before the volley and does not after it.
    bool felled() const {
        if (target == VolleyTarget::Planet) {
            return populationBefore > 0 && populationAfter <= 0;
        }
        return hullBefore > 0 && hullAfter <= 0;
    }
};

}  // namespace kv
