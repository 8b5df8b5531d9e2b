#include "shell/GameLoop.h"

#include <filesystem>
#include <string>

#include "battle/BattleTypes.h"
#include "battle/PlanetAssault.h"
#include "battle/ShipBattle.h"
#include "data/Bootstrap.h"
#include "data/FileCheck.h"
#include "info/InformationDatabase.h"
#include "missions/MissionProgress.h"
#include "diagnostics/OwnFiles.h"
#include "persistence/FolderLock.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveBackups.h"
#include "persistence/SaveFingerprint.h"
#include "persistence/SaveGame.h"
#include "shell/CommandLine.h"
#include "context/Game.h"
#include "context/Prompts.h"
#include "universe/EncounterRoll.h"
#include "stations/StationVisit.h"
#include "universe/MissionPlaces.h"
#include "universe/TravelMenus.h"
#include "world/NewGame.h"

namespace kv {

namespace {

constexpr int kReviveAtCloneStation = 8;

void pauseAndClear(Game& game) {
    game.console.pause();
    game.console.clearScreen();
}

// "2) Continue Game": true when a saved pilot was found and loaded.
bool continueSavedGame(Game& game) {
    GameDatabase check(game.paths, game.errorLog);
    check.useSaveVersions(game.database.saveVersions());
    check.useCheckedFiles(game.database.checkedFiles());
    if (ownFileKind(game.paths.saveDatabase()) == FileKind::Missing) {
        printMessage(game, 2017);  // deleted since the start: there is no saved pilot
        pauseAndClear(game);
        return false;
    }
    bool failed = false;
    check.openSaveDatabase(failed);
    if (const std::optional<SaveCheck> refused = failed ? refusedOpen(check) : std::nullopt) {
        tellSaveNotLoaded(game.out(), *refused);
        pauseAndClear(game);
        return false;
    }
    if (failed) {
        printMessage(game, 2018);
        pauseAndClear(game);
        return false;
    }
    bool closeFailed = false;
    if (const SaveCheck verdict = checkOpenSave(check); !verdict.whole()) {
        tellSaveNotLoaded(game.out(), verdict);
        pauseAndClear(game);
        check.closeDatabase(closeFailed);
        return false;
    }
    const int count = check.countRows(failed, "Player_Data");
    if (failed) {
        printMessage(game, 2018);
        pauseAndClear(game);
        check.closeDatabase(closeFailed);
        return false;
    }
    if (count == 0) {
        printMessage(game, 2017);
        pauseAndClear(game);
        check.closeDatabase(closeFailed);
        return false;
    }
    if (count < 0) {
        check.closeDatabase(closeFailed);
        return false;
    }
    bool loaded = false;
    loadGame(game, loaded);
    check.closeDatabase(closeFailed);
    if (!loaded) {
        // Nothing of the save could be put in place: there is no pilot to fly.
        pauseAndClear(game);
    }
    return loaded;
}

// The missions' side of a finished trip; `planetName` is where it led ("" for a
// station). A lost ship arrives nowhere, and a game that is over counts nothing.
void endTrip(Game& game, const std::string& planetName) {
    if (game.shell.quitRequested) {
        return;
    }
    finishTrip(game, game.shell.cloneRevival ? std::string() : planetName);
}

void travelToPlanet(Game& game) {
    Universe& universe = game.universe;
    universe.buildNearbyPlanets(game.universeData, game.random, missionPlaces(game.player.Missions));
    const int index = choosePlanet(game, universe.Nearby_Planets);
    game.shell.lastTravelChoice = index;
    game.console.clearScreen();
    if (index != -1) {
        const Planet chosen = universe.Nearby_Planets[static_cast<std::size_t>(index)];
        startTrip(game);
        const bool known = chosen.ID >= 1 && chosen.ID <= static_cast<int>(universe.Planets.size());
        // A mission's target waits at its planet: the trip there always meets it.
        const int missionTarget = missionTargetAt(game, chosen.Name);
        if (tripEncounter(game, chosen.Distance) || !known || missionTarget != 0) {
            game.battle.missionTargetId = missionTarget;
            game.shell.battleResult = runShipBattle(game);
        } else {
            Planet& target = universe.Planets[static_cast<std::size_t>(chosen.ID - 1)];
            game.shell.battleResult = runPlanetAssault(game, target);
        }
        evaluateBattleResult(game);
        endTrip(game, chosen.Name);
    }
    universe.Nearby_Planets.clear();
}

void travelToStation(Game& game) {
    Universe& universe = game.universe;
    universe.buildNearbyStations(game.random);
    const int index = chooseStation(game, universe.Nearby_Stations);
    game.shell.lastTravelChoice = index;
    game.console.clearScreen();
    if (index != -1) {
        const Station chosen = universe.Nearby_Stations[static_cast<std::size_t>(index)];
        startTrip(game);
        if (tripEncounter(game, chosen.Distance)) {
            game.shell.battleResult = runShipBattle(game);
            evaluateBattleResult(game);
        } else {
            visitStation(game, chosen);
        }
        endTrip(game, "");
    }
    universe.resetNearbyStations();
}

// "7) Quit": true when the game is to end. With changes since the last save or
// load the player is asked to save first (and, as every save does, before saving
// over another pilot's game); a save refused or failed keeps the game going.
bool confirmQuit(Game& game) {
    // The last line before the closing pause says what became of the game.
    if (!worldChangedSinceSave(game)) {
        game.out() << "Farewell, pilot." << '\n';
        return true;
    }
    if (!askGuardedYesNo(game, "Save before quitting?", "(Y/y)es/(N/n)o")) {
        game.out() << '\n' << "Your game was not saved.  Farewell, pilot." << '\n';
        return true;
    }
    game.out() << '\n';
    if (!confirmReplacingSave(game)) {
        game.console.pause();  // the game goes on: the player may quit without saving
        game.console.clearScreen();
        return false;
    }
    game.out() << "Beginning saving process...\n"
               << "Opening save database...\n";
    if (saveGame(game)) {
        game.out() << "Player data saved successfully!\n"
                   << "Your game was saved.  Farewell, pilot." << '\n';
        return true;
    }
    game.out() << "Saving did not complete successfully.  Check the game log for more details.\n";
    game.console.pause();
    game.console.clearScreen();
    return false;
}

// The title loop; false when the player chose Quit. `continued`: a saved game was loaded.
bool runTitle(Game& game, bool& continued) {
    continued = false;
    while (true) {
        const int choice = titleMenu(game);
        game.console.clearScreen();
        if (choice == 3) {
            return false;
        }
        if (choice == 1) {
            if (const std::optional<std::string> saved = savedPilotName(game)) {
                game.out() << "A saved game of " << *saved
                           << " exists; your next save will replace it (the backups kvSave.1.sqlite to kvSave."
                           << kKeptSaveBackups << ".sqlite keep it)." << '\n' << '\n';
            }
            startNewGame(game);
            return true;
        }
        if (continueSavedGame(game)) {
            continued = true;
            return true;
        }
    }
}

}  // namespace

// Everything of the game that was lost goes; the next title choice starts from a
// world as fresh as at the start of the program. The files stay as they are.
void clearLostGame(Game& game) {
    game.player = Player();
    game.universe = Universe();
    game.enemies = EnemyForce();
    game.battle = BattleContext();
    game.choices = Choices();
    const FileHealth files = game.shell.files;
    game.shell = ShellState();
    game.shell.files = files;
}

void evaluateBattleResult(Game& game) {
    ShellState& shell = game.shell;
    if (shell.battleResult == battle_state::UsedClone) {
        shell.cloneRevival = true;
        shell.pendingChoice = kReviveAtCloneStation;
    } else if (shell.battleResult == battle_state::Destroyed) {
        game.console.pause();
        shell.quitRequested = true;
        shell.gameOver = true;
    }
}

void runGameLoop(Game& game) {
    ShellState& shell = game.shell;
    while (!shell.quitRequested) {
        int choice = 0;
        if (shell.cloneRevival) {
            choice = shell.pendingChoice;
        } else {
            choice = gameMenu(game);
            game.console.clearScreen();
        }
        switch (choice) {
            case 1: travelToPlanet(game); break;
            case 2: travelToStation(game); break;
            case 3: showInformationDatabase(game); break;
            case 5: saveGameFromMenu(game); break;
            case 6:
                loadGameFromMenu(game);
                game.shell.encounterForecast.reset();  // the kept roll belonged to the game left behind
                break;
            case 7:
                if (confirmQuit(game)) {
                    game.console.pause();
                    return;
                }
                break;
            case kReviveAtCloneStation:
                visitStation(game, game.player.Clone_Station_Name);
                shell.cloneRevival = false;
                break;
            default: break;
        }
    }
    // The ship was lost for good.
    game.console.pause();
}

int titleMenu(Game& game) {
    Menu menu;
    const std::string title = std::string("||KORVANTHELLIS V") + kGameVersion + "||";
    const std::string frame = "||" + std::string(title.size() - 4, '=') + "||";
    game.out() << frame << '\n' << title << '\n' << frame << '\n';
    menu.options = {{1, "New Game"}, {2, "Continue Game"}, {3, "Quit"}};
    return askMenu(game, game.choices.menuChoice, menu);
}

int gameMenu(Game& game) {
    Menu menu;
    menu.options = {{1, "Show planets within 50LY"}, {2, "Show stations within 200LY"}, {3, "Ship Status"},
                    {5, "Save Game"},                {6, "Load Game"},                  {7, "Quit"}};
    return askMenu(game, game.choices.menuChoice, menu);
}

bool rollEncounter(int distance, Random& random) { return encounterFromRolls(distance, drawEncounterRolls(random)); }

int runGame(Game& game) {
    // Before any file is looked at: a folder another running game owns is left alone.
    const FolderLock lock(game.paths);
    if (lock.state() == FolderLock::State::Taken) {
        game.out() << "Another game of Korvanthellis is running in this folder; close it first, or play in "
                      "another folder.\n";
        game.out().flush();
        return kFolderTaken;
    }
    if (lock.state() == FolderLock::State::Refused) {
        game.out() << "The lock file kvSave.lock " << refusedKindText(lock.refusedKind())
                   << "; the game uses only its own files in this folder and follows no link out of it. Remove "
                      "kvSave.lock, or play in another folder.\n";
        game.out().flush();
        return kFolderTaken;
    }
    game.shell.folderLock = lock.locked();
    try {
        prepareGameFiles(game.paths, game.out());
        game.shell.files = checkGameFiles(game.database, game.out());
        // Every lookup from here on is answered from the content as the check read
        // it (read here when the check could not open the file).
        game.database.content();
        while (true) {
            bool continued = false;
            if (!runTitle(game, continued)) {
                game.out() << "Farewell, pilot." << '\n';
                game.console.pause();
                return 0;
            }
            const std::size_t planets = game.universe.Planets.size();
            game.universe.fillPlanetNamePool(game.universeData);
            game.universe.generatePlanets(game.universeData, game.random);
            // A game just started or continued holds nothing new yet (a continued
            // one was taken as saved when it was loaded, unless planets came since).
            if (game.universe.Planets.size() != planets || !continued) {
                markWorldSaved(game);
            }
            runGameLoop(game);
            if (!game.shell.gameOver) {
                return 0;
            }
            clearLostGame(game);
        }
    } catch (const InputClosed&) {
        game.out() << '\n';
        game.out().flush();
    }
    return 0;
}

}  // namespace kv
