// Docking at a station: the visit works on a copy of the lasting station
// (Universe::Current_Station), runs the station menu and its services until the
// player departs, and then writes the copy back.
#pragma once

#include <string>

#include "universe/Station.h"

namespace kv {

class Game;

// The station menu numbers.
inline constexpr int kEmporium = 1;
inline constexpr int kRepairDocks = 2;
inline constexpr int kBar = 3;
inline constexpr int kBountyOffice = 4;
inline constexpr int kFieldOffice = 5;
inline constexpr int kMedFacility = 6;
inline constexpr int kCasino = 7;
inline constexpr int kDepart = 8;

// Visits the lasting station `name` (created on the first visit) until the player
// departs. A nameless station is never visited.
void visitStation(Game& game, const std::string& name);
// Visits the station chosen from the station list: the lasting station of its name,
// or, on the first visit, a lasting station founded with the traits its card showed.
void visitStation(Game& game, const Station& offered);

// Prints the station menu and returns the chosen number. At a station that is an
// enemy of the Earth Alliance every number but Depart becomes the Emporium.
int stationMenu(Game& game);

// Carries out station menu choice `choice`; false when the player departed.
bool runStationService(Game& game, int choice);

// The farewell, and Current_Station written back at Current_Station_Index.
void departStation(Game& game);

// True when the Current_Station belongs to the Juslorth Empire or the Sluikan Imperium.
bool isEnemyStation(const Game& game);

}  // namespace kv
