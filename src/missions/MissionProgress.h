// How open missions move between a station's offices: the trips they count down,
// the planets they are done at, the targets destroyed, and missions that run out.
//
// An open mission is under way in state 0 ("In Progress"). Once its objective is
// met it waits in state 1 ("Partially Completed") for an office to pay it, and no
// longer counts trips. `Duration` is the number of trips it has left: each trip
// started takes one, and a mission still under way with none left when a trip
// ends fails (state 4, "Failed", moved to the closed missions). Both fields are
// the mission's saved columns, so progress survives a save and load.
#pragma once

#include <string>

#include "data/Definitions.h"
#include "missions/Mission.h"

namespace kv {

class Game;

inline constexpr int kMissionUnderWay = 0;
inline constexpr int kMissionObjectiveMet = 1;

// The trips `mission` has been under way: its row's Duration less the trips left.
long long tripsMade(const MissionDefinition& row, const Mission& mission);

// True when the universe holds a planet of this name that is not destroyed.
bool locationExists(const Game& game, const std::string& planetName);

// The ID of the first open mission under way whose target waits at the planet
// `planetName`; 0 for none.
int missionTargetAt(Game& game, const std::string& planetName);

// A trip has started: the pilot's trip count grows by one, and every open mission
// under way loses one trip.
void startTrip(Game& game);

// A trip has ended. `arrivedAt` is the planet the ship came through to ("" for
// a station, or when the ship was lost). Reach missions at that planet and Hold
// missions that have held out long enough are met; then missions under way with
// no trips left fail, each with a line saying so.
void finishTrip(Game& game, const std::string& arrivedAt);

// The target of open mission `missionId` has been destroyed: that mission, and
// only that one, is met.
void recordTargetDestroyed(Game& game, int missionId);

}  // namespace kv
