// libFuzzer target: the first four bytes seed the random generator, the rest is
// what the player types. Every run plays from the title menu until the input ends,
// in one folder (under $TMPDIR) whose content database is written once and whose
// save, backups and log are removed before each run, so every run starts alike.
// An input whose fifth byte is 0xFE plays on hostile content instead: the sixth
// byte gives a number of eight-byte edits of kvDatabase.sqlite (HostileContent.h)
// that follow, and the typing comes after them.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "FuzzFolder.h"
#include "HostileContent.h"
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
    // The content stays from run to run unless a run edited it.
    static bool contentEdited = false;
    if (size >= 2 && data[0] == kv::fuzz::kContentEdits) {
        const std::size_t count = std::min<std::size_t>(data[1] % 16, (size - 2) / kv::fuzz::kContentEditSize);
        kv::fuzz::writeHostileContent(paths.staticDatabase(), data + 2, count);
        contentEdited = true;
        data += 2 + count * kv::fuzz::kContentEditSize;
        size -= 2 + count * kv::fuzz::kContentEditSize;
    } else if (contentEdited) {
        std::filesystem::remove(paths.staticDatabase());
        contentEdited = false;
    }

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    kv::Game game(in, out, kv::TerminalFlags{}, kv::Random(seed), paths);
    kv::runGame(game);
    return 0;
}
