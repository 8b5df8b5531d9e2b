/*
 * Places both sides at the start of a battle, runs the player's movement action and moves other
 * ships one step at a time. Positions are whole-number coordinates on three axes, while distances
 * come from the same function the volley code uses. Each ship's MovementState keeps the details of
 * its latest move. Placement and stepping draw from the game's shared random source, so the order
 * of the draws affects the results.
 */
#include "battle/Movement.h"

#include <cmath>
#include <optional>
#include <string>

#include "damage/Volley.h"
#include "context/Game.h"
#include "context/Prompts.h"

namespace kv {

namespace {

constexpr int kReturnToBattle = 7;

// A non-negative draw gives -50 to 50: a remainder of 0 becomes -50 and 100 becomes 50.
int startCoordinate(Game& game) { return game.random.next() % 101 - 50; }

// A wingman or escort near `centre`: the three spreads first, then z, y and x.
void placeAround(Game& game, Ship& ship, const Ship& centre) {
    // Each axis gets its own spread of 1 to 5. With sz = 3 the later draw adds 0 to 6 to centre -
    // 3, so the ship lies within 3 of the centre on that axis.
    const int sx = game.random.next() % 5 + 1;
    const int sy = game.random.next() % 5 + 1;
    const int sz = game.random.next() % 5 + 1;
    ship.Position_Z = centre.Position_Z - sz + game.random.next() % (2 * sz + 1);
    ship.Position_Y = centre.Position_Y - sy + game.random.next() % (2 * sy + 1);
    ship.Position_X = centre.Position_X - sx + game.random.next() % (2 * sx + 1);
}

void placeAlone(Game& game, Ship& ship) {
    ship.Position_X = startCoordinate(game);
    ship.Position_Y = startCoordinate(game);
    ship.Position_Z = startCoordinate(game);
}

// Returns a pointer so that stepToward can change the coordinate in place. Any axis other than 1
// or 2 means Z.
int* axisCoordinate(Ship& ship, int axis) {
    switch (axis) {
        case 1: return &ship.Position_X;
        case 2: return &ship.Position_Y;
        default: return &ship.Position_Z;
    }
}

// The cast only lets the lookup be shared; the value is read and never written through it.
int axisCoordinate(const Ship& ship, int axis) { return *axisCoordinate(const_cast<Ship&>(ship), axis); }

// The directions follow the numbering in movePrompt, so the two must change together. Up and down
// are Z, forward and backward Y, left and right X.
void applyMove(Ship& ship, int direction, int d) {
    switch (direction) {
        case 1: ship.Position_Z += d; break;
        case 2: ship.Position_Y += d; break;
        case 3: ship.Position_Y -= d; break;
        case 4: ship.Position_X -= d; break;
        case 5: ship.Position_X += d; break;
        case 6: ship.Position_Z -= d; break;
        default: break;
    }
}

// Asks for a distance until one within 0..remaining is entered.
int askDistance(Game& game, int remaining) {
    while (true) {
        printMessage(game, 36);
        game.out() << "> ";
        const std::optional<int> d = game.console.readNumber();
        // 0 is a valid distance and still uses up the move in moveShip.
        if (d && *d >= 0 && *d <= remaining) {
            return *d;
        }
        printMessage(game, 38);
    }
}

}  // namespace

// Each leader must be placed before its followers, whose positions are measured from it.
void placeCombatants(Game& game) {
    Player& player = game.player;
    placeAlone(game, player);
    for (Player& wingman : player.Wingmen) {
        placeAround(game, wingman, player);
    }
    EnemyForce& enemies = game.enemies;
    placeAlone(game, enemies);
    for (EnemyShip& escort : enemies.Escorts) {
        placeAround(game, escort, enemies);
    }
}

float distanceBetween(const Ship& a, const Ship& b) { return volleyDistance(a, b); }

void showPositions(Game& game, const Ship& reference) {
    const Player& player = game.player;
    std::ostream& out = game.out();
    out << "Your position: " << player.Position_X << ", " << player.Position_Y << ", " << player.Position_Z << '\n';
    out << "Target's position: " << reference.Position_X << ", " << reference.Position_Y << ", "
        << reference.Position_Z << '\n';
    out << "Current distance to target: " << distanceBetween(player, reference) << '\n';
}

// The choices are written into the heading, so the numbers are admitted through alsoAccepted
// instead of options.
int movePrompt(Game& game, int remaining) {
    Menu menu;
    menu.heading = "Sir, we can move in any direction by " + std::to_string(remaining) +
                   " kilometers at a time.  Which direction do you want to go?\n"
                   "1) Up, 2) Forward, 3) Backward, 4) Left, 5) Right, 6) Down, 7) Return to Battle: ";
    menu.alsoAccepted = {1, 2, 3, 4, 5, 6, 7};
    menu.defaultChoice = kReturnToBattle;
    return askMenu(game, game.choices.battleChoice, menu);
}

// The action ends by choosing 7 or by running out of distance. With an MInit of 10, a move of 10
// leaves 0 and ends the loop with message 40; a move of 4 leaves 6, but further directions only
// show the prompt again.
void moveShip(Game& game) {
    Player& player = game.player;
    MovementState& move = player.Movement;
    move.remaining = player.MInit;
    move.moved = false;
    move.returned = false;
    while (!move.returned) {
        if (move.remaining <= 0) {  // below 0 only from an edited save: no distance could be entered
            printMessage(game, 40);
            break;
        }
        showPositions(game, game.enemies);
        move.lastDirection = movePrompt(game, move.remaining);
        if (move.lastDirection == kReturnToBattle) {
            printMessage(game, 39);
            move.returned = true;
            break;
        }
        if (move.moved) {
            continue;  // one move per action; only 7 leaves
        }
        move.lastDistance = askDistance(game, move.remaining);
        printMessage(game, 37);
        applyMove(player, move.lastDirection, move.lastDistance);
        move.remaining -= move.lastDistance;
        move.moved = true;
    }
    game.out() << '\n';
}

void stepToward(Game& game, Ship& mover, const Ship& reference) {
    MovementState& move = mover.Movement;
    // The five rolls are drawn before the distance is looked at, so they use up the same number of
    // draws whatever the outcome.
    move.rollA = game.random.next() % 20 + 1;
    move.rollB = game.random.next() % 10 + 1;
    move.rollC = game.random.next() % 6 + 1;
    move.rollD = game.random.next() % 10 + 1;
    move.rollE = game.random.next() % 20 + 1;
    const float d = distanceBetween(mover, reference);
    move.lastMeasuredDistance = d;
    if (d == 8.0f) {
        return;
    }
    bool away = false;
    if (d > 13.0f) {
        away = true;
    } else if (d > 8.0f) {
        // Both rolls must fall in their bands: 3 chances in 10 times 7 in 20, or about one time in
        // ten.
        away = move.rollD >= 1 && move.rollD <= 3 && move.rollE >= 12 && move.rollE <= 18;
    }
    move.axis = game.random.next() % 3 + 1;
    int* coordinate = axisCoordinate(mover, move.axis);
    const int target = axisCoordinate(reference, move.axis);
    // The axis is drawn without regard to the gap, so a ship already level with the reference on
    // it stays put this time.
    if (*coordinate == target) {
        return;
    }
    // The step is one unit along one axis: from 4 with the reference at 9, toward gives 5 and away
    // gives 3.
    const int towardStep = target > *coordinate ? 1 : -1;
    *coordinate += away ? -towardStep : towardStep;
}

}  // namespace kv
