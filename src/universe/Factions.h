// The seven factions of the galaxy and the disposition words, shared by the
// planets and the stations that orbit them.
#pragma once

#include <string>

namespace kv {

struct Faction {
    std::string Affiliation;        // e.g. "Earth Alliance"
    std::string Race;               // e.g. "Human"
    std::string Forced_Disposition; // empty when the disposition roll decides
};

// The faction of a faction roll of 1 to 7 (values outside are clamped into range).
const Faction& factionForRoll(int roll);

// The disposition word of a disposition roll: 1 "Allied", 3 "Hostile", any other "Neutral".
std::string dispositionForRoll(int roll);

// The disposition a holding of `faction` takes with disposition roll `roll`.
std::string dispositionFor(const Faction& faction, int roll);

}  // namespace kv
