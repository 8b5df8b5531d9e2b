// The costs of saving and loading a new game's whole universe, and the same save
// written row by row, each row its own transaction, beside the game's one
// transaction with one prepared statement per table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <type_traits>

#include "BenchSupport.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"
#include "persistence/SaveTables.h"
#include "persistence/WorldRows.h"
#include "world/NewGame.h"

namespace kv::bench {
namespace {

// A new game as the player starts it: pilot, ship, weapons and the universe.
void startWorld(Game& game) {
    startNewGame(game);
    game.universe.fillPlanetNamePool(game.universeData);
    game.universe.generatePlanets(game.universeData, game.random);
}

const char* const kNewGameInput = "Ada\n1\n1\n31\n102\n";

std::size_t rowCount(const SaveRowSet& rows) { return rows.size(); }

void BM_SaveNewGame(benchmark::State& state) {
    BenchFolder folder;
    BenchGame bench(folder.path(), kNewGameInput);
    Game& game = bench.game();
    startWorld(game);
    for (auto _ : state) {
        if (!saveGame(game)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(rowCount(gatherSaveRows(game.player, game.universe)));
}
BENCHMARK(BM_SaveNewGame)->Unit(benchmark::kMillisecond);

void BM_LoadNewGame(benchmark::State& state) {
    BenchFolder folder;
    {
        BenchGame saver(folder.path(), kNewGameInput);
        startWorld(saver.game());
        saveGame(saver.game());
    }
    BenchGame bench(folder.path());
    for (auto _ : state) {
        if (!loadGame(bench.game())) {
            state.SkipWithError("the load failed");
            break;
        }
        benchmark::DoNotOptimize(bench.game().universe.Planets.size());
    }
}
BENCHMARK(BM_LoadNewGame)->Unit(benchmark::kMillisecond);

// Writes every table of `rows`: row by row in autocommit (each row its own
// transaction, its statement prepared afresh), or in one transaction with one
// prepared statement per table.
class TableWriter {
public:
    TableWriter(GameDatabase& database, bool oneTransaction)
        : database_(database), oneTransaction_(oneTransaction) {}

    template <class Table>
    void write(const SaveRowSet::List<Table>& rows) {
        bool failed = false;
        database_.deleteAllRows(failed, Table::name);
        if (oneTransaction_) {
            database_.prepareInsert(failed, Table::name, columnNamesOf<Table>());
            for (const auto& row : rows) {
                database_.insertRow(failed, rowValues<Table>(row));
            }
            database_.finishInsert(failed);
            return;
        }
        for (const auto& row : rows) {
            database_.prepareInsert(failed, Table::name, columnNamesOf<Table>());
            database_.insertRow(failed, rowValues<Table>(row));
            database_.finishInsert(failed);
        }
    }

    void writeAll(const SaveRowSet& rows) {
        bool failed = false;
        if (oneTransaction_) {
            database_.execute(failed, "BEGIN IMMEDIATE");
        }
        SaveTableList::forEach([&](auto table) {
            using Table = decltype(table);
            if constexpr (!std::is_same_v<Table, save_tables::Save_Flags>) {
                write<Table>(rows.of<Table>());
            }
        });
        if (oneTransaction_) {
            database_.execute(failed, "COMMIT");
        }
    }

private:
    GameDatabase& database_;
    bool oneTransaction_;
};

double secondsToWrite(Game& game, const SaveRowSet& rows, bool oneTransaction) {
    bool failed = false;
    game.database.openSaveDatabase(failed);
    const auto start = std::chrono::steady_clock::now();
    TableWriter(game.database, oneTransaction).writeAll(rows);
    const auto stop = std::chrono::steady_clock::now();
    game.database.closeDatabase(failed);
    return std::chrono::duration<double>(stop - start).count();
}

// The same rows into the same file (SQLite's default journal and synchronous
// settings), both ways, and how many times faster the game's way is.
void BM_SaveRatio(benchmark::State& state) {
    BenchFolder folder;
    BenchGame bench(folder.path(), kNewGameInput);
    Game& game = bench.game();
    startWorld(game);
    const SaveRowSet rows = gatherSaveRows(game.player, game.universe);
    double perRow = 0;
    double oneTransaction = 0;
    for (auto _ : state) {
        perRow = secondsToWrite(game, rows, false);
        oneTransaction = secondsToWrite(game, rows, true);
        state.SetIterationTime(perRow + oneTransaction);
    }
    state.counters["rows"] = static_cast<double>(rowCount(rows));
    state.counters["per_row_ms"] = perRow * 1000;
    state.counters["one_txn_ms"] = oneTransaction * 1000;
    state.counters["ratio"] = oneTransaction > 0 ? perRow / oneTransaction : 0;
}
BENCHMARK(BM_SaveRatio)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv::bench
