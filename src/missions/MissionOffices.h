// The two mission offices of a station: the Bounty Office (missions of type
// "Bounty") and the Earth Alliance Field Office ("Main" and "EA"). Each visit
// performs one action: take on a mission, or have an open one evaluated.
#pragma once

#include <optional>

namespace kv {

class Game;

enum class MissionOffice { Bounty, Field };

// A repeatable mission is offered again this many trips after it was fulfilled.
inline constexpr int kRepeatAfterTrips = 8;
// A mining contract's ore payment is at most this share, in percent, of what the
// ore fetches at the station's best bid (stations/StationMarket.h).
inline constexpr int kOrePaymentPercent = 90;

void bountyOffice(Game& game);
void fieldOffice(Game& game);

// The missions `office` offers at the player's level; returns the chosen mission
// ID, or 0 for none (Cancel, a number that was not listed, or a failed count).
int offerList(Game& game, MissionOffice office);

// The briefing of Mission_Data row `missionId` and the question; true to accept.
bool missionBriefing(Game& game, int missionId);

// The open missions to choose from; the chosen position in Missions, or none.
std::optional<int> chooseMissionToEvaluate(Game& game);

// Evaluates open mission `position`: a fulfilled mission pays its rewards and is
// completed.
void evaluateMission(Game& game, int position);

}  // namespace kv
