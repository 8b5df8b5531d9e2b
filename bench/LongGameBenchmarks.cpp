// The costs of a long game: saves of N visited stations (each holding one stored
// item), N closed missions and four wingmen, for N = 10, 1,000, 10,000 and 30,000,
// each continued and quit, and continued and saved again, beside one pass over
// every row of that save and one write plus fsync of its bytes; and the station
// list with N known stations. Every save is built by the game's own saving
// (through the sqlite3 library); each continue and each save runs in a child
// process of its own, so that its peak memory is its own. The growth of each cost
// from 1,000 to 30,000 is fitted, and the report ends with the targets met or missed.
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
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "persistence/FolderLock.h"
#include "persistence/SaveGame.h"
#include "shell/GameLoop.h"
#include "universe/TravelMenus.h"
#include "universe/Universe.h"
#include "world/NewGame.h"

namespace kv::bench {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The seconds of up to two measures made in one child process (-1: not made, or
// failed), and its peak memory.
struct Timings {
    double first = -1;
    double second = -1;
};
struct ChildRun {
    Timings seconds;
    double peakMiB = 0;
};

// Runs `work` (which returns the Timings it measured) in a child process.
template <class Work>
ChildRun inChild(Work work) {
    int channel[2];
    if (pipe(channel) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Timings seconds = work();
        const ssize_t written = write(channel[1], &seconds, sizeof seconds);
        _exit(written == sizeof seconds ? 0 : 1);
    }
    close(channel[1]);
    ChildRun run;
    Timings seconds;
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

// The game's files in a folder as they were built, put back before each measure:
// a continue reads the same save and backups every time, and a save after a
// load (which moves the backups on) changes
// nothing the next measure reads.
class BuiltFiles {
public:
    explicit BuiltFiles(const std::filesystem::path& folder) : folder_(folder), kept_(folder / "built") {
        std::filesystem::create_directory(kept_);
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (entry.is_regular_file()) {
                std::filesystem::copy_file(entry.path(), kept_ / entry.path().filename());
                names_.push_back(entry.path().filename());
            }
        }
    }
    void putBack() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (entry.is_regular_file() &&
                std::find(names_.begin(), names_.end(), entry.path().filename()) == names_.end()) {
                std::filesystem::remove(entry.path());
            }
        }
        for (const std::filesystem::path& name : names_) {
            std::filesystem::copy_file(kept_ / name, folder_ / name, std::filesystem::copy_options::overwrite_existing);
        }
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path kept_;
    std::vector<std::filesystem::path> names_;
};

struct Row {
    int n = 0;
    std::uintmax_t fileBytes = 0;
    double readAll = 0;
    double writeSync = 0;
    double continueQuit = 0;
    double save = 0;
    double laterSave = 0;
    double peakMiB = 0;
};

// The median; -1 when any of the measures failed.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    if (values.front() < 0) {
        return -1;
    }
    return values[values.size() / 2];
}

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
        return Timings{};
    });
    const BuiltFiles built(folder.path());
    const std::string save = (folder.path() / "kvSave.sqlite").string();
    row.fileBytes = std::filesystem::file_size(save);
    // Five of each, side by side, and the median of each: the disk-bound figures
    // spread from one run to the next.
    std::vector<double> reads, writes, continues, saves, laterSaves;
    for (int repeat = 0; repeat < 5; ++repeat) {
        reads.push_back(secondsToReadEveryRow(save));
        writes.push_back(secondsToWriteAndSync(folder.path(), row.fileBytes));
        built.putBack();
        // "2) Continue Game", "7) Quit", no save: the whole run of the game. -1 when
        // the continue did not load the saved world.
        const ChildRun resumed = inChild([&] {
            const Clock::time_point start = Clock::now();
            BenchGame player(folder.path(), "2\n7\nn\n");
            runGame(player.game());
            const double seconds = secondsSince(start);
            return Timings{player.game().universe.Stations.size() < static_cast<std::size_t>(n) ? -1.0 : seconds};
        });
        continues.push_back(resumed.seconds.first);
        row.peakMiB = std::max(row.peakMiB, resumed.peakMiB);
        built.putBack();
        // A save as the game makes it after "2) Continue Game": the start-up checks
        // of the files and the continue run as in play (the input ends at the game's
        // menu), then only the save is timed. Then a later save, after a trip's
        // worth of change (the trip counted, Xarn earned, an item stored at the
        // first station, one more mission closed). -1 when the continue or a save
        // failed.
        const ChildRun saved = inChild([&] {
            BenchGame player(folder.path(), "2\n");
            Game& game = player.game();
            runGame(game);
            if (game.universe.Stations.size() < static_cast<std::size_t>(n)) {
                return Timings{};  // the continue did not load the saved world
            }
            const FolderLock lock(game.paths);  // the game holds it while it runs
            game.shell.folderLock = lock.locked();
            Timings timed;
            Clock::time_point start = Clock::now();
            bool done = saveGame(game);
            timed.first = done ? secondsSince(start) : -1.0;
            game.player.Trips += 1;
            game.player.changeXarn(250, "add");
            game.universe.Stations.front().storeItem(31, 1, "Weapon");
            game.player.Other_Missions.push_back(game.player.Other_Missions.back());
            start = Clock::now();
            done = saveGame(game);
            timed.second = done ? secondsSince(start) : -1.0;
            return timed;
        });
        saves.push_back(saved.seconds.first);
        laterSaves.push_back(saved.seconds.second);
    }
    row.readAll = median(reads);
    row.writeSync = median(writes);
    row.continueQuit = median(continues);
    row.save = median(saves);
    row.laterSave = median(laterSaves);
    return row;
}

// The exponent k of cost ~ N^k: the least-squares slope of log(cost) over log(N).
// Not a number when a cost is missing (a failed measure).
double fittedExponent(const std::vector<double>& sizes, const std::vector<double>& costs) {
    double meanX = 0, meanY = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (!(costs[i] > 0)) {
            return std::nan("");
        }
        meanX += std::log(sizes[i]) / static_cast<double>(sizes.size());
        meanY += std::log(costs[i]) / static_cast<double>(sizes.size());
    }
    double across = 0, spread = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const double x = std::log(sizes[i]) - meanX;
        across += x * (std::log(costs[i]) - meanY);
        spread += x * x;
    }
    return spread > 0 ? across / spread : std::nan("");
}

const char* metOrMissed(bool met) { return met ? "met" : "missed"; }

std::string withThousands(int n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

// "0.23 ms", "30.8 ms", "1,271.1 ms"; "failed" for a measure that failed.
std::string milliseconds(double seconds) {
    if (seconds < 0) {
        return "failed";
    }
    char text[32];
    if (seconds < 0.01) {
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000);
        return text;
    }
    const double tenths = std::round(seconds * 10000);
    std::snprintf(text, sizeof text, ".%d ms", static_cast<int>(std::fmod(tenths, 10)));
    return withThousands(static_cast<int>(tenths / 10)) + text;
}

// "3.5x"; "-" when either measure failed.
std::string ratio(double cost, double base) {
    if (!(cost > 0) || !(base > 0)) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1fx", cost / base);
    return text;
}

void BM_LongGame(benchmark::State& state) {
    const std::vector<int> sizes = {10, 1000, 10000, 30000};
    std::vector<Row> rows;
    std::vector<ListRun> lists;
    for (auto _ : state) {
        rows.clear();
        lists.clear();
        for (int n : sizes) {
            rows.push_back(measureSave(n));
            lists.push_back(stationList(n));
        }
        state.SetIterationTime(1);
    }
    std::printf("\n| N | save file | continue then quit | one-pass read | ratio | save | write+fsync | ratio | "
                "later save | ratio | station list built and shown | lines in the station list | "
                "peak memory (continue) |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const ListRun& list = lists[i];
        std::printf("| %s | %s KB | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %.1f MiB |\n",
                    withThousands(row.n).c_str(),
                    withThousands(static_cast<int>(std::lround(static_cast<double>(row.fileBytes) / 1024.0))).c_str(),
                    milliseconds(row.continueQuit).c_str(), milliseconds(row.readAll).c_str(),
                    ratio(row.continueQuit, row.readAll).c_str(), milliseconds(row.save).c_str(),
                    milliseconds(row.writeSync).c_str(), ratio(row.save, row.writeSync).c_str(),
                    milliseconds(row.laterSave).c_str(), ratio(row.laterSave, row.writeSync).c_str(),
                    milliseconds(list.seconds).c_str(), withThousands(list.lines).c_str(), row.peakMiB);
    }

    // The growth from 1,000 to 30,000 (the rows past the first).
    std::vector<double> ns, continues, saves, laterSaves, peaks, files, listTimes;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ns.push_back(rows[i].n);
        continues.push_back(rows[i].continueQuit);
        saves.push_back(rows[i].save);
        laterSaves.push_back(rows[i].laterSave);
        peaks.push_back(rows[i].peakMiB);
        files.push_back(static_cast<double>(rows[i].fileBytes));
        listTimes.push_back(lists[i].seconds);
    }
    const double continueGrowth = fittedExponent(ns, continues);
    const double saveGrowth = fittedExponent(ns, saves);
    const double laterSaveGrowth = fittedExponent(ns, laterSaves);
    const double peakGrowth = fittedExponent(ns, peaks);
    const double fileGrowth = fittedExponent(ns, files);
    const double listGrowth = fittedExponent(ns, listTimes);
    std::printf("\nexponents from 1,000 to 30,000 (least squares over log N): continue %.2f, save %.2f, "
                "later save %.2f, peak memory %.2f, file %.2f, station list %.2f\n",
                continueGrowth, saveGrowth, laterSaveGrowth, peakGrowth, fileGrowth, listGrowth);

    const Row& at10k = rows[2];
    const double continueRatio = at10k.continueQuit / at10k.readAll;
    const double saveRatio = at10k.save / at10k.writeSync;
    const double laterSaveRatio = at10k.laterSave / at10k.writeSync;
    const double list30k = lists[3].seconds * 1000;
    // Every exponent <= 1.0, or the ones above it.
    std::string steeper;
    const std::pair<const char*, double> growths[] = {{"continue", continueGrowth}, {"save", saveGrowth},
                                                      {"later save", laterSaveGrowth},
                                                      {"peak memory", peakGrowth}, {"file", fileGrowth},
                                                      {"station list", listGrowth}};
    for (const auto& [cost, growth] : growths) {
        if (!(growth <= 1.0)) {
            char text[48];
            std::snprintf(text, sizeof text, "%s%s %.2f", steeper.empty() ? " (" : ", ", cost, growth);
            steeper += text;
        }
    }
    if (!steeper.empty()) {
        steeper += ")";
    }
    std::printf("targets: continue ratio at 10,000 <= 3: %s (%s); save ratio at 10,000 <= 3: %s (%s), "
                "later save %s (%s); station list at 30,000 < 20 ms: %s (%s); every exponent <= 1.0: %s%s\n\n",
                metOrMissed(at10k.continueQuit > 0 && continueRatio <= 3),
                ratio(at10k.continueQuit, at10k.readAll).c_str(), metOrMissed(at10k.save > 0 && saveRatio <= 3),
                ratio(at10k.save, at10k.writeSync).c_str(),
                metOrMissed(at10k.laterSave > 0 && laterSaveRatio <= 3),
                ratio(at10k.laterSave, at10k.writeSync).c_str(), metOrMissed(list30k < 20),
                milliseconds(lists[3].seconds).c_str(), metOrMissed(steeper.empty()), steeper.c_str());
    state.counters["continue_ratio_10k"] = continueRatio;
    state.counters["save_ratio_10k"] = saveRatio;
    state.counters["later_save_ratio_10k"] = laterSaveRatio;
    state.counters["list_30k_ms"] = list30k;
}
BENCHMARK(BM_LongGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kv::bench
