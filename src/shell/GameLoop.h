// Program flow: the title menu, preparing the universe, and the in-game menu
// loop with the trips it starts.
#pragma once

namespace kv {

class Game;
class Random;

// The title menu: 1 New Game, 2 Continue Game, 3 Quit (invalid input starts a new game).
int titleMenu(Game& game);
// The in-game menu: 1, 2, 3, 5, 6 or 7 (invalid input counts as 1).
int gameMenu(Game& game);
// True when a trip of `distance` light years is interrupted by a ship battle.
bool rollEncounter(int distance, Random& random);

// Reads the result word of a trip's battle: "Used Clone" makes the next turn the
// revival visit, "Destroyed" pauses and ends the game (back to the title menu);
// any other word changes nothing.
void evaluateBattleResult(Game& game);

// Forgets every object of a game lost for good (player, universe, enemies, battle,
// menu and loop state) so the title menu starts from a fresh world; the start-up
// check of the files is kept and no file is touched.
void clearLostGame(Game& game);

// The in-game menu loop, from a prepared universe until the player quits or the
// game ends.
void runGameLoop(Game& game);

// The exit code of a game started in a folder another running game owns.
inline constexpr int kFolderTaken = 3;

// Runs the game from the title to the end; returns the exit code: 0, or
// kFolderTaken (after one line saying so, every file untouched) when another
// game is running in the folder, or kvSave.lock is a link or not a regular
// file. A game lost for good returns to the title menu
// with a fresh world. Ends at once, from any prompt, when the input ends.
int runGame(Game& game);

}  // namespace kv
