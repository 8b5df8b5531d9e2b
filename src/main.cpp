// Korvanthellis: the console game, played in the working directory or in the
// folder the command line names.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "context/Game.h"
#include "shell/CommandLine.h"
#include "shell/GameLoop.h"

int main(int argc, char** argv) {
    // The game runs on one thread and never asks SQLite how much memory it uses:
    // SQLite is told so before its first use, and then takes no locks and keeps
    // no count around each of its allocations.
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    const kv::CommandLine command =
        kv::readCommandLine(argc, argv, std::getenv(kv::kFolderVariable), std::cout, std::cerr);
    if (command.exitCode) {
        return *command.exitCode;
    }
    if (const std::string problem = kv::playFolderProblem(command.folder); !problem.empty()) {
        std::cerr << "korvanthellis: " << problem << '\n';
        return 2;
    }
    kv::TerminalFlags terminal;
    terminal.inputIsTerminal = isatty(STDIN_FILENO) != 0;
    terminal.outputIsTerminal = isatty(STDOUT_FILENO) != 0;
    terminal.inputDescriptor = STDIN_FILENO;
    terminal.outputDescriptor = STDOUT_FILENO;
    const char* noColour = std::getenv("NO_COLOR");
    terminal.escapeCodes = kv::terminalTakesEscapeCodes(std::getenv("TERM"));
    terminal.colour = terminal.outputIsTerminal && terminal.escapeCodes && (noColour == nullptr || noColour[0] == '\0');
    kv::GamePaths paths;
    paths.folder = command.folder;
    kv::Game game(std::cin, std::cout, terminal, kv::Random::seededFromClock(), paths);
    return kv::runGame(game);
}
