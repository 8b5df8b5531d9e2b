// A game for the universe tests whose kvDatabase.sqlite holds only known rows:
// the given planet names, defense and module models 1 to 18, and message 5.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv::test {

inline constexpr const char* kInvalidChoiceText = "That is not one of the choices.";
inline constexpr int kFixtureModels = 18;

// Defense model n is "Defense n" with Integrity 100n + 0.5 ("Null" damage type for
// model 1, "piercing1" otherwise); module model n is "Module n" with strength 50n + 0.25.
float fixtureIntegrity(int model);
float fixtureShieldStrength(int model);

class UniverseFixture {
public:
    explicit UniverseFixture(const std::vector<std::string>& planetNames = {}, const std::string& input = "",
                             std::uint32_t seed = 1);

    GameHarness& harness() { return *harness_; }
    Game& game() { return harness_->game(); }
    Universe& universe() { return harness_->game().universe; }
    DataManager& data() { return harness_->game().universeData; }
    Random& random() { return harness_->random(); }

private:
    TempDir folder_;
    std::unique_ptr<GameHarness> harness_;
};

// A planet made by hand, standing, with no defenses or shields.
Planet handMadePlanet(int id, const std::string& name);

}  // namespace kv::test
