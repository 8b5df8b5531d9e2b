// Files in the game's folder made to attack the player's terminal or to lead the
// game's writes elsewhere: texts holding escape sequences, links and pipes in the
// place of the game's own files, content numbers out of range.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include <algorithm>
#include <cstring>

#include "HostileContent.h"
#include "PersistenceFixture.h"
#include "SavedGame.h"
#include "data/ContentTables.h"
#include "shell/GameLoop.h"
#include "support/Fixtures.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

// True when `out` holds anything a terminal would take as a control: ESC, a C1
// control (as UTF-8 or a lone byte) or a bidirectional override.
bool holdsTerminalControls(const std::string& out) {
    return out.find('\x1b') != std::string::npos || out.find("\xc2\x9b") != std::string::npos ||
           out.find('\x9b') != std::string::npos || out.find("\xe2\x80\xae") != std::string::npos ||
           out.find("\xe2\x81\xa6") != std::string::npos || out.find('\x07') != std::string::npos;
}

// Names in a save that would set the terminal's title, paint the screen or turn
// the text around are printed without their controls, and saved so.
TEST(HostileTexts, NamesFromASaveReachTheScreenWithoutControls) {
    SavedGameFolder folder;
    editSave(folder.save(),
             "Update Player_Data Set Name = 'Zed' || char(27) || ']0;owned' || char(7) || char(155) || '41m' || "
            "char(8238);"
            "Update Generated_Planets Set Name = char(27) || '[41m' || Name || char(8294);"
            "Update Relationship_Data Set Relation_Name = Relation_Name || char(27) || '[2J'");
    const std::string played = folder.play("2\n3\n1\n\n5\n\n9\n1\n0\n5\n7\n");
    EXPECT_NE(played.find("Zed]0;owned41m"), std::string::npos) << played;
    EXPECT_NE(played.find("[41m"), std::string::npos);  // a planet's name, shown
    EXPECT_NE(played.find("[2J"), std::string::npos);   // a relationship's name, shown
    EXPECT_FALSE(holdsTerminalControls(played)) << played;
    EXPECT_NE(played.find("Player data saved successfully!"), std::string::npos) << played;
    EXPECT_EQ(queryInteger(folder.save(), "Select Count(*) From Player_Data Where Name = 'Zed]0;owned41m'"), 1);
    EXPECT_EQ(queryInteger(folder.save(), "Select Count(*) From Generated_Planets Where Name Like '%' || char(27) "
                                          "|| '%'"),
              0);
}

// A typed name gets the same cleaning: C1 controls and bidirectional overrides
// (which a terminal acts on even without ESC) are dropped, accents stay.
TEST(HostileTexts, ATypedNameIsCleanedBeforeItIsShownOrSaved) {
    GameHarness harness("1\nZ\xc2\x9b" "31m\xc3\xa9\xe2\x80\xae\xe2\x81\xa9\x1b[2Jd\n1\n1\n31\n102\n5\n7\n");
    EXPECT_EQ(harness.run(), 0);
    const std::string out = harness.output();
    EXPECT_FALSE(holdsTerminalControls(out)) << out;
    EXPECT_EQ(harness.player().Pilot_Name, "Z31m\xc3\xa9[2Jd");
}

struct LinkCase {
    const char* name;
    // Puts the link or pipe in place; `outside` is a folder beside the game's.
    std::function<void(SavedGameFolder&, const fs::path& outside)> prepare;
    std::string input;
    std::vector<std::string> lines;  // each must be printed
};

// Links are never followed out of the folder and pipes never opened (they
// would block the game forever): each is refused with a line naming the file,
// nothing is written through it, and a good save behind a linked journal is
// never called damaged.
TEST(HostileFolder, LinksAndPipesInTheGamesPlaceAreRefusedByName) {
    const std::string newGameSaved = kNewGame + "5\n7\n";
    const LinkCase cases[] = {
        {"the save, a link to a save elsewhere",
         [](SavedGameFolder& folder, const fs::path& outside) {
             fs::rename(folder.save(), outside / "real.sqlite");
             fs::create_symlink(outside / "real.sqlite", folder.save());
         },
         "2\n" + newGameSaved,
         {"The save file kvSave.sqlite is left alone: kvSave.sqlite is a symbolic link",
          "The save file kvSave.sqlite cannot be loaded: kvSave.sqlite is a symbolic link",
          "The game was not saved: kvSave.sqlite is a symbolic link"}},
        {"the save, a dangling link",
         [](SavedGameFolder& folder, const fs::path& outside) {
             fs::remove(folder.save());
             fs::create_symlink(outside / "made.sqlite", folder.save());
         },
         newGameSaved,
         {"The game was not saved: kvSave.sqlite is a symbolic link"}},
        {"the save's journal, a link",
         [](SavedGameFolder& folder, const fs::path& outside) {
             writeFile((outside / "junk").string(), std::string(4096, 'j'));
             fs::create_symlink(outside / "junk", folder.file("kvSave.sqlite-journal"));
         },
         "2\n" + newGameSaved,
         {"The save file kvSave.sqlite is left alone: kvSave.sqlite-journal is a symbolic link",
          "The save file kvSave.sqlite cannot be loaded: kvSave.sqlite-journal is a symbolic link",
          "The game was not saved: kvSave.sqlite-journal is a symbolic link"}},
        {"the save, a pipe",
         [](SavedGameFolder& folder, const fs::path&) {
             fs::remove(folder.save());
             ASSERT_EQ(mkfifo(folder.save().c_str(), 0644), 0);
         },
         "2\n" + newGameSaved,
         {"The save file kvSave.sqlite is left alone: kvSave.sqlite is not a regular file",
          "The save file kvSave.sqlite cannot be loaded: kvSave.sqlite is not a regular file",
          "The game was not saved: kvSave.sqlite is not a regular file"}},
        {"the content, a pipe",
         [](SavedGameFolder& folder, const fs::path&) {
             fs::remove(folder.file("kvDatabase.sqlite"));
             ASSERT_EQ(mkfifo(folder.file("kvDatabase.sqlite").c_str(), 0644), 0);
         },
         "3\n",
         {"The game content file kvDatabase.sqlite is not a regular file (a pipe, a device or a folder), and the "
          "game follows no link",
          "3) Quit"}},
        {"the content, a link to a copy elsewhere",
         [](SavedGameFolder& folder, const fs::path& outside) {
             fs::rename(folder.file("kvDatabase.sqlite"), outside / "content.sqlite");
             fs::create_symlink(outside / "content.sqlite", folder.file("kvDatabase.sqlite"));
         },
         "3\n",
         {"The game content file kvDatabase.sqlite is a symbolic link"}},
        {"a backup, a link",
         [](SavedGameFolder& folder, const fs::path& outside) {
             fs::copy_file(folder.save(), outside / "old.sqlite");
             fs::create_symlink(outside / "old.sqlite", folder.file("kvSave.1.sqlite"));
         },
         "3\n",
         {"The backup kvSave.1.sqlite is left alone: kvSave.1.sqlite is a symbolic link"}},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGameFolder folder;
        TempDir outside;
        c.prepare(folder, outside.path());
        std::map<std::string, std::string> before;
        for (const auto& entry : fs::directory_iterator(outside.path())) {
            before[entry.path().filename().string()] = readFile(entry.path().string());
        }
        const std::string played = folder.play(c.input);
        for (const std::string& line : c.lines) {
            EXPECT_NE(played.find(line), std::string::npos) << line << "\n" << played;
        }
        EXPECT_EQ(played.find("damaged"), std::string::npos) << played;
        EXPECT_EQ(played.find("delete"), std::string::npos);
        EXPECT_EQ(played.find("saved successfully"), std::string::npos);
        std::map<std::string, std::string> after;
        for (const auto& entry : fs::directory_iterator(outside.path())) {
            after[entry.path().filename().string()] = readFile(entry.path().string());
        }
        EXPECT_EQ(after, before);  // nothing written, nothing made out there
    }
}

// A link in the lock's place (dangling here) would have the game create a file
// wherever it points: the game names it, ends at once and touches no file.
TEST(HostileFolder, ALinkInTheLocksPlaceEndsTheGameTouchingNothing) {
    TempDir folder;
    TempDir outside;
    fs::create_symlink(outside.file("lock"), folder.file("kvSave.lock"));
    GameHarness harness(kNewGame + "5\n7\n", 1, folder.path());
    EXPECT_EQ(harness.run(), kFolderTaken);
    EXPECT_EQ(harness.output(), "The lock file kvSave.lock is a symbolic link; the game uses only its own files in "
                                "this folder and follows no link out of it. Remove kvSave.lock, or play in another "
                                "folder.\n");
    EXPECT_FALSE(fs::exists(outside.file("lock")));
    EXPECT_FALSE(fs::exists(folder.file("kvDatabase.sqlite")));
}

// Numbers in the content file outside what the game can use (slot counts that
// would size an allocation of gigabytes, damage or levels that overflow the
// arithmetic, numbers too wide for their fields): the row is damaged content,
// named in the log under the usual start-up line, and the game goes on without
// it, the other rows as they were.
TEST(HostileContent, ARowWithANumberOutOfRangeIsLeftOutAndNamed) {
    struct Case {
        const char* sql;
        const char* logged;
        std::function<std::ptrdiff_t(const ContentCache&)> leftOut;  // where the row would be
        std::function<std::ptrdiff_t(const ContentCache&)> kept;     // a row beside it
    };
    const auto ship = [](int id) {
        return [id](const ContentCache& content) { return content.table<ShipDataTable>().find(id); };
    };
    const auto weapon = [](int id) {
        return [id](const ContentCache& content) { return content.table<WeaponDataTable>().find(id); };
    };
    const Case cases[] = {
        {"Update Ship_Data Set Laser_Hardpoints = 2000000000 Where ID = 1",
         "The content table Ship_Data holds a number the game cannot use, in row ID 1: Laser_Hardpoints 2000000000 "
         "is outside 0 to 64; the game goes on without that row",
         ship(1), ship(2)},
        {"Update Ship_Data Set Technology_Level = -2147483648 Where ID = 2",
         "in row ID 2: Technology_Level -2147483648 is outside 0 to 100", ship(2), ship(1)},
        {"Update Weapon_Data Set Max_Damage = 1e9 Where ID = 1",
         "in row ID 1: Max_Damage 1000000000 is outside 0 to 1000000", weapon(1), weapon(2)},
        {"Update Weapon_Data Set Min_Damage = -1e308 Where ID = 31", "in row ID 31: a number too wide for its field",
         weapon(31), weapon(1)},
        {"Update Weapon_Data Set Max_Targeting_Distance = 4294967496 Where ID = 2",
         "in row ID 2: a number too wide for its field", weapon(2), weapon(1)},
        {"Update Ship_Data Set Max_Hull_Integrity = 9e999 Where ID = 3", "in row ID 3: a number too wide for its field",
         ship(3), ship(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        SavedGameFolder folder;
        execute(folder.file("kvDatabase.sqlite"), c.sql);
        GameHarness harness(kNewGame + "3\n1\n0\n7\n", 1, std::filesystem::path(folder.save()).parent_path());
        EXPECT_EQ(harness.run(), 0);
        const std::string out = harness.output();
        EXPECT_NE(out.find("The game content file kvDatabase.sqlite is damaged or incomplete (details in "
                           "KV_Log.txt)."),
                  std::string::npos)
            << out;
        EXPECT_NE(readFile(folder.file("KV_Log.txt")).find(c.logged), std::string::npos)
            << readFile(folder.file("KV_Log.txt"));
        const ContentCache& content = harness.game().database.content();
        EXPECT_LT(c.leftOut(content), 0);
        EXPECT_GE(c.kept(content), 0);
    }
}

// The game fuzzer's inputs on hostile content (fuzz/seeds/hostile-*: the numbers
// of the known faults, texts with escape codes, wide and infinite values, rows
// removed or doubled) play through as the fuzzer plays them; under the
// sanitizer build any overflow or oversized allocation fails here.
TEST(HostileContent, TheFuzzersHostileSeedsPlayThrough) {
    int played = 0;
    for (const auto& entry : fs::directory_iterator(KV_GAME_SEEDS)) {
        if (entry.path().filename().string().rfind("hostile-", 0) != 0) {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = readFile(entry.path().string());
        ASSERT_GE(bytes.size(), 6u);
        ASSERT_EQ(static_cast<std::uint8_t>(bytes[4]), fuzz::kContentEdits);
        std::uint32_t seed = 0;
        std::memcpy(&seed, bytes.data(), sizeof seed);
        const auto* edits = reinterpret_cast<const std::uint8_t*>(bytes.data()) + 6;
        const std::size_t count = std::min<std::size_t>(static_cast<std::uint8_t>(bytes[5]) % 16,
                                                        (bytes.size() - 6) / fuzz::kContentEditSize);
        TempDir folder;
        fuzz::writeHostileContent(folder.file("kvDatabase.sqlite").string(), edits, count);
        GameHarness harness(bytes.substr(6 + count * fuzz::kContentEditSize), seed, folder.path());
        EXPECT_EQ(harness.run(), 0);
        EXPECT_FALSE(holdsTerminalControls(harness.output()));
        ++played;
    }
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace kv::test
