// libFuzzer target: the first four bytes seed the random generator, the rest is
// what the player types. Every run plays from the title menu until the input ends,
// in one folder (under $TMPDIR) whose content database is written once and whose
// save, backups and log are removed before each run, so every run starts alike.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "data/Bootstrap.h"
#include "context/Game.h"
#include "shell/GameLoop.h"

namespace {

const std::filesystem::path& fuzzFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvfuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Removes the folder when the fuzzer exits normally (a crash leaves it to look at).
void removeFuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(fuzzFolder(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t seed = 1;
    if (size >= 4) {
        seed = static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
               static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
        data += 4;
        size -= 4;
    }
    const kv::GamePaths paths{fuzzFolder()};
    static const bool cleanupRegistered = std::atexit(removeFuzzFolder) == 0;  // after the folder exists
    (void)cleanupRegistered;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(paths.folder, ignored)) {
        if (entry.path().filename() != "kvDatabase.sqlite") {
            std::filesystem::remove(entry.path(), ignored);
        }
    }

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    kv::Game game(in, out, kv::TerminalFlags{}, kv::Random(seed), paths);
    kv::runGame(game);
    return 0;
}
