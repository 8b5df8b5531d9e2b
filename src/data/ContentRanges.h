// The range of every number of kvDatabase.sqlite that the game can use: slot
// counts, damage, distances, levels, prices and rewards. A content row holding a
// number outside its range (or a REAL that is infinite or NaN) is damaged
// content: the game goes on without that row, so nothing sizes a list, loops or
// multiplies by a hostile value.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/TableDescription.h"

namespace kv {

struct ValueRange {
    double lowest;
    double highest;
};

// The range the game can use for a content column of this name; IDs and
// columns with no range of their own get what an int can hold.
ValueRange contentColumnRange(std::string_view column);

// `value` as a log line shows it: whole numbers without a fraction.
std::string numberText(double value);

// The ranges of the numbers of `Table`'s rows, in the order its description
// names them; looked up once.
template <class Table>
const std::vector<ValueRange>& contentRanges() {
    static const std::vector<ValueRange> ranges = [] {
        std::vector<ValueRange> list;
        const typename Table::Row row{};
        Table::columns(row, [&](std::string_view name, const auto& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
                list.push_back(contentColumnRange(name));
            }
        });
        return list;
    }();
    return ranges;
}

// "" when every number of `row` is in its range, else which value is not
// ("Laser_Hardpoints 2000000000 is outside 0 to 64").
template <class Table>
std::string contentRowFault(const typename Table::Row& row) {
    std::string fault;
    const std::vector<ValueRange>& ranges = contentRanges<Table>();
    std::size_t number = 0;
    Table::columns(row, [&](std::string_view name, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
            const ValueRange range = ranges[number++];
            const double value = static_cast<double>(field);
            if (fault.empty() && !(std::isfinite(value) && value >= range.lowest && value <= range.highest)) {
                fault = std::string(name) + " " + numberText(value) + " is outside " +
                        std::to_string(static_cast<std::int64_t>(range.lowest)) + " to " +
                        std::to_string(static_cast<std::int64_t>(range.highest));
            }
        }
    });
    return fault;
}

}  // namespace kv
