// The balance simulator's table: many campaigns per starting ship, run in
// parallel but each from its own seed, so the same seed prints the same table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "CampaignStats.h"
#include "Exploits.h"
#include "SteadyPilot.h"

namespace kv::balance {

struct BalanceRun {
    int campaigns = 200;
    int trips = 180;
    std::uint32_t seed = 1;
    int threads = 1;
    std::vector<int> ships = {1, 2, 3, 4, 5};
    std::filesystem::path folder;  // where the campaigns keep their files
    bool trader = false;           // the pilots play as the trader
    bool undefendedFirst = false;  // the pilots take undefended worlds first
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

// One target of the balance: what it asks, the figure measured, and whether it was met.
struct Target {
    std::string text;
    std::string figure;
    bool met = false;
};

// The steady pilot's campaigns by thirds of their trips (all starting ships
// together): deaths per 60 trips, first-volley deaths, win rate of ship battles,
// the median over the campaigns of the income and the experience per trip.
void printThirds(std::ostream& out, const BalanceRun& run, const std::vector<std::vector<CampaignStats>>& results);

// The targets of the steady pilot's thirds.
std::vector<Target> thirdTargets(const BalanceRun& run, const std::vector<std::vector<CampaignStats>>& results);

// The median over every campaign of its income per trip (Xarn-equivalent).
double medianIncomePerTrip(const std::vector<std::vector<CampaignStats>>& results);

// The exploit table: one row per loop, its gain and experience per trip and its risk.
void printExploits(std::ostream& out, const std::vector<ExploitRow>& rows);

// The targets of the exploits against the steady pilot's medians per trip (income
// and experience): a loop that takes no risk gains nothing, and none gains more
// of either than the steady pilot.
std::vector<Target> exploitTargets(const std::vector<ExploitRow>& rows, double steadyMedian,
                                   double steadyExperience);

// The trader's row beside the steady pilot's: deaths per 60 trips, battles won, the
// median income per trip of each, what the trades brought per trip, and the trades.
void printTrader(std::ostream& out, const std::vector<std::vector<CampaignStats>>& steady,
                 const std::vector<std::vector<CampaignStats>>& trader);

// The target of the trader: a median income per trip at most 1.5x the steady pilot's.
Target traderTarget(const std::vector<std::vector<CampaignStats>>& steady,
                    const std::vector<std::vector<CampaignStats>>& trader);

// The undefended-conquest loop as an exploit row: the campaigns' mean per trip.
ExploitRow undefendedRow(const std::vector<std::vector<CampaignStats>>& results);

// The median over every campaign of its combat experience per trip.
double medianExperiencePerTrip(const std::vector<std::vector<CampaignStats>>& results);

// Each target on its own line: "- text: figure met" (or MISSED).
void printTargets(std::ostream& out, const std::vector<Target>& targets);

}  // namespace kv::balance
