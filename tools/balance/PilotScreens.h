// The screens of the game the simulated pilots know, each recognised by a text
// that ends or heads it.
#pragma once

#include <string>

namespace kv::balance {

// The screens the pilot knows, each by a text that ends or heads it.
enum class Screen {
    Unknown,
    Title,
    Name,
    StartShip,
    StartLaser,
    StartMissile,
    StartBomb,
    GameMenu,
    Planets,
    Stations,
    ConfirmTravel,
    ShipOpening,
    PlanetOpening,
    BattleMenu,
    ShieldMenu,
    PlanetMenu,
    FireMode,
    TargetCard,
    IncomingHail,
    Terms,
    Retransmit,
    StationMenu,
    RepairMenu,
    RepairConfirm,
    Market,
    WeaponsMenu,
    ListPage,
    BuyQuestion,
    Install,
    Assemble,
    Transfer,
    BountyOffice,
    FieldOffice,
    MissionConfirm,
    Evaluate,
    MissionList,
    StorageDialog,
    SaveOnQuit,
    OptionPrompt,
    AllyQuestion,
};

// The screen the player is asked about: the key found last in the text. The
// mission list ("0) Cancel") counts only while `missionListOpen`.
Screen identify(const std::string& whole, bool missionListOpen);

}  // namespace kv::balance
