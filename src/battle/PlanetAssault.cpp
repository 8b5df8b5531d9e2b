/*
 * Plays out an encounter with one planet, from arrival to result word. An opening may settle it by
 * talk or retreat; otherwise rounds follow, in which the planet's phase (shield, defenses,
 * population) decides what the player can do. The functions steer one another through game.battle:
 * turns set battleOver, noBattle or playerHasFired, and the check after each turn converts
 * battleOver into the result that lets the closing step pay spoils. The turn order is built once,
 * before the first round, and the closing step resets the flags last.
 */
#include "battle/PlanetAssault.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/AssaultActions.h"
#include "battle/BattleOutcome.h"
#include "battle/CombatReport.h"
#include "battle/Communications.h"
#include "battle/Conquest.h"
#include "battle/EnemyForceGeneration.h"
#include "battle/ShipBattle.h"
#include "context/Game.h"
#include "context/Prompts.h"
#include "world/Relationship.h"

namespace kv {

namespace {

constexpr int kOpensFireAffinity = -75;  // at or below: no opening, the planet fires at once
constexpr int kFightsAffinity = -23;     // at or below: the opening cannot avoid the fight

bool fighting(const Ship& ship) { return ship.HPoints > 0 && ship.Battle_State == battle_state::InBattle; }

Menu threeOptionMenu(const char* first, const char* second, const char* third) {
    Menu menu;
    menu.options = {{1, first}, {2, second}, {3, third}};
    return menu;
}

// NoBattle and Escaped both lead straight to finishAssault; they differ in the battle.result that
// runOpening stores with them.
enum class OpeningEnd { Fight, NoBattle, Escaped };

// "2) Prepare to Fire": a Friendly or allied world is attacked only when the player
// says so, at the cost of its faction's standing. False when the player holds fire.
bool agreeToFight(Game& game, const Planet& planet) {
    const int affinity = game.player.affinityWith(planet.Affiliation, game.random);
    // Once the player has agreed to attack an ally, allyAttacked skips both the question and the
    // loss of standing, so the price is not charged again.
    if (game.battle.allyAttacked || !friendlyOrBetter(affinity)) {
        return true;
    }
    if (!confirmAttackOnAlly(game, planet)) {
        game.out() << '\n';
        return false;
    }
    game.out() << '\n';
    loseStanding(game, planet.Affiliation, kAllyAttackAffinityLoss);
    game.battle.allyAttacked = true;
    return true;
}

// The opening, repeated until it ends the encounter or starts the fight.
OpeningEnd runOpening(Game& game, Planet& planet) {
    BattleContext& battle = game.battle;
    while (true) {
        // Remembers a retreat that succeeded in this pass, because the hostility check below
        // clears battleOver, which is otherwise the sign of it.
        bool retreated = false;
        switch (askMenu(game, game.choices.battleChoice, openingMenu("Hail the planet"))) {
            case 1: hailPlanet(game, planet); break;
            case 2:
                if (agreeToFight(game, planet)) {
                    battle.battleOver = false;
                    battle.planetBattle = true;
                }
                break;
            case 4:
                retreatRoll(game);
                retreated = battle.battleOver;
                break;
            default: showPlanetArmament(game, planet); break;
        }
        if (battle.noBattle) {
            battle.battleOver = true;
            battle.result = std::string(battle_state::NoBattle);
            return OpeningEnd::NoBattle;
        }
        // The affinity is read after the chosen action, so a change of standing made by that
        // action counts at once. At -22 a look at the armament leads back to the menu; at -23 the
        // same look sets planetBattle.
        if (game.player.affinityWith(planet.Affiliation, game.random) <= kFightsAffinity) {
            // A planet this hostile fights: a successful retreat is overruled, but
            // the escape still counts against the spoils.
            battle.battleOver = false;
            battle.planetBattle = true;
            if (retreated) {
                game.out() << planet.Name << " will not let the ship go: its defenses open fire." << '\n';
            }
        }
        if (battle.hailDone) {
            battle.battleOver = true;
            battle.result = std::string(battle_state::NoBattle);
            return OpeningEnd::NoBattle;
        }
        // battleOver reaches this test only above -23, since the check above clears it for a more
        // hostile planet. After a failed retreat neither this test nor the next one holds, and the
        // menu returns.
        if (battle.battleOver) {
            battle.escaped = true;
            battle.result = std::string(battle_state::Escaped);
            return OpeningEnd::Escaped;
        }
        if (battle.planetBattle) {
            return OpeningEnd::Fight;
        }
    }
}

// The current defense stays the target while it stands; when it has fallen the
// player picks the next from the cards (one left: that one, without asking).
void keepDefense(Game& game, const Planet& planet) {
    BattleContext& battle = game.battle;
    const int current = battle.targetIndex;
    // The bounds are tested before the element is read, so a negative index or one past the last
    // defense leads to a new choice.
    if (current >= 0 && current < static_cast<int>(planet.Defenses.size()) &&
        planet.Defenses[static_cast<std::size_t>(current)].isStanding()) {
        return;
    }
    battle.targetIndex = selectDefense(game, planet);
}

// The battle state has to be set before the first turn, because playEntry passes over a wingman
// that is not In Battle.
void setUpFight(Game& game, const Planet& planet) {
    BattleContext& battle = game.battle;
    Player& player = game.player;
    battle.enemyCount = countDefenses(planet);
    battle.wingmanCount = static_cast<int>(player.Wingmen.size());
    const std::string inBattle(battle_state::InBattle);
    player.setBattleState(inBattle);
    for (Player& wingman : player.Wingmen) {
        wingman.setBattleState(inBattle);
    }
    // Until the player picks one, the side attacks the first standing defense.
    battle.targetIndex = 0;
    // With defenses 0 and 1 fallen and 2 standing, the loop stops at 2. With none standing the
    // index stays 0.
    for (std::size_t i = 0; i < planet.Defenses.size(); ++i) {
        if (planet.Defenses[i].isStanding()) {
            battle.targetIndex = static_cast<int>(i);
            break;
        }
    }
    buildAssaultTurnOrder(game, planet);
}

// The count of 1 given to battleMenu leaves out Change Target, since the shield is the only thing
// to fire at in this phase.
void shieldPhaseTurn(Game& game, Planet& planet) {
    showPlanetStatus(game, planet);
    // The numbers of the battle menu: Retreat is 4 in every phase that offers the attack.
    switch (askMenu(game, game.choices.battleChoice, battleMenu(1))) {
        // The menu calls this Move the Ship, but an assault places nobody in battle space, so the
        // choice goes to holdOrbit.
        case 3: holdOrbit(game, planet); break;
        case 4: retreatRoll(game); break;
        default:
            if (PlanetaryShield* shield = currentShield(planet)) {
                assaultFire(game, planet, *shield);
            }
            // Releases the wingmen: playEntry lets them act only while this flag is set, and the
            // other choices here do not set it.
            game.battle.playerHasFired = true;
            break;
    }
}

// The target is settled before the status and the menu, so a defense that fell since the last turn
// is replaced first. The menu uses the count from the last end check and offers Change Target from
// two standing defenses up.
void defensePhaseTurn(Game& game, Planet& planet) {
    BattleContext& battle = game.battle;
    keepDefense(game, planet);
    showPlanetStatus(game, planet);
    printMessage(game, 26);
    switch (askMenu(game, game.choices.battleChoice, battleMenu(battle.enemyCount))) {
        // Picking another target uses up the turn; the player can fire at it from the next turn
        // on.
        case 2:
            printMessage(game, 26);
            battle.targetIndex = selectDefense(game, planet);
            break;
        case 3: holdOrbit(game, planet); break;
        case 4: retreatRoll(game); break;
        default:
            if (PlanetaryDefense* defense = currentDefense(game, planet)) {
                assaultFire(game, planet, *defense);
            }
            battle.playerHasFired = true;
            break;
    }
}

// The population before and after the player's bombing run, and whether the world gave up.
void showBombingResult(Game& game, const Planet& planet, std::int64_t before) {
    std::ostream& out = game.out();
    out << planet.Name << "'s population before the bombing: " << before << '\n'
        << planet.Name << "'s population after the bombing: " << planet.Current_Pop << '\n';
    // With the population at 0 nobody is left to surrender, so the line is left out even if the
    // state says Surrendered.
    if (planet.Current_Pop > 0 && planet.Battle_State == battle_state::Surrendered) {
        out << "The people of " << planet.Name << " have had enough: " << planet.Name << " surrenders." << '\n';
    }
    out << '\n';
}

// Bombs and demands replace gunfire here. Either can end the assault, by way of Current_Pop or
// Battle_State, which checkAssaultEnd reads after the turn.
void planetPhaseTurn(Game& game, Planet& planet) {
    BattleContext& battle = game.battle;
    showPlanetStatus(game, planet);
    switch (askMenu(game, game.choices.battleChoice, threeOptionMenu("Hail the planet", "Launch bombs", "Retreat"))) {
        case 2: {
            // Copied first, because launchBombs works on the planet itself and the report needs
            // the old number.
            const std::int64_t before = planet.Current_Pop;
            launchBombs(game, planet);
            battle.playerHasFired = true;
            // The count is raised before it is passed, so the first run goes in as 1 when the
            // count stood at 0. The report follows both calls and shows the population and state
            // they leave.
            countBombingRun(planet, ++battle.bombingRuns);
            showBombingResult(game, planet, before);
            break;
        }
        case 3: retreatRoll(game); break;
        default: {
            // Cleared beforehand, so that the flag found set after the call comes from this hail.
            battle.noBattle = false;
            hailPlanet(game, planet);
            if (battle.noBattle) {
                // A granted demand: the planet gives up and the assault ends with the spoils.
                planet.Battle_State = std::string(battle_state::Surrendered);
                battle.noBattle = false;
            }
            break;
        }
    }
}

// The phase is worked out once a turn. A shot that brings down the shield therefore still ends the
// turn, and the defenses are faced on the next one.
void playerTurn(Game& game, Planet& planet) {
    switch (assaultPhase(planet)) {
        case AssaultPhase::Shield: shieldPhaseTurn(game, planet); break;
        case AssaultPhase::Defense: defensePhaseTurn(game, planet); break;
        case AssaultPhase::Planet: planetPhaseTurn(game, planet); break;
    }
}

// The result arrives as Battle Over from a fight, or as No Battle or Escaped from the opening.
// Only the first pays spoils, but a player with hull left gets Won back in all three cases.
std::string finishAssault(Game& game, Planet& planet) {
    BattleContext& battle = game.battle;
    if (game.player.HPoints <= 0) {
        // A true answer from resolveDestruction means Destroyed, a false one Used Clone. Neither
        // pays spoils, even if the planet fell in the same turn.
        battle.result = std::string(resolveDestruction(game) ? battle_state::Destroyed : battle_state::UsedClone);
    } else {
        if (battle.result == battle_state::BattleOver) {
            // Paid before the conquest and the reset of the flags, so the planet and the escaped
            // flag are still as the fight left them.
            awardSpoils(game, &planet);
            if (planetBeaten(planet)) {
                // The surrender or the fall is the outcome, even after an overruled
                // retreat: the spoils are paid once and the world never fights again.
                conquerPlanet(game, planet);
            }
        }
        rechargeShields(game.player);
        clearBattleHarm(game);
        battle.result = std::string(battle_state::Won);
    }
    if (!planet.Player_Owned && planet.Battle_State == battle_state::Surrendered) {
        planet.Battle_State.clear();  // a surrender this assault did not take is not owed later
    }
    for (PlanetaryDefense& defense : planet.Defenses) {
        defense.Active_Effects.clear();  // the fires on its defenses die with the assault
    }
    // The result word is read after this call, so resetFlags has to leave battle.result alone.
    battle.resetFlags();
    return battle.result;
}

}  // namespace

std::string runPlanetAssault(Game& game, Planet& planet) {
    BattleContext& battle = game.battle;
    battle.resetFlags();  // nothing of an earlier encounter carries into this one
    battle.result.clear();
    battle.planetBattle = true;
    // Taken before any defense can fall, so it holds the guard as the player found it.
    battle.guardAtAssault = standingGuard(planet);
    if (planet.Player_Owned) {
        greetAtOwnPlanet(game, planet);
        battle.result = std::string(battle_state::Won);
        return battle.result;
    }
    const int affinity = game.player.affinityWith(planet.Affiliation, game.random);
    // planetBattle is already true here, so at -75 the fight starts without a menu. At -74 the
    // flag is taken back and the opening runs.
    if (affinity <= kOpensFireAffinity) {
        battle.battleOver = false;
    } else {
        battle.planetBattle = false;
        if (runOpening(game, planet) != OpeningEnd::Fight) {
            return finishAssault(game, planet);
        }
    }

    setUpFight(game, planet);
    // Made once for all rounds, so a change of initiative during the assault moves nobody in the
    // order.
    const std::vector<TurnEntry> order = battle.turnOrder;
    while (!battle.battleOver) {
        showSideStatus(game);
        battle.lowHullWarned = false;
        warnLowHull(game);
        for (const TurnEntry& entry : order) {
            playAssaultTurn(game, planet, entry);
            if (battle.battleOver) {
                break;
            }
        }
    }
    return finishAssault(game, planet);
}

void buildAssaultTurnOrder(Game& game, const Planet& planet) {
    std::vector<TurnEntry>& order = game.battle.turnOrder;
    order.clear();
    const Player& player = game.player;
    order.push_back({player.Pilot_Name, player.MInit, Side::Player, 0});
    for (std::size_t i = 0; i < player.Wingmen.size(); ++i) {
        const Player& wingman = player.Wingmen[i];
        order.push_back({wingman.Pilot_Name, wingman.MInit, Side::Wingman, static_cast<int>(i)});
    }
    // The entries keep positions in planet.Defenses and are not rebuilt, so a fallen defense must
    // stay in the vector; removing one would make later entries name the wrong defense.
    for (std::size_t i = 0; i < planet.Defenses.size(); ++i) {
        order.push_back({planet.Defenses[i].Name, 0, Side::Defense, static_cast<int>(i)});
    }
    // With the player at 3, wingmen at 5 and 3 and two defenses at 0, the order is wingman 0,
    // player, wingman 1, defense 0, defense 1.
    std::stable_sort(order.begin(), order.end(),
                     [](const TurnEntry& a, const TurnEntry& b) { return a.Initiative > b.Initiative; });
}

void playAssaultTurn(Game& game, Planet& planet, const TurnEntry& entry) {
    // Noted before the turn, so that payFallenDefenses can tell from the difference which defenses
    // fell in it, whoever brought them down.
    const std::vector<bool> standing = defensesStanding(planet);
    playEntry(game, planet, entry);
    payFallenDefenses(game, planet, standing);
    checkAssaultEnd(game, planet);
}

void playEntry(Game& game, Planet& planet, const TurnEntry& entry) {
    Player& player = game.player;
    // Recorded before the turn and compared at the end. The early breaks leave only the switch, so
    // the report runs for them too.
    const StateSnapshot before = takeStates(game);
    switch (entry.side) {
        case Side::Player:
            // The countdown takes the whole turn, even the one that ends the downtime, so the
            // player acts again in the next round.
            if (player.Disabled) {
                countDownDisabled(player);
                if (!player.Disabled) {
                    reportBackInAction(game, player);
                }
            } else {
                playerTurn(game, planet);
            }
            break;
        case Side::Wingman: {
            if (entry.index < 0 || entry.index >= static_cast<int>(player.Wingmen.size())) {
                break;
            }
            Player& wingman = player.Wingmen[static_cast<std::size_t>(entry.index)];
            if (!fighting(wingman)) {
                break;
            }
            if (wingman.Disabled) {
                countDownDisabled(wingman);
                if (!wingman.Disabled) {
                    reportBackInAction(game, wingman);
                }
            } else if (game.battle.playerHasFired) {
                // A wingman at initiative 5 passes in the first round if the player, at 3, has yet
                // to fire. The phase is asked for afresh, since an earlier turn may have changed
                // it.
                wingmanAssaultAct(game, wingman, planet, assaultPhase(planet));
            }
            break;
        }
        case Side::Defense: {
            if (entry.index < 0 || entry.index >= static_cast<int>(planet.Defenses.size())) {
                break;
            }
            PlanetaryDefense& defense = planet.Defenses[static_cast<std::size_t>(entry.index)];
            // Tested at its own turn, so a defense that fell earlier in the round no longer acts.
            if (defense.isStanding()) {
                defenseAct(game, defense, defenseName(planet, static_cast<std::size_t>(entry.index)));
            }
            break;
        }
        case Side::Enemy:
            break;  // no enemy ships take part in an assault
    }
    reportStateChanges(game, before);
}

void checkAssaultEnd(Game& game, const Planet& planet) {
    BattleContext& battle = game.battle;
    // A count of 0 does not end the assault, because the population phase is still to come.
    battle.enemyCount = countDefenses(planet);
    if (planet.Current_Pop <= 0 || planet.Battle_State == battle_state::Surrendered) {
        battle.battleOver = true;
    }
    const Player& player = game.player;
    if (player.HPoints <= 0 || player.Battle_State == battle_state::Surrendered ||
        player.Battle_State == battle_state::Captured) {
        battle.battleOver = true;
    }
    // Also true after a successful retreat, so leaving in mid-fight reaches the spoils step too,
    // with escaped set.
    if (battle.battleOver) {
        battle.result = std::string(battle_state::BattleOver);
    }
}

}  // namespace kv
