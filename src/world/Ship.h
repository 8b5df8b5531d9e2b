// One combatant: the vessel with its pools, hardpoints, installed weapons and
// spreads, the pilot who flies it and what it carries. Serves the player, each
// wingman and each enemy. A value type: copies are deep.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "world/Stats.h"

namespace kv {

class DataManager;

inline constexpr std::string_view kNoWeaponInstalled = "No Weapon Installed";

// The installed copy of a weapon definition; an empty slot holds the default.
struct Weapon {
    int Min_Targeting_Distance = 0;
    int Max_Targeting_Distance = 0;
    int Min_Optimum_Distance = 0;
    int Max_Optimum_Distance = 0;
    int Min_Damage = 0;
    int Max_Damage = 0;
    std::string Damage_Type;
    std::string Weapon_Name{kNoWeaponInstalled};
    int Technology_Level = 0;
    std::string Required_Ship_Class;
    bool Weapon_Disabled = false;
    int Weapon_Disabled_Turns = 0;
    int Weap_ID = -1;
    int Weight = 0;

    // A slot counts as free exactly when its weapon is the empty one.
    bool isEmpty() const { return Weapon_Name == kNoWeaponInstalled; }
};

struct HardpointSlot {
    int Slot_Number = 0;  // 0-based position within its list
    std::string Slot_Type;  // "Laser", "Missile", "Bomb", "Rail" or "Heavy"
    ::kv::Weapon Weapon;
};

// One member of a weapon spread: a slot of the list named by the (lowercase) type word.
struct SpreadMember {
    int Slot_Number = 0;
    std::string HPWeapType;  // "laser", "missile", "bomb", "rail" or "heavy"
};

using WeaponSpread = std::vector<SpreadMember>;

// A lasting napalm or nanite effect on a ship or a planetary defense.
struct ActiveEffect {
    float Effect_Value = 0;
    int Effect_Turns = 0;
    std::string Effect_Name;    // "Napalm" or "Nanite"
    std::string Effect_Target;  // napalm on a ship: "Armor", later "Hull"
};

// The state of one movement action and of the last computer step.
struct MovementState {
    int lastDirection = 0;
    int lastDistance = 0;
    int remaining = 0;
    bool moved = false;
    bool returned = false;
    int rollA = 0, rollB = 0, rollC = 0, rollD = 0, rollE = 0;
    int axis = 0;
    float lastMeasuredDistance = 0;
};

struct Ship {
    std::array<WeaponSpread, 9> Weapon_Spreads;
    std::vector<HardpointSlot> Bomb_Holds;
    std::vector<HardpointSlot> Heavy_Weapon_Bays;
    std::vector<HardpointSlot> Laser_Banks;
    std::vector<HardpointSlot> Missile_Turrets;
    std::vector<HardpointSlot> Rail_Mounts;
    std::vector<ActiveEffect> Active_Effects;
    bool Disabled = false;
    bool Emp_Marked = false;
    float APoints = 0;
    int BH = 0;
    int UBH = 0;
    float HPoints = 0;
    int HWB = 0;
    int UHWB = 0;
    int LB = 0;
    int ULB = 0;
    float MAPoints = 0;
    float MHPoints = 0;
    int MInit = 0;
    float MSPoints = 0;
    int MT = 0;
    int UMT = 0;
    int RM = 0;
    int URM = 0;
    float SPoints = 0;
    int TLevel = 0;
    int WHP = 0;
    int Disabled_Turns = 0;
    int Max_Weapon_Spreads = 0;
    int Selected_Spread = 0;
    std::string Selected_System;
    std::string Class;
    std::string Name;
    int Position_X = 0;
    int Position_Y = 0;
    int Position_Z = 0;
    MovementState Movement;
    std::string Pilot_Name;
    std::string Race;
    std::string Rank;
    std::string Affiliated;
    std::string Battle_State;
    Resources Cargo;

    // Pool mutators.
    void changeSPoints(float value, StatOperation op) { applyStatOperation(SPoints, value, op); }
    void changeAPoints(float value, StatOperation op) { applyStatOperation(APoints, value, op); }
    void changeHPoints(float value, StatOperation op) { applyStatOperation(HPoints, value, op); }
    void changeMSPoints(float value, StatOperation op) { applyStatOperation(MSPoints, value, op); }
    void changeMAPoints(float value, StatOperation op) { applyStatOperation(MAPoints, value, op); }
    void changeMHPoints(float value, StatOperation op) { applyStatOperation(MHPoints, value, op); }

    // Identity.
    std::string getPilotName() const { return Pilot_Name; }
    std::string getRank() const { return Rank; }
    std::string getRace() const { return Race; }
    std::string getAffiliated() const { return Affiliated; }
    std::string getBattleState() const { return Battle_State; }
    void setBattleState(std::string state) { Battle_State = std::move(state); }

    // Hull percentage: HPoints / MHPoints x 100 in single precision.
    float hullPercent() const { return HPoints / MHPoints * 100.0f; }

    // The hardpoint list named by an exact kind word ("Laser" ... "Heavy"), or null.
    std::vector<HardpointSlot>* hardpoints(std::string_view kindWord);
    const std::vector<HardpointSlot>* hardpoints(std::string_view kindWord) const;

    // Builds the vessel from the Ship_Data row `classId`; a missing row changes nothing.
    void setupFromClass(int classId, DataManager& data);
    // Gives an opposing pilot a rank and race from the static tables, then builds its vessel.
    void setupOpponent(int rankId, int raceId, int classId, DataManager& data);
    // Fits weapon `weaponId` into the first free slot of the list `kindWord` names.
    // Nothing happens for an unknown word, a full list or a missing weapon row.
    void installWeapon(int weaponId, std::string_view kindWord, DataManager& data);
    // Takes the weapon out of slot `position` of the list `kindWord` names and returns
    // it; the slot becomes free. An empty slot, an unknown word or a position outside
    // the list returns the empty weapon and changes nothing.
    Weapon removeWeapon(std::string_view kindWord, int position);
    // Appends slot `slotNumber` of kind `kindWord` holding weapon `weaponId` (-1: empty).
    void restoreSlot(int slotNumber, int weaponId, std::string_view kindWord, DataManager& data);
    // Strips the vessel of a pilot who gave it up: name, class, pools and counts cleared.
    void clearShip();
    // Gives back the vessel `flown` as it was: name, class, technology level,
    // initiative, hardpoints with their weapons, spreads and the pool maxima (the
    // pools themselves are the caller's). Pilot, cargo and battle state stay.
    void restoreVessel(const Ship& flown);

    // Spreads: numbers 1 to 9, 9 being the single-weapon selection.
    int spreadSize(int spread) const;
    SpreadMember spreadMember(int spread, int position) const;
    WeaponSpread copySpread(int spread) const;
    void addSpreadMember(int spread, int slotNumber, std::string kindWord);
    // Spread 9 becomes the one weapon `number` (1-based within its kind) of `kindWord`.
    void selectSingleWeapon(int number, std::string kindWord);
    // Slots of kind 1 Laser, 2 Missile, 3 Bomb, 4 Rail, 5 Heavy; 0 for any other number.
    int weaponCount(int kindNumber) const;
};

void reduceSPoints(Ship& ship, float value);
void reduceAPoints(Ship& ship, float value);
void reduceHPoints(Ship& ship, float value);

// The ship class order, lowest first; -1 for a word outside it.
int shipClassRank(std::string_view shipClass);

}  // namespace kv
