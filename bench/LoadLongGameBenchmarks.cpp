// The load alone of a long game's save: N visited stations (each holding one
// stored item), N closed missions and N wingmen, read into the world as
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

// A new game, then N of everything that piles up over a long game (the world
// the long-game benchmark saves).
void buildLongWorld(Game& game, int n) {
    startNewGame(game);
    game.universe.fillPlanetNamePool(game.universeData);
    game.universe.generatePlanets(game.universeData, game.random);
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
