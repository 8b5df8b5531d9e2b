// Positions in battle space (whole kilometres): placing everyone at the start,
// the distance between two ships, the player's movement action and the
// one-kilometre steps of computer-controlled ships.
#pragma once

namespace kv {

class Game;
struct Ship;

// Start positions, with these draws in order: the player (x, y, z, each -50 to
// 50); each wingman around the player (spreads sx, sy, sz of 1 to 5, then z, y, x
// within them); the enemy lead like the player; each escort around the lead.
void placeCombatants(Game& game);

// The straight-line distance between two ships, rounded to two decimals.
float distanceBetween(const Ship& a, const Ship& b);

// "Your position", "Target's position" and "Current distance to target" against `reference`.
void showPositions(Game& game, const Ship& reference);

// The direction menu for `remaining` kilometres: 1 Up ... 6 Down, 7 Return to
// Battle; anything else is message 5 and 7.
int movePrompt(Game& game, int remaining);

// The player's movement action against the enemy lead: at most one move of up to
// MInit kilometres along one axis, left with 7.
void moveShip(Game& game);

// One computer-controlled step of `mover` relative to `reference`: draws its five
// movement rolls, then (unless the distance is exactly 8) the axis, and moves one
// kilometre away beyond 13, toward below 8, and between the two away only for the
// rolls D 1..3 with E 12..18.
void stepToward(Game& game, Ship& mover, const Ship& reference);

}  // namespace kv
