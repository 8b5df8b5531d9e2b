/*
 * Damages the files in a game folder and plays scripted games on them to show that the game
 * reports the trouble, keeps running and does not write over what it cannot read. The
 * parameterised fixtures first play a short game to get a real save, copy it as a backup, damage
 * one file and keep its damaged bytes for comparison. Each run then gets a new harness on the same
 * folder, so runs affect each other only through the files. Further tests drop single tables from
 * the content file, block the log, or take away write permission on the folder.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SoakInput.h"
#include "data/Bootstrap.h"
#include "data/FileCheck.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv {
namespace {

// Input that takes the title screen's new game and answers its prompts, ending at the main menu.
// There 5 saves, 6 loads and 7 quits, so tests append those digits. At the title screen 2
// continues the saved game and 3 leaves.
const std::string kNewGame = "1\nZed\n1\n1\n31\n102\n";

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are there for the next reader.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}


enum class Damage { NotADatabase, Truncated, Empty, MissingTable };

// Returns void because the ASSERT macros leave the function with a plain return.
void damage(const std::string& path, Damage kind) {
    switch (kind) {
        case Damage::NotADatabase:
            writeFile(path, "These are some notes, not a database.\n");
            break;
        case Damage::Truncated: {
            const std::string whole = readFile(path);
            // Without this check a smaller file would pass through substr whole and the case would
            // damage nothing. The cut keeps the SQLite header at the start of the file, so the
            // file still looks like a database while its later pages are gone.
            ASSERT_GT(whole.size(), 8192u);
            writeFile(path, whole.substr(0, 8192));
            break;
        }
        // SQLite opens a file of zero bytes as a valid database without tables, so opening it
        // reports no error.
        case Damage::Empty:
            writeFile(path, "");
            break;
        // Leaves a well-formed database, so only a check that knows which tables are needed can
        // find this damage.
        case Damage::MissingTable: {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            // The last table each file needs: Save_Flags, Item_Data.
            const char* sql = path.find("kvDatabase") != std::string::npos ? "DROP TABLE Item_Data"
                                                                             : "DROP TABLE Save_Flags";
            EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
            break;
        }
    }
}

const char* damageName(Damage kind) {
    switch (kind) {
        case Damage::NotADatabase: return "NotADatabase";
        case Damage::Truncated: return "Truncated";
        case Damage::Empty: return "Empty";
        case Damage::MissingTable: return "MissingTable";
    }
    return "";
}

// A game folder holding a saved pilot in kvSave.sqlite and a backup of it.
void prepareSavedGame(const test::TempDir& folder) {
    // Plays a new game, saves once and quits, so the save is one the game wrote itself.
    test::GameHarness first(kNewGame + "5\n7\n", 1, folder.path());
    std::ostringstream ignored;
    prepareGameFiles(first.game().paths, ignored);
    ASSERT_EQ(first.run(), 0);
    ASSERT_NE(first.output().find("Player data saved successfully!"), std::string::npos);
    // A single save leaves no backup, so one is made by copying; copy_file would throw if the
    // target already existed.
    std::filesystem::copy_file(folder.file("kvSave.sqlite"), folder.file("kvSave.1.sqlite"));
    // Removes the log of this preparation, so that entries found later come from the runs under
    // test.
    std::filesystem::remove(folder.file("KV_Log.txt"));
}

enum class File { Save, Backup, Content };

struct Case {
    File file;
    Damage kind;
};

const char* fileName(File file) {
    switch (file) {
        case File::Save: return "kvSave.sqlite";
        case File::Backup: return "kvSave.1.sqlite";
        case File::Content: return "kvDatabase.sqlite";
    }
    return "";
}

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in failure
// messages, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) { *out << fileName(c.file) << " " << damageName(c.kind); }

class DamagedFiles : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        prepareSavedGame(folder);
        path = folder.file(fileName(GetParam().file)).string();
        damage(path, GetParam().kind);
        // Taken after the damage, so a later match means that the game neither repaired nor
        // replaced the damaged file.
        before = readFile(path);
    }

    // One run of the game on the folder: its exit code and transcript.
    std::string play(const std::string& input) {
        test::GameHarness harness(input, 1, folder.path());
        EXPECT_EQ(harness.run(), 0);
        return harness.output();
    }

    test::TempDir folder;
    std::string path;
    std::string before;
};

TEST_P(DamagedFiles, TheGameStartsSaysWhatIsWrongLogsItAndGoesOn) {
    const File file = GetParam().file;
    const std::string startNotice = file == File::Content ? "The game content file kvDatabase.sqlite is damaged"
                                    : file == File::Save  ? "The save file kvSave.sqlite is damaged"
                                                          : "The backup kvSave.1.sqlite is damaged";
    const std::string atTitle = play("2\n3\n");
    // The notice must come before the title. If it is absent, find returns npos, the largest
    // value, and the comparison fails as well.
    EXPECT_LT(atTitle.find(startNotice), atTitle.find("||KORVANTHELLIS V0.5A||")) << atTitle;
    EXPECT_NE(readFile(folder.file("KV_Log.txt").string()).find("Bug Name: SQL Code"), std::string::npos);
    EXPECT_EQ(readFile(path), before);

    const std::string playing = play(kNewGame + "5\n6\n7\n");
    EXPECT_NE(playing.find(startNotice), std::string::npos);
    EXPECT_NE(playing.find("6) Load Game\n7) Quit"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("kvSave.1.sqlite.new")));
    // A damaged backup is left out here because the save in the run above succeeds and moves it
    // along to the next backup name.
    if (file != File::Backup) {
        EXPECT_EQ(readFile(path), before);
    }
}

// Adds nothing to the fixture; the separate name lets these tests be instantiated with damaged
// saves only.
class DamagedSave : public DamagedFiles {};

TEST_P(DamagedSave, IsNeitherLoadedNorWrittenOver) {
    const std::string backup = readFile(folder.file("kvSave.1.sqlite").string());

    const std::string continued = play("2\n3\n");
    EXPECT_NE(continued.find("kvSave.sqlite is damaged or incomplete (details in KV_Log.txt) and cannot be loaded."),
              std::string::npos)
        << continued;
    EXPECT_EQ(continued.find("Player data loaded"), std::string::npos);

    const std::string playing = play(kNewGame + "5\n6\n7\n");
    EXPECT_NE(playing.find("so saving over it is refused: nothing was written and no backup was changed."),
              std::string::npos)
        << playing;
    EXPECT_NE(playing.find("Saving did not complete successfully."), std::string::npos);
    // The same sentence could also be printed earlier in the run, so the search starts where
    // loading begins and proves that the load itself was refused.
    const std::size_t loading = playing.find("Beginning loading process...");
    ASSERT_NE(loading, std::string::npos);
    EXPECT_NE(playing.find("kvSave.sqlite is damaged or incomplete (details in KV_Log.txt) and cannot be loaded.",
                           loading),
              std::string::npos);
    EXPECT_EQ(playing.find("A problem occurred while loading"), std::string::npos);  // one clear line instead
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(readFile(folder.file("kvSave.1.sqlite").string()), backup);
    // Neither a shifted backup nor a leftover SQLite journal may exist, since the save has to be
    // refused before it changes the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.file("kvSave.2.sqlite")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("kvSave.sqlite-journal")));
}

class DamagedBackup : public DamagedFiles {};

TEST_P(DamagedBackup, IsKeptAsItIsWhileSavingGoesOn) {
    // Continues and quits without saving, so the second run below starts from the same save and
    // the same damaged backup.
    const std::string continued = play("2\n7\n");
    EXPECT_EQ(continued.find("cannot be loaded"), std::string::npos) << continued;
    EXPECT_NE(continued.find("6) Load Game"), std::string::npos);  // the saved pilot plays on

    const std::string playing = play("2\n5\n7\n");
    EXPECT_NE(playing.find("Player data saved successfully!"), std::string::npos) << playing;
    // The save before this one is now the newest backup; the damaged one moved on unchanged.
    EXPECT_EQ(readFile(folder.file("kvSave.2.sqlite").string()), before);
    // The first backup now holds the former good save, so it must differ from the damaged bytes.
    EXPECT_NE(readFile(folder.file("kvSave.1.sqlite").string()), before);
}

// Pairs each given file with each kind of damage: three files give 3 * 4 = 12 cases, one file
// gives 4.
std::vector<Case> casesOf(std::initializer_list<File> files) {
    std::vector<Case> cases;
    for (File file : files) {
        for (Damage kind : {Damage::NotADatabase, Damage::Truncated, Damage::Empty, Damage::MissingTable}) {
            cases.push_back({file, kind});
        }
    }
    return cases;
}

// Test names may not contain dots, so short words are used instead of the file names, giving for
// example SaveTruncated.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const char* file = info.param.file == File::Save     ? "Save"
                       : info.param.file == File::Backup ? "Backup"
                                                         : "Content";
    return std::string(file) + damageName(info.param.kind);
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedFiles,
                         ::testing::ValuesIn(casesOf({File::Save, File::Backup, File::Content})), caseName);
INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedSave, ::testing::ValuesIn(casesOf({File::Save})), caseName);
INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedBackup, ::testing::ValuesIn(casesOf({File::Backup})), caseName);

// A content file that lacks any one table still carries a whole game played along
// the menus to its end: battles, stations, saves and loads with that part missing.
class ContentLackingATable : public ::testing::TestWithParam<std::string_view> {};

TEST_P(ContentLackingATable, StillPlaysAWholeGame) {
    test::TempDir folder;
    std::ostringstream ignored;
    prepareGameFiles(GamePaths{folder.path()}, ignored);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file("kvDatabase.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, ("DROP TABLE " + std::string(GetParam())).c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string content = readFile(folder.file("kvDatabase.sqlite").string());

    const std::string input = test::playfulInput(4, 120);
    test::GameHarness harness(input, 4, folder.path());
    EXPECT_EQ(harness.run(), 0);
    // Each line of input takes at least one character, its newline, so the reads cannot outnumber
    // the characters by more than the one that meets the end. A game that kept prompting after its
    // input ran out would exceed this.
    EXPECT_LE(harness.game().console.readCount(), input.size() + 1);
    EXPECT_NE(harness.output().find("kvDatabase.sqlite is damaged or incomplete"), std::string::npos);
    // The game must work around the absent table and not put it back.
    EXPECT_EQ(readFile(folder.file("kvDatabase.sqlite").string()), content);
}

INSTANTIATE_TEST_SUITE_P(EachTable, ContentLackingATable, ::testing::ValuesIn(kStaticTables),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             // Joins the parts around the first underscore, so Item_Data becomes
                             // ItemData. A table name without an underscore would come out
                             // doubled, because npos + 1 wraps to 0.
                             return std::string(info.param.substr(0, info.param.find('_'))) +
                                    std::string(info.param.substr(info.param.find('_') + 1));
                         });

TEST(UnwritableLog, TheGameGoesOnWithoutItsLog) {
    test::TempDir folder;
    std::ostringstream ignored;
    prepareGameFiles(GamePaths{folder.path()}, ignored);
    writeFile(folder.file("kvSave.sqlite").string(), "junk");
    std::filesystem::create_directory(folder.file("KV_Log.txt"));  // a log that cannot be opened as a file
    test::GameHarness harness("2\n" + kNewGame + "5\n7\n", 1, folder.path());
    EXPECT_EQ(harness.run(), 0);
    const std::string out = harness.output();
    // Both the damaged save and the refused save give reason to log, yet the player is told only
    // once that the log cannot be written.
    EXPECT_EQ(test::countOf(out, "KV_Log.txt cannot be written"), 1) << out;
    EXPECT_NE(out.find("saving over it is refused"), std::string::npos);
    EXPECT_EQ(readFile(folder.file("kvSave.sqlite").string()), "junk");
}

TEST(ReadOnlyFolder, TheGameStartsAndSavingFailsWithoutTouchingThePreviousSave) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    test::TempDir folder;
    prepareSavedGame(folder);
    const std::string save = readFile(folder.file("kvSave.sqlite").string());
    namespace fs = std::filesystem;
    // Without write permission on the folder no file can be created in it, neither log, backup nor
    // journal, although the existing files keep their own permissions.
    fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    std::string out;
    {
        test::GameHarness harness("2\n5\n7\n", 1, folder.path());
        EXPECT_EQ(harness.run(), 0);
        out = harness.output();
    }
    // Restored as soon as the run is over, so that the temporary folder can be removed again.
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_NE(out.find("KV_Log.txt cannot be written"), std::string::npos) << out;
    EXPECT_NE(out.find("Saving did not complete successfully."), std::string::npos);
    EXPECT_EQ(readFile(folder.file("kvSave.sqlite").string()), save);
    // The preparation deleted its own log, so a log found here could only come from the run in the
    // read-only folder.
    EXPECT_FALSE(std::filesystem::exists(folder.file("KV_Log.txt")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("kvSave.2.sqlite")));
}

}  // namespace
}  // namespace kv
