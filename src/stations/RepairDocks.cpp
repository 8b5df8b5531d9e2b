/*
 * Takes the player through one repair: a check for damage, the choice of what to repair, a quote
 * at the rates for the owner's affinity, a yes or no, the test of the holdings, and then payment
 * and restoring. The quote and the charge both derive their points from damagePercent and use the
 * same rates, so they agree as long as the ship is not changed in between. Nothing is taken from
 * the player before all four resources have been found sufficient.
 */
#include "stations/RepairDocks.h"

#include <cmath>
#include <optional>
#include <string>

#include "context/Game.h"
#include "context/Numbers.h"
#include "context/Prompts.h"

namespace kv {

namespace {

// Also what repairMenu returns when no number could be read. A typed 4 comes back unchanged and
// leaves the same way.
constexpr int kLeaveDocks = 4;

int armorPoints(const Ship& ship) { return damagePercent(ship.APoints, ship.MAPoints); }
int hullPoints(const Ship& ship) { return damagePercent(ship.HPoints, ship.MHPoints); }

int pointsFor(RepairKind kind, const Ship& ship) {
    switch (kind) {
        case RepairKind::Armor: return armorPoints(ship);
        case RepairKind::Hull: return hullPoints(ship);
        // Armor and hull are rounded separately and then added, so the total matches the two
        // partial quotes: 37.5 and 10.4 percent give 38 + 10 = 48 points.
        case RepairKind::Both: return armorPoints(ship) + hullPoints(ship);
    }
    return 0;
}

void printCosts(std::ostream& out, const RepairRates& rates, int points) {
    out << "Xarn Cost: " << rates.Xarn * points << '\n'
        << "Ruby Cost: " << rates.Rubies * points << '\n'
        << "Diamond Cost: " << rates.Diamonds * points << '\n'
        << "Draconic Cost: " << rates.Draconic * points << '\n'
        << '\n';
}

}  // namespace

// The tiers are tested from the friendliest down and the first match wins: 60 fails the test for
// 78, passes the one for 52 and costs 1, 1, 1 and 2 in the field order Xarn, Rubies, Diamonds,
// Draconic. Zero has a tier of its own.
RepairRates repairRates(int affinity) {
    // About a third of what the docks once asked, so that the salvage of a won
    // fight or two pays for its repair; friends still pay far less than enemies.
    if (affinity >= 78) return {1, 1, 1, 1};
    if (affinity >= 52) return {1, 1, 1, 2};
    if (affinity >= 26) return {2, 1, 1, 3};
    if (affinity >= 1) return {3, 2, 1, 3};
    if (affinity == 0) return {3, 2, 2, 4};
    if (affinity >= -22) return {4, 3, 3, 4};
    if (affinity >= -48) return {6, 4, 3, 5};
    if (affinity >= -74) return {7, 5, 5, 7};
    return {9, 6, 7, 12};
}

// For 50 of 80 the damage is 37.5, which becomes 38. Damage of 0.3 percent counts as 0 points, so
// its repair costs nothing.
int damagePercent(float current, float maximum) {
    const float x = 100.0f - current / maximum * 100.0f;
    // A maximum of 0 gives an infinity or a NaN, which this catches. The size limit also keeps the
    // cast to int below in range.
    if (!std::isfinite(x) || std::fabs(x) > 1.0e9f) {
        return 0;  // no maximum to measure against
    }
    // Rounding to two decimals first can tip the second rounding: 37.496 becomes 37.5 here and
    // then 38, where rounding it directly would give 37.
    const float y = std::floor(x * 100.0f + 0.5f) / 100.0f;
    int n = static_cast<int>(y);
    if (y >= static_cast<float>(n) + 0.5f) {
        ++n;
    }
    return n;
}

void repairDocks(Game& game) {
    Player& player = game.player;
    printMessage(game, 2009);
    if (player.APoints >= player.MAPoints && player.HPoints >= player.MHPoints) {
        // Nothing to offer: say so instead of a menu without options.
        game.out() << "Your armor and hull are at full strength; there is nothing to repair." << '\n' << '\n';
        return;
    }
    const int choice = repairMenu(game);
    if (choice == kLeaveDocks) {
        return;
    }
    // The affinity is read once and used for both the rates and the text of the quote, so the two
    // cannot disagree.
    const int affinity = player.affinityWith(game.universe.Current_Station.Affiliation, game.random);
    const RepairRates rates = repairRates(affinity);
    // Drops the 0 of a repair that is not needed and numbers off the menu, so the cast below gets
    // only 1 to 3, the values of RepairKind.
    if (choice < 1 || choice > 3) {
        return;
    }
    const RepairKind kind = static_cast<RepairKind>(choice);
    if (!confirmRepair(game, kind, affinity, rates)) {
        return;
    }
    // Held as long long so that each product with a rate below is computed in 64 bits before it is
    // compared with the holdings.
    const long long points = pointsFor(kind, player);
    if (player.Cargo.Xarn < points * rates.Xarn || player.Cargo.Rubies < points * rates.Rubies ||
        player.Cargo.Diamonds < points * rates.Diamonds || player.Cargo.Draconic < points * rates.Draconic) {
        printMessage(game, 2013);
        game.out() << shortfallLine(player.Cargo, {{Resource::Xarn, points * rates.Xarn},
                                                   {Resource::Rubies, points * rates.Rubies},
                                                   {Resource::Diamonds, points * rates.Diamonds},
                                                   {Resource::Draconic, points * rates.Draconic}})
                   << '\n'
                   << '\n';
        return;
    }
    const int p = static_cast<int>(points);
    player.changeXarn(p * rates.Xarn, "sub");
    player.changeRubies(p * rates.Rubies, "sub");
    player.changeDiamonds(p * rates.Diamonds, "sub");
    player.changeDraconic(p * rates.Draconic, "sub");
    // Each test rules out only the other part's kind, so Both passes the two of them. Setting the
    // maximum also restores the fraction of a point lost in rounding.
    if (kind != RepairKind::Hull) {
        player.changeAPoints(player.MAPoints, "set");
    }
    if (kind != RepairKind::Armor) {
        player.changeHPoints(player.MHPoints, "set");
    }
}

int repairMenu(Game& game) {
    const Player& player = game.player;
    std::ostream& out = game.out();
    const bool armorDamaged = player.APoints < player.MAPoints;
    const bool hullDamaged = player.HPoints < player.MHPoints;
    out << "Please choose how you want to proceed:" << '\n';
    // The numbers stay fixed when an option is hidden: with only the hull damaged the menu shows
    // just 2.
    if (armorDamaged) {
        out << "1) Repair Armor" << '\n';
    }
    if (hullDamaged) {
        out << "2) Repair Hull" << '\n';
    }
    if (armorDamaged && hullDamaged) {
        out << "3) Repair Both" << '\n';
    }
    out << ">";
    const std::optional<int> choice = readChoice(game, game.choices.menuChoice);
    out << '\n';
    if (!choice) {
        printInvalidChoice(game);
        return kLeaveDocks;
    }
    // A hidden option's number can still be typed, so each one is checked against the damage
    // again.
    switch (*choice) {
        case 1:
            if (armorDamaged) return 1;
            printMessage(game, 2010);
            return 0;
        case 2:
            if (hullDamaged) return 2;
            printMessage(game, 2011);
            return 0;
        case 3:
            if (armorDamaged && hullDamaged) return 3;
            printMessage(game, 2012);
            return 0;
        default: return *choice;
    }
}

bool confirmRepair(Game& game, RepairKind kind, int affinity, const RepairRates& rates) {
    std::ostream& out = game.out();
    const Player& player = game.player;
    const char* what = kind == RepairKind::Armor  ? "armor"
                       : kind == RepairKind::Hull ? "hull"
                                                  : "armor and hull";
    out << "Due to your current affinity with the entity that owns this station, " << affinity
        << ", the cost for repairing your " << what
        << " to full strength will be, per percentage point (rounded):" << '\n';
    // One point makes printCosts show the bare rates.
    printCosts(out, rates, 1);
    if (kind == RepairKind::Armor) {
        out << "Your armor is damaged by " << percentText(armorPoints(player)) << ".  The total cost to repair will be: "
            << '\n';
        printCosts(out, rates, armorPoints(player));
    } else if (kind == RepairKind::Hull) {
        out << "Your hull is damaged by " << percentText(hullPoints(player)) << ".  The total cost to repair will be: "
            << '\n';
        printCosts(out, rates, hullPoints(player));
    } else {
        out << "Your armor is damaged by " << percentText(armorPoints(player)) << ".  The cost to repair will be: " << '\n';
        printCosts(out, rates, armorPoints(player));
        out << "Your hull is damaged by " << percentText(hullPoints(player)) << ".  The cost to repair will be: " << '\n';
        printCosts(out, rates, hullPoints(player));
        out << "The total cost to repair will be: " << '\n';
        // At 3 Xarn a point, 38 armor and 10 hull points are quoted as 114 and 30, and the total
        // here as 48 x 3 = 144.
        printCosts(out, rates, armorPoints(player) + hullPoints(player));
    }
    if (askYesNo(game, "Continue with Repair?", "(Y/y)es, (N/n)o", ">")) {
        return true;
    }
    printMessage(game, 29);
    out << '\n';
    return false;
}

}  // namespace kv
