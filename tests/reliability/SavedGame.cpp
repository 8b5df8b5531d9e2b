/*
 * Plays the whole game through GameHarness to make a real saved pilot, and gives tests plain byte
 * access to the files left in that folder.
 */
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/GameHarness.h"

namespace kv::test {

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

SavedGameFolder::SavedGameFolder() {
    const std::string saved = play(kNewGame + "5\n7\n");
    EXPECT_NE(saved.find("Player data saved successfully!"), std::string::npos) << saved;
    // Drops the setup run's log, so that log checks see later runs alone.
    std::filesystem::remove(file("KV_Log.txt"));
}

std::string SavedGameFolder::play(const std::string& input, const std::function<void(Game&)>& prepare) {
    GameHarness harness(input, 1, folder_.path());
    // Calling an empty std::function would throw.
    if (prepare) {
        prepare(harness.game());
    }
    EXPECT_EQ(harness.run(), 0);
    return harness.output();
}

bool SavedGameFolder::exists(const std::string& name) const {
    std::error_code error;
    return std::filesystem::exists(folder_.file(name), error);
}

}  // namespace kv::test
