// The costs of the static lookups, of generating the universe and of starting a
// new game from the title menu, that start beside one plain read of the content.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "shell/GameLoop.h"

namespace kv::bench {
namespace {

// One static lookup, answered from the content read at start-up.
void BM_StaticLookup(benchmark::State& state) {
    BenchFolder folder;
    BenchGame bench(folder.path());
    bench.game().database.loadContent();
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

// A whole new-game start-up as BM_NewGameStartup runs it (file checks, the content
// read, pilot, ship and universe) against that one pass over the content, and how
// many times the pass the start-up takes.
void BM_StartupAgainstContentRead(benchmark::State& state) {
    BenchFolder folder;
    const std::string content = GamePaths{folder.path()}.staticDatabase();
    double startup = 0;
    double read = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            BenchGame bench(folder.path(), "1\nAda\n1\n1\n31\n102\n");
            runGame(bench.game());
            benchmark::DoNotOptimize(bench.game().universe.Planets.size());
        }
        const auto between = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(readEveryRow(content));
        const auto stop = std::chrono::steady_clock::now();
        startup += std::chrono::duration<double>(between - start).count();
        read += std::chrono::duration<double>(stop - between).count();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["startup_ms"] = runs > 0 ? startup * 1000 / runs : 0;
    state.counters["read_ms"] = runs > 0 ? read * 1000 / runs : 0;
    state.counters["ratio"] = read > 0 ? startup / read : 0;
}
BENCHMARK(BM_StartupAgainstContentRead)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv::bench

BENCHMARK_MAIN();
