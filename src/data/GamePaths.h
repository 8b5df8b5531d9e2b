// Where the game's three files live: fixed names in one folder (the working
// directory when the game is played).
#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace kv {

struct GamePaths {
    GamePaths() = default;
    explicit GamePaths(std::filesystem::path in) : folder(std::move(in)) {}

    std::filesystem::path folder = ".";
    // The SQLite file layer every connection to these files uses; empty for
    // SQLite's own. A test may name one that fails on purpose.
    std::string sqliteVfs;

    std::string staticDatabase() const { return (folder / "kvDatabase.sqlite").string(); }
    std::string saveDatabase() const { return (folder / "kvSave.sqlite").string(); }
    std::string log() const { return (folder / "KV_Log.txt").string(); }
    // Held by the one running game that owns the folder's save files.
    std::string lockFile() const { return (folder / "kvSave.lock").string(); }
    // The rotated copies of earlier saves, 1 the newest.
    std::string saveBackup(int number) const {
        return (folder / ("kvSave." + std::to_string(number) + ".sqlite")).string();
    }
};

}  // namespace kv
