/*
 * Sorts a faction standing into its tier word and keeps it in range, using integer comparisons
 * alone and no state.
 */
#include "world/Relationship.h"

namespace kv {

// Bounds are tested from the top down, so their order matters: 51 fails 78 and 52, then passes 26
// as "Warm".
std::string affinityTier(int affinity) {
    if (affinity >= 78) return "Allies";
    if (affinity >= 52) return "Friendly";
    if (affinity >= 26) return "Warm";
    if (affinity >= 1) return "Acquaintances";
    if (affinity == 0) return "Ambivalent";
    if (affinity >= -22) return "Cool";
    if (affinity >= -48) return "Suspicious";
    if (affinity >= -74) return "Paranoid";
    return "Enemies";
}

int clampAffinity(int affinity) {
    if (affinity < kLowestAffinity) return kLowestAffinity;
    if (affinity > kHighestAffinity) return kHighestAffinity;
    return affinity;
}

bool friendlyOrBetter(int affinity) { return affinity >= 52; }

}  // namespace kv
