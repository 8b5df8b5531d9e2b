/*
 * Plays the game over string streams and compares the transcripts. The constructors join script,
 * output buffer, seeded random numbers and folder into one Game; those that make their own
 * temporary folder also write the game's files there, while those given a folder use it as it
 * stands. Running consumes the script and fills the buffer, which can be taken and refilled
 * between steps.
 */
#include "support/GameHarness.h"
#include <gtest/gtest.h>

#include "data/Bootstrap.h"
#include "shell/GameLoop.h"

namespace kv::test {

GameHarness::GameHarness(const std::string& input, std::uint32_t seed)
    : temp_(std::make_unique<TempDir>()), folder_(temp_->path()), in_(input) {
    game_ = std::make_unique<Game>(in_, out_, TerminalFlags{}, Random(seed), GamePaths{folder_});
    // Shares the game's output stream, so anything printed here comes first in the transcript.
    prepareGameFiles(game_->paths, out_);
}

GameHarness::GameHarness(const std::string& input, std::uint32_t seed, const std::filesystem::path& folder)
    : folder_(folder), in_(input) {
    game_ = std::make_unique<Game>(in_, out_, TerminalFlags{}, Random(seed), GamePaths{folder_});
}

GameHarness::GameHarness(const std::string& input, std::uint32_t seed, const std::filesystem::path& folder,
                         TerminalFlags terminal)
    : folder_(folder), in_(input) {
    game_ = std::make_unique<Game>(in_, out_, terminal, Random(seed), GamePaths{folder_});
}

GameHarness::GameHarness(const std::string& input, std::uint32_t seed, TerminalFlags terminal)
    : temp_(std::make_unique<TempDir>()), folder_(temp_->path()), in_(input) {
    game_ = std::make_unique<Game>(in_, out_, terminal, Random(seed), GamePaths{folder_});
    prepareGameFiles(game_->paths, out_);
}

GameHarness::GameHarness(const std::string& input, TerminalFlags terminal)
    : temp_(std::make_unique<TempDir>()), folder_(temp_->path()), in_(input) {
    game_ = std::make_unique<Game>(in_, out_, terminal, Random(1), GamePaths{folder_});
    prepareGameFiles(game_->paths, out_);
}

int GameHarness::run() { return runGame(*game_); }

std::string GameHarness::takeOutput() {
    std::string text = out_.str();
    out_.str("");
    return text;
}

void GameHarness::setInput(const std::string& input) {
    // Reading to the end leaves the stream's end and fail flags set, and str() does not reset
    // them.
    in_.clear();
    in_.str(input);
}

int countOf(const std::string& haystack, const std::string& needle) {
    int count = 0;
    // Moving on by one character counts overlapping matches: "aa" occurs twice in "aaa".
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace kv::test

namespace kv::test {

std::string insertedHelp(const std::string& without, const std::string& withHelp) {
    std::size_t same = 0;
    while (same < without.size() && same < withHelp.size() && without[same] == withHelp[same]) {
        ++same;
    }
    if (withHelp.size() <= without.size()) {
        ADD_FAILURE() << "no help was shown";
        return "";
    }
    // For "a>b" and "a>HELPb", same is 2 and added is 4, so the tails compared next are both "b".
    const std::size_t added = withHelp.size() - without.size();
    if (withHelp.compare(same + added, std::string::npos, without, same, std::string::npos) != 0) {
        ADD_FAILURE() << "the transcripts differ beyond the help:\n" << withHelp.substr(same);
        return "";
    }
    return withHelp.substr(same, added);
}

}  // namespace kv::test
