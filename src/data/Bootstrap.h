// Start-up preparation of the game's files: the static database is written
// from the content built into the executable, and the save database is created
// with its empty tables, each only when its file does not exist.
#pragma once

#include <ostream>

#include "data/GamePaths.h"

namespace kv {

// Writes whichever of kvDatabase.sqlite and kvSave.sqlite is missing. An existing
// file is never changed. A file that cannot be written is reported on `out`.
void prepareGameFiles(const GamePaths& paths, std::ostream& out);

// Writes kvSave.sqlite with its empty tables when it is known not to exist (a
// look that fails leaves it, and nothing is ever moved over a file that is
// there). False when it is missing and could not be written.
bool createMissingSaveFile(const GamePaths& paths);

}  // namespace kv
