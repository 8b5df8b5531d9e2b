/*
 * Plays one turn for a computer-controlled ship, whether enemy or wingman. Both entry points
 * choose a target and hand over to act, where one roll of 40 gives attacking, talking, moving and
 * considering a retreat ten chances each. An attack picks a fire mode, selects shots from those
 * installed, fires them and reports the volley. Results are left in the ships' battle states,
 * their distance and game.battle.fireMode.
 */
#include "battle/ComputerActions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleDisplay.h"
#include "battle/CombatReport.h"
#include "battle/Communications.h"
#include "battle/FireControl.h"
#include "battle/Movement.h"
#include "battle/ShipBattle.h"
#include "context/Game.h"

namespace kv {

namespace {

// Tells act whether the talking turn has any effect: a wingman that draws it does nothing.
enum class Actor { Enemy, Wingman };

// The retreat of an actor losing badly: only below 15% hull against a target at 30%
// or more, then three rolls and the retreat roll must all come through.
void considerRetreat(Game& game, Ship& actor, const Ship& target) {
    const double own = static_cast<double>(actor.hullPercent());
    const double theirs = static_cast<double>(target.hullPercent());
    if (!(own < 15.0 && theirs >= 30.0)) {
        return;
    }
    const int r1 = game.random.next() % 30 + 1;
    const int r2 = game.random.next() % 25 + 1;
    const int r3 = game.random.next() % 40 + 1;
    // The three rolls pass with 4 of 30, 6 of 25 and 8 of 40 chances, together 64 in 10,000. The
    // retreat roll comes last and is drawn only when they all pass.
    if (r1 > 26 && r2 > 19 && r3 > 32 && npcRetreatRoll(game)) {
        actor.setBattleState(std::string(battle_state::Retreated));
    }
}

// A computer ship's step, when it moved: which way and the distance now.
void reportStep(Game& game, const Ship& actor, const Ship& target, float before) {
    // The caller measures `before` ahead of the step; an unchanged distance means the ship did not
    // move, and no line is printed.
    const float after = volleyDistance(actor, target);
    if (after == before) {
        return;
    }
    std::ostream& out = game.out();
    OneDecimalFormat format(out);
    out.precision(2);
    out << combatantName(actor) << (after < before ? " closes in on " : " pulls back from ") << combatantName(target)
        << ": " << after << " km." << '\n';
}

void attack(Game& game, Ship& actor, Ship& target) {
    const int m = game.random.next() % 100 + 1;
    game.battle.fireMode = std::string(computerFireMode(m));
    const ShotList shots = computerShots(installedShots(actor), game.battle.fireMode, game.random);
    const VolleyReport report = fireAtShip(game, actor, target, shots);
    reportVolley(game, combatantName(actor), &actor, combatantName(target), report);
}

void act(Game& game, Ship& actor, Ship& target, Actor who) {
    const int a = game.random.next() % 40 + 1;
    if (a <= 10) {
        attack(game, actor, target);
    } else if (a <= 20) {
        if (who == Actor::Enemy) {
            enemyHail(game, actor);
        }
    } else if (a <= 30) {
        const float before = volleyDistance(actor, target);
        stepToward(game, actor, target);
        reportStep(game, actor, target, before);
    } else {
        considerRetreat(game, actor, target);
    }
}

}  // namespace

std::string_view computerFireMode(int m) {
    // The limits are tested in rising order, which gives the modes 45, 25, 18 and 12 chances in
    // 100.
    if (m <= 45) return "single";
    if (m <= 70) return "wsystem";
    if (m <= 88) return "spread";
    return "allout";
}

ShotList computerShots(const ShotList& installed, std::string_view mode, Random& random) {
    // Also keeps the modulo operations below from dividing by zero.
    if (installed.empty()) {
        return {};
    }
    if (mode == "wsystem") {
        // Each kind is listed once, so kinds are equally likely however many shots they have. With
        // three shots of one kind and one of another, each kind is drawn half the time, while
        // "single" would pick the first kind three times in four.
        std::vector<std::string> kinds;
        for (const SpreadMember& shot : installed) {
            if (std::find(kinds.begin(), kinds.end(), shot.HPWeapType) == kinds.end()) {
                kinds.push_back(shot.HPWeapType);
            }
        }
        const std::string& kind = kinds[static_cast<std::size_t>(random.next() % static_cast<int>(kinds.size()))];
        ShotList shots;
        for (const SpreadMember& shot : installed) {
            if (shot.HPWeapType == kind) {
                shots.push_back(shot);
            }
        }
        return shots;
    }
    if (mode == "single") {
        return {installed[static_cast<std::size_t>(random.next() % static_cast<int>(installed.size()))]};
    }
    // Every mode word other than the two above ends here and fires everything.
    return installed;
}

void enemyAct(Game& game, EnemyShip& actor) { act(game, actor, game.player, Actor::Enemy); }

void wingmanAct(Game& game, Player& wingman) {
    EnemyForce& enemies = game.enemies;
    // Index 0 is the lead and the escorts follow from 1, so the last valid index equals the number
    // of escorts.
    for (int k = 0; k <= static_cast<int>(enemies.Escorts.size()); ++k) {
        EnemyShip& enemy = enemies.enemy(k);
        if (!enemyBeaten(enemy)) {
            act(game, wingman, enemy, Actor::Wingman);
            return;
        }
    }
}

bool npcRetreatRoll(Game& game) { return retreatSucceeds(game.random.next() % 100 + 1); }

}  // namespace kv
