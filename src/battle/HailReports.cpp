/*
 * Writes what a hailed ship or planet reveals to the game's output, and opens a trade when
 * affinity allows. The two reports share the helpers for faction and disposition, and the caller
 * supplies the affinity, so nothing here looks it up or changes it.
 */
#include "battle/HailReports.h"

#include "context/Game.h"
#include "universe/EncounterRoll.h"
#include "stations/ResourceTrade.h"
#include "world/Relationship.h"

namespace kv {

namespace {

void dispositionLine(std::ostream& out, int affinity) {
    out << "Disposition toward you: " << affinityTier(affinity) << " (" << affinity << ")" << '\n';
}

// Keeps the faction line from ending blank when a ship or planet has no affiliation.
std::string orUnknown(const std::string& text) { return text.empty() ? "no known faction" : text; }

}  // namespace

void reportShip(Game& game, const Ship& ship, int affinity) {
    std::ostream& out = game.out();
    out << "Ship: " << ship.Name << " (" << ship.Class << "), flown by " << ship.Pilot_Name << '\n'
        << "Faction: " << orUnknown(ship.Affiliated) << '\n';
    dispositionLine(out, affinity);
    out << '\n';
}

void reportPlanet(Game& game, const Planet& planet, int affinity) {
    std::ostream& out = game.out();
    out << "Planet: " << planet.Name << '\n' << "Faction: " << orUnknown(planet.Affiliation) << '\n';
    dispositionLine(out, affinity);
    out << "Population: " << planet.formatPopulation() << '\n';
    // The totals are printed ahead of the names, so each list is walked twice. The counting test
    // and the listing test must stay the same, or the total would disagree with the lines under
    // it.
    int defenses = 0;
    for (const PlanetaryDefense& defense : planet.Defenses) {
        defenses += defense.Integrity > 0 ? 1 : 0;
    }
    int shields = 0;
    for (const PlanetaryShield& shield : planet.Shields) {
        shields += shield.isStanding() ? 1 : 0;
    }
    out << "Standing defenses: " << defenses << '\n';
    for (const PlanetaryDefense& defense : planet.Defenses) {
        if (defense.Integrity > 0) {
            out << "  " << defense.Name << " (integrity " << defense.Integrity << ")" << '\n';
        }
    }
    out << "Standing shields: " << shields << '\n';
    for (const PlanetaryShield& shield : planet.Shields) {
        if (shield.isStanding()) {
            out << "  " << shield.Name << " (strength " << shield.Shield_Strength << ")" << '\n';
        }
    }
    out << '\n';
}

void reportEnemiesAhead(Game& game) { game.out() << forecastEnemies(game) << '\n' << '\n'; }

void offerHailTrade(Game& game, int affinity) {
    // The limit itself is enough: 26 trades, 25 is refused.
    if (affinity < kTradeAffinity) {
        game.out() << "They will not trade with you: their disposition toward you is " << affinityTier(affinity)
                   << "." << '\n'
                   << '\n';
        return;
    }
    tradeResources(game, 0.0f);
}

}  // namespace kv
