// Korvanthellis: the console game, played in the working directory.
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "context/Game.h"
#include "shell/CommandLine.h"
#include "shell/GameLoop.h"

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = kv::handleArguments(argc, argv, std::cout, std::cerr)) {
        return *exitCode;
    }
    kv::TerminalFlags terminal;
    terminal.inputIsTerminal = isatty(STDIN_FILENO) != 0;
    terminal.outputIsTerminal = isatty(STDOUT_FILENO) != 0;
    terminal.inputDescriptor = STDIN_FILENO;
    terminal.outputDescriptor = STDOUT_FILENO;
    const char* noColour = std::getenv("NO_COLOR");
    terminal.escapeCodes = kv::terminalTakesEscapeCodes(std::getenv("TERM"));
    terminal.colour = terminal.outputIsTerminal && terminal.escapeCodes && (noColour == nullptr || noColour[0] == '\0');
    kv::Game game(std::cin, std::cout, terminal, kv::Random::seededFromClock(), kv::GamePaths{});
    return kv::runGame(game);
}
