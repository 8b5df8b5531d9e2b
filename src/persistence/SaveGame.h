// Saving the whole game into kvSave.sqlite: the player, the ship, the wingmen,
// missions, relationships, stations with their storage, planets with their
// defenses and shields, and the flags telling the loader which tables hold rows.
// A save is one transaction: it completes entirely or leaves the previous save
// exactly as it was. Before it replaces a previous save, that save is kept as
// kvSave.1.sqlite (see SaveBackups.h).
#pragma once

#include <optional>
#include <string>

namespace kv {

class Game;

// The name of the pilot kvSave.sqlite holds; no value when it holds none, is
// damaged or cannot be read. Opens the file on its own connection and logs nothing.
std::optional<std::string> savedPilotName(Game& game);

// Every way of saving asks this first: when the save holds another pilot's game,
// whether to replace it (naming that pilot). True when the save may go ahead; on a
// "no" a line says that nothing was saved.
bool confirmReplacingSave(Game& game);

// The menu action: confirmReplacingSave(), saving nothing on a "no"; then the opening texts, the save, its outcome line, Pause and CLS.
void saveGameFromMenu(Game& game);
// Writes the whole world. True when the save was committed; false when the
// folder's lock file is no longer the one this game locked, the save database
// could not be opened (with the console notice for "saving data"), is damaged
// (refused with a line saying so, nothing written, no backup rotated), or any
// step failed (everything written by this save is rolled back; a busy or locked
// file is told as in use). After a failed step the file itself tells whether the
// save landed (its save count): true when it did, and when it cannot tell, a line
// says so and the copy of the replaced save is kept for the next save to settle.
bool saveGame(Game& game);

}  // namespace kv
