/*
 * Runs the bar as a menu loop over three services that work on the player's wing and on the visit
 * state in game.visit. The pilots on offer are drawn once, when the hire screen first opens, so
 * coming back to it during the visit shows the same people and fees. Hiring moves a pilot from the
 * visit's list to the player's Wingmen; dismissing erases one from there without a refund. Rumours
 * are built on request from the player's missions and relationships.
 */
#include "stations/Bar.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/EnemyForceGeneration.h"
#include "context/Game.h"
#include "context/Prompts.h"
#include "stations/Pricing.h"
#include "stations/ServicePrompts.h"

namespace kv {

namespace {

constexpr std::array<std::string_view, 20> kPilotNames = {
    "Ayla Venn",  "Dorrik Hale", "Sena Marlow", "Tobias Crane", "Irsa Kell",     "Mirek Daln",   "Juno Atrell",
    "Kaspar Voss", "Lio Farren", "Nadia Quill", "Orrin Vale",   "Petra Sorn",    "Quen Idris",   "Rhea Talvo",
    "Silas Brandt", "Tamsin Roe", "Ulric Feyn", "Vesna Karr",   "Wren Halloway", "Yusuf Amari",
};

// Maps a random number into the range: with first 3 and span 4, a draw of 10 gives 10 % 4 + 3 = 5.
// The span must not be zero, since it is the divisor.
int drawIn(Game& game, const IdRange& range) { return game.random.next() % range.span() + range.first; }

// Arms one kind of hardpoint with a fresh draw for each slot, so two lasers on the same ship can
// differ. The list belongs to the ship being changed, and its size is read once before the first
// installWeapon call.
void armAll(Game& game, Ship& ship, const std::vector<HardpointSlot>& list, const IdRange& ids,
            std::string_view kind) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        ship.installWeapon(drawIn(game, ids), kind, game.stationData);
    }
}

// Compares against three places: the player, the wing and the offers drawn so far. Names stay
// unique only if the caller adds a finished offer to the visit's list before drawing the next one.
bool nameTaken(const Game& game, std::string_view name) {
    if (game.player.Pilot_Name == name) {
        return true;
    }
    for (const Player& wingman : game.player.Wingmen) {
        if (wingman.Pilot_Name == name) {
            return true;
        }
    }
    for (const PilotForHire& offer : game.visit.pilotsForHire) {
        if (offer.pilot.Pilot_Name == name) {
            return true;
        }
    }
    return false;
}

std::string describePilot(const Player& pilot) {
    return pilot.Pilot_Name + ", " + pilot.Rank + ", flying the " + pilot.Name + " (" + pilot.Class + ")";
}

// Casting to int drops the fraction: 45.7 of 80 reads "hull 45/80", and a hull of 0.5 reads as 0
// yet is not called destroyed.
std::string hullState(const Player& wingman) {
    if (wingman.HPoints <= 0) {
        return "ship destroyed";
    }
    return "hull " + std::to_string(static_cast<int>(wingman.HPoints)) + "/" +
           std::to_string(static_cast<int>(wingman.MHPoints));
}

}  // namespace

// Whole-number division drops the remainder: rank 3 with a ship of 5009 Xarn costs 300 + 500 =
// 800.
int wingmanFee(int rankId, int shipXarnPrice) { return kFeePerRank * rankId + shipXarnPrice / 10; }

void drawPilotsForHire(Game& game) {
    VisitState& visit = game.visit;
    if (visit.pilotsDrawn) {
        return;
    }
    // Set before drawing, so a visit that ends up with few or no offers is not drawn again.
    visit.pilotsDrawn = true;
    std::optional<EnemyRankRow> row = enemyRankRow(game.player.Rank, game.player.Class);
    if (!row) {
        row = enemyRankRow("Private", "");
    }
    for (int k = 0; k < kPilotsAtTheBar; ++k) {
        PilotForHire offer;
        Player& pilot = offer.pilot;
        const int raceId = game.random.next() % 7 + 1;
        const int rankId = drawIn(game, row->rank);
        const int shipId = drawIn(game, row->ship);
        pilot.setupOpponent(rankId, raceId, shipId, game.stationData);
        // The ship lookup made by setupOpponent leaves its result in stationData.ships, so this
        // test belongs directly after it, before further calls use the same data.
        if (game.stationData.ships.empty()) {
            continue;  // no such ship: no pilot to offer
        }
        armAll(game, pilot, pilot.Laser_Banks, row->lasers, "Laser");
        armAll(game, pilot, pilot.Missile_Turrets, row->missiles, "Missile");
        armAll(game, pilot, pilot.Bomb_Holds, row->bombs, "Bomb");
        pilot.CEXPLvl = rankId;
        pilot.Affiliated = "Earth Alliance";
        // Rebuilt for each pilot because the offer added in the previous round has used up a name.
        // Filtering first means one draw is enough, and the empty check keeps the modulo below
        // from dividing by zero.
        std::vector<std::string_view> free;
        for (std::string_view name : kPilotNames) {
            if (!nameTaken(game, name)) {
                free.push_back(name);
            }
        }
        if (free.empty()) {
            break;
        }
        pilot.Pilot_Name = std::string(free[static_cast<std::size_t>(game.random.next() % static_cast<int>(free.size()))]);
        const Purchase ship = pricePurchase(game, "Ship", shipId);
        offer.fee = wingmanFee(rankId, ship.price.Xarn);
        visit.pilotsForHire.push_back(std::move(offer));
    }
}

bool hireWingman(Game& game, std::size_t index) {
    std::ostream& out = game.out();
    std::vector<PilotForHire>& offers = game.visit.pilotsForHire;
    if (index >= offers.size()) {
        return false;
    }
    Player& player = game.player;
    // Every entry in Wingmen counts towards the limit, including one whose hull is at zero, until
    // dismissMenu removes it.
    if (static_cast<int>(player.Wingmen.size()) >= kMaxWingmen) {
        out << "Your wing is full: " << kMaxWingmen << " wingmen already fly with you.  Dismiss one to make room."
            << '\n'
            << '\n';
        return false;
    }
    const PilotForHire& offer = offers[index];
    if (player.Cargo.Xarn < offer.fee) {
        out << offer.pilot.Pilot_Name << " asks " << offer.fee << " Xarn; you hold " << player.Cargo.Xarn << "."
            << '\n'
            << '\n';
        return false;
    }
    player.changeXarn(offer.fee, "sub");
    out << offer.pilot.Pilot_Name << " joins your wing for " << offer.fee << " Xarn." << '\n' << '\n';
    // The pilot must be copied before the erase, because offer refers to an element of offers and
    // is no longer valid once that element is removed.
    player.Wingmen.push_back(offer.pilot);
    offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void hireMenu(Game& game) {
    std::ostream& out = game.out();
    drawPilotsForHire(game);
    const int flying = static_cast<int>(game.player.Wingmen.size());
    out << "Wingmen flying with you: " << flying << " of " << kMaxWingmen << "." << '\n';
    if (flying >= kMaxWingmen) {
        out << "Your wing is full: " << kMaxWingmen << " wingmen already fly with you.  Dismiss one to make room."
            << '\n'
            << '\n';
        return;
    }
    const std::vector<PilotForHire>& offers = game.visit.pilotsForHire;
    if (offers.empty()) {
        out << "No other pilot here is looking for work." << '\n' << '\n';
        return;
    }
    std::vector<std::string> labels;
    // Labels follow the order of offers, so the position picked is also the index hireWingman
    // expects.
    for (const PilotForHire& offer : offers) {
        labels.push_back(describePilot(offer.pilot) + ": " + std::to_string(offer.fee) + " Xarn");
    }
    const std::optional<std::size_t> picked = pickFromList(
        game, "Pilots looking for a wing (the fee is paid once; you hold " + std::to_string(game.player.Cargo.Xarn) +
                  " Xarn):",
        labels, "Back to the bar");
    if (picked) {
        hireWingman(game, *picked);
    }
}

void dismissMenu(Game& game) {
    std::vector<Player>& wingmen = game.player.Wingmen;
    if (wingmen.empty()) {
        game.out() << "No wingmen fly with you." << '\n' << '\n';
        return;
    }
    std::vector<std::string> labels;
    for (const Player& wingman : wingmen) {
        labels.push_back(describePilot(wingman) + ", " + hullState(wingman));
    }
    const std::optional<std::size_t> picked = pickFromList(game, "Which wingman do you let go?", labels, "Back to the bar");
    if (!picked) {
        return;
    }
    game.out() << wingmen[*picked].Pilot_Name << " leaves your wing." << '\n' << '\n';
    wingmen.erase(wingmen.begin() + static_cast<std::ptrdiff_t>(*picked));
}

void tellRumour(Game& game) {
    std::ostream& out = game.out();
    if (game.visit.rumourTold) {
        out << "You have heard all the talk there is for now.  Come back on your next visit." << '\n' << '\n';
        return;
    }
    // Marked as told before any rumour is found, so an empty round of talk also uses up the
    // visit's one request.
    game.visit.rumourTold = true;
    std::vector<std::string> rumours;
    for (const Mission& mission : game.player.Missions) {
        const std::string& target = mission.Target_Name;
        if (target.empty() || target == "Null" || target == "No Information") {
            continue;
        }
        // The place is pieced together from what is known: system and sector give "X in the Y
        // sector", a sector alone "the Y sector", and neither "these lanes".
        std::string where = mission.Locale_System;
        if (!mission.Locale_Sector.empty() && mission.Locale_Sector != "Null") {
            where += (where.empty() ? "the " : " in the ") + mission.Locale_Sector + " sector";
        }
        rumours.push_back("Word is that " + target + " has been seen around " + (where.empty() ? "these lanes" : where) +
                          ".");
    }
    for (const Relationship& relation : game.player.Relationships) {
        // The limit is inclusive: -23 yields a rumour, -22 does not.
        if (relation.Relation_Affinity <= -23) {
            rumours.push_back("They say " + relation.Relation_Name +
                              " ships are prowling the lanes near here, and they are " +
                              affinityTier(relation.Relation_Affinity) + " towards you.");
        }
    }
    if (rumours.empty()) {
        out << "The talk is all of prices and old battles; nothing you can use." << '\n' << '\n';
        return;
    }
    out << rumours[static_cast<std::size_t>(game.random.next() % static_cast<int>(rumours.size()))] << '\n' << '\n';
}

void bar(Game& game) {
    game.out() << "You step into the bar.  Pilots between contracts nurse their drinks, and the talk is of the lanes."
               << '\n';
    while (true) {
        Menu menu;
        menu.heading = message(game, 1);
        menu.options = {{1, "Hire a wingman"}, {2, "Dismiss a wingman"}, {3, "Listen for rumours"},
                        {4, "Back to station menu"}};
        menu.prompt = ">";
        menu.defaultChoice = 4;
        // Leaving goes through the default branch, which choice 4 reaches; the other three come
        // back to the menu.
        switch (askMenu(game, game.choices.menuChoice, menu)) {
            case 1: hireMenu(game); break;
            case 2: dismissMenu(game); break;
            case 3: tellRumour(game); break;
            default: return;
        }
    }
}

}  // namespace kv
