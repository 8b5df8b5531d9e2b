/*
 * Equips a planet from the data tables and words its population for display. Adding a defense or
 * shield first queries the DataManager, then reads the first row of its result list. The values
 * are copied into an entry of the planet's own, so later damage stays with that planet.
 */
#include "universe/Planet.h"

#include <sstream>

#include "data/DataManager.h"

namespace kv {

// The same ID may be added repeatedly; each call appends a separate entry with its own integrity.
void Planet::addDefense(int defenseId, DataManager& data) {
    data.query(defenseId, "Def_Data");
    if (data.defenses.empty()) {
        return;  // no such model: the lookup has already reported it
    }
    const DefenseDefinition& definition = data.defenses.front();
    PlanetaryDefense defense;
    defense.ID = defenseId;
    defense.Name = definition.Name;
    // This call is given no ID, so it relies on the query above.
    defense.Damage_Type = data.defenseDamageType();
    defense.Column_4 = definition.Column_4;
    defense.Column_5 = definition.Column_5;
    defense.Integrity = definition.Integrity;
    defense.Max_Integrity = definition.Integrity;
    defense.Column_9 = definition.Column_9;
    defense.CEXP_Reward = definition.CEXP_Reward;
    Defenses.push_back(std::move(defense));
}

void Planet::addShield(int moduleId, DataManager& data) {
    data.query(moduleId, "Module_Data");
    if (data.modules.empty()) {
        return;
    }
    const ModuleDefinition& definition = data.modules.front();
    PlanetaryShield shield;
    shield.ID = moduleId;
    shield.Name = definition.Name;
    shield.Shield_Strength = definition.Shield_Strength;
    shield.Column_6 = definition.Column_6;
    shield.Column_3 = definition.Column_3;
    shield.Column_4 = definition.Column_4;
    Shields.push_back(std::move(shield));
}

std::string Planet::formatPopulation() const {
    std::string digits = std::to_string(Max_Pop);
    // The sign must not count as a digit: -1500 has four digits and shows as -1.5 K.
    if (!digits.empty() && digits.front() == '-') {
        digits.erase(0, 1);
    }
    const std::size_t length = digits.size();
    const char* suffix = " ";
    double factor = 0.0;
    if (length >= 4 && length <= 6) {
        suffix = "K";
        factor = 0.001;
    } else if (length >= 7 && length <= 9) {
        suffix = "M";
        factor = 0.000001;
    } else if (length >= 10 && length <= 12) {
        suffix = "B";
        factor = 1e-9;
    } else if (length >= 13 && length <= 16) {
        suffix = "T";
        factor = 1e-12;
    }
    // Any other length shows a plain 0 and the blank suffix.
    const float shown = factor == 0.0 ? 0.0f : static_cast<float>(static_cast<double>(Max_Pop) * factor);
    // The stream's default of six significant digits rounds the figure: 1234567 becomes 1.23457 M.
    std::ostringstream text;
    text << shown << ' ' << suffix;
    return text.str();
}

}  // namespace kv
