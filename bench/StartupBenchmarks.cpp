// The start-up's checks of the game's files, alone: the content file read and
// checked (the read every lookup is then answered from) and the save with its
// backups checked, beside one plain read of every row of both files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

#include "BenchSupport.h"
#include "data/FileCheck.h"
#include "data/GameDatabase.h"

namespace kv::bench {
namespace {

// checkGameFiles on a folder as a first start leaves it (the content and an empty
// save), each time with a fresh database layer, so that nothing is remembered.
void BM_StartupFileChecks(benchmark::State& state) {
    BenchFolder folder;
    const GamePaths paths{folder.path()};
    double checks = 0;
    double reads = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            BenchGame bench(folder.path());
            std::ostringstream told;
            const FileHealth health = checkGameFiles(bench.game().database, told);
            benchmark::DoNotOptimize(health.contentUsable && health.saveUsable);
        }
        const auto between = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(readEveryRow(paths.staticDatabase()) + readEveryRow(paths.saveDatabase()));
        const auto stop = std::chrono::steady_clock::now();
        checks += std::chrono::duration<double>(between - start).count();
        reads += std::chrono::duration<double>(stop - between).count();
        state.SetIterationTime(std::chrono::duration<double>(between - start).count());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["checks_ms"] = runs > 0 ? checks * 1000 / runs : 0;
    state.counters["read_ms"] = runs > 0 ? reads * 1000 / runs : 0;
    state.counters["ratio"] = reads > 0 ? checks / reads : 0;
}
BENCHMARK(BM_StartupFileChecks)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv::bench
