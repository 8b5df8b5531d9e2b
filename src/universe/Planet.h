// A planet of the universe with its planetary defenses and shields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/Ship.h"
#include "world/Stats.h"

namespace kv {

class DataManager;

struct PlanetaryDefense {
    int ID = 0;  // the Def_Data ID
    std::string Name;
    std::string Damage_Type;  // "No Damage Type" where the definition says "Null"
    float Integrity = 0;
    float Max_Integrity = 0;  // the Integrity it had when it was added
    int Column_4 = 0;
    int Column_5 = 0;
    int Column_9 = 0;  // top of its damage range
    int CEXP_Reward = 0;
    std::vector<ActiveEffect> Active_Effects;

    void changeIntegrity(float value, StatOperation op) { applyStatOperation(Integrity, value, op); }
    bool isStanding() const { return Integrity > 0; }
};

struct PlanetaryShield {
    int ID = 0;  // the Module_Data ID
    std::string Name;
    float Shield_Strength = 0;
    float Column_6 = 0;
    int Column_3 = 0;
    int Column_4 = 0;

    void changeShieldStrength(float value, StatOperation op) { applyStatOperation(Shield_Strength, value, op); }
    bool isStanding() const { return Shield_Strength > 0; }
};

struct Planet {
    int ID = 0;  // 1-based, in order of generation
    std::string Name;
    std::string Affiliation;
    std::string Disposition;
    std::string Race;
    bool Player_Owned = false;
    bool Is_Destroyed = false;
    float EKS = 0;
    float Planet_Size = 0;
    std::int64_t Current_Pop = 0;
    std::int64_t Max_Pop = 0;
    std::vector<PlanetaryDefense> Defenses;
    std::vector<PlanetaryShield> Shields;
    int Distance = 0;  // light years; only on the copies in the nearby list
    bool Mission_Target = false;  // only on the nearby copies: offered as an open mission's target
    std::string Battle_State;

    void changeCurrentPop(std::int64_t value, StatOperation op) { applyStatOperation(Current_Pop, value, op); }
    void changeMaxPop(std::int64_t value, StatOperation op) { applyStatOperation(Max_Pop, value, op); }

    // Appends a defense built from Def_Data row `defenseId`; a missing row adds nothing.
    void addDefense(int defenseId, DataManager& data);
    // Appends a shield built from Module_Data row `moduleId`; a missing row adds nothing.
    void addShield(int moduleId, DataManager& data);
    // The population as the travel menu shows it, e.g. "1.5 M".
    std::string formatPopulation() const;
};

}  // namespace kv
