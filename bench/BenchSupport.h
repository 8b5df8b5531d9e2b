// Shared set-up of the benchmarks: a temporary folder holding the game's files,
// and a game context wired to in-memory streams.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "context/Game.h"

namespace kv::bench {

// A fresh folder with kvDatabase.sqlite and kvSave.sqlite written as on first start.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A game that reads `input` and writes into a string nobody looks at.
class BenchGame {
public:
    explicit BenchGame(const std::filesystem::path& folder, const std::string& input = "", std::uint32_t seed = 1);
    Game& game() { return *game_; }

private:
    std::istringstream in_;
    std::ostringstream out_;
    std::unique_ptr<Game> game_;
};

// A new game of `game`, then N of everything that piles up over a long game: N
// visited stations each holding one stored item, N closed missions of the
// content, N/5 more named planets and N trips, and the four wingmen a ship
// flies with (a save of more is brought to four when it is loaded).
void buildLongWorld(Game& game, int n);

// One pass over every row of every table of `file`, each column read as text, as
// the sqlite3 shell reads them to print them: what reading the file costs at the
// least. Returns the bytes read (0 when the file cannot be opened).
std::size_t readEveryRow(const std::string& file);

}  // namespace kv::bench
