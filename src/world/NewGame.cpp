#include "world/NewGame.h"

#include <string>
#include <utility>
#include <vector>

#include "context/Game.h"
#include "context/Prompts.h"

namespace kv {

namespace {

// A new pilot may keep every one of the eight spreads of a ship.
constexpr int kNewPilotSpreads = 8;

int pickFrom(Game& game, int headingMessage, std::vector<MenuOption> options, const char* prompt) {
    Menu menu;
    menu.heading = message(game, headingMessage);
    menu.defaultChoice = options.front().number;
    menu.options = std::move(options);
    menu.prompt = prompt;
    return askMenu(game, game.choices.menuChoice, menu);
}

}  // namespace

int pickStartingShip(Game& game) {
    return pickFrom(game, 3, {{1, "Arcon"}, {2, "Osprey"}, {3, "Rifter"}, {4, "Incurses"}, {5, "Morgul"}}, ">");
}

int pickStartingLaser(Game& game) {
    return pickFrom(game, 4,
                    {{1, "Low-Tech Phaser Array"},
                     {2, "Ion-Particle Blaster"},
                     {3, "50mm Suspended Coil Laser Cannon"},
                     {4, "50mm Omega Cannon Prototype"},
                     {5, "50mm High-Output Ion Blaster"},
                     {6, "Lightron Blaster"}},
                    "> ");
}

int pickStartingMissile(Game& game) {
    return pickFrom(game, 10,
                    {{31, "Calamity Lite Standard"},
                     {32, "Ravager Lite"},
                     {33, "Cruise Missile"},
                     {34, "Warhawk Advanced Lite"},
                     {35, "Bloodhawk Lite"},
                     {36, "Serpent Lite"}},
                    ">");
}

int pickStartingBomb(Game& game) {
    return pickFrom(game, 11,
                    {{102, "Destructor"}, {103, "Neopryte"}, {104, "Lite Gettysburg"}, {105, "Nako Advanced"}}, ">");
}

void startNewGame(Game& game) {
    Player& player = game.player;
    DataManager& data = game.worldData;

    game.out() << "Please enter your name: " << '\n' << "> ";
    player.Pilot_Name = game.console.readWord();
    game.out() << "\n\n";

    const int shipId = pickStartingShip(game);
    game.console.clearScreen();
    player.setupFromClass(shipId, data);
    player.Max_Weapon_Spreads = kNewPilotSpreads;

    const int laserId = pickStartingLaser(game);
    game.console.clearScreen();
    player.installWeapon(laserId, "Laser", data);

    const int missileId = pickStartingMissile(game);
    game.console.clearScreen();
    player.installWeapon(missileId, "Missile", data);

    const int bombId = pickStartingBomb(game);
    game.console.clearScreen();
    player.installWeapon(bombId, "Bomb", data);

    player.Cargo.Xarn = 200;
    player.Cargo.Rubies = 120;
    player.Cargo.Diamonds = 100;
    player.Cargo.Draconic = 200;
    player.Cargo.Lithium = 160;
    player.Cargo.Uranium = 40;
    player.Cargo.Plutonium = 25;
    player.Cargo.Nuclear_Waste = 10;

    player.levelUpCheck();

    player.Missions.emplace_back();
    player.Missions.back().fillMission(3, data);

    player.addRelationship("Earth Alliance", 80);
    player.addRelationship("Juslorth Empire", -100);
    player.addRelationship("Sluikan Imperium", -85);
}

}  // namespace kv
