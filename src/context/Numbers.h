// How numbers read on every screen: percentages with one decimal place.
#pragma once

#include <string>

namespace kv {

// `value` in fixed notation with one decimal: 33.3333 -> "33.3", 25 -> "25.0".
std::string oneDecimal(double value);

// `value` as a percentage with one decimal: "33.3%".
std::string percentText(double value);

}  // namespace kv
