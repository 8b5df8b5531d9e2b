// The places the player's open missions lead to, for the planet travel list.
#pragma once

#include <string>
#include <vector>

#include "missions/Mission.h"

namespace kv {

// The system and the target named by each open mission (in progress or partly
// done), in mission order, each name once; names a mission leaves empty or
// unknown are left out.
std::vector<std::string> missionPlaces(const std::vector<Mission>& missions);

}  // namespace kv
