/*
 * Formats doubles with one decimal for the screens; infinities and NaN read as "0.0".
 */
#include "context/Numbers.h"

#include <cmath>
#include <cstdio>

namespace kv {

std::string oneDecimal(double value) {
    if (!std::isfinite(value)) {
        return "0.0";
    }
    char text[64] = {};
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string shown = text;
    // -0.04 prints as "-0.0", so the sign is dropped.
    return shown == "-0.0" ? "0.0" : shown;
}

std::string percentText(double value) { return oneDecimal(value) + "%"; }

}  // namespace kv
