// One game played on a given save file, the same in the save fuzzer and in the
// test that replays mutated saves: the bytes become kvSave.sqlite, then the game
// continues, opens every information screen, saves, loads, travels once to the
// first planet in reach (what follows is typed into whatever that brings), and
// at the end looks at the screens again, saves, loads and quits.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "context/Game.h"
#include "shell/GameLoop.h"

namespace kv::fuzz {

inline constexpr std::string_view kSavePlayInput =
    "2\n"                                // Continue Game
    "3\n1\n2\n3\n4\n5\n6\n7\n8\n9\n"     // every information screen
    "5\n6\n"                             // save, load
    "1\n1\n"                             // travel to the first planet in reach
    "1\n1\n1\n1\n7\n2\n7\n2\n2\n0\n0\n"  // a few turns of whatever that brings
    "3\n1\n2\n3\n4\n5\n6\n7\n8\n9\n"
    "5\n6\n7\n";

// Writes `bytes` as the save in `paths.folder` (its other files as they are), then
// plays the game above on it with random seed 1. Returns the transcript.
inline std::string playSaveFile(const GamePaths& paths, std::string_view bytes) {
    std::ofstream(paths.saveDatabase(), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::istringstream in{std::string(kSavePlayInput)};
    std::ostringstream out;
    Game game(in, out, TerminalFlags{}, Random(1), paths);
    runGame(game);
    return out.str();
}

}  // namespace kv::fuzz
