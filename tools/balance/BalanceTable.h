// The balance simulator's table: many campaigns per starting ship, run in
// parallel but each from its own seed, so the same seed prints the same table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "CampaignStats.h"
#include "SteadyPilot.h"

namespace kv::balance {

struct BalanceRun {
    int campaigns = 200;
    int trips = 60;
    std::uint32_t seed = 1;
    int threads = 1;
    std::vector<int> ships = {1, 2, 3, 4, 5};
    std::filesystem::path folder;  // where the campaigns keep their files
};

// The seed of campaign `campaign` of starting ship `ship` in a run of `runSeed`.
std::uint32_t campaignSeed(std::uint32_t runSeed, int ship, std::size_t campaign);

// Campaign i of ship s plays with seed campaignSeed(run.seed, s, i).
std::vector<std::vector<CampaignStats>> runCampaigns(const BalanceRun& run);

// One row per starting ship: win rates by enemy count, deaths per campaign, the
// full-health ships lost to the first volley they received (all campaigns), the
// medians of won fights to the three milestones (the repair one over the campaigns
// in which a won fight left armor or hull damage) and of the resources after the
// last trip, and the income shares.
void printTable(std::ostream& out, const BalanceRun& run, const std::vector<std::vector<CampaignStats>>& results);

}  // namespace kv::balance
