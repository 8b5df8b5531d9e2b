// The load alone of a long game's save: N visited stations (each holding one
// stored item), N closed missions and four wingmen, read into the world as
// "Continue Game" reads them after the start-up has checked the file. The file
// check is made once before the timing (its verdict is then remembered), and
// each load replaces a fresh world, as at the title.
//   ./build/bench/kv_bench --benchmark_filter=LoadLongGame
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"
#include "universe/Universe.h"
#include "world/NewGame.h"

namespace kv::bench {
namespace {

void BM_LoadLongGame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BenchFolder folder;
    {
        BenchGame builder(folder.path(), "Ada\n1\n1\n31\n102\n");
        buildLongWorld(builder.game(), n);
        saveGame(builder.game());
    }
    BenchGame bench(folder.path());
    Game& game = bench.game();
    game.database.loadContent();
    loadGame(game);  // the file check, remembered for the loads below
    for (auto _ : state) {
        state.PauseTiming();
        game.player = Player{};
        game.universe = Universe{};
        state.ResumeTiming();
        loadGame(game);
        benchmark::DoNotOptimize(game.universe.Stations.size());
    }
    state.counters["stations"] = static_cast<double>(game.universe.Stations.size());
    state.counters["missions"] = static_cast<double>(game.player.Other_Missions.size());
}
BENCHMARK(BM_LoadLongGame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace kv::bench
