/*
 * Resolves single turns of a fight over a planet, for the player, a wingman and a planetary
 * defense. The phase comes from which shields and defenses stand; the target is then a pointer
 * into the planet's own lists, which a volley damages and which is turned back into a list
 * position to name it in the report. Volleys at the population, whoever fires them, meet in
 * bombPlanet, where losses and destruction are settled. The sides share game.battle: targetIndex
 * steers player and wingmen alike, and fireMode is overwritten as volleys are prepared.
 */
#include "battle/AssaultActions.h"

#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleDisplay.h"
#include "battle/Conquest.h"
#include "battle/CombatReport.h"
#include "battle/Communications.h"
#include "battle/ComputerActions.h"
#include "battle/FireControl.h"
#include "context/Game.h"
#include "context/Prompts.h"

namespace kv {

namespace {

// Subtracts addresses, so `item` must be a reference to an element inside `list`, never a copy.
// The third element gives 2.
template <class T>
std::size_t positionOf(const std::vector<T>& list, const T& item) {
    return static_cast<std::size_t>(&item - list.data());
}

// Positions in the full Defenses list, not a renumbering: with the first and third standing the
// result is {0, 2}. Empty when none stands.
std::vector<int> standingDefenses(const Planet& planet) {
    std::vector<int> standing;
    for (std::size_t i = 0; i < planet.Defenses.size(); ++i) {
        if (planet.Defenses[i].isStanding()) {
            standing.push_back(static_cast<int>(i));
        }
    }
    return standing;
}

// `number` and `count` run over the standing defenses only, so they can differ from the defense's
// position in the planet's list.
void showDefenseCard(Game& game, const PlanetaryDefense& defense, int number, int count) {
    std::ostream& out = game.out();
    out << "Target " << number << " of " << count << '\n';
    out << defense.Name << "'s Status" << '\n';
    {
        OneDecimalFormat format(out);
        out << defense.Name << "'s Structural Integrity: " << integrityPercent(defense) << "% (" << defense.Integrity
            << " / " << defense.Max_Integrity << ")" << '\n';
    }
    out << "\n\n";
}

// A wingman's retreat: only when it is losing badly while the player still holds,
// then three rolls and the retreat roll must all come through.
void considerWingmanRetreat(Game& game, Player& wingman) {
    const double own = static_cast<double>(wingman.hullPercent());
    const double player = static_cast<double>(game.player.hullPercent());
    if (!(own < 15.0 && player >= 30.0)) {
        return;
    }
    // With even rolls the three pass 4 in 30, 6 in 25 and 8 in 40 times, together 0.64%.
    // npcRetreatRoll is evaluated only after all three have passed.
    const int r1 = game.random.next() % 30 + 1;
    const int r2 = game.random.next() % 25 + 1;
    const int r3 = game.random.next() % 40 + 1;
    if (r1 > 26 && r2 > 19 && r3 > 32 && npcRetreatRoll(game)) {
        wingman.setBattleState(std::string(battle_state::Retreated));
    }
}

// The shots of a wingman's volley in the mode of attack roll `m`.
ShotList wingmanShots(Game& game, const Player& wingman, int m) {
    // The mode goes into the shared battle state first because computerShots is given the stored
    // value. It replaces whatever mode was there.
    game.battle.fireMode = std::string(computerFireMode(m));
    return computerShots(installedShots(wingman), game.battle.fireMode, game.random);
}

void wingmanAttack(Game& game, Player& wingman, Planet& planet, AssaultPhase phase) {
    // Drawn in every phase, so it uses up a random number even when no volley follows. In the
    // Planet phase the same roll decides both whether to fire and in which mode.
    const int m = game.random.next() % 100 + 1;
    switch (phase) {
        case AssaultPhase::Shield: {
            // The shots are prepared before the target is looked up, so fireMode changes even if
            // no shield stands any more.
            const ShotList shots = wingmanShots(game, wingman, m);
            if (PlanetaryShield* shield = currentShield(planet)) {
                const VolleyReport report = fireAtShield(game, wingman, *shield, shots);
                reportVolley(game, combatantName(wingman), &wingman, shieldName(planet, positionOf(planet.Shields, *shield)),
                             report);
            }
            break;
        }
        case AssaultPhase::Defense: {
            const ShotList shots = wingmanShots(game, wingman, m);
            // Follows battle.targetIndex, so wingmen fire at the player's chosen defense while it
            // stands.
            if (PlanetaryDefense* defense = currentDefense(game, planet)) {
                const VolleyReport report = fireAtDefense(game, wingman, *defense, shots);
                reportVolley(game, combatantName(wingman), &wingman,
                             defenseName(planet, positionOf(planet.Defenses, *defense)), report);
            }
            break;
        }
        case AssaultPhase::Planet:
            // Rolls 89 to 100 end the attack without a volley and leave fireMode as it was.
            if (m <= 88) {  // wingmen never fire everything at a populated world
                bombPlanet(game, wingman, planet, wingmanShots(game, wingman, m));
            }
            break;
    }
}

}  // namespace

// One standing shield is enough to keep the phase at Shield, whatever the defenses. Empty lists
// fall through to Planet, and the population is not looked at, so a dead world is still in that
// phase.
AssaultPhase assaultPhase(const Planet& planet) {
    for (const PlanetaryShield& shield : planet.Shields) {
        if (shield.isStanding()) {
            return AssaultPhase::Shield;
        }
    }
    for (const PlanetaryDefense& defense : planet.Defenses) {
        if (defense.isStanding()) {
            return AssaultPhase::Defense;
        }
    }
    return AssaultPhase::Planet;
}

// The pointer refers into planet.Shields and is good only while that vector is not resized.
PlanetaryShield* currentShield(Planet& planet) {
    for (PlanetaryShield& shield : planet.Shields) {
        if (shield.isStanding()) {
            return &shield;
        }
    }
    return nullptr;
}

PlanetaryDefense* currentDefense(Game& game, Planet& planet) {
    const int chosen = game.battle.targetIndex;
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    // A choice that has fallen is not cleared from targetIndex, only passed over.
    if (chosen >= 0 && chosen < static_cast<int>(planet.Defenses.size()) &&
        planet.Defenses[static_cast<std::size_t>(chosen)].isStanding()) {
        return &planet.Defenses[static_cast<std::size_t>(chosen)];
    }
    for (PlanetaryDefense& defense : planet.Defenses) {
        if (defense.isStanding()) {
            return &defense;
        }
    }
    return nullptr;
}

float integrityPercent(const PlanetaryDefense& defense) {
    return strengthPercent(defense.Integrity, defense.Max_Integrity);
}

// The result indexes the full list, the form battle.targetIndex is read in. As 0 is also a real
// position, it does not tell the caller that a defense stands.
int selectDefense(Game& game, const Planet& planet) {
    const std::vector<int> standing = standingDefenses(planet);
    if (standing.empty()) {
        return 0;
    }
    const int count = static_cast<int>(standing.size());
    if (count < 2) {
        return standing.front();
    }
    // With positions 1 and 3 standing, the cards read "Target 1 of 2" and "Target 2 of 2"; yes to
    // the second returns 3.
    for (int k = 0; k < count; ++k) {
        const int position = standing[static_cast<std::size_t>(k)];
        showDefenseCard(game, planet.Defenses[static_cast<std::size_t>(position)], k + 1, count);
        if (askYesNo(game, "Do you wish to target this defense?", "(Y/y)es/(N/n)o")) {
            return position;
        }
    }
    return standing.front();
}

// `shield` must be an element of planet.Shields, because its address gives the position used for
// its name.
void assaultFire(Game& game, Planet& planet, PlanetaryShield& shield) {
    const ShotList shots = chooseVolley(game);
    const VolleyReport report = fireAtShield(game, game.player, shield, shots);
    reportVolley(game, combatantName(game.player), &game.player, shieldName(planet, positionOf(planet.Shields, shield)),
                 report);
}

void assaultFire(Game& game, Planet& planet, PlanetaryDefense& defense) {
    const ShotList shots = chooseVolley(game);
    const VolleyReport report = fireAtDefense(game, game.player, defense, shots);
    reportVolley(game, combatantName(game.player), &game.player,
                 defenseName(planet, positionOf(planet.Defenses, defense)), report);
}

// Goes through bombPlanet rather than firing directly, so the further losses and the destruction
// check apply here too.
void assaultFire(Game& game, Planet& planet) {
    const ShotList shots = chooseVolley(game);
    bombPlanet(game, game.player, planet, shots);
}

// Only the bombs are fired, and the fire-mode menu is skipped. The mode is set after the empty
// check, so the fallback leaves it to chooseVolley.
void launchBombs(Game& game, Planet& planet) {
    ShotList bombs = installedShots(game.player, "Bomb");
    if (bombs.empty()) {
        game.out() << "No bombs are ready to launch: choose the weapons to fire instead." << '\n';
        assaultFire(game, planet);
        return;
    }
    game.battle.fireMode = "allout";
    bombPlanet(game, game.player, planet, bombs);
}

// Two losses follow each other. If 1000 people become 900 in the blast, strikeShare is given 100;
// should it leave 880, the message reports 20 more lost and 880 left. The population must
// therefore be read both before the volley and between the two steps.
void bombPlanet(Game& game, Ship& attacker, Planet& planet, const ShotList& shots) {
    const bool populated = planet.Current_Pop > 0;
    const std::int64_t before = planet.Current_Pop;
    const VolleyReport report = fireAtPlanet(game, attacker, planet, shots);
    reportVolley(game, combatantName(attacker), &attacker, planet.Name, report);
    const std::int64_t afterBlast = planet.Current_Pop;
    strikeShare(planet, before - afterBlast);
    if (planet.Current_Pop < afterBlast) {
        game.out() << "Fires and panic spread below: " << afterBlast - planet.Current_Pop << " more of " << planet.Name
                   << "'s people are lost (" << planet.Current_Pop << " left)." << '\n';
    }
    // Counts a world once: it must have had people when this volley began and not be marked
    // destroyed already. The player is credited even when a wingman dropped the bombs.
    if (populated && planet.Current_Pop <= 0 && !planet.Is_Destroyed) {
        planet.Is_Destroyed = true;
        game.player.changePlanetsDestroyed(1, "add");
    }
}

bool confirmAttackOnAlly(Game& game, const Planet& planet) {
    // A stray key must not start a war: only yes or no is taken.
    return askGuardedYesNo(game,
                           planet.Name + " is an ally. Attacking it will make enemies of " + planet.Affiliation +
                               ". Attack anyway?",
                           "(Y/y)es/(N/n)o");
}

void holdOrbit(Game& game, const Planet& planet) {
    const Player& player = game.player;
    std::ostream& out = game.out();
    out << "Your position: " << player.Position_X << ", " << player.Position_Y << ", " << player.Position_Z << '\n';
    out << "The ship holds its orbit around " << planet.Name << "." << '\n';
    out << '\n';
}

// Rolls 1 to 10 of 40 lead to the attack roll, so a shot comes in about 14% of turns (10/40 x
// 45/80). Rolls 11 to 20 may offer terms, and 21 to 40 do nothing.
void defenseAct(Game& game, PlanetaryDefense& defense, const std::string& name) {
    const int a = game.random.next() % 40 + 1;
    if (a <= 10) {
        const int b = game.random.next() % 80 + 1;
        if (b <= 45) {
            game.battle.fireMode = "single";
            const VolleyReport report = defenseFiresAtShip(game, defense, game.player);
            reportVolley(game, name.empty() ? defense.Name : name, nullptr, combatantName(game.player), report);
        }
    } else if (a <= 20) {
        const double own = static_cast<double>(integrityPercent(defense));
        const double player = static_cast<double>(game.player.hullPercent());
        // Terms need a defense above 75% integrity and a player above 0% and up to 35% hull, so a
        // ship with no hull left gets no offer.
        if (own > 75.0 && player > 0.0 && player <= 35.0) {
            offerTerms(game);
        }
    }
}

void wingmanAssaultAct(Game& game, Player& wingman, Planet& planet, AssaultPhase phase) {
    // Returns before any roll, so a wingman over an empty world neither draws random numbers nor
    // considers retreat.
    if (phase == AssaultPhase::Planet && planet.Current_Pop <= 0) {
        return;  // nothing left to bomb
    }
    // Of 30 rolls, 1 to 10 attack, 11 to 20 pass, and 21 to 30 consider a retreat.
    const int a = game.random.next() % 30 + 1;
    if (a <= 10) {
        wingmanAttack(game, wingman, planet, phase);
    } else if (a > 20) {
        considerWingmanRetreat(game, wingman);
    }
}

void showPlanetStatus(Game& game, const Planet& planet) {
    std::ostream& out = game.out();
    OneDecimalFormat format(out);
    out << planet.Name << " still stands with:" << '\n';
    bool any = false;
    // Names are asked for by position in the full list, as in the volley reports, so fallen
    // entries are skipped without shifting the positions of the rest.
    for (std::size_t i = 0; i < planet.Shields.size(); ++i) {
        const PlanetaryShield& shield = planet.Shields[i];
        if (shield.isStanding()) {
            out << "  " << shieldName(planet, i) << ": shield strength " << shield.Shield_Strength << '\n';
            any = true;
        }
    }
    for (std::size_t i = 0; i < planet.Defenses.size(); ++i) {
        const PlanetaryDefense& defense = planet.Defenses[i];
        if (defense.isStanding()) {
            out << "  " << defenseName(planet, i) << ": integrity " << integrityPercent(defense) << "% ("
                << defense.Integrity << " / " << defense.Max_Integrity << "), damage 0-" << defense.Column_9 << '\n';
            any = true;
        }
    }
    if (!any) {
        out << "  no shields and no defenses" << '\n';
    }
    out << '\n';
}

// Lists every shield and defense, fallen ones included, unlike showPlanetStatus.
void showPlanetArmament(Game& game, const Planet& planet) {
    std::ostream& out = game.out();
    OneDecimalFormat format(out);
    out << planet.Name << "'s armament:" << '\n';
    if (planet.Shields.empty() && planet.Defenses.empty()) {
        out << "  no shields and no defenses" << '\n';
    }
    for (std::size_t i = 0; i < planet.Shields.size(); ++i) {
        out << "  Shield: " << shieldName(planet, i) << ", strength " << planet.Shields[i].Shield_Strength << '\n';
    }
    for (std::size_t i = 0; i < planet.Defenses.size(); ++i) {
        const PlanetaryDefense& defense = planet.Defenses[i];
        out << "  Defense: " << defenseName(planet, i) << ", integrity " << defense.Integrity << " / "
            << defense.Max_Integrity << ", damage 0-" << defense.Column_9;
        // Three values count as having no damage type: "null", an empty text and "No Damage Type".
        // For these the bracketed suffix is left out.
        if (defense.Damage_Type != "null" && !defense.Damage_Type.empty() && defense.Damage_Type != "No Damage Type") {
            out << " (" << defense.Damage_Type << ")";
        }
        out << '\n';
    }
    out << '\n';
}

}  // namespace kv
