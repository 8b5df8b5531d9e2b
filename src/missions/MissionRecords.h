// Taking on a mission and closing it: the player's open missions (Missions)
// and the missions moved out of them (Other_Missions).
#pragma once

#include <optional>

namespace kv {

class Game;
struct Player;

// Adds Mission_Data row `missionId` to the player's open missions, in state 0,
// taken at the Current_Station.
// A mission of the same name already open prints message 21 and adds nothing.
// True when the mission was added.
bool acceptMission(Game& game, Player& player, int missionId);

// Closes open mission `position`: state 2, a copy appended to Other_Missions with
// the pilot's trip count as its Closed_Trip (and no longer where it was taken), and removed from Missions. A position outside the list changes nothing.
void completeMission(Player& player, int position);

// As completeMission, with state 4 ("Failed").
void failMission(Player& player, int position);

// The Closed_Trip of the latest fulfilment (state 2) of mission `missionId`; none
// when it was never fulfilled.
std::optional<int> lastFulfilment(const Player& player, int missionId);

// True when mission `missionId` is among the closed missions in state 2 ("Completed").
bool wasFulfilled(const Player& player, int missionId);

}  // namespace kv
