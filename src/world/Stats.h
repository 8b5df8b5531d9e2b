// The operation words that change every numeric stat from outside ("add",
// "sub", "set"), and the nine resources a ship carries.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <type_traits>

namespace kv {

// "add", "sub" or "set", compared exactly; any other word changes nothing.
using StatOperation = std::string_view;

// Applies `op` with `value` to `field`. Nothing is clamped; integer arithmetic
// wraps instead of overflowing.
template <class T>
void applyStatOperation(T& field, T value, StatOperation op) {
    if constexpr (std::is_integral_v<T>) {
        using U = std::make_unsigned_t<T>;
        if (op == "add") {
            field = static_cast<T>(static_cast<U>(field) + static_cast<U>(value));
        } else if (op == "sub") {
            field = static_cast<T>(static_cast<U>(field) - static_cast<U>(value));
        } else if (op == "set") {
            field = value;
        }
    } else {
        if (op == "add") {
            field = field + value;
        } else if (op == "sub") {
            field = field - value;
        } else if (op == "set") {
            field = value;
        }
    }
}

struct Resources {
    int Xarn = 0;
    int Rubies = 0;
    int Diamonds = 0;
    int Draconic = 0;
    int Lithium = 0;
    int Uranium = 0;
    int Plutonium = 0;
    int Platinum = 0;
    int Nuclear_Waste = 0;
};

enum class Resource { Xarn, Rubies, Diamonds, Draconic, Lithium, Platinum, Uranium, Plutonium, Nuclear_Waste };

// The order of every resource list the player sees and of the save columns.
inline constexpr std::array<Resource, 9> kResourceOrder = {
    Resource::Xarn,    Resource::Rubies,  Resource::Diamonds,  Resource::Draconic,      Resource::Lithium,
    Resource::Platinum, Resource::Uranium, Resource::Plutonium, Resource::Nuclear_Waste};

inline int& resourceAmount(Resources& r, Resource which) {
    switch (which) {
        case Resource::Xarn: return r.Xarn;
        case Resource::Rubies: return r.Rubies;
        case Resource::Diamonds: return r.Diamonds;
        case Resource::Draconic: return r.Draconic;
        case Resource::Lithium: return r.Lithium;
        case Resource::Platinum: return r.Platinum;
        case Resource::Uranium: return r.Uranium;
        case Resource::Plutonium: return r.Plutonium;
        case Resource::Nuclear_Waste: return r.Nuclear_Waste;
    }
    return r.Xarn;
}

inline int resourceAmount(const Resources& r, Resource which) {
    return resourceAmount(const_cast<Resources&>(r), which);
}

// The label of a resource in lists shown to the player ("Nuclear Waste" with a blank).
std::string_view resourceLabel(Resource which);

// What `carried` lacks of `needed`, as the player is told it: "Still needed: 40
// Rubies, 12 Diamonds." in the order given; empty when nothing is missing.
std::string shortfallLine(const Resources& carried, const std::vector<std::pair<Resource, long long>>& needed);

}  // namespace kv
