// The nine screens of the information database, one function each. Every
// screen only reads the player and the universe; the asset screen looks item
// names up through the game's information DataManager.
#pragma once

namespace kv {

class Game;

// Each screen prints its lines and the pauses and clears inside it; the final
// "Pause" and "CLS" of a screen belong to the menu loop.
void showBasicPlayerInformation(Game& game);      // 1
void showBasicShipInformation(Game& game);        // 2
void showDetailedPlayerInformation(Game& game);   // 3
// 4: the ship lines, "Pause", then every hardpoint kind by kind, each
// hardpoint followed by "Pause" and "CLS".
void showDetailedShipInformation(Game& game);
void showRelationships(Game& game);               // 5
// 6: every open mission, each followed by "Pause" and "CLS".
void showActiveMissions(Game& game);
// 7: every closed mission without its rewards, each followed by "Pause" and "CLS".
void showInactiveMissions(Game& game);
// 8: every stored item of every station, each followed by "Pause" and "CLS".
void showPlayerAssets(Game& game);

}  // namespace kv
