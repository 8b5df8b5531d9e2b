/*
 * Runs a station visit from docking to departure. Both visitStation overloads find or add the
 * lasting station and hand its index to dockAt, which copies it into Current_Station and
 * alternates stationMenu with runStationService until Depart is chosen. Services change only the
 * copy during the visit, so departStation has to write it back under the index dockAt stored.
 */
#include "stations/StationVisit.h"

#include <optional>

#include "missions/MissionOffices.h"
#include "context/Game.h"
#include "context/Numbers.h"
#include "context/Prompts.h"
#include "stations/Bar.h"
#include "stations/Casino.h"
#include "stations/Market.h"
#include "stations/MedFacility.h"
#include "stations/RepairDocks.h"
#include "stations/StationMarket.h"

namespace kv {

namespace {

// Compares the formatted text rather than the number, so a difference too small to show counts as
// usual instead of being printed as 0.0% above. The sign is dropped for display and told by the
// word: -5 becomes "below".
std::string pricesAgainstUsual(double percent) {
    const std::string shown = percentText(percent < 0 ? -percent : percent);
    if (shown == "0.0%") {
        return "Prices here are the usual ones.";
    }
    return "Prices here are " + shown + (percent > 0 ? " above" : " below") + " the usual.";
}

// Docks at the lasting station at `index` and runs the station menu until departure.
void dockAt(Game& game, int index) {
    Universe& universe = game.universe;
    // The market gets the lasting station, so it is opened before the copy is taken. In the other
    // order its changes would be missing from the copy and overwritten at departure.
    openMarket(universe.Stations[static_cast<std::size_t>(index)], game.player.Trips, game.random);
    universe.Current_Station = universe.Stations[static_cast<std::size_t>(index)];
    universe.Current_Station_Index = index;
    game.visit = VisitState{};
    while (runStationService(game, stationMenu(game))) {
    }
}

}  // namespace

void visitStation(Game& game, const std::string& name) {
    Universe& universe = game.universe;
    int index = universe.findStation(name);
    if (index == -1) {
        index = universe.createStation(name, game.random);
    }
    // Tested again rather than in an else branch, because adding the station can fail with -1 too.
    if (index != -1) {
        dockAt(game, index);
    }
}

void visitStation(Game& game, const Station& offered) {
    Universe& universe = game.universe;
    int index = universe.findStation(offered.Name);
    if (index == -1) {
        index = universe.foundStation(offered);
    }
    if (index != -1) {
        dockAt(game, index);
    }
}

int stationMenu(Game& game) {
    std::ostream& out = game.out();
    const Station& station = game.universe.Current_Station;
    const bool enemy = isEnemyStation(game);
    out << "Welcome to " << station.Name << " Station." << '\n';
    if (!game.visit.pricesTold) {
        // Once a visit, and whether the prices stand above or below the usual.
        game.visit.pricesTold = true;
        // The multiplier is a signed fraction around the usual price: 0.05 is shown as 5 percent
        // above, -0.05 as 5 percent below.
        const double percent = static_cast<double>(station.Cost_Multiplier) * 100.0;
        out << "Please note that due to " << message(game, 2019)
            << "our prices have been changed.  The current sales rate is " << percentText(percent) << "." << '\n'
            << pricesAgainstUsual(percent) << '\n';
    }
    printMessage(game, 1);
    out << "1) Station Emporium" << '\n' << "2) Repair Docks" << '\n' << "3) Bar" << '\n' << "4) Bounty Office" << '\n';
    if (!enemy) {
        out << "5) Earth Alliance Field Office" << '\n';
    }
    out << "6) E-Med Facility" << '\n' << "7) Casino" << '\n' << "8) Depart" << '\n' << '\n' << ">";
    const std::optional<int> choice = readChoice(game, game.choices.menuChoice);
    out << '\n';
    if (!choice) {
        printInvalidChoice(game);
        game.choices.menuChoice = kEmporium;
        return kEmporium;
    }
    // Elsewhere a number outside the menu is passed on unchanged, so 42 ends at the repair docks.
    // At an enemy station 42 is reported as invalid and leads to the Emporium.
    if (!enemy || *choice == kDepart) {
        return *choice;
    }
    if (*choice < 1 || *choice > 8) {
        printInvalidChoice(game);
    } else {
        out << "This station is currently an enemy of the Earth Alliance.  Defaulting to the first menu option..."
            << '\n';
    }
    game.choices.menuChoice = kEmporium;
    return kEmporium;
}

bool runStationService(Game& game, int choice) {
    switch (choice) {
        case kEmporium: stationEmporium(game); break;
        case kBar: bar(game); break;
        case kCasino: casino(game); break;
        case kBountyOffice: bountyOffice(game); break;
        case kFieldOffice: fieldOffice(game); break;
        case kMedFacility: eMedFacility(game); break;
        case kDepart: departStation(game); return false;
        default: repairDocks(game); break;  // 2 and every number without a service
    }
    return true;
}

void departStation(Game& game) {
    Universe& universe = game.universe;
    game.out() << message(game, 14) << universe.Current_Station.Name << ".  " << message(game, 15) << '\n';
    const int index = universe.Current_Station_Index;
    // The farewell is printed even when the index is out of range; only the write back is skipped
    // then.
    if (index >= 0 && index < static_cast<int>(universe.Stations.size())) {
        universe.Stations[static_cast<std::size_t>(index)] = universe.Current_Station;
    }
}

bool isEnemyStation(const Game& game) {
    // The comparison is exact, so an affiliation spelled differently from these two names is not
    // an enemy.
    const std::string& affiliation = game.universe.Current_Station.Affiliation;
    return affiliation == "Juslorth Empire" || affiliation == "Sluikan Imperium";
}

}  // namespace kv
