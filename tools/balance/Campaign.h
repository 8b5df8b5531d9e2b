// One simulated campaign: a fresh game in its own folder, played from the title
// menu by the steady pilot through the game's own code, seeded and reproducible.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "CampaignStats.h"
#include "SteadyPilot.h"
#include "data/Definitions.h"

namespace kv::balance {

// The weapons and ships of the content, read once for the pilot's shopping.
struct ContentTables {
    std::vector<WeaponDefinition> weapons;
    std::vector<ShipDefinition> ships;
};

// Writes the game's files into `folder` and reads the tables the pilot needs.
ContentTables prepareFolder(const std::filesystem::path& folder);

// Plays one campaign with `seed` in `folder` (which prepareFolder made).
CampaignStats playCampaign(const std::filesystem::path& folder, const ContentTables& content,
                           const PilotSettings& settings, std::uint32_t seed);

}  // namespace kv::balance
