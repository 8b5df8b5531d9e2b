// What each kind of mission asks of the pilot and how that reads in a briefing:
// the fulfilment rule of a Mission_Data row, whether it can be fulfilled at all,
// and the objective line the offices print.
#pragma once

#include <string>

#include "data/Definitions.h"

namespace kv {

// The fulfilment rules.
// - Destroy: travel to the planet named by Locale_System, where the target waits
//   among the ships met there, and destroy it ("Bounty" missions, and "Main" and
//   "EA" missions whose Objective is "Destroy").
// - Reach: travel to that planet and come through the trip ("Objective" "Reach").
// - Hold: stay on the mission for Objective_Count trips ("Objective" "Hold").
// - Ore: deliver the Ruby to Plutonium amounts to a mission office ("Mining").
// Any other row has no rule.
enum class MissionRule { None, Destroy, Reach, Hold, Ore };

MissionRule missionRule(const MissionDefinition& row);

// True when the row names all its rule needs: a location and a target for
// Destroy, a location for Reach, a count of 1 to Duration trips for Hold, some
// ore for Ore; and at least one trip of Duration. The location itself is not
// checked here (see MissionProgress.h).
bool ruleIsComplete(const MissionDefinition& row);

// True for a rule fulfilled at a planet: Destroy and Reach.
bool needsLocation(MissionRule rule);

// "Objective: ..." — what to do, where, in how many trips, and where to report.
std::string objectiveLine(const MissionDefinition& row);

}  // namespace kv
