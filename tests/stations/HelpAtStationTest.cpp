/*
 * Visits a scripted station twice, once with a "?" line and once without, and compares the two
 * runs. The text that only the "?" run printed must hold the option explanations. The random
 * source must stand at the same point after both runs, so asking for help cannot shift later
 * rolls.
 */
#include <gtest/gtest.h>

#include "StationFixtures.h"
#include "stations/Pricing.h"
#include "stations/StationVisit.h"

namespace kv::test {
namespace {

struct Visit {
    std::string output;
    int nextDraw = 0;
};

Visit visit(const std::string& input) {
    StationScene scene;
    scene.dockAt(stationNamed("Calm Beta", 0, "Earth Alliance"));
    scene.input(input);
    // The market cases script no way out, so their visit ends when the input runs dry; the output
    // gathered so far is still returned.
    try {
        visitStation(scene.game(), "Calm Beta");
    } catch (const InputClosed&) {
    }
    // next() itself draws, so it is read only once the visit is over.
    return {scene.output(), scene.random().next()};
}

// "?" at the station menu and in the market: the options explained and the menu
// again; the visit then goes on exactly as without it, drawing nothing more.
TEST(HelpAtStation, TheStationMenuAndTheMarketExplainTheirOptions) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        std::vector<std::string> explained;
    };
    const Case cases[] = {
        {"station menu", "", "8\n", {"1) Station Emporium: The market", "2) Repair Docks: Repair", "8) Depart: Leave"}},
        {"market", "1\n", "", {"1) Weapons: Browse the weapons", "2) Ships: Browse the ships"}},
        {"weapon kinds", "1\n1\n", "", {"1) Lasers: List the lasers"}},
    };
    for (const Case& c : cases) {
        const Visit without = visit(c.before + c.after);
        const Visit with = visit(c.before + "?\n" + c.after);
        const std::string help = insertedHelp(without.output, with.output);
        for (const std::string& line : c.explained) {
            EXPECT_NE(help.find(line), std::string::npos) << c.name << ": " << line << "\n" << help;
        }
        EXPECT_EQ(with.nextDraw, without.nextDraw) << c.name;
    }
}

TEST(ShortPrice, XarnFirstThenTheOtherResourcesInOneShortLine) {
    EXPECT_EQ(shortPrice(Resources{.Xarn = 120}), "120 Xarn");
    EXPECT_EQ(shortPrice(Resources{.Xarn = 120, .Rubies = 36, .Draconic = 10, .Nuclear_Waste = 2}),
              "120 Xarn + 36 Ru 10 Dr 2 NW");
    EXPECT_EQ(shortPrice(Resources{.Lithium = 5}), "0 Xarn + 5 Li");
}

}  // namespace
}  // namespace kv::test
