/*
 * Gives the closed range that a content column's numbers must keep, found by the column's name,
 * and turns a number into log text. contentRanges collects these ranges for a table's int and
 * float columns, and contentRowFault tests a row against them and words the first misfit with
 * numberText. Exact names are tried before endings, so an entry in kRanges overrides its ending's
 * range.
 */
#include "data/ContentRanges.h"

#include <array>
#include <cmath>
#include <limits>
#include <sstream>

namespace kv {

namespace {

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

struct NamedRange {
    std::string_view column;
    ValueRange range;
};

// Well above anything the game's own content holds, well below what any sum
// or product of the game's arithmetic could overflow with.
constexpr std::array<NamedRange, 22> kRanges = {{
    {"Total_Hardpoints", {0, 320}},
    {"Heavy_Weapons_Bays", {0, 64}},
    {"Movement_Initiative", {0, 100}},
    {"Technology_Level", {0, 100}},
    {"Max_Shield_Capacity", {0, 10'000'000}},
    {"Armor_Strength", {0, 10'000'000}},
    {"Max_Hull_Integrity", {0, 10'000'000}},
    {"Integrity", {0, 10'000'000}},
    {"Shield_Strength", {0, 10'000'000}},
    {"Min_Damage", {0, 1'000'000}},
    {"Max_Damage", {0, 1'000'000}},
    {"Weight", {0, 1'000'000}},
    {"Armor_Rating", {0, 100}},
    {"Tracking_Rating", {0, 100}},
    {"Coverage", {0, 100}},
    {"Crew", {0, 1'000'000}},
    {"Power_Draw", {0, 1'000'000}},
    {"CBE_Lvl_Req", {-1, 1000}},  // -1: no level asked
    {"Duration", {0, 1000}},
    {"Objective_Count", {0, 100}},
    {"Repeatable", {0, 1}},
    {"Min_EKS_Band", {0, 100}},
}};

}  // namespace

std::string numberText(double value) {
    // The cast needs a whole value that std::int64_t can hold; its limit is about 9.22e18. So
    // 2000000000 prints in full, where the stream would give 2e+09. Infinities and NaN go to the
    // stream.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9e18) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    std::ostringstream text;
    text << value;
    return text.str();
}

ValueRange contentColumnRange(std::string_view column) {
    for (const NamedRange& named : kRanges) {
        if (named.column == column) {
            return named.range;
        }
    }
    // Total_Hardpoints never gets here: kRanges gives it 0 to 320, five times 64.
    if (endsWith(column, "_Hardpoints")) {
        return {0, 64};
    }
    if (endsWith(column, "_Distance")) {
        return {0, 1000};
    }
    if (endsWith(column, "_Cost")) {
        return {0, 10'000'000};
    }
    if (endsWith(column, "_Reward") || column == "Bounty") {
        return {0, 100'000'000};
    }
    if (column == "Weapon_Type") {
        return {0, 100};
    }
    return {static_cast<double>(std::numeric_limits<int>::min()), static_cast<double>(std::numeric_limits<int>::max())};
}

}  // namespace kv
