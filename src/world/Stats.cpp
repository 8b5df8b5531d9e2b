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
    return "";
}

}  // namespace kv
