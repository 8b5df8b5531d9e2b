#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "SavePlay.h"
#include "SavedGame.h"
#include "data/Bootstrap.h"
#include "support/TempDir.h"
#include "data/SaveSchema.h"
#include "persistence/SaveGame.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

// Saves of rich games: the hand-built world (wingmen, stored items, missions in
// every state, planets with defenses and shields), a new game, and that world
// with planets destroyed and emptied. The folder's content is the small one of
// the save tests, so that each game is quick.
std::vector<std::string> richSaves(SaveFolder& folder) {
    std::vector<std::string> saves;
    buildSampleWorld(folder.harness().game());
    EXPECT_TRUE(saveGame(folder.harness().game()));
    saves.push_back(readFile(folder.save()));
    editSave(folder.save(),
            "Update Generated_Planets Set Is_Destroyed = 1, Current_Pop = 0 Where ID = 2;"
            "Update Generated_Planets Set Current_Pop = Current_Pop / 2 Where ID = 3;"
            "Delete From Planetary_Defenses Where rowid % 2 = 0;"
            "Update Player_Data Set Planets_Destroyed = 40");
    saves.push_back(readFile(folder.save()));
    std::filesystem::remove(folder.save());
    std::filesystem::remove(folder.backup(1));
    GameHarness& fresh = folder.start(kNewGame + "5\n7\n");
    EXPECT_EQ(fresh.run(), 0);
    saves.push_back(readFile(folder.save()));
    return saves;
}

// Everything in the folder but the content database goes, so each game starts alike.
template <class Folder>
void emptyFolder(const Folder& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename() != "kvDatabase.sqlite") {
            std::filesystem::remove(entry.path());
        }
    }
}

const char* const kOddValues[] = {"NULL",        "-1",   "0",     "2147483647", "-2147483648", "100000",
                                  "9223372036854775807", "'x'", "''", "1e308",      "-1e308",      "0.5",
                                  "x'00ff'",     "'12abc'", "3",  "ID + 100000", "-ID"};

// One change to a save of the kind an editor or a damaged disk makes, drawn from
// `random`: a value of a row set to an odd one, rows removed or doubled, or bytes
// of the file overwritten or cut off.
std::string mutate(const std::string& file, std::mt19937& random) {
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    static const SchemaShape tables = currentSchemaShape();
    const TableShape& shape = tables[pick(tables.size())];
    const std::string& table = shape.name;
    switch (pick(5)) {
        case 0:
        case 1: {
            const std::string& column = shape.columns[pick(shape.columns.size())].name;
            const std::string value = kOddValues[pick(std::size(kOddValues))];
            const std::string which = pick(3) == 0 ? "" : " Where rowid % 4 = " + std::to_string(pick(4));
            return "Update " + table + " Set " + column + " = " + value + which;
        }
        case 2: return "Delete From " + table + (pick(2) == 0 ? "" : " Where rowid % 2 = 0");
        case 3: return "Insert Into " + table + " Select * From " + table;
        default: {
            std::string bytes = readFile(file);
            if (pick(4) == 0) {
                bytes.resize(pick(bytes.size()));
            } else {
                const std::size_t at = pick(bytes.size());
                for (std::size_t i = at; i < std::min(bytes.size(), at + 1 + pick(16)); ++i) {
                    bytes[i] = static_cast<char>(random());
                }
            }
            writeFile(file, bytes);
            return "";
        }
    }
}

// Three hundred saves changed at random (the same ones every run) are each played
// through continue, every screen, save, load and a travel: none may bring the game
// down, and a save the game calls damaged stays exactly as it was.
class MutatedSaves : public ::testing::TestWithParam<int> {};

// Four shards of 75 saves each, so that they run side by side.
TEST_P(MutatedSaves, NeitherBringTheGameDownNorAreWrittenOverWhenCalledDamaged) {
    SaveFolder folder;
    const std::vector<std::string> bases = richSaves(folder);
    if (const char* seeds = std::getenv("KV_WRITE_SAVE_SEEDS")) {  // seeds for the save fuzzer
        for (std::size_t i = 0; i < bases.size(); ++i) {
            writeFile(std::string(seeds) + "/rich-save-" + std::to_string(i + 1) + ".sqlite", bases[i]);
        }
    }
    std::mt19937 random(20261221u + static_cast<unsigned>(GetParam()));
    for (int round = 0; round < 75; ++round) {
        emptyFolder(folder);
        const std::string save = folder.save();
        writeFile(save, bases[random() % bases.size()]);
        std::string change;
        for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n) {
            const std::string sql = mutate(save, random);
            if (!sql.empty()) {
                sqlite3* db = nullptr;
                sqlite3_open(save.c_str(), &db);
                sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);  // a refused change is no change
                sqlite3_close(db);
            }
            change += (sql.empty() ? std::string("bytes") : sql) + "; ";
        }
        SCOPED_TRACE("round " + std::to_string(round) + ": " + change);
        const std::string bytes = readFile(save);
        const std::string out = fuzz::playSaveFile(GamePaths{folder.path()}, bytes);
        if (out.find("kvSave.sqlite is damaged") != std::string::npos ||
            out.find("kvSave.sqlite was made by something other") != std::string::npos) {
            EXPECT_EQ(readFile(save), bytes);
            EXPECT_EQ(out.find("Player data saved successfully!"), std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, MutatedSaves, ::testing::Range(0, 4));

// The saves the save fuzzer found trouble with (each once took more than 30
// seconds to load), played as the fuzzer plays them, on the whole content.
TEST(SaveFuzzReproducers, EachPlaysThroughAndADamagedOneIsLeftAlone) {
    TempDir folder;
    std::ostringstream ignored;
    prepareGameFiles(GamePaths{folder.path()}, ignored);
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KV_SAVE_REPRODUCERS)) {
        SCOPED_TRACE(entry.path().filename().string());
        emptyFolder(folder);
        const std::string bytes = readFile(entry.path().string());
        const std::string out = fuzz::playSaveFile(GamePaths{folder.path()}, bytes);
        EXPECT_NE(out.find("||KORVANTHELLIS V0.5A||"), std::string::npos);
        if (out.find("kvSave.sqlite is damaged") != std::string::npos) {
            EXPECT_EQ(readFile(folder.file("kvSave.sqlite").string()), bytes);
        } else {
            EXPECT_NE(out.find("Player data saved successfully!"), std::string::npos) << out;
        }
        ++played;
    }
    EXPECT_GE(played, 2);
}

}  // namespace
}  // namespace kv::test
