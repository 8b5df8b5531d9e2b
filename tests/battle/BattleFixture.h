// A small static database and hand-built combatants for battle tests: only the
// rows a test needs, written into the harness folder before the game reads them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv::test {

struct ShipRow {
    int id = 1;
    std::string name = "Test Ship";
    std::string shipClass = "Frigate";
    float shield = 100, armor = 100, hull = 100;
    int lasers = 0, missiles = 0, rails = 0, heavies = 0, bombs = 0;
    int initiative = 5;
    int tech = 1;
};

struct WeaponRow {
    int id = 1;
    std::string name = "Test Weapon";
    float minDamage = 1, maxDamage = 1, weight = 0;
    int minTarget = 0, minOptimum = 0, maxOptimum = 0, maxTarget = 0;
    int type = 1;
    std::string damageType = "null";
};

// A harness over a fresh folder whose kvDatabase.sqlite holds Ship_Data,
// Weapon_Data, Rank_Data ("Rank 1" ... "Rank 9"), Race_Data ("Race 1" ... "Race 7")
// and the battle messages ("Message 5", "Message 26", "Message 36" ... "Message 40").
class BattleFixture {
public:
    explicit BattleFixture(const std::string& input = "", TerminalFlags terminal = {});

    GameHarness& harness() { return *harness_; }
    Game& game() { return harness_->game(); }
    Player& player() { return harness_->player(); }
    EnemyForce& enemies() { return harness_->game().enemies; }
    BattleContext& battle() { return harness_->game().battle; }
    Random& random() { return harness_->random(); }
    std::string takeOutput() { return harness_->takeOutput(); }
    void setInput(const std::string& input) { harness_->setInput(input); }

    void addShip(const ShipRow& row);
    void addWeapon(const WeaponRow& row);
    void addText(std::string_view table, int id, const std::string& text);
    void exec(const std::string& sql);

private:
    TempDir dir_;
    std::unique_ptr<GameHarness> harness_;
};

// A ship with full pools and no hardpoints.
void makeCombatant(Ship& ship, const std::string& pilot, const std::string& shipName, float pools, int initiative);

// An installed weapon of damage min..max with the effect "null".
Weapon testWeapon(const std::string& name, int minDamage, int maxDamage);

// Appends a slot of `kindWord` ("Laser" ... "Heavy") holding `weapon` (or an empty
// slot for a default Weapon) and counts it in the ship's hardpoint numbers.
void fitSlot(Ship& ship, std::string_view kindWord, const Weapon& weapon = Weapon{});

// The draw that makes rand() % n + 1 (or a coordinate rand() % 101 - 50) come out as wanted.
inline int drawFor(int value) { return value - 1; }
inline int drawForCoordinate(int value) { return value + 50; }

}  // namespace kv::test
