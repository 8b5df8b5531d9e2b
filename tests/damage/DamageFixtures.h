// Hand-built ships, weapons and defenses for the damage model tests.
#pragma once

#include <string>
#include <string_view>

#include "damage/Volley.h"
#include "world/Ship.h"

namespace kv::test {

// An installed weapon with a damage range and effect word; distances and weight 0.
inline Weapon makeWeapon(int minDamage, int maxDamage, std::string damageType = "null") {
    Weapon weapon;
    weapon.Weapon_Name = "Test Weapon";
    weapon.Weap_ID = 1;
    weapon.Min_Damage = minDamage;
    weapon.Max_Damage = maxDamage;
    weapon.Damage_Type = std::move(damageType);
    return weapon;
}

// Appends a slot holding `weapon` to the list of kind `kindWord` ("Laser" ... "Heavy").
inline Weapon& addSlot(Ship& ship, std::string_view kindWord, Weapon weapon = Weapon{}) {
    std::vector<HardpointSlot>& list = *ship.hardpoints(kindWord);
    HardpointSlot slot;
    slot.Slot_Number = static_cast<int>(list.size());
    slot.Slot_Type = std::string(kindWord);
    slot.Weapon = std::move(weapon);
    list.push_back(std::move(slot));
    return list.back().Weapon;
}

inline Ship makeTarget(float shields, float armor, float hull) {
    Ship ship;
    ship.SPoints = ship.MSPoints = shields;
    ship.APoints = ship.MAPoints = armor;
    ship.HPoints = ship.MHPoints = hull;
    return ship;
}

inline Ship positionedAt(Ship ship, int x, int y, int z) {
    ship.Position_X = x;
    ship.Position_Y = y;
    ship.Position_Z = z;
    return ship;
}

// A ship with one rail gun of fixed damage: a volley of it deals exactly `damage`
// (one draw) when its effect word is "null".
inline Ship railShip(int damage, std::string damageType = "null") {
    Ship ship;
    addSlot(ship, "Rail", makeWeapon(damage, damage, std::move(damageType)));
    return ship;
}

// "laser0 rail1 ...": a shot list in a form that reads well in a failed check.
inline std::string describe(const ShotList& shots) {
    std::string text;
    for (const SpreadMember& shot : shots) {
        if (!text.empty()) {
            text += ' ';
        }
        text += shot.HPWeapType + std::to_string(shot.Slot_Number);
    }
    return text;
}

}  // namespace kv::test
