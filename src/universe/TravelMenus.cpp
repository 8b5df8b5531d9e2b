#include "universe/TravelMenus.h"

#include <optional>
#include <ostream>

#include "context/Game.h"
#include "context/Numbers.h"
#include "context/Prompts.h"
#include "world/Relationship.h"

namespace kv {

namespace {

// What the list tells beside a destination's name: the marks of the places the
// player knows or is sent to. Fresh entries carry none.
std::string marks(const Planet& planet) { return planet.Mission_Target ? " (mission)" : ""; }
std::string marks(const Station& station) {
    if (!station.Known) {
        return "";
    }
    return station.holdsGoods() ? " (visited) (storage)" : " (visited)";
}

// Prints the numbered destinations and reads the pick. The position of the
// picked entry, or -1 for cancel (0) and for anything out of range (message 5).
template <class Destination>
int pickDestination(Game& game, const std::vector<Destination>& nearby, const char* heading,
                    const char* afterAnswer) {
    std::ostream& out = game.out();
    out << heading << '\n' << "0) Cancel\n";
    for (std::size_t i = 0; i < nearby.size(); ++i) {
        out << i + 1 << ") " << nearby[i].Name << marks(nearby[i]) << '\n';
    }
    out << '>';
    const std::optional<int> number = readChoice(game, game.choices.menuChoice);
    out << afterAnswer;
    if (!number || *number < 0 || *number > static_cast<int>(nearby.size())) {
        printInvalidChoice(game);
        return -1;
    }
    return *number - 1;
}

// The affiliation lines: the faction and the player's standing with it when the
// player knows the faction, else "Unknown" (or, with `namedAnyway`, the faction
// without a standing).
void printAffiliation(Game& game, const std::string& affiliation, const char* statusLabel,
                      bool namedAnyway = false) {
    std::ostream& out = game.out();
    for (const Relationship& relationship : game.player.Relationships) {
        if (relationship.Relation_Name == affiliation) {
            out << "Affiliation:\t\t" << affiliation << '\n';
            out << statusLabel << affinityTier(relationship.Relation_Affinity) << '\n';
            return;
        }
    }
    out << "Affiliation:\t\t" << (namedAnyway && !affiliation.empty() ? affiliation : "Unknown") << '\n';
}

}  // namespace

int choosePlanet(Game& game, std::vector<Planet> nearby) {
    const int index =
        pickDestination(game, nearby, "Please choose one of the following planets to travel to:", "\n\n");
    if (index < 0) {
        return -1;
    }
    const Planet& planet = nearby[static_cast<std::size_t>(index)];
    std::ostream& out = game.out();
    out << "Displaying known information:\n";
    out << "Planet Name:\t\t" << planet.Name << '\n';
    out << "Planet EKS Rating:\t\t" << planet.EKS << '\n';
    out << "Planet Population:\t\t" << planet.formatPopulation() << '\n';
    printAffiliation(game, planet.Affiliation, "Relation Status:\t\t");

    out << "Planet Defenses:\n";
    if (planet.Defenses.empty()) {
        out << "No defenses detected.\n\n";
    }
    for (std::size_t i = 0; i < planet.Defenses.size(); ++i) {
        const PlanetaryDefense& defense = planet.Defenses[i];
        out << "Defensive Structure " << i << ":\t\t\n";
        out << "Defense Name:\t\t" << defense.Name << '\n';
        out << "Defense Integrity:\t" << defense.Integrity << "\n\n";
    }

    out << "Planet Shields:\n";
    if (planet.Shields.empty()) {
        out << "No shields detected.\n\n";
    }
    for (std::size_t i = 0; i < planet.Shields.size(); ++i) {
        const PlanetaryShield& shield = planet.Shields[i];
        out << "Planetary Shield " << i << ":\t\t\n";
        out << "Module Name:\t\t" << shield.Name << '\n';
        out << "Shield Strength:\t" << shield.Shield_Strength << "\n\n";
    }

    return askYesNo(game, "Are you sure you wish to travel to this planet?", "(Y/y)es|(N/n)o", ">") ? index : -1;
}

int chooseStation(Game& game, std::vector<Station> nearby) {
    const int index = pickDestination(game, nearby, "Please choose one of the following stations to travel to:", "");
    if (index < 0) {
        return -1;
    }
    const Station& station = nearby[static_cast<std::size_t>(index)];
    std::ostream& out = game.out();
    out << "Displaying known information:\n";
    out << "Station Name:\t\t" << station.Name << '\n';
    out << "Station Level:\t\t" << station.SLevel << '\n';
    out << "Technology Level:\t" << station.TLevel << '\n';
    // A station's card names the faction it answers to, the one its prices and
    // docking rules follow, even where the player has no standing with it yet.
    printAffiliation(game, station.Affiliation, "Relation Status:\t", true);
    // Both forms: the multiplier and the sales rate the station's welcome gives.
    out << "Cost Multiplier:\t" << station.Cost_Multiplier << " (sales rate "
        << percentText(static_cast<double>(station.Cost_Multiplier) * 100.0) << ")" << "\n\n";

    return askYesNo(game, "Are you sure you wish to travel to this station?", "(Y/y)es|(N/n)o", ">") ? index : -1;
}

}  // namespace kv
