/*
 * Works out what bombing does to a planet and what its fall brings the player. Bombing lowers the
 * population or makes the planet surrender, and planetBeaten reads either result. Two values must
 * be taken before the fighting changes them: the list from defensesStanding, which
 * payFallenDefenses compares with the present, and the count from standingGuard, which sets the
 * experience and yield of the conquest. conquerPlanet comes last, as it clears the surrender that
 * planetBeaten looks for.
 */
#include "battle/Conquest.h"

#include <algorithm>
#include <string>

#include "battle/BattleTypes.h"
#include "context/Game.h"

namespace kv {

std::int64_t struckPopulation(std::int64_t population, std::int64_t dealt) {
    if (population <= 0 || dealt <= 0) {
        return 0;
    }
    // The cap limits one bombing to 150/500, or 30 percent of the people.
    const std::int64_t share = std::min(dealt, kShareDamageCap);
    // Split the product so that ten billion people times 150 never overflows.
    const std::int64_t struck = population / kShareDivisor * share + population % kShareDivisor * share / kShareDivisor;
    // Fractions are dropped: 1234 people and 100 damage give 2 * 100 + 234 * 100 / 500 = 246, and
    // 3 people lose none even at the cap.
    return std::min(struck, population);
}

void strikeShare(Planet& planet, std::int64_t dealt) {
    planet.changeCurrentPop(struckPopulation(planet.Current_Pop, dealt), "sub");
    // Tested after the loss. From a full 1000, two capped bombings leave 700 and then 490, which
    // is below half, so the planet surrenders. A planet already at half or less surrenders even
    // when the bombing dealt 0.
    if (planet.Current_Pop > 0 && planet.Current_Pop <= planet.Max_Pop / 2) {
        planet.Battle_State = std::string(battle_state::Surrendered);
    }
}

void countBombingRun(Planet& planet, int run) {
    if (run >= kRunsUntilSurrender && planet.Current_Pop > 0) {
        planet.Battle_State = std::string(battle_state::Surrendered);
    }
}

bool planetBeaten(const Planet& planet) {
    return planet.Current_Pop <= 0 || planet.Battle_State == battle_state::Surrendered;
}

std::vector<bool> defensesStanding(const Planet& planet) {
    std::vector<bool> standing;
    standing.reserve(planet.Defenses.size());
    for (const PlanetaryDefense& defense : planet.Defenses) {
        standing.push_back(defense.isStanding());
    }
    return standing;
}

void payFallenDefenses(Game& game, const Planet& planet, const std::vector<bool>& before) {
    // Entries are matched by position, so `before` must come from this same planet with its list
    // in the same order. Take a new list after paying, or a fallen defense is paid again.
    for (std::size_t i = 0; i < planet.Defenses.size() && i < before.size(); ++i) {
        const PlanetaryDefense& defense = planet.Defenses[i];
        if (before[i] && !defense.isStanding()) {
            // Read anew for each defense, so a promotion is announced once, right after the
            // defense that earned it.
            const int levelBefore = game.player.CEXPLvl;
            game.player.changeCEXP(defense.CEXP_Reward, "add");
            game.out() << defense.Name << " destroyed.  Combat experience gained: " << defense.CEXP_Reward << '\n';
            announcePromotions(game.out(), levelBefore, game.player.CEXPLvl);
        }
    }
}

int eksBand(float eks) {
    // Each upper limit is exclusive: an EKS of exactly 2 is in band 3.
    if (eks < 1) return 1;
    if (eks < 2) return 2;
    if (eks < 3) return 3;
    if (eks < 4) return 4;
    if (eks < 5) return 5;
    return 6;
}

int standingGuard(const Planet& planet) {
    const auto standing = [](const auto& guard) { return guard.isStanding(); };
    return static_cast<int>(std::count_if(planet.Defenses.begin(), planet.Defenses.end(), standing) +
                            std::count_if(planet.Shields.begin(), planet.Shields.end(), standing));
}

int conquestExperience(const Planet& planet, int guard) {
    // Each guard up to six adds 15 to the base of 10. Two guards give 40 percent, so a band 3
    // planet pays 400 * 3 * 40 / 100 = 480.
    const int percent = 10 + 90 * std::clamp(guard, 0, kConquestGuardForFullExperience) /
                                 kConquestGuardForFullExperience;
    return kConquestExperiencePerBand * eksBand(planet.EKS) * percent / 100;
}

Resources conquestYield(int guard, const Resources& yield) {
    // The added 1 gives an unguarded planet a share of 1/200; from 199 guards on, the share is the
    // whole yield.
    const std::int64_t held = 1 + static_cast<std::int64_t>(std::max(guard, 0));
    const std::int64_t share = std::min<std::int64_t>(held, kYieldDivisor);
    Resources brought;
    for (Resource which : kResourceOrder) {
        // Multiplies before dividing, in 64 bits, so small shares survive and large yields don't
        // overflow. With four guards, 1000 units bring 25 and 30 units bring none.
        resourceAmount(brought, which) =
            static_cast<int>(static_cast<std::int64_t>(resourceAmount(yield, which)) * share / kYieldDivisor);
    }
    return brought;
}

void loseStanding(Game& game, const std::string& faction, int amount) {
    Player& player = game.player;
    player.affinityWith(faction, game.random);  // a faction not met yet gets its standing first
    for (Relationship& relationship : player.Relationships) {
        if (relationship.Relation_Name == faction) {
            relationship.Relation_Affinity = clampAffinity(relationship.Relation_Affinity - amount);
        }
    }
}

void conquerPlanet(Game& game, Planet& planet) {
    Player& player = game.player;
    const std::string former = planet.Affiliation;
    // The ally case is tested first so that it also covers a planet of the player's own faction,
    // which the second test leaves out. Both run before Affiliation is overwritten, and a planet
    // without a faction costs no standing.
    if (!former.empty() && game.battle.allyAttacked) {
        loseStanding(game, former, kAllyConquestAffinityLoss);
    } else if (!former.empty() && former != player.Affiliated) {
        loseStanding(game, former, kConquestAffinityLoss);
    }
    planet.Player_Owned = true;
    planet.Battle_State.clear();
    planet.Affiliation = player.Affiliated;
    game.out() << planet.Name << " now flies the flag of the " << player.Affiliated << "." << '\n';
}

void greetAtOwnPlanet(Game& game, const Planet& planet) {
    game.out() << planet.Name << " flies your flag.  Its people welcome you, and no one here will fire on you."
               << '\n';
}

}  // namespace kv
