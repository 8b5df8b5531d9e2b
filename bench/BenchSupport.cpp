/*
 * Sets up and tears down what the benchmarks run on: a temporary folder filled with the game's
 * files, a game reading from a string, and a world grown to a chosen size in memory. The folder is
 * deleted with its object, so it has to outlive the games opened on it. Growing a world writes no
 * save; the benchmark calls saveGame itself afterwards. The row reader opens a database file
 * directly through sqlite3, without the game's own database layer.
 */
#include "BenchSupport.h"

#include <sqlite3.h>

#include <vector>

#include <cstdlib>
#include <system_error>

#include "data/Bootstrap.h"
#include "stations/Bar.h"
#include "universe/Universe.h"
#include "world/NewGame.h"

namespace kv::bench {

BenchFolder::BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so after this call pattern holds the name of the folder
    // created.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    path_ = pattern;
    std::ostringstream ignored;
    prepareGameFiles(GamePaths{path_}, ignored);
}

BenchFolder::~BenchFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed removal through its argument instead of throwing
    // out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

BenchGame::BenchGame(const std::filesystem::path& folder, const std::string& input, std::uint32_t seed)
    : in_(input) {
    game_ = std::make_unique<Game>(in_, out_, TerminalFlags{}, Random(seed), GamePaths{folder});
}

void buildLongWorld(Game& game, int n) {
    startNewGame(game);
    game.universe.fillPlanetNamePool(game.universeData);
    game.universe.generatePlanets(game.universeData, game.random);
    // As many as play can bring: a load leaves out stations past five to each named
    // planet, missions past what the trips made allow, and wingmen past the four a
    // ship flies with.
    game.player.Trips = n;
    // Rounds up: at five stations to a planet, n = 12 adds planets for k = 0, 1 and 2.
    for (int k = 0; k * static_cast<int>(kStationsPerPlanet) < n; ++k) {
        Planet planet;
        planet.ID = static_cast<int>(game.universe.Planets.size()) + 1;
        planet.Name = "Waypoint " + std::to_string(k);
        game.universe.Planets.push_back(planet);
    }
    for (int i = 0; i < n; ++i) {
        Station station;
        station.Name = "Waypoint " + std::to_string(i) + " Alpha";
        // The levels cycle with i: station 25 gets TLevel 6 and SLevel 6.
        station.TLevel = 1 + i % 10;
        station.SLevel = 1 + i % 20;
        station.Affiliation = "Earth Alliance";
        game.universe.foundStation(station);
        game.universe.Stations.back().storeItem(31, 1, "Weapon");

        Mission mission;
        mission.fillMission(1 + i % 5, game.worldData);
        mission.Mission_State = 3;  // closed
        game.player.Other_Missions.push_back(mission);

        if (i < kMaxWingmen) {
            Player wingman;
            wingman.Name = "Wing " + std::to_string(i);
            game.player.Wingmen.push_back(wingman);
        }
    }
}

std::size_t readEveryRow(const std::string& file) {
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
            sqlite3_prepare_v2(db, ("Select * From \"" + table + "\"").c_str(), -1, &rows, nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(rows); ++column) {
                    // Asking for the text first converts the value, so the byte count below is the
                    // length of that text; a NULL adds 0.
                    sqlite3_column_text(rows, column);
                    bytes += static_cast<std::size_t>(sqlite3_column_bytes(rows, column));
                }
            }
            sqlite3_finalize(rows);
        }
    }
    // Runs after a failed open too, since sqlite3 can hand back a handle that still needs closing;
    // closing a null one does nothing.
    sqlite3_close(db);
    return bytes;
}

}  // namespace kv::bench
