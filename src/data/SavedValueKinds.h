// Which values of a saved table's column the value-kind check counts as odd: a
// value of another kind than its column's, or out of the range the game can use.
#pragma once

#include "data/SaveSchema.h"

struct sqlite3_stmt;

namespace kv {

// Whether the value in `column` of the row `statement` stands on is odd for a
// column of `shape`: an INTEGER that is no integer, or past 32 bits unless `wide`
// (a column of 64 bits); a REAL that is no number, or beyond a billion either way
// (infinite, or more than any sum or product of the game can use); a TEXT that is
// no text.
bool isOddSavedValue(sqlite3_stmt* statement, int column, const ColumnShape& shape, bool wide);

}  // namespace kv
