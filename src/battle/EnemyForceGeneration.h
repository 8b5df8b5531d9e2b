// Building the enemy side of an encounter: how many ships the player meets and
// what each one is (pilot, rank, race, ship and a random load of weapons), by
// the player's experience level and rank.
#pragma once

#include <optional>
#include <string_view>

#include "universe/Planet.h"

namespace kv {

class Game;
struct Ship;

// The identifier ranges one rank word of the player gives its enemies (inclusive).
struct IdRange {
    int first = 0;
    int last = 0;
    int span() const { return last - first + 1; }
};

struct EnemyRankRow {
    IdRange rank;
    IdRange ship;
    IdRange lasers;
    IdRange missiles;
    IdRange bombs;
};

// The row for the player's rank word (exact match); an "Admiral" flying a
// "Titan" meets ships up to 43. No row for a word outside the ladder.
std::optional<EnemyRankRow> enemyRankRow(std::string_view playerRank, std::string_view playerShipClass);

// The row a pilot of combat level `level` meets: `row` with the upper ends of its
// ship, laser and missile ranges raised as the pilot gains levels, so a pilot who
// grows stronger meets stronger ships. Every range only widens (its first ID and
// every ID it held stay in it): from level 10, one more ship per six levels (up to
// five: the destroyers 10 to 14), one more laser per five levels (up to seven)
// and one more missile per six levels (up to five). Below level 10 the row is unchanged.
EnemyRankRow grownRankRow(const EnemyRankRow& row, int level);

// E for a ship battle, 1 to 3, from one draw banded by the player's CEXPLvl.
int rollEnemyCount(Game& game);

// E for a planet assault: the defenses of `planet` still standing (Integrity above 0).
int countDefenses(const Planet& planet);

// The experience an enemy in this ship is worth: 460 per step of the class ladder
// (Frigate 1 ... Titan 8), raised by a quarter of that for every technology level
// above the first. A Frigate of levels 1 to 5 is worth 460 to 920.
int enemyExperienceReward(const Ship& ship);

// What a generated enemy carries, and so what beating it can salvage: a fixed
// load for a first-level frigate, growing with class and technology level like
// the experience reward.
Resources enemyCargo(const Ship& ship);

// Refills game.enemies with battle.enemyCount enemies for the player's rank (the
// row grown by the player's combat level, grownRankRow): per
// enemy the draws race, ship, rank, then lasers, missiles and bombs (a count, then
// one identifier per weapon; none for a kind without hardpoints), then its pilot's
// call sign, unique within the battle. Every enemy gets its CEXP_Reward. For a rank
// word outside the ladder nothing is built: the force is left empty and
// battle.enemyCount becomes 0.
void generateEnemyForce(Game& game);

}  // namespace kv
