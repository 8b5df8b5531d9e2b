// The target a mission sends the pilot after: built into the enemy force met at
// the mission's location, beside the ships generated there.
#pragma once

namespace kv {

class Game;

// Appends the target of open mission `missionId` to game.enemies as one more
// escort and counts it in battle.enemyCount. Its draws follow the generated
// force's own: race, ship (only when the target may fly any class), rank, then
// its weapons as for a generated enemy. A target of a named class flies a ship
// of that class: the first one within the ships the player's rank meets, or
// else the first of the class in Ship_Data. The target carries the mission's
// Target_Name as its call sign and the mission's ID in Mission_ID. Nothing is
// added when the mission is not open, no ship of its class exists, or the
// player's rank builds no enemies.
void addMissionTarget(Game& game, int missionId);

}  // namespace kv
