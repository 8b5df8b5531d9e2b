// The battle-wide records: result and participant state words, the enemy side
// and the shared battle context.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/Ship.h"

namespace kv {

// BattleState words, compared as whole strings.
namespace battle_state {
inline constexpr std::string_view InBattle = "In Battle";
inline constexpr std::string_view Retreated = "Retreated";
inline constexpr std::string_view Surrendered = "Surrendered";
inline constexpr std::string_view Captured = "Captured";
inline constexpr std::string_view Won = "Won";
inline constexpr std::string_view Destroyed = "Destroyed";
inline constexpr std::string_view UsedClone = "Used Clone";
inline constexpr std::string_view NoBattle = "No Battle";
inline constexpr std::string_view Escaped = "Escaped";
inline constexpr std::string_view BattleOver = "Battle Over";
}  // namespace battle_state

struct EnemyShip : Ship {
    int CEXP_Reward = 0;
    int Salvage_Roll = 0;
    int Mission_ID = 0;  // the open mission this ship is the target of; 0 for none
};

// The enemy side of a ship battle: itself the lead (enemy 0), with escorts
// (enemy k is escort k - 1).
struct EnemyForce : EnemyShip {
    std::vector<EnemyShip> Escorts;

    // Enemy number `k`: the lead for 0, escort k - 1 otherwise.
    EnemyShip& enemy(int k) { return k == 0 ? static_cast<EnemyShip&>(*this) : Escorts[static_cast<std::size_t>(k - 1)]; }
    const EnemyShip& enemy(int k) const {
        return k == 0 ? static_cast<const EnemyShip&>(*this) : Escorts[static_cast<std::size_t>(k - 1)];
    }
};

// Which participant a turn entry moves.
enum class Side { Player, Wingman, Enemy, Defense };

struct TurnEntry {
    std::string Pilot_Name;
    int Initiative = 0;
    Side side = Side::Player;
    int index = 0;  // wingman position, enemy number or defense position
};

struct BattleContext {
    int enemyCount = 0;
    int wingmanCount = 0;
    int targetIndex = 0;
    bool engaged = false;
    bool noBattle = false;
    bool battleOver = false;
    bool escaped = false;
    bool playerHasFired = false;
    bool escortsEngaged = false;
    bool hailDone = false;
    bool planetBattle = false;
    int bombingRuns = 0;  // the player's bombing runs in this planet assault
    // The planet's defenses and shields standing when this planet assault began:
    // what its conquest pays for.
    int guardAtAssault = 0;
    std::vector<TurnEntry> turnOrder;
    std::string result;
    std::string fireMode;  // "allout", "spread", "wsystem" or "single"
    bool lowHullWarned = false;  // the low hull warning was given in this round
    int missionTargetId = 0;  // the mission whose target the next ship battle adds to the force
    bool allyAttacked = false;  // the player chose to attack an allied planet in this assault
    std::optional<Ship> shipGivenUp;  // the player's ship as it was when the terms were accepted

    // The flags that must not outlive one encounter.
    void resetFlags() {
        escaped = engaged = noBattle = hailDone = battleOver = playerHasFired = escortsEngaged = false;
        bombingRuns = 0;
        guardAtAssault = 0;
        lowHullWarned = false;
        allyAttacked = false;
        shipGivenUp.reset();
    }
};

}  // namespace kv
