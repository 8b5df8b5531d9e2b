// The costs of a long game: saves of N visited stations (each holding one stored
// item), N closed missions and N wingmen, for N = 10, 1,000 and 10,000, each
// continued and quit, loaded and saved again, beside one pass over every row of
// that save and one write plus fsync of its bytes; and the station list with N
// known stations, up to 30,000. Every save is built by the game's own saving
// (through the sqlite3 library); each continue and each save runs in a child
// process of its own, so that its peak memory is its own.
//   ./build/bench/kv_bench --benchmark_filter=LongGame
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"
#include "shell/GameLoop.h"
#include "universe/TravelMenus.h"
#include "universe/Universe.h"
#include "world/NewGame.h"

namespace kv::bench {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A new game, then N of everything that piles up over a long game.
void buildLongWorld(Game& game, int n) {
    startNewGame(game);
    game.universe.fillPlanetNamePool(game.universeData);
    game.universe.generatePlanets(game.universeData, game.random);
    // As many as play can bring: a load leaves out stations past five to each named
    // planet, and missions past what the trips made allow.
    game.player.Trips = n;
    for (int k = 0; k * static_cast<int>(kStationsPerPlanet) < n; ++k) {
        Planet planet;
        planet.ID = static_cast<int>(game.universe.Planets.size()) + 1;
        planet.Name = "Waypoint " + std::to_string(k);
        game.universe.Planets.push_back(planet);
    }
    for (int i = 0; i < n; ++i) {
        Station station;
        station.Name = "Waypoint " + std::to_string(i) + " Alpha";
        station.TLevel = 1 + i % 10;
        station.SLevel = 1 + i % 20;
        station.Affiliation = "Earth Alliance";
        game.universe.foundStation(station);
        game.universe.Stations.back().storeItem(31, 1, "Weapon");

        Mission mission;
        mission.fillMission(1 + i % 5, game.worldData);
        mission.Mission_State = 3;  // closed
        game.player.Other_Missions.push_back(mission);

        Player wingman;
        wingman.Name = "Wing " + std::to_string(i);
        game.player.Wingmen.push_back(wingman);
    }
}

// What one child process measured, and its peak memory.
struct ChildRun {
    double seconds = -1;
    double peakMiB = 0;
};

// Runs `work` (which returns the seconds it measured) in a child process.
template <class Work>
ChildRun inChild(Work work) {
    int channel[2];
    if (pipe(channel) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const double seconds = work();
        const ssize_t written = write(channel[1], &seconds, sizeof seconds);
        _exit(written == sizeof seconds ? 0 : 1);
    }
    close(channel[1]);
    ChildRun run;
    double seconds = -1;
    if (read(channel[0], &seconds, sizeof seconds) == sizeof seconds) {
        run.seconds = seconds;
    }
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

// One pass over every row of every table of `file`, each column read as the
// sqlite3 shell reads it to print it: what reading the save costs at the least.
double secondsToReadEveryRow(const std::string& file) {
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(readEveryRow(file));
    return secondsSince(start);
}

// One write of `size` bytes to a fresh file and its fsync.
double secondsToWriteAndSync(const std::filesystem::path& folder, std::uintmax_t size) {
    const std::string file = (folder / "plain-write.bin").string();
    const std::vector<char> bytes(static_cast<std::size_t>(size), 'x');
    const Clock::time_point start = Clock::now();
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::size_t done = 0;
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t step = write(fd, bytes.data() + done, bytes.size() - done);
        if (step <= 0) {
            break;
        }
        done += static_cast<std::size_t>(step);
    }
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    const double seconds = secondsSince(start);
    std::filesystem::remove(file);
    return seconds;
}

// The station list with `n` known stations: built, shown through a pipe and
// cancelled; how long, and how many lines it printed.
struct ListRun {
    double seconds = 0;
    int lines = 0;
};
ListRun stationList(int n) {
    BenchFolder folder;
    BenchGame bench(folder.path(), "Ada\n1\n1\n31\n102\n");
    Game& game = bench.game();
    startNewGame(game);
    game.universe.fillPlanetNamePool(game.universeData);
    game.universe.generatePlanets(game.universeData, game.random);
    for (int i = 0; i < n; ++i) {
        Station station;
        station.Name = "Waypoint " + std::to_string(i) + " Alpha";
        game.universe.foundStation(station);
        if (i % 2 == 0) {
            game.universe.Stations.back().storeItem(31, 1, "Weapon");
        }
    }
    ListRun best{1e9, 0};
    for (int repeat = 0; repeat < 3; ++repeat) {
        std::istringstream in("0\n");
        std::ostringstream out;
        Game shown(in, out, TerminalFlags{}, Random(7), GamePaths{folder.path()});
        shown.universe = game.universe;
        shown.database.loadContent();
        const Clock::time_point start = Clock::now();
        shown.universe.buildNearbyStations(shown.random);
        chooseStation(shown, shown.universe.Nearby_Stations);
        const double seconds = secondsSince(start);
        const std::string text = out.str();
        best.seconds = std::min(best.seconds, seconds);
        best.lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    }
    return best;
}

struct Row {
    int n = 0;
    std::uintmax_t fileBytes = 0;
    double readAll = 0;
    double writeSync = 0;
    double continueQuit = 0;
    double save = 0;
    double peakMiB = 0;
};

Row measureSave(int n) {
    BenchFolder folder;
    Row row;
    row.n = n;
    // Two saves: the second keeps the first as kvSave.1.sqlite, as in any long game.
    inChild([&] {
        BenchGame builder(folder.path(), "Ada\n1\n1\n31\n102\n");
        buildLongWorld(builder.game(), n);
        saveGame(builder.game());
        saveGame(builder.game());
        return 0.0;
    });
    const std::string save = (folder.path() / "kvSave.sqlite").string();
    row.fileBytes = std::filesystem::file_size(save);
    std::vector<double> reads, writes, continues, saves;
    for (int repeat = 0; repeat < 3; ++repeat) {
        reads.push_back(secondsToReadEveryRow(save));
        writes.push_back(secondsToWriteAndSync(folder.path(), row.fileBytes));
        const ChildRun resumed = inChild([&] {
            const Clock::time_point start = Clock::now();
            BenchGame player(folder.path(), "2\n7\nn\n");
            runGame(player.game());
            return secondsSince(start);
        });
        continues.push_back(resumed.seconds);
        row.peakMiB = std::max(row.peakMiB, resumed.peakMiB);
        const ChildRun saved = inChild([&] {
            BenchGame player(folder.path());
            player.game().database.loadContent();
            loadGame(player.game());
            const Clock::time_point start = Clock::now();
            saveGame(player.game());
            return secondsSince(start);
        });
        saves.push_back(saved.seconds);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    row.readAll = median(reads);
    row.writeSync = median(writes);
    row.continueQuit = median(continues);
    row.save = median(saves);
    return row;
}

double exponent(double low, double high, double lowN, double highN) {
    return low > 0 && high > 0 ? std::log(high / low) / std::log(highN / lowN) : 0;
}

void BM_LongGame(benchmark::State& state) {
    const std::vector<int> sizes = {10, 1000, 10000};
    std::vector<Row> rows;
    std::vector<ListRun> lists;
    for (auto _ : state) {
        rows.clear();
        lists.clear();
        for (int n : sizes) {
            rows.push_back(measureSave(n));
            lists.push_back(stationList(n));
        }
        lists.push_back(stationList(30000));
        state.SetIterationTime(1);
    }
    std::printf("\n| N | save file | continue then quit | one-pass read | ratio | save | write+fsync | ratio | "
                "station list built and shown | lines in the station list | peak memory (continue) |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i <= rows.size(); ++i) {
        const ListRun& list = lists[i];
        if (i == rows.size()) {
            std::printf("| 30,000 | | | | | | | | %.2f ms | %d | |\n", list.seconds * 1000, list.lines);
            break;
        }
        const Row& row = rows[i];
        std::printf("| %d | %.0f KB | %.1f ms | %.1f ms | %.1fx | %.1f ms | %.1f ms | %.1fx | %.2f ms | %d | %.1f MiB |\n",
                    row.n, static_cast<double>(row.fileBytes) / 1024.0, row.continueQuit * 1000, row.readAll * 1000,
                    row.continueQuit / row.readAll, row.save * 1000, row.writeSync * 1000, row.save / row.writeSync,
                    list.seconds * 1000, list.lines, row.peakMiB);
    }
    std::printf("\nexponents from 1,000 to 10,000: continue %.2f, save %.2f, peak memory %.2f, file %.2f; "
                "station list from 1,000 to 30,000: %.2f\n\n",
                exponent(rows[1].continueQuit, rows[2].continueQuit, 1000, 10000),
                exponent(rows[1].save, rows[2].save, 1000, 10000), exponent(rows[1].peakMiB, rows[2].peakMiB, 1000, 10000),
                exponent(static_cast<double>(rows[1].fileBytes), static_cast<double>(rows[2].fileBytes), 1000, 10000),
                exponent(lists[1].seconds, lists[3].seconds, 1000, 30000));
    state.counters["continue_ratio_10k"] = rows[2].continueQuit / rows[2].readAll;
    state.counters["save_ratio_10k"] = rows[2].save / rows[2].writeSync;
    state.counters["list_30k_ms"] = lists[3].seconds * 1000;
}
BENCHMARK(BM_LongGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kv::bench
