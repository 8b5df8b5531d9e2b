// The working values of one volley, shared by the shot resolution and the
// special effects that read the current roll and change the running total.
#pragma once

#include <string>

namespace kv {

struct VolleyState {
    float total = 0;       // plain damage so far, applied to the target at the end
    float lastRoll = 0;    // damage roll of the current shot
    float bonus = 0;       // extra damage of the current shot (bomb, piercing or emp bonus)
    float distance = 0;    // attacker to target, 2 decimals; unused for targets in orbit
    bool destroyed = false;  // a special effect emptied a ship's hull; ends the volley
    std::string effect;    // effect word of the current shot
    int minimum = 0;       // damage range of the current shot
    int maximum = 0;
};

}  // namespace kv
