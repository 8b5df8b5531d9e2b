/*
 * Starts the built game as a separate process and checks its exit code, its two output streams and
 * the files it leaves. Each test makes a temporary folder, passes it to runGame as the working
 * folder, and looks at the folder or the streams afterwards. runGame goes through the shell, so
 * option strings are split into words as at a prompt. Standard output comes back through a pipe
 * and standard error through a file, which keeps the two apart.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/TempDir.h"

namespace kv {
namespace {

struct GameRun {
    // Stays -1 when the pipe could not be opened or the shell did not exit normally; a real exit
    // code is never negative.
    int exitCode = -1;
    std::string out;  // standard output only
    std::string err;  // standard error only
};

// Runs the game in `folder` with `arguments`, the environment settings `environment`
// ("NAME=value ..." or empty; KORVANTHELLIS_DIR is unset otherwise) and `input` typed.
GameRun runGame(const std::filesystem::path& folder, const std::string& arguments,
                const std::string& environment = "", const std::string& input = "") {
    // Both helper files lie beside the folder, not in it: for a folder /tmp/x they are
    // /tmp/x.stderr and /tmp/x.stdin. Inside it they would spoil the checks for an empty folder.
    const std::string errFile = (folder.parent_path() / (folder.filename().string() + ".stderr")).string();
    const std::string inFile = (folder.parent_path() / (folder.filename().string() + ".stdin")).string();
    // Written even for empty input, so the game meets the end of its input instead of waiting on
    // the terminal of the test run.
    std::ofstream(inFile) << input;
    // env drops the variable before it applies the given settings, so a value from the tester's
    // own environment cannot leak in. Arguments stay unquoted for the shell to split: "--dir a
    // --dir b" arrives as four words.
    const std::string command = "cd '" + folder.string() + "' && env -u KORVANTHELLIS_DIR " + environment + " '" +
                                KV_GAME_EXECUTABLE + "' " + arguments + " <'" + inFile + "' 2>'" + errFile + "'";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    std::size_t got = 0;
    // The pipe is drained before pclose waits, so a game with much to print cannot block on a full
    // pipe.
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.out.append(buffer, got);
    }
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code, so it has to be unpacked; an end by a signal
    // becomes -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    FILE* err = fopen(errFile.c_str(), "r");
    if (err != nullptr) {
        while ((got = fread(buffer, 1, sizeof buffer, err)) > 0) {
            run.err.append(buffer, got);
        }
        fclose(err);
    }
    std::filesystem::remove(errFile);
    std::filesystem::remove(inFile);
    return run;
}

TEST(CommandLine, HelpAndVersionPrintAndExitWithoutTouchingTheFolder) {
    test::TempDir folder;
    for (const char* option : {"--help", "-h"}) {
        const GameRun help = runGame(folder.path(), option);
        EXPECT_EQ(help.exitCode, 0) << option;
        // Searching backwards from position 0 can match at the very start only, so this means
        // "begins with".
        EXPECT_EQ(help.out.rfind("Usage: korvanthellis", 0), 0u) << help.out;
        for (const char* file : {"kvDatabase.sqlite", "kvSave.sqlite", "kvSave.N.sqlite", "KV_Log.txt", "--version"}) {
            EXPECT_NE(help.out.find(file), std::string::npos) << file;
        }
        EXPECT_EQ(help.err, "");
    }
    const GameRun version = runGame(folder.path(), "--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("korvanthellis ") + KV_GAME_VERSION + "\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));  // no game was started
}

TEST(CommandLine, AnyOtherArgumentPrintsTheUsageAndExitsWithTwo) {
    test::TempDir folder;
    for (const char* arguments : {"--play", "save.sqlite", "--help extra", "-", "--dir", "--dir=", "--dir a --dir b",
                                  "--dir a --version"}) {
        const GameRun run = runGame(folder.path(), arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        // Wrong usage is told on standard error alone, whereas --help prints to standard output.
        EXPECT_EQ(run.out, "") << arguments;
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

// The names of the files in `folder`, sorted.
std::set<std::string> filesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(CommandLine, TheFolderOptionOrVariableHoldsEveryFileOfTheGame) {
    struct Case {
        const char* arguments;
        const char* environment;
        const char* folder;  // where the files must be, below the working folder ("" for the working folder)
    };
    const Case cases[] = {
        {"--dir games/a", "", "games/a"},
        {"--dir=games/b", "", "games/b"},
        {"", "KORVANTHELLIS_DIR=games/c", "games/c"},
        {"--dir games/d", "KORVANTHELLIS_DIR=games/c", "games/d"},  // the option wins
        {"", "KORVANTHELLIS_DIR=", ""},                            // empty counts as unset
    };
    for (const Case& testCase : cases) {
        test::TempDir folder;
        const GameRun run = runGame(folder.path(), testCase.arguments, testCase.environment, "3\n");
        EXPECT_EQ(run.exitCode, 0) << testCase.arguments << run.err;
        EXPECT_NE(run.out.find("||KORVANTHELLIS V"), std::string::npos);
        const std::filesystem::path games = folder.path() / testCase.folder;
        const std::set<std::string> files = filesIn(games);
        for (const char* file : {"kvDatabase.sqlite", "kvSave.sqlite", "kvSave.lock"}) {
            EXPECT_EQ(files.count(file), 1u) << testCase.arguments << " " << file;
        }
        // TempDir made the working folder itself, so the checks on a folder created by the game do
        // not apply to this row.
        if (std::string(testCase.folder).empty()) {
            continue;
        }
        EXPECT_EQ(filesIn(folder.path()), std::set<std::string>{"games"}) << testCase.arguments;
        struct stat status {};
        ASSERT_EQ(::stat(games.c_str(), &status), 0);
        // The mask drops the file type and keeps the permission bits; 0700 leaves group and others
        // with none.
        EXPECT_EQ(status.st_mode & 0777, 0700u) << "a folder made for the game is the player's alone";
    }
}

TEST(CommandLine, AFolderThatCannotBeUsedIsNamedInOneLineAndNothingIsWritten) {
    test::TempDir folder;
    std::ofstream(folder.file("occupied")) << "not a folder";
    // The first path is a plain file and the second would need a folder inside that file, so
    // neither can hold a game.
    for (const char* arguments : {"--dir occupied", "--dir occupied/inside"}) {
        const GameRun run = runGame(folder.path(), arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // The quote belongs to the match: the path is shown as it was typed, not made absolute.
        EXPECT_NE(run.err.find("'occupied"), std::string::npos) << run.err;
    }
    const GameRun fromVariable = runGame(folder.path(), "", "KORVANTHELLIS_DIR=occupied");
    EXPECT_EQ(fromVariable.exitCode, 2);
    EXPECT_EQ(filesIn(folder.path()), std::set<std::string>{"occupied"});
}

}  // namespace
}  // namespace kv
