// The target a mission sends the pilot after: built into the enemy force met at
// the mission's location, beside the ships generated there.
#pragma once

namespace kv {

class Game;

// Puts the target of open mission `missionId` into game.enemies in place of the
// last ship generated, so the force keeps its rolled size (a lone enemy is the
// target itself). Its draws follow the generated force's own: race, ship (only
// when the target may fly any class), rank, then its weapons as for a generated
// enemy. A target of a named class flies a ship of that class: the first one
// within the ships the player's rank meets, or else the first of the class in
// Ship_Data. The target carries the mission's Target_Name as its call sign and
// the mission's ID in Mission_ID. Nothing changes when the mission is not open,
// no ship of its class exists, or the force is empty.
void addMissionTarget(Game& game, int missionId);

}  // namespace kv
