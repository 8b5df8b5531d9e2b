// The balance simulator: a small run plays real campaigns and prints the same
// table for the same seed.
#include <gtest/gtest.h>

#include <sstream>

#include "BalanceTable.h"
#include "support/TempDir.h"

namespace kv::balance {
namespace {

std::string tableOf(const BalanceRun& run) {
    std::ostringstream out;
    printTable(out, run, runCampaigns(run));
    return out.str();
}

TEST(BalanceSimulator, TheSameSeedPrintsTheSameTable) {
    test::TempDir folder;
    BalanceRun run;
    run.campaigns = 2;
    run.trips = 12;
    run.seed = 7;
    run.threads = 2;
    run.ships = {1, 5};
    run.folder = folder.path();
    const std::string first = tableOf(run);
    run.threads = 1;  // how the campaigns are shared out changes nothing
    const std::string second = tableOf(run);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("| Arcon | "), std::string::npos) << first;
    EXPECT_NE(first.find("| Morgul | "), std::string::npos) << first;
    EXPECT_EQ(first.find("could not read"), std::string::npos) << first;
}

TEST(BalanceSimulator, CampaignsPlayTheirTripsAndFight) {
    test::TempDir folder;
    BalanceRun run;
    run.campaigns = 3;
    run.trips = 20;
    run.seed = 3;
    run.ships = {3};
    run.folder = folder.path();
    const auto results = runCampaigns(run);
    ASSERT_EQ(results.size(), 1u);
    int fights = 0;
    for (const CampaignStats& c : results[0]) {
        EXPECT_FALSE(c.aborted);
        EXPECT_EQ(c.trips, 20);
        fights += c.planetAssaults + c.battles[1] + c.battles[2] + c.battles[3];
    }
    EXPECT_GT(fights, 0);
}

}  // namespace
}  // namespace kv::balance
