// Brings a save of an earlier version of the game to the current version, in
// place: the tables and columns added since are created with their defaults, and
// the new version is recorded. See data/SaveSchema.h for how versions are added.
#pragma once

#include "data/GameDatabase.h"
#include "data/GamePaths.h"

namespace kv {

// Inside the transaction open on `database`: every step from save version
// `version` to the current one, then the current version is recorded. After the
// first failed step nothing more is run (and `failed` is set).
void applyUpgradeSteps(GameDatabase& database, bool& failed, int version);

// With the save of version `version` open, before it is loaded: when it is older
// than the current version, a backup of it is kept (as kvSave.1.sqlite, the
// others moving on) and then it is upgraded in one transaction. False when that
// could not be done: the file itself then tells what happened. Still of the old
// version, it and the backups are as they were; upgraded after all, the backup
// is kept as after an upgrade that went well; unreadable, the copy waits as
// kvSave.1.sqlite.new for the next save to settle.
bool upgradeOpenSave(GameDatabase& database, const GamePaths& paths, int version);

}  // namespace kv
