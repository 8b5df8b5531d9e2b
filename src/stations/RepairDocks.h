// The repair docks: armor, hull or both restored to full strength, priced per
// percentage point of damage by the player's affinity with the station's owner.
#pragma once

namespace kv {

class Game;
struct Ship;

enum class RepairKind { Armor = 1, Hull = 2, Both = 3 };

// The price of one percentage point of damage.
struct RepairRates {
    int Xarn = 0;
    int Rubies = 0;
    int Diamonds = 0;
    int Draconic = 0;
};

// The rates of the affinity tier `affinity` falls in.
RepairRates repairRates(int affinity);

// Damage in whole percentage points: 100 - current / maximum x 100 in single
// precision, rounded to two decimals, then to the nearest whole number (halves up).
int damagePercent(float current, float maximum);

// One pass through the docks; returns to the station menu.
void repairDocks(Game& game);

// The choice screen: 1, 2 or 3 when that repair is needed, 0 (after message
// 2010, 2011 or 2012) when it is not, any other number unchanged.
int repairMenu(Game& game);

// The quote for `kind` and the question; true when the player goes ahead.
bool confirmRepair(Game& game, RepairKind kind, int affinity, const RepairRates& rates);

}  // namespace kv
