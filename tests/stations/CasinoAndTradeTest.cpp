/*
 * Drives the casino, the resource exchange and the item shop with typed input and checks holdings,
 * station stock and printed text. A scene is given a docked station where one is needed, then
 * cargo and input lines, and the menu function runs until its leave option, a purchase or a
 * refusal ends it. Trades change both sides: the player's cargo and the station's market lines,
 * which are therefore read back from the scene. Pure rate and odds functions are also checked
 * directly, without a scene.
 */
#include <gtest/gtest.h>

#include "StationFixtures.h"
#include "stations/Casino.h"
#include "stations/ModulesMenu.h"
#include "stations/ResourceTrade.h"
#include "stations/StationMarket.h"

namespace kv::test {
namespace {

TEST(Casino, StakesWinOrLoseByTheRollAndNeverExceedTheHoldings) {
    struct Case {
        const char* name;
        std::vector<int> draws;
        const char* input;
        int xarnLeft;
        const char* shown;
    };
    // A draw is one less than the face shown, so 55 shows 56, the lowest winning roll, and 54
    // shows 55, the highest losing one. Staking the whole 100 is allowed and 101 is not. The
    // closing 0 in the input leaves the table, since the casino keeps asking for stakes.
    const std::vector<Case> cases = {
        {"56 wins", {55}, "50\n0\n", 150, "The die shows 56.  You win 50 Xarn!\n"},
        {"55 loses", {54}, "50\n0\n", 50, "The die shows 55.  The house keeps your 50 Xarn.\n"},
        {"100 wins the whole purse", {99}, "100\n0\n", 200, "The die shows 100.  You win 100 Xarn!"},
        {"above the holdings", {}, "101\n0\n", 100, "You can't stake more than the 100 Xarn you hold.\n"},
        {"a negative stake", {}, "-5\n0\n", 100, "<msg 5>\n"},
        {"0 leaves at once", {}, "0\n", 100, "Come back soon, pilot."},
    };
    for (const Case& c : cases) {
        StationScene scene;
        scene.player().Cargo.Xarn = 100;
        scene.random().script(std::deque<int>(c.draws.begin(), c.draws.end()));
        scene.input(c.input);
        casino(scene.game());
        EXPECT_EQ(scene.player().Cargo.Xarn, c.xarnLeft) << c.name;
        const std::string out = scene.output();
        EXPECT_NE(out.find(c.shown), std::string::npos) << c.name << "\n" << out;
        // This holds for the case that leaves at once too, so the odds must be printed before the
        // first stake is read.
        EXPECT_NE(out.find("Your chance: you win 45 times in 100 and lose 55 times in 100.\n"), std::string::npos);
        // A scripted roll left over would mean that a stake was settled without rolling the die.
        EXPECT_EQ(scene.random().scriptedLeft(), 0u) << c.name;
    }
}

TEST(Casino, LosingIsLikelierThanWinning) {
    int wins = 0;
    // Every face is tried once, and 56 to 100 are 45 winning faces. This ties the rule to the odds
    // the casino prints, so changing one requires changing the other.
    for (int roll = 1; roll <= 100; ++roll) {
        wins += casinoWins(roll) ? 1 : 0;
    }
    EXPECT_EQ(wins, 45);
}

TEST(ResourceTrade, RatesAndYields) {
    struct Case {
        Resource give;
        Resource take;
        float multiplier;
        long long amount;
        long long yield;
    };
    // The yield is amount times the given rate divided by the taken rate, rounded down. At 0.5 the
    // Rubies' 3 becomes 4.5 and is cut to 4, so 10 bring 40. At -0.9 it would be 0.3, but the
    // floor of 1 makes 10 bring 10.
    const Case cases[] = {
        {Resource::Rubies, Resource::Xarn, 0, 10, 30},
        {Resource::Xarn, Resource::Rubies, 0, 10, 3},      // rounded down
        {Resource::Xarn, Resource::Platinum, 0, 9, 0},     // not one unit
        {Resource::Rubies, Resource::Xarn, 0.5f, 10, 40},  // 3 raised by half: 4
        {Resource::Platinum, Resource::Uranium, 0.5f, 12, 15},
        {Resource::Rubies, Resource::Xarn, -0.9f, 10, 10},  // a rate never falls below 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tradeYield(c.amount, c.give, c.take, c.multiplier), c.yield)
            << resourceLabel(c.give) << " to " << resourceLabel(c.take) << " at " << c.multiplier;
    }
    // Xarn is the unit the others are measured in, so its rate stays 1 even under a large
    // multiplier.
    EXPECT_EQ(resourceRate(Resource::Xarn, 5.0f), 1);
}

// At a market of 100 of everything and a multiplier of 0.5, Rubies (worth 3) have
// a middle price of 4.50: the first unit bids 4.23 and asks 4.77, and each unit
// traded moves the next one's price by about 0.02.
TEST(ResourceTrade, AStationTradesAtItsMarketAndRefusesWhatCannotBePaid) {
    struct Case {
        const char* name;
        const char* input;
        MarketLine platinum;
        int rubies, xarn, platinumHeld;
        const char* shown;
        int rubyStock, rubyDemand;
    };
    const MarketLine full = fullLine(100);
    // Rubies are 2nd in the list, Xarn 1st, Platinum 6th; Back is 10.
    const Case cases[] = {
        {"rubies sold unit by unit", "2\n1\n10\n10\n", full, 0, 50 + 41, 0, "You trade 10 Rubies for 41 Xarn.\n", 100,
         90},
        {"rubies bought with 50 Xarn: 10 cost 48.55, paid 49", "1\n2\n50\n10\n", full, 20, 1, 0,
         "You trade 49 Xarn for 10 Rubies.\n", 90, 100},
        {"barter: 41.45 Xarn of Rubies buy 2 Platinum for 31.86, the rest paid in Xarn", "2\n6\n10\n10\n", full, 0,
         50 + 9, 2, "You trade 10 Rubies for 2 Platinum.\nThe station pays the rest in Xarn: 9 Xarn.\n", 100, 90},
        {"more than held", "2\n1\n11\n10\n", full, 10, 50, 0, "You hold only 10 Rubies.\n", 100, 100},
        {"the same resource", "2\n2\n10\n", full, 10, 50, 0, "Choose two different resources to trade.\n", 100, 100},
        {"not worth one unit", "2\n6\n1\n10\n", full, 10, 50, 0,
         "1 Rubies is not worth a single unit of Platinum here.\n", 100, 100},
        {"sold out", "2\n6\n10\n", MarketLine{100, 100, 0, 100, 100}, 10, 50, 0,
         "The station has no Platinum left to sell.\n", 100, 100},
        {"the screen", "10\n", full, 10, 50, 0,
         "1) Xarn: you hold 50\n2) Rubies: bid 4.23, ask 4.77, stock 100, demand 100, you hold 10\n", 100, 100},
    };
    for (const Case& c : cases) {
        StationScene scene;
        Station station = withMarket(stationNamed("Bazaar Alpha", 0.5f, "Earth Alliance"), full);
        // Only Platinum's line is replaced, so the sold-out case still has a normal market for
        // Rubies. This has to happen before docking, as the checks below read the scene's station.
        marketLine(station, Resource::Platinum) = c.platinum;
        scene.dockAt(station);
        scene.player().Cargo.Rubies = 10;
        scene.player().Cargo.Xarn = 50;
        scene.input(c.input);
        stationTrade(scene.game());
        EXPECT_EQ(scene.player().Cargo.Rubies, c.rubies) << c.name;
        EXPECT_EQ(scene.player().Cargo.Xarn, c.xarn) << c.name;
        EXPECT_EQ(scene.player().Cargo.Platinum, c.platinumHeld) << c.name;
        // Selling to the station lowers its demand and buying from it lowers its stock; the other
        // figure stays at 100. A refusal must leave both alone.
        EXPECT_EQ(marketLine(scene.station(), Resource::Rubies).Stock, c.rubyStock) << c.name;
        EXPECT_EQ(marketLine(scene.station(), Resource::Rubies).Demand, c.rubyDemand) << c.name;
        EXPECT_NE(scene.output().find(c.shown), std::string::npos) << c.name << "\n" << scene.output();
    }
}

TEST(ResourceTrade, AStationBuysNoMoreThanItsDemand) {
    StationScene scene;
    Station station = withMarket(stationNamed("Bazaar Beta", 0, "Earth Alliance"), fullLine(100));
    marketLine(station, Resource::Rubies).Demand = 5;
    scene.dockAt(station);
    scene.player().Cargo.Rubies = 10;
    // The offer of 6 exceeds the demand of 5 and is refused whole, not cut down to 5. The second
    // attempt with exactly 5 succeeds and brings the demand to 0.
    scene.input("2\n1\n6\n2\n1\n5\n10\n");
    stationTrade(scene.game());
    const std::string out = scene.output();
    EXPECT_NE(out.find("The station buys only 5 more Rubies.\n"), std::string::npos) << out;
    // With no demand left there is no bid to show. The ask is still 3 plus 6 percent, 3.18,
    // because units sold to the station do not add to its stock or shift that price.
    EXPECT_NE(out.find("bid -, ask 3.18, stock 100, demand 0, you hold 5"), std::string::npos) << out;
    EXPECT_EQ(scene.player().Cargo.Rubies, 5);
    EXPECT_EQ(marketLine(scene.station(), Resource::Rubies).Demand, 0);
}

TEST(ResourceTrade, AnEnemyStationDoesNotTrade) {
    StationScene scene;
    scene.dockAt(stationNamed("Spire Omega", 0, "Juslorth Empire"));
    scene.player().Cargo.Rubies = 10;
    stationTrade(scene.game());  // reads nothing
    // Comparing the whole output, not searching in it, proves that no price list or prompt is
    // printed before the refusal.
    EXPECT_EQ(scene.output(), "This station does not trade with pilots of the Earth Alliance.\n\n");
    EXPECT_EQ(scene.player().Cargo.Rubies, 10);
}

TEST(ModulesMenu, ItemsAreListedPricedAndStoredWhenBought) {
    StationScene scene([](FixtureDatabase& db) {
        db.item(1, "Basic Clone", 600);
        db.item(2, "Star Chart Bundle", 80, 10);
    });
    // The multiplier of 0.5 raises both parts of the bundle's price, 80 Xarn to 120 and 10 Rubies
    // to 15. The player holds exactly that, so both end at 0 and an exact match must be accepted.
    scene.dockAt(stationNamed("Supply Alpha", 0.5f));
    scene.player().Cargo.Xarn = 120;
    scene.player().Cargo.Rubies = 15;
    // The 2 picks the bundle from the list and the 1 buys it.
    scene.input("2\n1\n");
    modulesMenu(scene.game());
    EXPECT_EQ(scene.player().Cargo.Xarn, 0);  // 80 raised by half
    EXPECT_EQ(scene.player().Cargo.Rubies, 0);
    // A purchase goes into the station's first storage slot and is not fitted to the ship. The
    // slot keeps the id together with the type.
    EXPECT_EQ(scene.station().Storage_Slots[0].IID, 2);
    EXPECT_EQ(scene.station().Storage_Slots[0].Item_Type, "Item");
    const std::string out = scene.output();
    // Basic Clone would cost 900 here, far above the 120 held, yet it is listed: being unable to
    // pay does not hide an item. The way back is numbered one past the last item.
    EXPECT_NE(out.find("<msg 1>\n1) Basic Clone\n2) Star Chart Bundle\n3) Back to market menu\n>"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Star Chart Bundle\nDescription:\nStar Chart Bundle description\n\nResource Cost: \n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("<msg 13>"), std::string::npos);
}

TEST(ModulesMenu, RefusalsAndNothingOnOffer) {
    {
        StationScene scene([](FixtureDatabase& db) { db.item(1, "Basic Clone", 600); });
        scene.dockAt(stationNamed("Supply Beta"));
        // One Xarn below the unraised price of 600. The refusal must take nothing and leave the
        // storage slot empty.
        scene.player().Cargo.Xarn = 599;
        scene.input("1\n");
        modulesMenu(scene.game());
        EXPECT_EQ(scene.player().Cargo.Xarn, 599);
        EXPECT_TRUE(scene.station().Storage_Slots[0].isEmpty());
        EXPECT_NE(scene.output().find("You do not have enough resources to purchase this item."), std::string::npos);
    }
    {
        StationScene scene;  // no items at all
        scene.dockAt(stationNamed("Supply Gamma"));
        // With an empty list the menu returns before showing a prompt, which the comparison of the
        // whole output confirms.
        modulesMenu(scene.game());  // reads nothing
        EXPECT_EQ(scene.output(), "Nothing on offer here fits or can be carried by your ship.\n\n");
    }
}

}  // namespace
}  // namespace kv::test
