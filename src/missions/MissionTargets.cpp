/*
 * Builds one enemy ship for an open mission and writes it over the last ship of the generated
 * force, which must therefore exist already. Every check that can turn the target down comes
 * before the first random draw, so a refusal leaves the random sequence as it was. After that the
 * order of draws matters, since race, ship, rank and weapons all take from the same game.random.
 */
#include "missions/MissionTargets.h"

#include <string>

#include "battle/EnemyForceGeneration.h"
#include "context/Game.h"

namespace kv {

namespace {

// A span of 4 starting at 10 gives 10 to 13. The span is a divisor and must not be 0.
int drawId(Game& game, const IdRange& range) { return game.random.next() % range.span() + range.first; }

void installKind(Game& game, Ship& ship, int hardpointCount, const IdRange& ids, std::string_view kindWord) {
    // Leaves before drawing, as the count is the divisor below.
    if (hardpointCount <= 0) {
        return;
    }
    // At least one weapon is fitted: 3 hardpoints give 1 to 3. One draw goes to the count and one
    // to each weapon.
    const int count = game.random.next() % hardpointCount + 1;
    for (int i = 0; i < count; ++i) {
        ship.installWeapon(drawId(game, ids), kindWord, game.battleData);
    }
}

// The ship a target of class `shipClass` flies: the first of the class within
// `met`, else the first of the class in Ship_Data; 0 when there is none.
int shipOfClass(Game& game, const std::string& shipClass, const IdRange& met) {
    bool failed = false;
    const int count = game.database.countContentRows(failed, "Ship_Data");
    if (failed) {
        return 0;
    }
    int firstOfClass = 0;
    for (int id = 1; id <= count; ++id) {
        game.battleData.query(id, "Ship_Data");
        if (game.battleData.ships.empty() || game.battleData.ships.front().Ship_Class != shipClass) {
            continue;
        }
        // A match within the range ends the search, while one outside is only kept as a fallback.
        // For a range of 10 to 20, ships 4, 12 and 15 of the class give 12; ships 4 and 30 give 4.
        if (id >= met.first && id <= met.last) {
            return id;
        }
        if (firstOfClass == 0) {
            firstOfClass = id;
        }
    }
    return firstOfClass;
}

}  // namespace

void addMissionTarget(Game& game, int missionId) {
    const Mission* mission = nullptr;
    for (const Mission& open : game.player.Missions) {
        if (open.ID == missionId) {
            mission = &open;
            break;
        }
    }
    const std::optional<EnemyRankRow> row = enemyRankRow(game.player.Rank, game.player.Class);
    if (mission == nullptr || !row || game.battle.enemyCount <= 0) {
        return;
    }
    const bool anyClass = mission->Target_Ship_Class == "No Information";
    int shipId = anyClass ? 0 : shipOfClass(game, mission->Target_Ship_Class, row->ship);
    if (!anyClass && shipId == 0) {
        return;
    }
    // Race is drawn before the ship, and a named class skips the ship draw altogether.
    const int raceId = game.random.next() % 7 + 1;
    if (anyClass) {
        shipId = drawId(game, row->ship);
    }
    const int rankId = drawId(game, row->rank);

    EnemyShip target;
    target.setupOpponent(rankId, raceId, shipId, game.battleData);
    installKind(game, target, target.LB, row->lasers, "Laser");
    installKind(game, target, target.MT, row->missiles, "Missile");
    installKind(game, target, target.BH, row->bombs, "Bomb");
    target.Pilot_Name = mission->Target_Name;
    // Reward and cargo are worked out from the target itself, so they follow its setup and
    // weapons.
    target.CEXP_Reward = enemyExperienceReward(target);
    target.Cargo = enemyCargo(target);
    target.Mission_ID = missionId;
    game.enemies.enemy(game.battle.enemyCount - 1) = target;
}

}  // namespace kv
