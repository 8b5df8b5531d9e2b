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

// One pass over every row of every table of the content file, each column read
// as text, as the sqlite3 shell reads them to print them: what reading the
// content costs at the least.
std::size_t readEveryContentRow(const std::string& file) {
    sqlite3* db = nullptr;
    std::size_t bytes = 0;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        std::vector<std::string> tables;
        sqlite3_stmt* names = nullptr;
        sqlite3_prepare_v2(db, "Select name From sqlite_master Where type = 'table'", -1, &names, nullptr);
        while (sqlite3_step(names) == SQLITE_ROW) {
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(names, 0)));
        }
        sqlite3_finalize(names);
        for (const std::string& table : tables) {
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(db, ("Select * From " + table).c_str(), -1, &rows, nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(rows); ++column) {
                    sqlite3_column_text(rows, column);
                    bytes += static_cast<std::size_t>(sqlite3_column_bytes(rows, column));
                }
            }
            sqlite3_finalize(rows);
        }
    }
    sqlite3_close(db);
    return bytes;
}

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
        benchmark::DoNotOptimize(readEveryContentRow(content));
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
