#include "data/SavedValueKinds.h"

#include <sqlite3.h>

namespace kv {

namespace {

// The widest REAL a save may hold, either way.
constexpr double kLargestSavedReal = 1'000'000'000;

}  // namespace

bool isOddSavedValue(sqlite3_stmt* statement, int column, const ColumnShape& shape, bool wide) {
    const int kind = sqlite3_column_type(statement, column);
    if (shape.type == "INTEGER") {
        if (kind != SQLITE_INTEGER) {
            return true;
        }
        // An int field holds 32 bits: a wider number would wrap.
        const sqlite3_int64 value = sqlite3_column_int64(statement, column);
        return !wide && (value < -2147483648LL || value > 2147483647LL);
    }
    if (shape.type == "REAL") {
        if (kind == SQLITE_INTEGER) {
            const auto value = static_cast<double>(sqlite3_column_int64(statement, column));
            return value < -kLargestSavedReal || value > kLargestSavedReal;
        }
        if (kind != SQLITE_FLOAT) {
            return true;
        }
        const double value = sqlite3_column_double(statement, column);
        return !(value >= -kLargestSavedReal && value <= kLargestSavedReal);  // NaN too
    }
    return kind != SQLITE_TEXT;
}

}  // namespace kv
