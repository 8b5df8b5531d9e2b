/*
 * Plays many campaigns on several threads and turns their statistics into printed tables and
 * pass-or-miss targets. runCampaigns fills a nested list, first by starting ship and then by
 * campaign, and the reporting functions for campaigns only read it. The outer index matches the
 * position in run.ships, so results must be reported with the run that produced them. Functions
 * that judge a goal return Target values with the figure already formatted, and printTargets
 * writes them out.
 */
#include "BalanceTable.h"

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <sstream>
#include <string>
#include <thread>

#include "Campaign.h"

namespace kv::balance {

namespace {

// The empty first name lets an id from 1 to 5 serve directly as the index; other ids give "?".
const char* shipName(int id) {
    static const char* const names[] = {"", "Arcon", "Osprey", "Rifter", "Incurses", "Morgul"};
    return id >= 1 && id <= 5 ? names[id] : "?";
}

// Takes its list by value because it sorts it. With an even count it picks the upper of the two
// middle values instead of averaging, so kNever is not blended into a number that looks real: 4,
// 9, kNever, kNever prints "never".
std::string median(std::vector<std::int64_t> values) {
    if (values.empty()) {
        return "-";
    }
    std::sort(values.begin(), values.end());
    const std::int64_t m = values[values.size() / 2];
    return m >= kNever ? "never" : std::to_string(m);
}

// Adding half of the whole before dividing rounds to the nearest percent for counts of zero or
// more: 2 of 3 is (200 + 1) / 3 = 67. A whole of zero or less has no share and prints "-".
std::string percent(std::int64_t part, std::int64_t whole) {
    if (whole <= 0) {
        return "-";
    }
    return std::to_string((part * 100 + whole / 2) / whole) + "%";
}

// Formatting in a stream of its own keeps the precision settings from staying on the caller's
// output stream.
std::string fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// Averages the two middle values of an even count, so 100 and 300 give 200, unlike median above.
// An empty list gives 0, which callers then print and compare like a measured figure.
double medianOf(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What the thirds of all campaigns came to.
struct ThirdSummary {
    // These counts are sums, so rates taken from them give more weight to campaigns with more
    // trips. In the two medians below, each campaign that made trips in the third counts once.
    std::int64_t trips = 0, deaths = 0, firstVolley = 0, battles = 0, wins = 0;
    double medianIncome = 0;      // per trip, the median over the campaigns
    double medianExperience = 0;  // per trip, the median over the campaigns
};

std::array<ThirdSummary, kThirds> summarize(const std::vector<std::vector<CampaignStats>>& results) {
    std::array<ThirdSummary, kThirds> summary{};
    for (std::size_t t = 0; t < kThirds; ++t) {
        std::vector<double> income, experience;
        for (const std::vector<CampaignStats>& campaigns : results) {
            for (const CampaignStats& c : campaigns) {
                const ThirdStats& third = c.thirds[t];
                summary[t].trips += third.trips;
                summary[t].deaths += third.deaths;
                summary[t].firstVolley += third.firstVolleyLosses;
                summary[t].battles += third.battles;
                summary[t].wins += third.wins;
                // A campaign without trips in this third has no rate. Dividing 0 by 0 here would
                // put NaN into the list, and sorting needs values that can be ordered.
                if (third.trips > 0) {
                    income.push_back(static_cast<double>(third.income) / third.trips);
                    experience.push_back(static_cast<double>(third.experience) / third.trips);
                }
            }
        }
        summary[t].medianIncome = medianOf(income);
        summary[t].medianExperience = medianOf(experience);
    }
    return summary;
}

std::string thirdLabel(int third, int trips) {
    // Rounds the length up, so the last part takes the shortfall: 100 trips in 3 parts give 34
    // each, labelled 1-34, 35-68 and 69-100.
    const int per = std::max(1, (trips + kThirds - 1) / kThirds);
    const int first = third * per + 1;
    const int last = std::min(trips, (third + 1) * per);
    return std::to_string(first) + "-" + std::to_string(last);
}

// Scales to a common length, so 4 deaths in 400 trips are 0.6. No trips gives 0, which falls below
// the lower bound that thirdTargets asks for.
double deathsPer60(const ThirdSummary& third) {
    return third.trips > 0 ? static_cast<double>(third.deaths) * 60.0 / static_cast<double>(third.trips) : 0.0;
}

}  // namespace

// The run seed fills the upper 32 bits, the ship starts at bit 24 and the campaign sits below it.
// The three stay apart before mixing as long as the campaign number is below 2^24 and the ship id
// below 256.
std::uint32_t campaignSeed(std::uint32_t runSeed, int ship, std::size_t campaign) {
    // SplitMix64's finaliser over the three numbers: neighbouring run seeds share no campaign.
    std::uint64_t x = (static_cast<std::uint64_t>(runSeed) << 32) ^ (static_cast<std::uint64_t>(ship) << 24) ^
                      static_cast<std::uint64_t>(campaign);
    // The shift and multiply steps that follow turn 0 into 0, so this addition is what moves an
    // all-zero input. Changing any constant here gives campaigns other seeds and so changes the
    // printed tables.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<std::uint32_t>(x);
}

std::vector<std::vector<CampaignStats>> runCampaigns(const BalanceRun& run) {
    const std::size_t shipCount = run.ships.size();
    const std::size_t total = shipCount * static_cast<std::size_t>(run.campaigns);
    // Full size from the start: each job writes only its own element, so the threads need no lock
    // and no list is resized while they run.
    std::vector<std::vector<CampaignStats>> results(shipCount,
                                                    std::vector<CampaignStats>(static_cast<std::size_t>(run.campaigns)));
    const int threads = std::max(1, run.threads);
    std::vector<ContentTables> content(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        // Each worker gets its own folder and content tables, prepared here before any thread
        // starts, so that workers do not play in each other's files.
        content[static_cast<std::size_t>(t)] = prepareFolder(run.folder / ("pilot" + std::to_string(t)));
    }
    std::atomic<std::size_t> next{0};
    auto work = [&](int t) {
        const std::filesystem::path folder = run.folder / ("pilot" + std::to_string(t));
        // The atomic increment hands every job number to exactly one worker, and a faster worker
        // simply takes more of them. A number at or past total ends the loop.
        for (std::size_t job = next++; job < total; job = next++) {
            // Splits the job number into ship and campaign: with 200 campaigns per ship, job 450
            // is ship index 2, campaign 50. With zero campaigns, total is 0 and this division is
            // not reached.
            const std::size_t s = job / static_cast<std::size_t>(run.campaigns);
            const std::size_t i = job % static_cast<std::size_t>(run.campaigns);
            PilotSettings settings;
            settings.startingShip = run.ships[s];
            settings.trips = run.trips;
            settings.trader = run.trader;
            settings.undefendedFirst = run.undefendedFirst;
            // Seeded by the ship's id and not its place in the list, so a campaign keeps its seed
            // when ships are added, removed or reordered. The worker number plays no part either,
            // so the thread count does not change the seeds.
            const std::uint32_t seed = campaignSeed(run.seed, run.ships[s], i);
            results[s][i] = playCampaign(folder, content[static_cast<std::size_t>(t)], settings, seed);
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works as worker 0. The workers hold references to
    // this function's locals, so all of them must be joined before it returns.
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(work, t);
    }
    work(0);
    for (std::thread& thread : pool) {
        thread.join();
    }
    return results;
}

void printTable(std::ostream& out, const BalanceRun& run, const std::vector<std::vector<CampaignStats>>& results) {
    out << "Steady pilot, " << run.campaigns << " campaigns of " << run.trips << " trips per starting ship, seed "
        << run.seed << "\n\n";
    out << "| ship | win 1 | win 2 | win 3 | deaths/campaign | first-volley deaths | fights to repair | to weapon | to ship | "
           "planets won | median resources | salvage | missions | planets |\n";
    out << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (std::size_t s = 0; s < results.size(); ++s) {
        const std::vector<CampaignStats>& campaigns = results[s];
        // Indexed directly by the number of enemies, 1 to 3; slot 0 stays unused.
        std::array<std::int64_t, 4> battles{}, wins{};
        std::int64_t deaths = 0, firstVolley = 0, salvage = 0, missions = 0, planets = 0, conquered = 0, aborted = 0;
        std::vector<std::int64_t> repair, weapon, ship, resources;
        for (const CampaignStats& c : campaigns) {
            for (std::size_t k = 1; k <= 3; ++k) {
                battles[k] += c.battles[k];
                wins[k] += c.wins[k];
            }
            deaths += c.deaths;
            firstVolley += c.firstVolleyLosses;
            salvage += c.incomeSalvage;
            missions += c.incomeMissions;
            planets += c.incomePlanets;
            conquered += c.planetsConquered;
            aborted += c.aborted ? 1 : 0;
            // The repair list can therefore be shorter than the weapon and ship lists, which take
            // a value from each campaign. If no campaign qualifies, its column shows "-".
            if (c.repairMeasured) {
                repair.push_back(c.fightsToRepair);
            }
            weapon.push_back(c.fightsToWeapon);
            ship.push_back(c.fightsToShip);
            resources.push_back(resourceTotal(c.end));
        }
        // The shares are parts of these three sources together, not of the income field. Each is
        // rounded by itself, so three equal sources show 33% each and add up to 99%.
        const std::int64_t income = salvage + missions + planets;
        std::ostringstream deathRate;
        deathRate << std::fixed << std::setprecision(2)
                  << (campaigns.empty() ? 0.0 : static_cast<double>(deaths) / static_cast<double>(campaigns.size()));
        std::ostringstream planetRate;
        planetRate << std::fixed << std::setprecision(1)
                   << (campaigns.empty() ? 0.0
                                         : static_cast<double>(conquered) / static_cast<double>(campaigns.size()));
        out << "| " << shipName(run.ships[s]) << " | " << percent(wins[1], battles[1]) << " | "
            << percent(wins[2], battles[2]) << " | " << percent(wins[3], battles[3]) << " | " << deathRate.str()
            << " | " << firstVolley << " | " << median(repair) << " | " << median(weapon) << " | " << median(ship) << " | "
            << planetRate.str() << " | " << median(resources) << " | " << percent(salvage, income) << " | "
            << percent(missions, income) << " | " << percent(planets, income) << " |";
        // Campaigns that stopped early still count in all the averages of the row, so the note
        // tells the reader how many there were.
        if (aborted > 0) {
            out << " (" << aborted << " campaigns stopped at a screen the pilot could not read)";
        }
        out << '\n';
    }

    // Where the fights and the losses were.
    out << "\n| ship | battles with 1 / 2 / 3 enemies | planet assaults | deaths in battle | deaths at planets |\n";
    out << "|---|---|---|---|---|\n";
    for (std::size_t s = 0; s < results.size(); ++s) {
        const std::vector<CampaignStats>& campaigns = results[s];
        std::array<std::int64_t, 4> battles{};
        std::int64_t assaults = 0, battleDeaths = 0, deaths = 0;
        for (const CampaignStats& c : campaigns) {
            for (std::size_t k = 1; k <= 3; ++k) {
                battles[k] += c.battles[k];
            }
            assaults += c.planetAssaults;
            battleDeaths += c.battleDeaths;
            deaths += c.deaths;
        }
        // With no campaigns the counts are all 0, and dividing by 1 prints 0.00 instead of NaN.
        const double n = campaigns.empty() ? 1.0 : static_cast<double>(campaigns.size());
        const auto rate = [n](std::int64_t count) {
            std::ostringstream text;
            text << std::fixed << std::setprecision(2) << static_cast<double>(count) / n;
            return text.str();
        };
        out << "| " << shipName(run.ships[s]) << " | " << rate(battles[1]) << " / " << rate(battles[2]) << " / "
            << rate(battles[3]) << " | " << rate(assaults) << " | " << rate(battleDeaths) << " | "
            << rate(deaths - battleDeaths) << " |\n";
    }
    out << "(per campaign)\n";
}

}  // namespace kv::balance

namespace kv::balance {

// Takes the rate of each campaign first and the median afterwards, so a short campaign counts as
// much as a long one. Campaigns without trips are left out, and if none remain the result is 0.
double medianIncomePerTrip(const std::vector<std::vector<CampaignStats>>& results) {
    std::vector<double> income;
    for (const std::vector<CampaignStats>& campaigns : results) {
        for (const CampaignStats& c : campaigns) {
            if (c.trips > 0) {
                income.push_back(static_cast<double>(c.income) / c.trips);
            }
        }
    }
    return medianOf(income);
}

double medianExperiencePerTrip(const std::vector<std::vector<CampaignStats>>& results) {
    std::vector<double> experience;
    for (const std::vector<CampaignStats>& campaigns : results) {
        for (const CampaignStats& c : campaigns) {
            if (c.trips > 0) {
                experience.push_back(static_cast<double>(c.experience) / c.trips);
            }
        }
    }
    return medianOf(experience);
}

void printThirds(std::ostream& out, const BalanceRun& run, const std::vector<std::vector<CampaignStats>>& results) {
    // thirdTargets builds its figures from the same summary, so this table and the targets agree
    // when given the same results.
    const std::array<ThirdSummary, kThirds> summary = summarize(results);
    out << "\nSteady pilot by thirds of the campaign (all starting ships)\n\n";
    out << "| trips | deaths per 60 trips | first-volley deaths | battles won | median income per trip | "
           "median experience per trip |\n";
    out << "|---|---|---|---|---|---|\n";
    for (int t = 0; t < kThirds; ++t) {
        const ThirdSummary& third = summary[static_cast<std::size_t>(t)];
        out << "| " << thirdLabel(t, run.trips) << " | " << fixed(deathsPer60(third), 2) << " | " << third.firstVolley
            << " | " << percent(third.wins, third.battles) << " | " << fixed(third.medianIncome, 0) << " | "
            << fixed(third.medianExperience, 0) << " |\n";
    }
}

std::vector<Target> thirdTargets(const BalanceRun& run, const std::vector<std::vector<CampaignStats>>& results) {
    const std::array<ThirdSummary, kThirds> summary = summarize(results);
    std::vector<Target> targets;
    for (int t = 0; t < kThirds; ++t) {
        const ThirdSummary& third = summary[static_cast<std::size_t>(t)];
        const std::string label = thirdLabel(t, run.trips);
        const double deaths = deathsPer60(third);
        // The bounds are checked on the unrounded rate, so 1.504 prints as 1.50 and is still
        // missed.
        targets.push_back({"steady pilot, trips " + label + ": deaths per 60 trips between 0.2 and 1.5",
                           fixed(deaths, 2), deaths >= 0.2 && deaths <= 1.5});
        targets.push_back({"steady pilot, trips " + label + ": no first-volley death from full health",
                           std::to_string(third.firstVolley), third.firstVolley == 0});
    }
    // A better ship or weapon within reach in the first third: bought by then in most campaigns.
    std::vector<std::int64_t> upgrade;
    for (const std::vector<CampaignStats>& campaigns : results) {
        for (const CampaignStats& c : campaigns) {
            upgrade.push_back(c.tripToUpgrade);
        }
    }
    const std::string upgradeTrip = median(upgrade);
    // Must use the same rounding as thirdLabel, or the limit tested would differ from the trip
    // range named in the target's text. For 180 trips in 3 parts it is 60.
    const std::int64_t firstThirdEnd = std::max(1, (run.trips + kThirds - 1) / kThirds);
    // median sorted only its own copy, so the list is sorted again here. The same middle index is
    // used, which keeps the verdict in line with the printed figure; an empty list counts as
    // missed.
    std::sort(upgrade.begin(), upgrade.end());
    const bool upgraded = !upgrade.empty() && upgrade[upgrade.size() / 2] <= firstThirdEnd;
    targets.push_back({"steady pilot: a better ship or weapon bought within trips " + thirdLabel(0, run.trips) +
                           " (median trip of the first)",
                       upgradeTrip, upgraded});
    const double first = summary[0].medianIncome;
    const double last = summary[kThirds - 1].medianIncome;
    // Without income in the first part there is no ratio to take. Any later income then gives a
    // huge value that misses the limit, while no income at either end gives 0 and meets it.
    const double ratio = first > 0 ? last / first : (last > 0 ? 1e9 : 0);
    targets.push_back({"steady pilot: median income per trip in trips " + thirdLabel(kThirds - 1, run.trips) +
                           " at most 4x that of trips " + thirdLabel(0, run.trips),
                       fixed(last, 0) + " / " + fixed(first, 0) + " = " + fixed(ratio, 2) + "x", ratio <= 4.0});
    return targets;
}

void printTargets(std::ostream& out, const std::vector<Target>& targets) {
    out << "\nTargets\n\n";
    // The verdicts were settled when the targets were built; nothing is measured again here.
    for (const Target& target : targets) {
        out << "- " << target.text << ": " << target.figure << (target.met ? " met" : " MISSED") << '\n';
    }
}

}  // namespace kv::balance

namespace kv::balance {

void printExploits(std::ostream& out, const std::vector<ExploitRow>& rows) {
    out << "\nExploits: each loop played through the console (per trip: Xarn-equivalent at base worth)\n\n";
    out << "| loop | Xarn-equivalent per trip | experience per trip | encounters per trip | hull lost per trip | "
           "how |\n";
    out << "|---|---|---|---|---|---|\n";
    for (const ExploitRow& row : rows) {
        // The loop name and the note go into the cells unchanged, so they must hold no pipe
        // character or line break, which would split the row.
        out << "| " << row.loop << " | " << fixed(row.worthPerTrip, 0) << " | " << fixed(row.experiencePerTrip, 0)
            << " | " << fixed(row.encountersPerTrip, 2) << " | " << fixed(row.hullLostPerTrip, 1) << " | " << row.note
            << " |\n";
    }
}

std::vector<Target> exploitTargets(const std::vector<ExploitRow>& rows, double steadyMedian,
                                   double steadyExperience) {
    std::vector<Target> targets;
    for (const ExploitRow& row : rows) {
        const std::string figure = fixed(row.worthPerTrip, 0) + " Xarn, " + fixed(row.experiencePerTrip, 0) + " EXP";
        // A loop without risk gets two targets, a risky one only the second. The first needs both
        // gains at zero or below, so 0 Xarn with 5 EXP already misses it.
        if (!row.risky()) {
            targets.push_back({"no gain without risk: " + row.loop, figure,
                               row.worthPerTrip <= 0 && row.experiencePerTrip <= 0});
        }
        // Both gains must stay within their limits, and reaching a limit exactly still counts as
        // met. The comparison uses unrounded values, so figures that print alike can still miss.
        targets.push_back({"at most the steady pilot's median of " + fixed(steadyMedian, 0) + " Xarn and " +
                               fixed(steadyExperience, 0) + " EXP a trip: " + row.loop,
                           figure, row.worthPerTrip <= steadyMedian && row.experiencePerTrip <= steadyExperience});
    }
    return targets;
}

}  // namespace kv::balance

namespace kv::balance {

namespace {

struct Totals {
    std::int64_t trips = 0, deaths = 0, battles = 0, wins = 0, trades = 0, tradeProfit = 0;
};

// Adds up all ships and campaigns. Battles against 1, 2 and 3 enemies are merged, so the win rate
// taken from these totals depends on how often each kind was fought.
Totals totalsOf(const std::vector<std::vector<CampaignStats>>& results) {
    Totals t;
    for (const std::vector<CampaignStats>& campaigns : results) {
        for (const CampaignStats& c : campaigns) {
            t.trips += c.trips;
            t.deaths += c.deaths;
            for (std::size_t k = 1; k <= 3; ++k) {
                t.battles += c.battles[k];
                t.wins += c.wins[k];
            }
            t.trades += c.trades;
            t.tradeProfit += c.tradeProfit;
        }
    }
    return t;
}

}  // namespace

void printTrader(std::ostream& out, const std::vector<std::vector<CampaignStats>>& steady,
                 const std::vector<std::vector<CampaignStats>>& trader) {
    out << "\nThe trader beside the steady pilot (all starting ships, whole campaigns)\n\n";
    out << "| pilot | campaigns | deaths per 60 trips | battles won | median income per trip | trade profit per trip | "
           "trades per campaign |\n";
    out << "|---|---|---|---|---|---|---|\n";
    // One lambda writes both rows, so the two pilots are measured in the same way. Deaths and
    // trade profit are totals divided by all trips, while income is a median over campaigns, so
    // the profit is not strictly a part of the income beside it.
    const auto row = [&out](const char* name, const std::vector<std::vector<CampaignStats>>& results) {
        const Totals t = totalsOf(results);
        std::size_t campaigns = 0;
        for (const auto& list : results) {
            campaigns += list.size();
        }
        // With no trips the sums are 0, and the divisor 1 makes the rates print as 0.
        const double trips = t.trips > 0 ? static_cast<double>(t.trips) : 1.0;
        out << "| " << name << " | " << campaigns << " | " << fixed(static_cast<double>(t.deaths) * 60.0 / trips, 2)
            << " | " << percent(t.wins, t.battles) << " | " << fixed(medianIncomePerTrip(results), 0) << " | "
            << fixed(static_cast<double>(t.tradeProfit) / trips, 0) << " | "
            << fixed(campaigns > 0 ? static_cast<double>(t.trades) / static_cast<double>(campaigns) : 0.0, 1)
            << " |\n";
    };
    row("steady", steady);
    row("trader", trader);
}

Target traderTarget(const std::vector<std::vector<CampaignStats>>& steady,
                    const std::vector<std::vector<CampaignStats>>& trader) {
    const double s = medianIncomePerTrip(steady);
    const double t = medianIncomePerTrip(trader);
    // A median of 1800 against 1200 gives 1.50x, which still meets the target because the limit is
    // inclusive.
    const double ratio = s > 0 ? t / s : 0;
    return {"trader: median income per trip at most 1.5x the steady pilot's",
            fixed(t, 0) + " / " + fixed(s, 0) + " = " + fixed(ratio, 2) + "x", ratio <= 1.5};
}

// Divides sums by the total of trips, so these are means weighted by campaign length, not the
// medians used for the steady pilot. Planet battles are not counted as encounters; they appear
// only in the note.
ExploitRow undefendedRow(const std::vector<std::vector<CampaignStats>>& results) {
    ExploitRow row;
    row.loop = "an undefended conquest";
    double trips = 0, income = 0, experience = 0, battles = 0, hull = 0, assaults = 0, won = 0;
    for (const std::vector<CampaignStats>& campaigns : results) {
        for (const CampaignStats& c : campaigns) {
            trips += c.trips;
            income += static_cast<double>(c.income);
            experience += static_cast<double>(c.experience);
            battles += c.battles[1] + c.battles[2] + c.battles[3];
            hull += c.hullLost;
            assaults += c.planetAssaults;
            won += c.planetsConquered;
        }
    }
    // Without trips the row keeps its name and the default values of its other fields.
    if (trips <= 0) {
        return row;
    }
    row.worthPerTrip = income / trips;
    row.experiencePerTrip = experience / trips;
    row.encountersPerTrip = battles / trips;
    row.hullLostPerTrip = hull / trips;
    row.note = "undefended worlds first: " + fixed(assaults, 0) + " assaults, " + fixed(won, 0) + " won, in " +
               fixed(trips, 0) + " trips (salvage on the way included)";
    return row;
}

}  // namespace kv::balance
