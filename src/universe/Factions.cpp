/*
 * Turns dice rolls into a faction and its disposition, with some factions overriding the roll.
 */
#include "universe/Factions.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

const std::array<Faction, 7>& factions() {
    static const std::array<Faction, 7> table = {{
        {"Earth Alliance", "Human", "Allied"},
        {"Sluikan Imperium", "Sluikan", "Hostile"},
        {"Juslorth Empire", "Juslorth", "Hostile"},
        {"Visar Collectorate", "Visar", ""},
        {"Adent Council", "Adent", ""},
        {"Prokl Unity", "Prokl", ""},
        {"Groz Hermiteag", "Groz", ""},
    }};
    return table;
}

}  // namespace

const Faction& factionForRoll(int roll) {
    // Rolls outside 1 to 7 are pulled to the nearest end: 0 gives the first faction, 9 the last.
    const int index = std::clamp(roll, 1, 7) - 1;
    return factions()[static_cast<std::size_t>(index)];
}

std::string dispositionForRoll(int roll) {
    switch (roll) {
        case 1: return "Allied";
        case 3: return "Hostile";
        default: return "Neutral";  // 2, and 4 as well
    }
}

std::string dispositionFor(const Faction& faction, int roll) {
    // An empty forced disposition leaves it to the roll; the first three table rows ignore the
    // roll.
    return faction.Forced_Disposition.empty() ? dispositionForRoll(roll) : faction.Forced_Disposition;
}

}  // namespace kv
