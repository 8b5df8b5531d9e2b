// A small game for the battle-outcome and communications tests: a static database
// that holds only the message texts, each reading "[msg N]", so a test can tell
// exactly which message was printed.
#pragma once

#include <memory>
#include <string>

#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv::test {

class OutcomeFixture {
public:
    explicit OutcomeFixture(const std::string& input = "");

    Game& game() { return harness_->game(); }
    Player& player() { return harness_->player(); }
    Random& random() { return harness_->random(); }
    std::string output() const { return harness_->output(); }
    std::string takeOutput() { return harness_->takeOutput(); }
    void setInput(const std::string& input) { harness_->setInput(input); }

private:
    TempDir dir_;
    std::unique_ptr<GameHarness> harness_;
};

// The text a message prints on its own line.
std::string msgLine(int id);

// Pools of a ship at `percent` of a hull of 100 (shield and armor full).
void setHull(Ship& ship, float percent);

}  // namespace kv::test
