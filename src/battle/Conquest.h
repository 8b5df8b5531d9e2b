// How a planet assault is won: bombs strike a share of the population, a world
// bombed to half its people (or through ten bombing runs) surrenders, each
// defense pays its experience as it falls, and a beaten planet is conquered for
// good: it flies the player's flag and is never assaulted again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "universe/Planet.h"
#include "world/Stats.h"

namespace kv {

class Game;

inline constexpr std::int64_t kShareDamageCap = 150;   // damage beyond this strikes no larger share
inline constexpr std::int64_t kShareDivisor = 500;     // share of the people struck = damage / 500
inline constexpr int kRunsUntilSurrender = 10;         // the player's bombing runs a world endures
inline constexpr int kConquestExperiencePerBand = 400;  // experience of a conquest, per EKS band
inline constexpr int kConquestAffinityLoss = 10;        // the former owners' standing falls by this
inline constexpr int kAllyAttackAffinityLoss = 30;      // attacking a Friendly or allied world costs this
inline constexpr int kAllyConquestAffinityLoss = 30;    // and conquering it this, in place of the usual loss

// The people struck by a bombing that dealt `dealt` points to a world of
// `population` left: population x min(dealt, 150) / 500, never more than there are.
std::int64_t struckPopulation(std::int64_t population, std::int64_t dealt);

// After a bombing: strikes the share of `dealt` from the population and, when
// the people are down to half of Max_Pop or less (but not gone), the planet's
// Battle_State becomes "Surrendered".
void strikeShare(Planet& planet, std::int64_t dealt);

// The player's bombing run number `run` of this assault: from the tenth on the
// world gives up while it still has people.
void countBombingRun(Planet& planet, int run);

// True when the assault beat the planet: no people left or surrendered.
bool planetBeaten(const Planet& planet);

// Which defenses stand now, in list order.
std::vector<bool> defensesStanding(const Planet& planet);
// Pays the CEXP_Reward of every defense that stood in `before` and has fallen
// since, with one line for each.
void payFallenDefenses(Game& game, const Planet& planet, const std::vector<bool>& before);

// The EKS band of a planet, 1 (below 1) to 6 (5 and above).
int eksBand(float eks);

// The defenses and shields of `planet` standing now.
int standingGuard(const Planet& planet);

// The experience a conquest of `planet` pays when `guard` defenses and shields
// stood as the assault began: 400 per EKS band for a world held by six or more,
// and for fewer 10% of that and 15% more for each one that stood, so that a world
// taken without a fight pays a tenth.
inline constexpr int kConquestGuardForFullExperience = 6;
int conquestExperience(const Planet& planet, int guard);

// The share of a planet's yield (what of its riches the conquest brings home) when
// `guard` defenses and shields stood as the assault began: (1 + guard) / 200, at
// most all of it, so that a world taken without a fight pays little and a fortress
// pays well.
inline constexpr int kYieldDivisor = 200;
Resources conquestYield(int guard, const Resources& yield);

// Lowers the player's standing with `faction` by `amount` (a faction not met yet
// gets its standing first).
void loseStanding(Game& game, const std::string& faction, int amount);

// A beaten planet becomes the player's: Player_Owned set, its Battle_State
// cleared, its Affiliation the player's own, and the standing of the faction that
// lost it falls by 10. A world the player attacked as an ally (battle.allyAttacked)
// costs 30 instead, even when it was of the player's own faction. One line tells
// the player.
void conquerPlanet(Game& game, Planet& planet);

// The arrival at a planet the player holds: one line, nothing else happens.
void greetAtOwnPlanet(Game& game, const Planet& planet);

}  // namespace kv
