// Answers that are not among the choices: on a terminal the question is asked
// again after message 5; through a pipe the question's default stands, except at
// the questions that guard against a loss, which take only yes or no anywhere.
#include <gtest/gtest.h>

#include <string>

#include "context/Game.h"
#include "context/Prompts.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

constexpr const char* kInvalid = "That is not a valid choice, Sir.";

TerminalFlags onScreen(bool terminal) {
    TerminalFlags flags;
    flags.outputIsTerminal = terminal;
    flags.size = {80, 24};
    return flags;
}

// Everything shown so far: on a terminal the last block is laid out when the next
// answer is asked for.
std::string shown(GameHarness& harness) {
    harness.game().out() << "end\n";
    try {
        harness.game().console.readLine();
    } catch (const InputClosed&) {
    }
    return harness.output();
}

Menu travelMenu() {
    Menu menu;
    menu.heading = "Where to?";
    menu.options = {{1, "Travel to a planet"}, {2, "Travel to a station"}, {3, "Quit"}};
    return menu;
}

TEST(Prompts, AMenuAsksAgainOnATerminalAndTakesItsDefaultThroughAPipe) {
    struct Case {
        bool terminal;
        const char* typed;
        int chosen;
        int shown;  // how often the menu was shown
    };
    const Case cases[] = {
        {true, "y\n3\n", 3, 2},
        {true, "9\n0\n2\n", 2, 3},
        {true, "3\n", 3, 1},
        {false, "y\n3\n", 1, 1},
        {false, "9\n", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.terminal ? "terminal: " : "pipe: ") + c.typed);
        GameHarness harness(c.typed, 1, onScreen(c.terminal));
        harness.takeOutput();
        int last = 0;
        EXPECT_EQ(askMenu(harness.game(), last, travelMenu()), c.chosen);
        EXPECT_EQ(last, c.chosen);
        const std::string out = shown(harness);
        EXPECT_EQ(countOf(out, "Where to?\n1) Travel to a planet\n"), c.shown);
        EXPECT_EQ(countOf(out, kInvalid), c.terminal ? c.shown - 1 : (c.chosen == 1 ? 1 : 0));
    }
}

TEST(Prompts, YesOrNoOnATerminalTakesOnlyYesOrNo) {
    struct Case {
        bool terminal;
        const char* typed;
        bool yes;
        int asked;
    };
    const Case cases[] = {
        {true, "x\ny\n", true, 2},
        {true, "maybe\nq\nN\n", false, 3},
        {true, "Y\n", true, 1},
        {false, "x\ny\n", false, 1},  // through a pipe anything but yes is no
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.terminal ? "terminal: " : "pipe: ") + c.typed);
        GameHarness harness(c.typed, 1, onScreen(c.terminal));
        harness.takeOutput();
        EXPECT_EQ(askYesNo(harness.game(), "Continue with Repair?", "(Y/y)es, (N/n)o", ">"), c.yes);
        const std::string out = shown(harness);
        EXPECT_EQ(countOf(out, "Continue with Repair?\n(Y/y)es, (N/n)o\n>"), c.asked);
        EXPECT_EQ(countOf(out, kInvalid), c.asked - 1);
    }
}

TEST(Prompts, AGuardingQuestionTakesOnlyYesOrNoEvenThroughAPipe) {
    GameHarness harness("x\n\nsave\nn\n", 1);
    harness.takeOutput();
    EXPECT_FALSE(askGuardedYesNo(harness.game(), "Save before quitting?", "(Y/y)es/(N/n)o"));
    const std::string out = harness.output();
    EXPECT_EQ(countOf(out, "Save before quitting?\n(Y/y)es/(N/n)o\n> "), 3);
    EXPECT_EQ(countOf(out, kInvalid), 2);

    GameHarness ended("x\n", 1);  // end of input still ends the game at once
    EXPECT_THROW(askGuardedYesNo(ended.game(), "Save before quitting?", "(Y/y)es/(N/n)o"), InputClosed);
}

}  // namespace
}  // namespace kv::test
