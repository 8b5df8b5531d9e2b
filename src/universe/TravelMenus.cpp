#include "universe/TravelMenus.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <ostream>
#include <string>

#include "context/Game.h"
#include "context/Numbers.h"
#include "context/Prompts.h"
#include "world/Relationship.h"

namespace kv {

namespace {

// What the list tells beside a destination's name: the mark of a planet the
// player is sent to. The station list shows fresh stations only (the known ones
// have a list of their own), which carry none.
std::string marks(const Planet& planet) { return planet.Mission_Target ? " (mission)" : ""; }
std::string marks(const Station&) { return ""; }

// On a terminal, how far an entry of a list lies: " (23 LY)". Through a pipe
// the lists stay as they are; the card tells the distance there.
template <class Destination>
std::string distanceMark(Game& game, const Destination& destination) {
    return game.console.showsDetails() ? " (" + std::to_string(destination.Distance) + " LY)" : "";
}

// Prints the numbered destinations (the first `listed` of `nearby`, then the
// line `extra` as the next number when it is not empty) and reads the pick. The
// position of the picked entry (`listed` for the extra line), or -1 for cancel
// (0) and for anything out of range (message 5).
template <class Destination>
int pickDestination(Game& game, const std::vector<Destination>& nearby, std::size_t listed, const char* heading,
                    const char* afterAnswer, const std::string& extra = "") {
    std::ostream& out = game.out();
    out << heading << '\n' << "0) Cancel\n";
    for (std::size_t i = 0; i < listed; ++i) {
        out << i + 1 << ") " << nearby[i].Name << marks(nearby[i]) << distanceMark(game, nearby[i]) << '\n';
    }
    const std::size_t last = listed + (extra.empty() ? 0 : 1);
    if (!extra.empty()) {
        out << last << ") " << extra << '\n';
    }
    out << '>';
    const std::optional<int> number = readChoice(game, game.choices.menuChoice);
    out << afterAnswer;
    if (!number || *number < 0 || *number > static_cast<int>(last)) {
        printInvalidChoice(game);
        return -1;
    }
    return *number - 1;
}

constexpr int kBackToStationList = -2;

std::string lowered(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The known stations of the list, by name: a number picks one, a part of a name
// narrows the list to the names holding it (any case), "+" and "-" turn the
// pages of a terminal, an empty answer widens a narrowed list again. Numbers
// count through the whole narrowed list, so a number names the same station on
// every page. The position in `nearby` of the pick, or kBackToStationList (0).
int pickKnownStation(Game& game, const std::vector<Station>& nearby, std::vector<std::size_t> known) {
    std::stable_sort(known.begin(), known.end(),
                     [&](std::size_t a, std::size_t b) { return nearby[a].Name < nearby[b].Name; });
    std::ostream& out = game.out();
    std::string filter;
    std::size_t page = 0;
    while (true) {
        std::vector<std::size_t> shown;
        const std::string needle = lowered(filter);
        for (std::size_t position : known) {
            if (needle.empty() || lowered(nearby[position].Name).find(needle) != std::string::npos) {
                shown.push_back(position);
            }
        }
        if (shown.empty()) {
            out << "No known station's name holds \"" << filter << "\"." << '\n';
            filter.clear();
            page = 0;
            continue;
        }
        // A page fits the screen with its heading, "0)", the hint and the prompt.
        const std::size_t perPage = game.console.showsDetails()
                                        ? static_cast<std::size_t>(std::max(game.console.screenSize().rows - 6, 3))
                                        : shown.size();
        const std::size_t pages = (shown.size() + perPage - 1) / perPage;
        page = std::min(page, pages - 1);
        const std::size_t first = page * perPage;
        const std::size_t end = std::min(first + perPage, shown.size());

        out << "Known stations";
        if (!filter.empty()) {
            out << " holding \"" << filter << "\"";
        }
        out << ", by name";
        if (pages > 1) {
            out << " (" << first + 1 << " to " << end << " of " << shown.size() << ")";
        }
        out << ":\n" << "0) Back to the station list\n";
        for (std::size_t i = first; i < end; ++i) {
            const Station& station = nearby[shown[i]];
            out << i + 1 << ") " << station.Name << (station.holdsGoods() ? " (storage)" : "")
                << distanceMark(game, station) << '\n';
        }
        out << "Type a number, or part of a name to narrow the list";
        if (pages > 1) {
            out << "; + or - turns the page";
        }
        if (!filter.empty()) {
            out << "; Enter alone shows every known station";
        }
        out << ".\n>";
        const std::string answer = trimmed(game.console.readLine());
        if (answer.empty()) {
            filter.clear();
            page = 0;
        } else if (answer == "+") {
            page = page + 1 < pages ? page + 1 : page;
        } else if (answer == "-") {
            page = page > 0 ? page - 1 : 0;
        } else if (answer.find_first_not_of("0123456789") == std::string::npos) {
            int number = -1;
            const auto [rest, error] = std::from_chars(answer.data(), answer.data() + answer.size(), number);
            if (error == std::errc() && number == 0) {
                return kBackToStationList;
            }
            if (error == std::errc() && number >= 1 && static_cast<std::size_t>(number) <= shown.size()) {
                return static_cast<int>(shown[static_cast<std::size_t>(number) - 1]);
            }
            printInvalidChoice(game);
        } else {
            filter = answer;
            page = 0;
        }
    }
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
    const int index = pickDestination(game, nearby, nearby.size(),
                                      "Please choose one of the following planets to travel to:", "\n\n");
    if (index < 0) {
        return -1;
    }
    const Planet& planet = nearby[static_cast<std::size_t>(index)];
    std::ostream& out = game.out();
    out << "Displaying known information:\n";
    out << "Planet Name:\t\t" << planet.Name << '\n';
    out << "Distance:\t\t" << planet.Distance << " LY\n";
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

int chooseStation(Game& game, const std::vector<Station>& nearby) {
    // The fresh entries come first; the known stations wait behind one more line.
    std::vector<std::size_t> known;
    std::size_t fresh = 0;
    for (std::size_t i = 0; i < nearby.size(); ++i) {
        if (nearby[i].Known || !known.empty()) {
            known.push_back(i);  // from the first known station on (buildNearbyStations puts them last)
        } else {
            fresh = i + 1;
        }
    }
    const std::string knownLine = known.empty() ? "" : "Known stations (" + std::to_string(known.size()) + ")";
    int index = kBackToStationList;
    while (index == kBackToStationList) {
        index = pickDestination(game, nearby, fresh, "Please choose one of the following stations to travel to:", "",
                                knownLine);
        if (!known.empty() && index == static_cast<int>(fresh)) {
            index = pickKnownStation(game, nearby, known);
        }
    }
    if (index < 0) {
        return -1;
    }
    const Station& station = nearby[static_cast<std::size_t>(index)];
    std::ostream& out = game.out();
    out << "Displaying known information:\n";
    out << "Station Name:\t\t" << station.Name << '\n';
    out << "Distance:\t\t" << station.Distance << " LY\n";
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
