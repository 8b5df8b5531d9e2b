#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace kv {
namespace {

struct GameRun {
    int exitCode = -1;
    std::string out;  // standard output only
    std::string err;  // standard error only
};

// Runs the game in `folder` with `arguments` and no input.
GameRun runGame(const std::filesystem::path& folder, const std::string& arguments) {
    const std::string errFile = (folder / "stderr.txt").string();
    const std::string command = "cd '" + folder.string() + "' && '" KV_GAME_EXECUTABLE "' " + arguments +
                                " </dev/null 2>'" + errFile + "'";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    std::size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.out.append(buffer, got);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    FILE* err = fopen(errFile.c_str(), "r");
    if (err != nullptr) {
        while ((got = fread(buffer, 1, sizeof buffer, err)) > 0) {
            run.err.append(buffer, got);
        }
        fclose(err);
    }
    std::filesystem::remove(errFile);
    return run;
}

TEST(CommandLine, HelpAndVersionPrintAndExitWithoutTouchingTheFolder) {
    test::TempDir folder;
    for (const char* option : {"--help", "-h"}) {
        const GameRun help = runGame(folder.path(), option);
        EXPECT_EQ(help.exitCode, 0) << option;
        EXPECT_EQ(help.out.rfind("Usage: korvanthellis", 0), 0u) << help.out;
        for (const char* file : {"kvDatabase.sqlite", "kvSave.sqlite", "kvSave.N.sqlite", "KV_Log.txt", "--version"}) {
            EXPECT_NE(help.out.find(file), std::string::npos) << file;
        }
        EXPECT_EQ(help.err, "");
    }
    const GameRun version = runGame(folder.path(), "--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "korvanthellis 0.5A\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));  // no game was started
}

TEST(CommandLine, AnyOtherArgumentPrintsTheUsageAndExitsWithTwo) {
    test::TempDir folder;
    for (const char* arguments : {"--play", "save.sqlite", "--help extra", "-"}) {
        const GameRun run = runGame(folder.path(), arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err.find("unknown argument"), std::string::npos) << arguments;
        EXPECT_NE(run.err.find("Usage: korvanthellis"), std::string::npos) << arguments;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(CommandLine, WithoutArgumentsTheGameRuns) {
    test::TempDir folder;
    const GameRun run = runGame(folder.path(), "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("||KORVANTHELLIS V0.5A||"), std::string::npos);
}

}  // namespace
}  // namespace kv
