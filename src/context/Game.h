// The one context of a running game: the console and random seams, the files,
// the database layer, and the long-lived world objects. Everything that needs
// the game is handed this object (or the part it needs) explicitly.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "battle/BattleTypes.h"
#include "data/DataManager.h"
#include "data/FileCheck.h"
#include "data/GameDatabase.h"
#include "data/GamePaths.h"
#include "data/MessageCatalog.h"
#include "diagnostics/ErrorLog.h"
#include "persistence/FolderLock.h"
#include "context/Console.h"
#include "context/Random.h"
#include "context/WorkerThreads.h"
#include "stations/VisitState.h"
#include "universe/Universe.h"
#include "world/Player.h"

namespace kv {

// The last-choice variables of the menus and the answer of the last yes/no question.
struct Choices {
    int menuChoice = 0;    // title menu and in-game menu
    int battleChoice = 0;  // battle menus, selections and hail replies
    char answer = 0;
};

// The two draws of one encounter roll, in the order they are drawn.
struct EncounterRolls {
    int r1 = 0;  // 1 to 20
    int r2 = 0;  // 1 to 100
};

// State the game loop keeps for the whole run.
struct ShellState {
    bool quitRequested = false;
    bool cloneRevival = false;
    int pendingChoice = 0;
    int lastTravelChoice = -1;
    std::string battleResult;
    FileHealth files;  // what the start-up check found
    std::optional<LockedFile> folderLock;  // the lock file this game holds, checked at each save
    bool gameOver = false;  // the ship was lost for good: back to the title menu
    std::uint64_t savedFingerprint = 0;  // the world as last saved, loaded or started
    // The two draws of the next trip's encounter roll, made early when a friendly
    // ship or planet was asked about enemies; the next trip uses them. Not saved.
    std::optional<EncounterRolls> encounterForecast;
};

class Game {
public:
    Game(std::istream& in, std::ostream& out, TerminalFlags terminal, Random random, GamePaths paths,
         std::string bugReportAddress = defaultBugReportAddress());
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    std::ostream& out() { return console.out(); }

    Console console;
    Random random;
    GamePaths paths;
    ErrorLog errorLog;
    CheckedFiles checkedFiles;  // the verdicts of the save files' checks so far
    GameDatabase database;  // the shared instance
    MessageCatalog messages;
    DataManager worldData;     // ship classes, installed weapons, mission records
    DataManager universeData;  // planets, stations, and the save and load work
    DataManager battleData;    // enemy ships, defenses
    DataManager stationData;   // market, storage and mission offices
    DataManager infoData;      // the information database

    Player player;
    Universe universe;
    EnemyForce enemies;
    BattleContext battle;

    Choices choices;
    ShellState shell;
    VisitState visit;  // the station visit under way
    WorkerThreads workers;  // for the parts of a long game's save
};

}  // namespace kv
