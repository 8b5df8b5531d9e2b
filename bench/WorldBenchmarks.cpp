// The costs of the static lookups, of generating the universe and of starting a
// new game from the title menu.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "shell/GameLoop.h"

namespace kv::bench {
namespace {

// One static lookup: open kvDatabase.sqlite, read one row, close it again.
void BM_StaticLookup(benchmark::State& state) {
    BenchFolder folder;
    BenchGame bench(folder.path());
    DataManager& data = bench.game().worldData;
    for (auto _ : state) {
        data.query(17, "Weapon_Data");
        benchmark::DoNotOptimize(data.weapons.front().Max_Damage);
    }
}
BENCHMARK(BM_StaticLookup);

// Every name of Planet_Names turned into a planet with its defenses and shields.
void BM_GeneratePlanets(benchmark::State& state) {
    BenchFolder folder;
    BenchGame bench(folder.path());
    Game& game = bench.game();
    for (auto _ : state) {
        state.PauseTiming();
        game.universe = Universe{};
        game.universe.fillPlanetNamePool(game.universeData);
        state.ResumeTiming();
        game.universe.generatePlanets(game.universeData, game.random);
        benchmark::DoNotOptimize(game.universe.Planets.size());
    }
    state.counters["planets"] = static_cast<double>(game.universe.Planets.size());
}
BENCHMARK(BM_GeneratePlanets)->Unit(benchmark::kMillisecond);

// From the title menu to the game menu of a new game (the universe generated), as
// the player types it; the input then ends, which ends the game.
void BM_NewGameStartup(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) {
        BenchGame bench(folder.path(), "1\nAda\n1\n1\n31\n102\n");
        runGame(bench.game());
        benchmark::DoNotOptimize(bench.game().universe.Planets.size());
    }
}
BENCHMARK(BM_NewGameStartup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv::bench

BENCHMARK_MAIN();
