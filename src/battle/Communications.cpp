/*
 * Runs the talks of a battle, both the hails the player sends and the terms an enemy offers. A
 * player's hail goes from an affinity lookup through an answer roll and a request menu to a reply,
 * and its result is left in game.battle (hailDone, noBattle) because the hail functions return
 * nothing. An enemy's talk starts from the two hull percentages and ends in changed battle states
 * or cargo. The affinity band picks which message is shown, not the odds of the roll. The rolls
 * share game.random, so adding or moving a draw shifts the results of those after it.
 */
#include "battle/Communications.h"

#include <array>
#include <cstdint>
#include <string>

#include "battle/HailReports.h"
#include "context/Game.h"
#include "context/Prompts.h"

namespace kv {

namespace {

// A message picked at random from `span` neighbours starting at `base`.
struct MessageSpan {
    int base = 0;
    // Used as a divisor when a message is picked, so it must never be 0.
    int span = 1;
};

void printOneOf(Game& game, MessageSpan messages) {
    // The picked number runs from base to base + span - 1: {47, 4} gives message 47, 48, 49 or 50.
    printMessage(game, messages.base + game.random.next() % messages.span);
}

// The planet's replies: for each request 1 to 4, granted and refused, by band.
struct ReplyRow {
    // Indexed by bandIndex, so the three entries must stay in the order of the AffinityBand
    // values.
    MessageSpan granted[3];  // high, middle, low
    MessageSpan refused[3];
};

// Rows are found as request - 1, so their order must follow the request numbers below. A refused
// trade at middle affinity is kReplies[3].refused[1], which is one of the messages 317 to 319.
constexpr std::array<ReplyRow, 4> kReplies = {{
    {{{107, 3}, {127, 2}, {147, 2}}, {{117, 2}, {137, 3}, {157, 3}}},  // information
    {{{167, 3}, {187, 2}, {207, 2}}, {{177, 2}, {197, 3}, {217, 3}}},  // enemies nearby
    {{{227, 3}, {247, 2}, {267, 2}}, {{237, 2}, {257, 3}, {277, 3}}},  // surrender
    {{{287, 3}, {307, 2}, {327, 2}}, {{297, 2}, {317, 3}, {337, 3}}},  // trade
}};
// "Nothing": always granted.
constexpr MessageSpan kNothingReplies[3] = {{347, 5}, {367, 5}, {397, 5}};

constexpr int kRequestInformation = 1;
constexpr int kRequestEnemies = 2;
constexpr int kRequestSurrender = 3;
constexpr int kRequestTrade = 4;
constexpr int kRequestNothing = 5;

// Between converts to 3, one past the end of the three-entry tables, so callers must return on
// Between before they index with this.
std::size_t bandIndex(AffinityBand band) { return static_cast<std::size_t>(band); }

// The two-option menus share their shape: a heading message, two lines, ">",
// and the second option for anything that is not 1 or 2.
bool twoOptionMenu(Game& game, int headingMessage, std::string first, std::string second) {
    Menu menu;
    menu.heading = message(game, headingMessage);
    menu.options = {{1, std::move(first)}, {2, std::move(second)}};
    menu.prompt = ">";
    menu.defaultChoice = 2;
    return askMenu(game, game.choices.battleChoice, menu) == 2;
}

// What the player gives up when the terms are accepted: the ship is stripped and
// the pilot surrenders, or by the capture roll is taken. The battle keeps the ship
// as it was, for a clone to wake in.
void playerSurrenders(Game& game) {
    Player& player = game.player;
    // The copy has to be taken before clearShip, which strips the very ship it is meant to keep.
    game.battle.shipGivenUp = static_cast<const Ship&>(player);
    player.clearShip();
    player.setBattleState(std::string(battle_state::Surrendered));
    const int c = game.random.next() % 25 + 1;
    // Twelve of the 25 rolls (1, 9 to 18 and 25) turn the surrender into a capture, replacing the
    // state set just above.
    if (c == 1 || (c >= 9 && c <= 18) || c == 25) {
        player.setBattleState(std::string(battle_state::Captured));
    }
}

void demandRansom(Game& game) {
    Resources demand = drawRansomDemand(game);
    // A refusal ends the matter here: nothing is taken and no battle state changes.
    if (!ransomPrompt(game, demand)) {
        return;
    }
    for (Resource which : kResourceOrder) {
        // A reference into the local demand, so setting it to 0 below marks that resource as paid.
        // Each amount is at most 30 percent of the cargo it was drawn from, so the payment can't
        // exceed what the player carries.
        int& amount = resourceAmount(demand, which);
        if (amount != 0) {
            game.player.changeResource(which, amount, "sub");
            amount = 0;
        }
    }
}

}  // namespace

AffinityBand affinityBand(int affinity) {
    if (affinity >= 26) {
        return AffinityBand::High;
    }
    // Bounded on both sides so that 25 and -22 fail all three tests and reach Between at the end.
    if (affinity >= -21 && affinity <= 24) {
        return AffinityBand::Middle;
    }
    if (affinity <= -23) {
        return AffinityBand::Low;
    }
    return AffinityBand::Between;
}

bool hailAnswer(Game& game, int affinity) {
    const int r = game.random.next() % 300 + 1;
    // True for r up to 179, so 179 of 300 hails are answered, whatever the affinity.
    const bool answers = 2 * r < 360;
    const AffinityBand band = affinityBand(affinity);
    // Here the roll no longer counts: even r = 300 is reported as an answer. The check must come
    // before bandIndex is used.
    if (band == AffinityBand::Between) {
        return true;
    }
    constexpr int kAnswerBase[3] = {47, 67, 87};
    constexpr int kIgnoreBase[3] = {57, 77, 97};
    const std::size_t b = bandIndex(band);
    printOneOf(game, {answers ? kAnswerBase[b] : kIgnoreBase[b], 4});
    return answers;
}

int hailRequestMenu(Game& game, int affinity) {
    Menu menu;
    menu.heading = message(game, 1);
    menu.options.push_back({kRequestInformation, "Ask for Information"});
    // Option numbers are fixed, not positions in the list, so the menu shows gaps when 2 or 3 is
    // left out. The two conditions exclude each other, so the player sees at most one of these
    // options.
    if (affinity >= 78) {
        menu.options.push_back({kRequestEnemies, "Check for enemies in the area"});
    }
    if (affinity <= -74) {
        menu.options.push_back({kRequestSurrender, "Demand surrender"});
    }
    menu.options.push_back({kRequestTrade, "Ask for trade"});
    menu.options.push_back({kRequestNothing, "Nothing"});
    menu.prompt = ">";
    menu.blankLines = 2;
    return askMenu(game, game.choices.battleChoice, menu);
}

bool planetReply(Game& game, int affinity, int request) {
    const int h = game.random.next() % 200 + 1;
    // True for h up to 179 of 200, so about nine requests in ten are granted. The roll is drawn
    // for "Nothing" too, although it can't change that result.
    const bool granted = request == kRequestNothing || 2 * h < 360;
    const AffinityBand band = affinityBand(affinity);
    // Comes before the request is looked at, so in this band even a number outside 1 to 5 counts
    // as granted.
    if (band == AffinityBand::Between) {
        return true;
    }
    const std::size_t b = bandIndex(band);
    if (request == kRequestNothing) {
        printOneOf(game, kNothingReplies[b]);
    } else if (request >= kRequestInformation && request <= kRequestTrade) {
        const ReplyRow& row = kReplies[static_cast<std::size_t>(request - 1)];
        printOneOf(game, granted ? row.granted[b] : row.refused[b]);
    } else {
        return false;
    }
    return granted;
}

void hailShip(Game& game) {
    const int affinity = game.player.affinityWith(game.enemies.Affiliated, game.random);
    if (!hailAnswer(game, affinity)) {
        printMessage(game, 2000);
        game.battle.hailDone = true;
        return;
    }
    // Surrender and trade don't set hailDone here, unlike the other choices.
    switch (hailRequestMenu(game, affinity)) {
        case kRequestSurrender:
            game.battle.noBattle = false;  // a ship never yields to a demand: the fight goes on
            break;
        case kRequestTrade:
            offerHailTrade(game, affinity);
            break;
        case kRequestInformation:
            reportShip(game, game.enemies, affinity);
            game.battle.hailDone = true;
            break;
        case kRequestEnemies:
            reportEnemiesAhead(game);
            game.battle.hailDone = true;
            break;
        default:
            game.battle.hailDone = true;
            break;
    }
}

void hailPlanet(Game& game, const Planet& planet) {
    const int affinity = game.player.affinityWith(planet.Affiliation, game.random);
    if (!hailAnswer(game, affinity)) {
        printMessage(game, 2000);
        game.battle.hailDone = true;
        return;
    }
    const int request = hailRequestMenu(game, affinity);
    switch (request) {
        case kRequestInformation:
        case kRequestEnemies:
            // Only a granted request leads to the report and the closing message 2001. In the
            // Between band the report comes without a reply message before it.
            if (planetReply(game, affinity, request)) {
                if (request == kRequestInformation) {
                    reportPlanet(game, planet, affinity);
                } else {
                    reportEnemiesAhead(game);
                }
                printMessage(game, 2001);
            }
            game.battle.hailDone = true;
            break;
        case kRequestSurrender:
            // Offered at -74 and below, so the band is Low: the planet yields with message 267 or
            // 268, or refuses with one of 277 to 279.
            if (planetReply(game, affinity, request)) {
                game.battle.noBattle = true;  // the planet yields: no assault follows
            } else {
                game.battle.hailDone = false;
            }
            break;
        case kRequestTrade:
            offerHailTrade(game, affinity);
            break;
        default:
            // Called for its message alone; the result is dropped because "Nothing" is always
            // granted.
            planetReply(game, affinity, request);
            game.battle.hailDone = true;
            break;
    }
}

bool incomingHailMenu(Game& game) { return twoOptionMenu(game, 2002, "Ignore it", "Answer the hail"); }

bool termsMenu(Game& game) {
    return twoOptionMenu(game, 2005, "Tell them to go to hell", "Accept their terms...");
}

bool surrenderOfferMenu(Game& game) {
    return twoOptionMenu(game, 2006, "Ask them to retransmit their message",
                         "Demand that they cease hostile activities and prepare to be boarded");
}

void offerTerms(Game& game) {
    // Message 2002 heads the hail menu: printed once.
    if (!incomingHailMenu(game) || !termsMenu(game)) {
        return;
    }
    const int t = game.random.next() % 90 + 1;
    // Of the 90 rolls, 46 to 83 make the player surrender and 84 to 90 bring a ransom demand; 1 to
    // 45 change nothing.
    if (t >= 46 && t <= 83) {
        playerSurrenders(game);
    } else if (t >= 84) {
        demandRansom(game);
    }
}

void enemyHail(Game& game, Ship& actor) {
    const float actorHull = actor.hullPercent();
    const float playerHull = game.player.hullPercent();
    // The two cases can't overlap, since one needs the enemy above 75 percent hull and the other
    // below 15. Outside both, the talking turn passes without a draw or a message. A player at 0
    // hull gets no terms.
    if (actorHull > 75.0f && playerHull > 0.0f && playerHull <= 35.0f) {
        offerTerms(game);
    } else if (actorHull < 15.0f && playerHull >= 30.0f) {
        const int r1 = game.random.next() % 10 + 1;
        const int r2 = game.random.next() % 10 + 1;
        const int r3 = game.random.next() % 10 + 1;
        // All three rolls are drawn before the test. They pass with 4, 3 and 6 chances in 10, so a
        // beaten enemy offers its surrender in 72 of 1000 talking turns.
        if (r1 > 6 && r2 > 7 && r3 > 4) {
            // Printed directly because surrenderOfferMenu is headed by message 2005's neighbour
            // 2006 and doesn't show the hail itself.
            printMessage(game, 2002);
            if (surrenderOfferMenu(game)) {
                actor.setBattleState(std::string(battle_state::Surrendered));
            }
        }
    }
}

Resources drawRansomDemand(Game& game) {
    game.random.next();  // how many resources to ask for; the demand does not use it
    Resources demand;
    for (Resource which : kResourceOrder) {
        // Drawn even for a resource the player has none of, so the number of draws doesn't depend
        // on the cargo.
        const int percent = game.random.next() % 21 + 10;
        const int carried = resourceAmount(game.player.Cargo, which);
        // The product is taken in 64 bits because a large cargo times 30 can pass the range of
        // int. The division rounds down, so 9 units at 10 percent ask for 0 and that resource
        // drops out of the demand.
        resourceAmount(demand, which) =
            carried > 0 ? static_cast<int>(static_cast<std::int64_t>(carried) * percent / 100) : 0;
    }
    return demand;
}

bool ransomPrompt(Game& game, const Resources& demand) {
    std::ostream& out = game.out();
    printMessage(game, 1000);
    out << "Ransom:\n";
    for (Resource which : kResourceOrder) {
        const int amount = resourceAmount(demand, which);
        if (amount != 0) {
            out << resourceLabel(which) << ": " << amount << '\n';
        }
    }
    out << "\n\nPay the ransom?\n(y)es/(n)o:>";
    return readYes(game);
}

}  // namespace kv
