// The balance simulator's unit of work: one whole 60-trip campaign of the steady
// pilot, from the title menu to the last save, through the game's own code.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "BenchSupport.h"
#include "Campaign.h"

namespace kv::bench {
namespace {

void BM_BalanceCampaign(benchmark::State& state) {
    BenchFolder folder;
    const balance::ContentTables content = balance::prepareFolder(folder.path());
    balance::PilotSettings settings;
    settings.startingShip = 1;
    settings.trips = 60;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        const balance::CampaignStats stats = balance::playCampaign(folder.path(), content, settings, seed++);
        if (stats.aborted || stats.trips < settings.trips) {
            state.SkipWithError("the campaign stopped early");
            break;
        }
        benchmark::DoNotOptimize(stats.wonFights);
    }
}
BENCHMARK(BM_BalanceCampaign)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv::bench
