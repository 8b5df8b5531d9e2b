// The station bar: pilots for hire as wingmen (a one-time fee by rank and ship,
// up to four wingmen), dismissing a wingman, and one rumour per visit about a
// mission target or the factions hostile to the player.
#pragma once

#include <cstddef>

namespace kv {

class Game;
struct ShipDefinition;

inline constexpr int kMaxWingmen = 4;
inline constexpr int kPilotsAtTheBar = 3;
inline constexpr int kFeePerRank = 100;  // Xarn per step of the rank ladder

// The fee of a pilot of rank `rankId` (1 for the lowest) flying a ship whose Xarn
// price at this station is `shipXarnPrice`: 100 per rank step plus a tenth of that price.
int wingmanFee(int rankId, int shipXarnPrice);

// The bar's menu loop; returns to the station menu.
void bar(Game& game);

// Draws the pilots looking for work on this visit (once per visit): rank and ship
// from the same ranges as the player's opponents, every laser, missile and bomb
// hardpoint armed, and a name no one in the player's wing has.
void drawPilotsForHire(Game& game);

// Hires pilot `index` of the visit's list: refused when four wingmen already fly
// with the player or the fee is more than the player's Xarn. True when hired.
bool hireWingman(Game& game, std::size_t index);

// The hire screen: the pilots and their fees, and the hire of the one chosen.
void hireMenu(Game& game);
// Lists the wingmen and lets the chosen one go.
void dismissMenu(Game& game);
// One rumour per visit; later asks say there is nothing new.
void tellRumour(Game& game);

}  // namespace kv
