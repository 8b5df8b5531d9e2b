// A small game for the planet assault tests: a static database holding only the
// message texts ("[msg N]", so a test can tell which one was printed), a player
// with one laser of fixed damage, and planets, defenses and wingmen built by hand.
#pragma once

#include <memory>
#include <string>

#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv::test {

inline constexpr const char* kFaction = "Vestan Union";

class AssaultFixture {
public:
    explicit AssaultFixture(const std::string& input = "");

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

std::string msgLine(int id);

// A weapon slot `slot` of kind `kindWord` holding a weapon that always deals `damage`.
HardpointSlot fixedWeapon(int slot, const std::string& kindWord, int damage);

// Pilot "Ace" in "Falcon": shields 50/50, armor 50/50, hull 100/100, MInit 5, one
// laser of `laserDamage`, standing `affinity` with the planet's faction.
void makeAttacker(Player& player, int laserDamage, int affinity);

// A wingman "Wing" in "Sparrow" with the same pools, `initiative` and one laser.
Player makeWingman(int initiative, int laserDamage);

// "Vesta" of the faction, EKS 0.5, population `population`, no shields or defenses.
Planet makePlanet(long long population);

// A defense at full integrity `integrity` whose attack rolls 0 to `topDamage`,
// worth 100 experience.
PlanetaryDefense makeDefense(const std::string& name, float integrity, int topDamage);

PlanetaryShield makeShield(float strength);

// Draws that make every resource of a planet at EKS below 1 yield its most, 4400,
// of which an undefended world brings home one part in 200: 22.
void scriptPoorYield(Random& random);

}  // namespace kv::test
