// The player's standing with one faction, and the tier words it is shown as.
#pragma once

#include <string>

namespace kv {

struct Relationship {
    std::string Relation_Name;
    int Relation_Affinity = 0;
};

// "Allies" (78 and above) down to "Enemies" (-75 and below).
std::string affinityTier(int affinity);

// The range a standing is kept in: a new pilot starts at its ends (Juslorth -100).
inline constexpr int kLowestAffinity = -100;
inline constexpr int kHighestAffinity = 100;

// `affinity` brought into the range above.
int clampAffinity(int affinity);

// "Friendly" (52 and above) or "Allies".
bool friendlyOrBetter(int affinity);

}  // namespace kv
