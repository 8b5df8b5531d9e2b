#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/Bootstrap.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

enum class Damage { NotADatabase, Truncated, NoTables };

void damage(const std::string& path, Damage kind) {
    switch (kind) {
        case Damage::NotADatabase:
            writeFile(path, "These are some notes, not a database.\n");
            break;
        case Damage::Truncated: {
            const std::string whole = readFile(path);
            writeFile(path, whole.substr(0, 8192));
            break;
        }
        case Damage::NoTables:
            std::filesystem::remove(path);
            writeFile(path, "");
            break;
    }
}

struct Case {
    const char* file;
    Damage kind;
    const char* notice;
};

class DamagedFiles : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedFiles, TheGameStartsSaysWhatIsWrongLogsItAndLeavesTheFileAlone) {
    const Case c = GetParam();
    test::TempDir folder;
    std::ostringstream ignored;
    prepareGameFiles(GamePaths{folder.path()}, ignored);
    const std::string path = folder.file(c.file).string();
    damage(path, c.kind);
    const std::string before = readFile(path);

    test::GameHarness harness("2\n3\n", 1, folder.path());
    EXPECT_EQ(harness.run(), 0);
    EXPECT_NE(harness.output().find(c.notice), std::string::npos) << harness.output();
    EXPECT_NE(harness.output().find("||KORVANTHELLIS V0.5A||"), std::string::npos);
    EXPECT_NE(readFile(folder.file("KV_Log.txt").string()).find("Bug Name: SQL Code"), std::string::npos);
    EXPECT_EQ(readFile(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    EachFile, DamagedFiles,
    ::testing::Values(Case{"kvSave.sqlite", Damage::NotADatabase, "The save file kvSave.sqlite is damaged"},
                      Case{"kvSave.sqlite", Damage::Truncated, "The save file kvSave.sqlite is damaged"},
                      Case{"kvSave.sqlite", Damage::NoTables, "The save file kvSave.sqlite is damaged"},
                      Case{"kvDatabase.sqlite", Damage::Truncated, "kvDatabase.sqlite is damaged"},
                      Case{"kvDatabase.sqlite", Damage::NoTables, "kvDatabase.sqlite is damaged"},
                      Case{"kvDatabase.sqlite", Damage::NotADatabase, "kvDatabase.sqlite is damaged"}));

TEST(UnwritableLog, TheGameGoesOnWithoutItsLog) {
    test::TempDir folder;
    std::ostringstream ignored;
    prepareGameFiles(GamePaths{folder.path()}, ignored);
    std::filesystem::remove(folder.file("kvSave.sqlite"));
    writeFile(folder.file("kvSave.sqlite").string(), "junk");
    std::filesystem::create_directory(folder.file("KV_Log.txt"));  // a log that cannot be opened as a file
    test::GameHarness harness("2\n3\n", 1, folder.path());
    EXPECT_EQ(harness.run(), 0);
    EXPECT_NE(harness.output().find("KV_Log.txt cannot be written"), std::string::npos) << harness.output();
}

}  // namespace
}  // namespace kv
