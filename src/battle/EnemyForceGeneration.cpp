#include "battle/EnemyForceGeneration.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "context/Game.h"

namespace kv {

namespace {

struct RankRowEntry {
    std::string_view word;
    EnemyRankRow row;
};

// Player rank word: rank ids, ship ids, laser ids, missile ids, bomb ids.
// A Private's opponents fly the frigates and the first destroyer and carry up to
// cruiser-grade lasers and missiles: the computer fires a quarter of its turns, so
// only a heavier load makes two or three of them a match for one pilot. The ranks
// above never meet less than a Private does.
constexpr std::array<RankRowEntry, 9> kRankTable = {{
    {"Private", {{1, 1}, {1, 9}, {1, 18}, {32, 50}, {103, 107}}},
    {"Private First Class", {{1, 2}, {1, 10}, {1, 18}, {32, 50}, {103, 107}}},
    {"Sub-Lieutenant", {{1, 3}, {1, 10}, {1, 18}, {32, 50}, {103, 107}}},
    {"Lieutenant", {{1, 4}, {1, 10}, {1, 18}, {32, 50}, {103, 110}}},
    {"Lieutenant-Commander", {{1, 5}, {1, 16}, {1, 18}, {32, 50}, {103, 113}}},
    {"Commander", {{1, 6}, {1, 21}, {1, 21}, {32, 55}, {103, 117}}},
    {"Captain", {{1, 7}, {1, 26}, {1, 25}, {32, 65}, {103, 121}}},
    {"Commodore", {{1, 8}, {1, 35}, {1, 27}, {32, 87}, {103, 113}}},
    {"Admiral", {{1, 9}, {1, 35}, {1, 30}, {32, 101}, {103, 125}}},
}};

constexpr int kTitanShipLimit = 43;

// Call signs for enemy pilots; each battle hands out each at most once.
constexpr std::array<std::string_view, 24> kCallSigns = {
    "Viper",   "Raven",   "Ghost",  "Talon",   "Wraith", "Jackal", "Cobra",  "Hex",
    "Phantom", "Vandal",  "Mako",   "Reaper",  "Shrike", "Onyx",   "Havoc",  "Kestrel",
    "Banshee", "Scorch",  "Nomad",  "Rook",    "Fang",   "Cinder", "Dagger", "Warden",
};

int draw(Game& game, int n) { return game.random.next() % n + 1; }

int drawId(Game& game, const IdRange& range) { return game.random.next() % range.span() + range.first; }

void installKind(Game& game, Ship& ship, int hardpointCount, const IdRange& ids, std::string_view kindWord) {
    if (hardpointCount <= 0) {
        return;
    }
    const int count = draw(game, hardpointCount);
    for (int i = 0; i < count; ++i) {
        ship.installWeapon(drawId(game, ids), kindWord, game.battleData);
    }
}

// A call sign no one else in this battle flies under: the player, a wingman or
// an enemy named earlier.
std::string drawCallSign(Game& game, const std::vector<std::string>& taken) {
    std::vector<std::string_view> free;
    for (std::string_view sign : kCallSigns) {
        if (std::find(taken.begin(), taken.end(), sign) == taken.end()) {
            free.push_back(sign);
        }
    }
    if (free.empty()) {
        return "Bandit " + std::to_string(taken.size() + 1);
    }
    return std::string(free[static_cast<std::size_t>(game.random.next() % static_cast<int>(free.size()))]);
}

}  // namespace

std::optional<EnemyRankRow> enemyRankRow(std::string_view playerRank, std::string_view playerShipClass) {
    for (const RankRowEntry& entry : kRankTable) {
        if (entry.word == playerRank) {
            EnemyRankRow row = entry.row;
            if (entry.word == "Admiral" && playerShipClass == "Titan") {
                row.ship.last = kTitanShipLimit;
            }
            return row;
        }
    }
    return std::nullopt;
}

EnemyRankRow grownRankRow(const EnemyRankRow& row, int level) {
    constexpr int kFirstGrowingLevel = 10;
    EnemyRankRow grown = row;
    if (level < kFirstGrowingLevel) {
        return grown;
    }
    const int above = level - kFirstGrowingLevel;
    grown.ship.last += std::min(5, above / 6 + 1);
    grown.lasers.last += std::min(7, above / 5 + 1);
    grown.missiles.last += std::min(5, above / 6 + 1);
    return grown;
}

int rollEnemyCount(Game& game) {
    const int r = draw(game, 1000);
    const int level = game.player.CEXPLvl;
    int oneUpTo = 600;
    int twoUpTo = 900;
    if (level > 60) {
        oneUpTo = 150;
        twoUpTo = 600;
    } else if (level > 30) {
        oneUpTo = 300;
        twoUpTo = 745;
    }
    if (r <= oneUpTo) return 1;
    if (r <= twoUpTo) return 2;
    return 3;
}

int countDefenses(const Planet& planet) {
    return static_cast<int>(std::count_if(planet.Defenses.begin(), planet.Defenses.end(),
                                          [](const PlanetaryDefense& defense) { return defense.Integrity > 0; }));
}

int enemyExperienceReward(const Ship& ship) {
    const int classStep = std::max(shipClassRank(ship.Class), 0) + 1;
    const int base = 460 * classStep;
    const int levelsAboveFirst = std::max(ship.TLevel - 1, 0);
    return base + base * levelsAboveFirst / 4;
}

Resources enemyCargo(const Ship& ship) {
    const int classStep = std::max(shipClassRank(ship.Class), 0) + 1;
    const int levelsAboveFirst = std::max(ship.TLevel - 1, 0);
    const auto scaled = [&](int frigateLoad) {
        const int base = frigateLoad * classStep;
        return base + base * levelsAboveFirst / 4;
    };
    Resources cargo;
    // A frigate's hold pays, on average, for the repair of about half its armor
    // and hull at an ambivalent station, in the same mix of resources.
    cargo.Xarn = scaled(900);
    cargo.Rubies = scaled(540);
    cargo.Diamonds = scaled(630);
    cargo.Draconic = scaled(990);
    cargo.Lithium = scaled(200);
    cargo.Platinum = scaled(40);
    cargo.Uranium = scaled(60);
    cargo.Plutonium = scaled(40);
    cargo.Nuclear_Waste = scaled(30);
    return cargo;
}

void generateEnemyForce(Game& game) {
    EnemyForce& force = game.enemies;
    force.Escorts.clear();
    static_cast<EnemyShip&>(force) = EnemyShip{};

    const std::optional<EnemyRankRow> rankRow = enemyRankRow(game.player.Rank, game.player.Class);
    if (!rankRow) {
        game.battle.enemyCount = 0;
        return;
    }
    const std::optional<EnemyRankRow> row = grownRankRow(*rankRow, game.player.CEXPLvl);

    std::vector<std::string> taken;
    taken.push_back(game.player.Pilot_Name);
    for (const Player& wingman : game.player.Wingmen) {
        taken.push_back(wingman.Pilot_Name);
    }

    for (int k = 0; k < game.battle.enemyCount; ++k) {
        if (k > 0) {
            force.Escorts.emplace_back();
        }
        EnemyShip& enemy = force.enemy(k);
        const int raceId = draw(game, 7);
        const int shipId = drawId(game, row->ship);
        const int rankId = drawId(game, row->rank);
        enemy.setupOpponent(rankId, raceId, shipId, game.battleData);
        installKind(game, enemy, enemy.LB, row->lasers, "Laser");
        installKind(game, enemy, enemy.MT, row->missiles, "Missile");
        installKind(game, enemy, enemy.BH, row->bombs, "Bomb");
        enemy.Pilot_Name = drawCallSign(game, taken);
        taken.push_back(enemy.Pilot_Name);
        enemy.CEXP_Reward = enemyExperienceReward(enemy);
        enemy.Cargo = enemyCargo(enemy);
    }
}

}  // namespace kv
