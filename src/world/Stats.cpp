/*
 * Names the resources and words what a ship lacks of a list of required amounts.
 */
#include "world/Stats.h"

namespace kv {

std::string_view resourceLabel(Resource which) {
    switch (which) {
        case Resource::Xarn: return "Xarn";
        case Resource::Rubies: return "Rubies";
        case Resource::Diamonds: return "Diamonds";
        case Resource::Draconic: return "Draconic";
        case Resource::Lithium: return "Lithium";
        case Resource::Platinum: return "Platinum";
        case Resource::Uranium: return "Uranium";
        case Resource::Plutonium: return "Plutonium";
        case Resource::Nuclear_Waste: return "Nuclear Waste";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "";
}

std::string shortfallLine(const Resources& carried, const std::vector<std::pair<Resource, long long>>& needed) {
    std::string missing;
    for (const auto& [which, amount] : needed) {
        // Needing 50 with 10 carried gives 40; a surplus turns negative and is skipped. Each entry
        // is compared with the full amount carried, so a resource listed twice is not added up.
        const long long short_by = amount - resourceAmount(carried, which);
        if (short_by > 0) {
            missing += (missing.empty() ? "" : ", ") + std::to_string(short_by) + " " + std::string(resourceLabel(which));
        }
    }
    return missing.empty() ? missing : "Still needed: " + missing + ".";
}

}  // namespace kv
