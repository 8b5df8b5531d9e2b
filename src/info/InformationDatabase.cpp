/*
 * Runs the information menu in a loop until the player chooses to leave. Each round asks for a
 * choice, clears the screen and then returns, asks again, opens the spread editor or shows one
 * screen. The screens only display and come back here, where the pause follows.
 */
#include "info/InformationDatabase.h"

#include "battle/SpreadEditor.h"
#include "info/InformationScreens.h"
#include "context/Game.h"
#include "context/Prompts.h"

namespace kv {

namespace {

constexpr int kShowNothing = 0;
constexpr int kLeave = 9;
constexpr int kEditSpreads = 10;

// The nine entries; 0 is accepted as well and shows no screen. Anything else
// is answered with message 5 and counts as the first entry. 10 opens the weapon
// spread editor of the player's ship.
int informationMenu(Game& game) {
    Menu menu;
    menu.heading = "Select one of the following options:";
    menu.options = {{1, "Basic Player Information"},
                    {2, "Basic Player Ship Information"},
                    {3, "Detailed Player Information"},
                    {4, "Detailed Ship Information"},
                    {5, "Relationships"},
                    {6, "Active Missions"},
                    {7, "Inactive Missions"},
                    {8, "Player Assets"},
                    {kLeave, "Leave Information Database"},
                    {kEditSpreads, "Edit Weapon Spreads"}};
    menu.prompt = ">";
    // Accepted without being listed, so the player sees no entry for it.
    menu.alsoAccepted = {kShowNothing};
    return askMenu(game, game.choices.menuChoice, menu);
}

void showScreen(Game& game, int choice) {
    switch (choice) {
        case 1: showBasicPlayerInformation(game); break;
        case 2: showBasicShipInformation(game); break;
        case 3: showDetailedPlayerInformation(game); break;
        case 4: showDetailedShipInformation(game); break;
        case 5: showRelationships(game); break;
        case 6: showActiveMissions(game); break;
        case 7: showInactiveMissions(game); break;
        case 8: showPlayerAssets(game); break;
        // The caller has already dealt with 0, 9 and 10, so a new menu entry needs a case here or
        // its own branch there.
        default: break;
    }
}

}  // namespace

void showInformationDatabase(Game& game) {
    while (true) {
        const int choice = informationMenu(game);
        game.console.clearScreen();
        if (choice == kLeave) {
            return;
        }
        if (choice == kShowNothing) {
            continue;
        }
        if (choice == kEditSpreads) {
            editWeaponSpreads(game);
            // The editor skips the pause below, so its output is cleared here before the menu
            // returns.
            game.console.clearScreen();
            continue;
        }
        showScreen(game, choice);
        // Without this wait, the next round would put the menu up before the player had read the
        // screen.
        pauseThenClear(game, true);
    }
}

}  // namespace kv
