// libFuzzer target: the first four bytes seed the random generator, the rest is
// what the player types. Every run plays from the title menu until the input ends,
// in one folder (under $TMPDIR) whose content database is written once and whose
// save, backups and log are removed before each run, so every run starts alike.
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzFolder.h"
#include "context/Game.h"
#include "shell/GameLoop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t seed = 1;
    if (size >= 4) {
        seed = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
               static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
        data += 4;
        size -= 4;
    }
    const kv::GamePaths paths{kv::fuzz::freshFuzzFolder()};

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    kv::Game game(in, out, kv::TerminalFlags{}, kv::Random(seed), paths);
    kv::runGame(game);
    return 0;
}
