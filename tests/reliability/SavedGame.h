// A game folder holding a saved pilot, and runs of the whole game on it, for the
// tests of saves that are edited, damaged, locked or of another version.
#pragma once

#include <functional>
#include <string>

#include "context/Game.h"
#include "support/TempDir.h"

namespace kv::test {

// Starts a new game as pilot "Zed" (first ship, first weapons).
inline const std::string kNewGame = "1\nZed\n1\n1\n31\n102\n";

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// A folder whose kvSave.sqlite holds a saved pilot (no backups, no log).
class SavedGameFolder {
public:
    SavedGameFolder();

    // One run of the game on the folder from the title menu: its transcript. The
    // exit code is expected to be 0. `prepare` may set up the game before it runs.
    std::string play(const std::string& input, const std::function<void(Game&)>& prepare = {});

    std::string file(const std::string& name) const { return folder_.file(name).string(); }
    std::string save() const { return file("kvSave.sqlite"); }
    bool exists(const std::string& name) const;

private:
    TempDir folder_;
};

}  // namespace kv::test
