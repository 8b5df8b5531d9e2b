// What one simulated campaign came to: fights by enemy count, losses of the
// ship, the won fights at which the pilot first could afford a repair, bought a
// better weapon and a better ship, and where the income came from.
#pragma once

#include <array>
#include <cstdint>

#include "world/Stats.h"

namespace kv::balance {

inline constexpr int kNever = 1 << 30;  // a milestone the campaign never reached
inline constexpr int kThirds = 3;        // a campaign is reported by thirds of its trips

// One third of a campaign's trips.
struct ThirdStats {
    int trips = 0;
    int deaths = 0;
    int firstVolleyLosses = 0;
    std::int64_t income = 0;  // Xarn-equivalent gained in fights, at planets and at stations
    int battles = 0;
    int wins = 0;
    std::int64_t experience = 0;
};

struct CampaignStats {
    std::array<int, 4> battles{};  // ship battles by enemy count 1 to 3
    std::array<int, 4> wins{};
    int planetAssaults = 0;
    int planetsConquered = 0;
    int deaths = 0;
    int battleDeaths = 0;  // of the deaths, those in ship battles (the rest at planets)
    int wonFights = 0;
    int fightsToRepair = kNever;
    bool repairMeasured = false;  // a won fight left armor or hull damage to repair
    int fightsToWeapon = kNever;
    int fightsToShip = kNever;
    int firstVolleyLosses = 0;  // full-health ships lost to the first volley they received
    int trips = 0;
    int tripToUpgrade = kNever;  // the trip on which the first better weapon or ship was bought
    std::array<ThirdStats, kThirds> thirds{};
    std::int64_t income = 0;       // Xarn-equivalent over the whole campaign (as the thirds count it)
    std::int64_t experience = 0;   // combat experience gained
    // What the trader's buying and selling of resources came to (Xarn-equivalent).
    std::int64_t tradeProfit = 0;
    int trades = 0;
    float hullLost = 0;  // hull points lost in fights (a lost ship loses all it had)
    bool aborted = false;  // the pilot met a screen it could not answer
    Resources end;
    std::int64_t incomeSalvage = 0;
    std::int64_t incomeMissions = 0;
    std::int64_t incomePlanets = 0;
};

// The sum of the nine resources.
std::int64_t resourceTotal(const Resources& r);

// What the nine resources are worth in Xarn at their base worth (no station's surcharge).
std::int64_t xarnWorth(const Resources& r);

// The third (0 to 2) that trip `trip` (1 to `trips`) falls in.
int thirdOf(int trip, int trips);

}  // namespace kv::balance
