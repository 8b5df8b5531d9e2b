// Shared pieces of the save and load tests: a game folder with a small static
// database, a hand-built world that touches every saved table, and direct SQL
// access to the save files.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv::test {

// A game folder: kvDatabase.sqlite holds only the rows these tests need
// (Ship_Data 1; Weapon_Data 1, 2, 7, 31, 102; Mission_Data 3; Def_Data 1 to 3;
// Module_Data 1 and 2; a few messages; Planet_Names "Tarsis" and "Vek"), and
// kvSave.sqlite starts with its empty tables.
class SaveFolder {
public:
    SaveFolder();

    // A new run of the game on this folder (the previous one is dropped).
    GameHarness& start(const std::string& input = "");
    GameHarness& harness() { return *harness_; }

    const std::filesystem::path& path() const { return temp_.path(); }
    std::string save() const { return (temp_.path() / "kvSave.sqlite").string(); }
    std::string backup(int number) const;

private:
    TempDir temp_;
    std::unique_ptr<GameHarness> harness_;
};

// Fills the game's player and universe with a world that gives every save table
// rows: pilot "O'Neil", exact experience past its threshold, a shield of 0.5, a
// selected spread, weapon system and single weapon, two wingmen of two races, missions in several states, two stations with stored items (one with
// 12 slots and a damaged stored ship, one with goods behind empty compartments), three planets (one of more than 2^31 people) with defenses and shields.
void buildSampleWorld(Game& game);

// Runs statements on the save `file` (a kvSave.sqlite), then stores the checksum
// of its rows again, as an editor that knows the game's checksum would: what the
// edit did is then found by the other checks of the save, or by the loader.
void editSave(const std::string& file, const std::string& sql);

// The statements that turn a save of the current version into one of `version`
// (before editSave seals it): every column and table a later step added is dropped.
std::string downgradeSql(int version);

// Every row of every save table of `file`, each row as "col|col|..."; Save_Flags
// without the save's own count and checksum, which change with every save.
using TableDump = std::map<std::string, std::vector<std::string>>;
TableDump dumpSave(const std::string& file);
int totalRows(const TableDump& dump);

// The rows `sql` returns from `file`, each column as text ("NULL" for null).
std::vector<std::vector<std::string>> query(const std::string& file, const std::string& sql);
// Runs statements on `file`; fails the test when SQLite refuses them.
void execute(const std::string& file, const std::string& sql);

// Expects the saved parts of two worlds to be equal (the loaded pilot's race is
// expected to be "Human" whatever the original's was).
void expectSameSavedWorld(const Player& loaded, const Universe& loadedUniverse, const Player& original,
                          const Universe& originalUniverse);

}  // namespace kv::test
