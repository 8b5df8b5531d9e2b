// Runs the whole game (or one part of it) in-process: scripted input, a known
// random seed or exact draws, the game's files in a temporary folder, and the
// whole transcript available to assertions.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "context/Game.h"
#include "support/TempDir.h"

namespace kv::test {

class GameHarness {
public:
    // `input` is everything the player types. The game's files are written into a
    // fresh temporary folder unless `folder` is given.
    explicit GameHarness(const std::string& input = "", std::uint32_t seed = 1);
    GameHarness(const std::string& input, std::uint32_t seed, const std::filesystem::path& folder);
    // As the game runs on a terminal of `terminal` (what a pipe passes unchanged is
    // then laid out: wrapped, aligned, paged).
    GameHarness(const std::string& input, std::uint32_t seed, const std::filesystem::path& folder,
                TerminalFlags terminal);
    GameHarness(const std::string& input, std::uint32_t seed, TerminalFlags terminal);
    // A game whose console is `terminal` (a terminal of a fixed size, say), in a
    // fresh temporary folder.
    GameHarness(const std::string& input, TerminalFlags terminal);

    Game& game() { return *game_; }
    Player& player() { return game_->player; }
    Random& random() { return game_->random; }

    // Plays from the title menu until the input ends; returns the exit code.
    int run();

    // Everything written so far; `takeOutput` also forgets it.
    std::string output() const { return out_.str(); }
    std::string takeOutput();

    // Replaces what is left to read with `input`.
    void setInput(const std::string& input);

    const std::filesystem::path& folder() const { return folder_; }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }

private:
    std::unique_ptr<TempDir> temp_;
    std::filesystem::path folder_;
    std::istringstream in_;
    std::ostringstream out_;
    std::unique_ptr<Game> game_;
};

// How many times `needle` occurs in `haystack`.
int countOf(const std::string& haystack, const std::string& needle);

}  // namespace kv::test

namespace kv::test {

// What help at one menu added to a transcript: `withHelp` must be `without` with
// one block inserted where the menu waited for its answer. Returns that block
// ("" and a test failure when the transcripts differ otherwise).
std::string insertedHelp(const std::string& without, const std::string& withHelp);

}  // namespace kv::test
