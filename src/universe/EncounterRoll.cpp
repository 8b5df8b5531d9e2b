/*
 * Decides from two random draws and the distance whether a trip meets enemies. A forecast keeps
 * its draws in game.shell.encounterForecast, so the next trip gives the result that was foretold.
 */
#include "universe/EncounterRoll.h"

#include "context/Random.h"

namespace kv {

namespace {

constexpr int kLongestTrip = 200;  // the station list reaches 200 LY, the planet list 50

std::string lengths(int first, int last) {
    return first == last ? std::to_string(first) + " LY" : std::to_string(first) + " to " + std::to_string(last) + " LY";
}

}  // namespace

EncounterRolls drawEncounterRolls(Random& random) {
    EncounterRolls rolls;
    rolls.r1 = random.next() % 20 + 1;
    rolls.r2 = random.next() % 100 + 1;
    return rolls;
}

bool encounterFromRolls(int distance, const EncounterRolls& rolls) {
    // Integer division matters here. With r1 = 6 and r2 = 7, distance 10 gives x = 30 and y = 6 *
    // 7 = 42, an encounter; distance 4 gives x = 12 and y = 2 * 7 = 14, none.
    const int x = (distance / 2) * rolls.r1;
    const int y = ((rolls.r1 * distance) / 10) * rolls.r2;
    return x > 25 ? y < 60 : y > 60;
}

bool tripEncounter(Game& game, int distance) {
    std::optional<EncounterRolls>& kept = game.shell.encounterForecast;
    const EncounterRolls rolls = kept ? *kept : drawEncounterRolls(game.random);
    // Cleared after one trip, so the following trip draws afresh.
    kept.reset();
    return encounterFromRolls(distance, rolls);
}

std::string forecastEnemies(Game& game) {
    std::optional<EncounterRolls>& kept = game.shell.encounterForecast;
    if (!kept) {
        kept = drawEncounterRolls(game.random);
    }
    std::string hostile;
    int runStart = 0;
    bool any = false;
    // The extra pass beyond the longest trip never meets enemies, which closes a run that reaches
    // 200.
    for (int d = 1; d <= kLongestTrip + 1; ++d) {
        const bool meets = d <= kLongestTrip && encounterFromRolls(d, *kept);
        any = any || meets;
        if (meets && runStart == 0) {
            runStart = d;
        } else if (!meets && runStart != 0) {
            hostile += (hostile.empty() ? "" : " or ") + lengths(runStart, d - 1);
            runStart = 0;
        }
    }
    if (!any) {
        return "No hostile ships lie in wait on the lanes ahead: your next trip is clear, however far you go.";
    }
    return "Hostile ships lie in wait for your next trip if it is " + hostile + " long; trips of other lengths are clear.";
}

}  // namespace kv
