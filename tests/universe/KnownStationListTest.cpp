// The known stations of the station list: behind one entry of their own, by
// name, narrowed by a part of a name, paged to a terminal, and the distances a
// terminal shows beside each entry.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "context/Game.h"
#include "support/GameHarness.h"
#include "universe/TravelMenus.h"

namespace kv::test {
namespace {

Station offered(const std::string& name, int distance, bool known, bool goods = false) {
    Station station;
    station.Name = name;
    station.Distance = distance;
    station.Known = known;
    if (goods) {
        station.storeItem(31, 1, "Weapon");
    }
    return station;
}

// Two fresh entries, then four known stations out of name order.
std::vector<Station> smallList() {
    return {offered("Kite Alpha", 12, false),       offered("Kite Beta", 40, false),
            offered("Vega Delta", 77, true, true),  offered("Orin Chi", 5, true),
            offered("Avel Beta", 150, true),        offered("Nova Vega Alpha", 9, true)};
}

TEST(KnownStationList, PickNarrowTurnBackAndRefuse) {
    struct Case {
        const char* what;
        const char* input;
        int picked;  // position in the list, -1 for none
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"by name, storage marked", "3\n4\ny\n", 2,
         {"2) Kite Beta\n3) Known stations (4)\n>",
          "Known stations, by name:\n0) Back to the station list\n1) Avel Beta\n2) Nova Vega Alpha\n3) Orin Chi\n"
          "4) Vega Delta (storage)\nType a number, or part of a name to narrow the list.\n>",
          "Station Name:\t\tVega Delta\nDistance:\t\t77 LY\n"}},
        {"a part of a name in any case, numbered within the narrowed list", "3\n vEGa \n2\ny\n", 2,
         {"Known stations holding \"vEGa\", by name:\n0) Back to the station list\n1) Nova Vega Alpha\n"
          "2) Vega Delta (storage)\nType a number, or part of a name to narrow the list; Enter alone shows every "
          "known station.\n>"}},
        {"Enter alone widens the list again", "3\nvega\n\n3\ny\n", 3, {"Station Name:\t\tOrin Chi\n"}},
        {"a part no name holds", "3\nzeta\n1\ny\n", 4,
         {"No known station's name holds \"zeta\".\nKnown stations, by name:\n", "Station Name:\t\tAvel Beta\n"}},
        {"back to the station list, then a fresh one", "3\n0\n2\ny\n", 1,
         {">Known stations, by name:", "4) Vega Delta (storage)\nType a number, or part of a name to narrow the "
                                       "list.\n>Please choose one of the following stations",
          "Station Name:\t\tKite Beta\n"}},
        {"a number past the narrowed list is refused and asked again", "3\norin\n2\n1\nn\n", -1,
         {"That is not", "Station Name:\t\tOrin Chi\n"}},
        {"a number past the entry of the known stations", "4\n", -1, {"That is not"}},
    };
    for (const Case& c : cases) {
        GameHarness harness(c.input);
        EXPECT_EQ(chooseStation(harness.game(), smallList()), c.picked) << c.what;
        const std::string out = harness.output();
        for (const std::string& text : c.shown) {
            EXPECT_NE(out.find(text), std::string::npos) << c.what << ": " << text << "\n" << out;
        }
        // Through a pipe, no list tells a distance; the card does.
        EXPECT_EQ(out.find(" LY)"), std::string::npos) << c.what;
    }
}

TEST(KnownStationList, WithoutKnownStationsThereIsNoEntryForThem) {
    GameHarness harness("3\n");
    EXPECT_EQ(chooseStation(harness.game(), {offered("Kite Alpha", 12, false), offered("Kite Beta", 40, false)}),
              -1);
    const std::string out = harness.output();
    EXPECT_NE(out.find("0) Cancel\n1) Kite Alpha\n2) Kite Beta\n>"), std::string::npos) << out;
    EXPECT_EQ(out.find("Known stations"), std::string::npos) << out;
}

// The screens of an 80 by 24 terminal, one per answer read.
std::vector<std::string> screensOf(const std::string& out) {
    std::vector<std::string> screens;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t prompt = out.find('>', start);
        const std::size_t end = prompt == std::string::npos ? out.size() : prompt + 1;
        screens.push_back(out.substr(start, end - start));
        start = end;
    }
    return screens;
}

int linesOf(const std::string& screen) {
    int lines = 1;
    for (char c : screen) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

TEST(KnownStationList, OnATerminalEveryScreenFitsAndTellsTheDistances) {
    // 25 fresh entries and 40 known stations, the widest marks included.
    std::vector<Station> list;
    for (int i = 0; i < 25; ++i) {
        list.push_back(offered("Ysolde-" + std::to_string(i) + " Epsilon", 200 - i, false));
    }
    for (int i = 0; i < 40; ++i) {
        list.push_back(offered("Known-" + std::to_string(100 + i) + " Epsilon", i + 1, true, i % 2 == 0));
    }
    TerminalFlags terminal;
    terminal.outputIsTerminal = true;
    terminal.size = {80, 24};
    // The known list, the next page twice, one past the last, back one, then the
    // 37th known station by its number.
    GameHarness harness("26\n+\n+\n+\n-\n37\ny\n", terminal);
    EXPECT_EQ(chooseStation(harness.game(), list), 25 + 36);

    const std::vector<std::string> screens = screensOf(harness.output());
    ASSERT_GE(screens.size(), 6u);
    for (const std::string& screen : screens) {
        EXPECT_LE(linesOf(screen), 24) << screen;
    }
    // The station list: fresh entries with their distances, cancel and the entry.
    EXPECT_NE(screens[0].find("0) Cancel"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("1) Ysolde-0 Epsilon (200 LY)"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("26) Known stations (40)"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("Known-"), std::string::npos) << screens[0];
    // Pages of 18, numbered through the whole list.
    EXPECT_NE(screens[1].find("Known stations, by name (1 to 18 of 40):"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("1) Known-100 Epsilon (storage) (1 LY)"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("+ or - turns the page"), std::string::npos) << screens[1];
    EXPECT_NE(screens[2].find("(19 to 36 of 40)"), std::string::npos) << screens[2];
    EXPECT_NE(screens[3].find("(37 to 40 of 40)"), std::string::npos) << screens[3];
    EXPECT_NE(screens[4].find("(37 to 40 of 40)"), std::string::npos) << screens[4];  // no page past the last
    EXPECT_NE(screens[5].find("(19 to 36 of 40)"), std::string::npos) << screens[5];
    EXPECT_NE(harness.output().find("Known-136 Epsilon\nDistance:               37 LY\n"), std::string::npos)
        << harness.output();
}

}  // namespace
}  // namespace kv::test
