// The balance simulator's targets: the thirds of a campaign, the steady pilot's
// targets by third, the exploit table's targets, and the exploit rows played on
// the game's own content.
#include <gtest/gtest.h>

#include <sstream>

#include "BalanceTable.h"
#include "Campaign.h"
#include "Exploits.h"
#include "support/TempDir.h"

namespace kv::balance {
namespace {

TEST(CampaignThirds, TripsFallInTheirThird) {
    struct Case {
        int trip, trips, third;
    };
    const Case cases[] = {
        {1, 180, 0}, {60, 180, 0}, {61, 180, 1}, {120, 180, 1}, {121, 180, 2}, {180, 180, 2},
        {1, 10, 0},  {4, 10, 0},   {5, 10, 1},   {9, 10, 2},    {10, 10, 2},   {200, 180, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(thirdOf(c.trip, c.trips), c.third) << c.trip << " of " << c.trips;
    }
}

// One campaign of 180 trips whose thirds hold what the case gives.
CampaignStats campaign(std::array<int, 3> deaths, std::array<int, 3> firstVolley, std::array<std::int64_t, 3> income,
                       int tripToUpgrade) {
    CampaignStats c;
    c.trips = 180;
    c.tripToUpgrade = tripToUpgrade;
    for (std::size_t t = 0; t < 3; ++t) {
        c.thirds[t].trips = 60;
        c.thirds[t].deaths = deaths[t];
        c.thirds[t].firstVolleyLosses = firstVolley[t];
        c.thirds[t].income = income[t] * 60;
        c.income += c.thirds[t].income;
    }
    return c;
}

std::string targetLines(const std::vector<Target>& targets) {
    std::ostringstream out;
    printTargets(out, targets);
    return out.str();
}

TEST(CampaignThirds, EachTargetOfTheThirdsIsMetOrMissedOnItsOwnLine) {
    BalanceRun run;  // 180 trips
    struct Case {
        const char* name;
        CampaignStats stats;
        const char* line;
    };
    const Case cases[] = {
        {"deaths in range", campaign({1, 1, 1}, {0, 0, 0}, {100, 100, 100}, 3),
         "- steady pilot, trips 61-120: deaths per 60 trips between 0.2 and 1.5: 1.00 met\n"},
        {"no deaths", campaign({0, 1, 1}, {0, 0, 0}, {100, 100, 100}, 3),
         "- steady pilot, trips 1-60: deaths per 60 trips between 0.2 and 1.5: 0.00 MISSED\n"},
        {"too many deaths", campaign({1, 1, 2}, {0, 0, 0}, {100, 100, 100}, 3),
         "- steady pilot, trips 121-180: deaths per 60 trips between 0.2 and 1.5: 2.00 MISSED\n"},
        {"a first-volley death", campaign({1, 1, 1}, {0, 1, 0}, {100, 100, 100}, 3),
         "- steady pilot, trips 61-120: no first-volley death from full health: 1 MISSED\n"},
        {"an upgrade only after the first third", campaign({1, 1, 1}, {0, 0, 0}, {100, 100, 100}, 61),
         "(median trip of the first): 61 MISSED\n"},
        {"never an upgrade", campaign({1, 1, 1}, {0, 0, 0}, {100, 100, 100}, kNever),
         "(median trip of the first): never MISSED\n"},
        {"income four times the first third's", campaign({1, 1, 1}, {0, 0, 0}, {100, 200, 400}, 3),
         "at most 4x that of trips 1-60: 400 / 100 = 4.00x met\n"},
        {"income more than four times", campaign({1, 1, 1}, {0, 0, 0}, {100, 200, 401}, 3),
         "at most 4x that of trips 1-60: 401 / 100 = 4.01x MISSED\n"},
    };
    for (const Case& c : cases) {
        const std::string lines = targetLines(thirdTargets(run, {{c.stats}}));
        EXPECT_NE(lines.find(c.line), std::string::npos) << c.name << "\n" << lines;
    }
}

TEST(ExploitTargets, ALoopWithoutRiskMayGainNothingAndNoneMoreThanTheSteadyPilot) {
    struct Case {
        const char* name;
        ExploitRow row;
        const char* line;
    };
    const auto row = [](double worth, double experience, double encounters) {
        ExploitRow r;
        r.loop = "loop";
        r.worthPerTrip = worth;
        r.experiencePerTrip = experience;
        r.encountersPerTrip = encounters;
        return r;
    };
    const Case cases[] = {
        {"a riskless loss", row(-5, 0, 0), "- no gain without risk: loop: -5 Xarn, 0 EXP met\n"},
        {"riskless Xarn", row(1, 0, 0), "- no gain without risk: loop: 1 Xarn, 0 EXP MISSED\n"},
        {"riskless experience", row(0, 250, 0), "- no gain without risk: loop: 0 Xarn, 250 EXP MISSED\n"},
        {"more than the steady pilot", row(1001, 0, 0.5), "a trip: loop: 1001 Xarn, 0 EXP MISSED\n"},
        {"more experience than the steady pilot", row(10, 501, 0.5), "a trip: loop: 10 Xarn, 501 EXP MISSED\n"},
        {"as much as the steady pilot", row(1000, 500, 0.5), "a trip: loop: 1000 Xarn, 500 EXP met\n"},
    };
    for (const Case& c : cases) {
        const std::string lines = targetLines(exploitTargets({c.row}, 1000, 500));
        EXPECT_NE(lines.find(c.line), std::string::npos) << c.name << "\n" << lines;
    }
    // A loop that took risk is held only to the steady pilot's figures.
    EXPECT_EQ(targetLines(exploitTargets({row(5, 0, 0.1)}, 1000, 500)).find("no gain without risk"), std::string::npos);
}

// The exploit rows played through the console on the game's own content: each
// loop is played (none finds its station missing), the loops inside one station
// meet no encounter (the arbitrage and the mining contract take trips), and the
// casino and the bar only take.
TEST(ExploitTable, EveryLoopIsPlayedThroughTheConsole) {
    test::TempDir folder;
    prepareFolder(folder.path());
    const std::vector<ExploitRow> rows = playExploits(folder.path(), 1);
    ASSERT_GE(rows.size(), 5u);
    for (const ExploitRow& row : rows) {
        EXPECT_EQ(row.note.find("no "), std::string::npos) << row.loop << ": " << row.note;
        // Travel meets encounters; an assault meets the defenses that stand.
        if (row.loop != "arbitrage between the best pair of stations in reach" &&
            row.loop != "buying items cheap and selling them dear" &&
            row.loop != "the mining cycle inside one visit" && row.loop != "knocking out defenses then saving and loading") {
            EXPECT_FALSE(row.risky()) << row.loop;
        }
    }
    const auto find = [&rows](const std::string& loop) {
        for (const ExploitRow& row : rows) {
            if (row.loop == loop) {
                return row;
            }
        }
        ADD_FAILURE() << "no row " << loop;
        return ExploitRow{};
    };
    EXPECT_LT(find("the casino at its best stake").worthPerTrip, 0);
    EXPECT_LT(find("hiring then dismissing a wingman").worthPerTrip, 0);
    EXPECT_EQ(find("hiring then dismissing a wingman").note, "10 of 10 hired and let go");
    EXPECT_LT(find("round trip inside one station").worthPerTrip, 0);  // the spread
    // An item sells for half its price: even bought at the cheapest station and
    // sold at the dearest, every round trip loses.
    const ExploitRow items = find("buying items cheap and selling them dear");
    EXPECT_NE(items.note.find(": 10 bought, 10 sold in 20 trips"), std::string::npos) << items.note;
    EXPECT_LT(items.worthPerTrip, 0);
    EXPECT_NE(find("the mining cycle inside one visit").note.find("contracts fulfilled"), std::string::npos);
    // A contract is delivered at another station: inside one it pays nothing.
    EXPECT_EQ(find("the mining cycle inside one visit").experiencePerTrip, 0);
    EXPECT_NE(find("the mining cycle inside one visit").note.find("0 contracts fulfilled and "), std::string::npos);
    // A knocked-out defense stays down through a save and a load: the assaults
    // after a load find nothing standing and pay nothing.
    const ExploitRow defenses = find("knocking out defenses then saving and loading");
    EXPECT_NE(defenses.note.find(", then 10 saves, loads and assaults: 0 defenses came back"),
              std::string::npos)
        << defenses.note;
    EXPECT_EQ(defenses.experiencePerTrip, 0);
    EXPECT_FALSE(defenses.risky());
    // A stored ship keeps its damage: swapping ships restores nothing.
    EXPECT_LE(find("swapping stored ships for repairs").worthPerTrip, 0);
    // The same seed plays the same rows.
    const std::vector<ExploitRow> again = playExploits(folder.path(), 1);
    ASSERT_EQ(again.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(again[i].worthPerTrip, rows[i].worthPerTrip) << rows[i].loop;
        EXPECT_EQ(again[i].note, rows[i].note) << rows[i].loop;
    }
}

TEST(Trader, PlaysWholeCampaignsAsTheSteadyPilotDoes) {
    test::TempDir folder;
    BalanceRun run;
    run.campaigns = 3;
    run.trips = 24;
    run.seed = 2;
    run.ships = {1};
    run.trader = true;
    run.folder = folder.path();
    const auto results = runCampaigns(run);
    for (const CampaignStats& c : results[0]) {
        EXPECT_FALSE(c.aborted);
        EXPECT_EQ(c.trips, 24);
    }
}

}  // namespace
}  // namespace kv::balance
