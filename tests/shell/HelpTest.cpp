#include <gtest/gtest.h>

#include "context/Help.h"
#include "context/Screen.h"
#include "support/Fixtures.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv {
namespace {

const std::string kNewPilot = "1\nAda\n1\n1\n31\n102\n";

struct Played {
    std::string output;
    int nextDraw = 0;  // the generator's next number after the game
};

Played play(const std::string& input) {
    test::TempDir folder;
    test::writeSmallWorld(folder.path().string());
    test::GameHarness harness(input, 7, folder.path());
    harness.run();
    return {harness.output(), harness.random().next()};
}

// "?" or "h" at the title menu and at the game menu: the options explained, the
// menu again, and then the game exactly as without the help, drawing nothing more.
TEST(Help, AtTheTitleAndTheGameMenuExplainsAndChangesNothing) {
    struct Case {
        const char* name;
        std::string before;
        std::string typed;
        std::string after;
        std::vector<std::string> explained;
    };
    const Case cases[] = {
        {"title", "", "?", "3\n", {"1) New Game: Create a new pilot", "3) Quit: End the program"}},
        {"title, h", "", "h", "3\n", {"2) Continue Game: Load the pilot"}},
        {"game menu", kNewPilot, "?", "3\n9\n7\n",
         {"1) Show planets within 50LY: List the planets", "5) Save Game: Save the game", "7) Quit:"}},
        {"information database", kNewPilot + "3\n", " HELP ", "9\n7\n", {"9) Leave Information Database: Return"}},
    };
    for (const Case& c : cases) {
        const Played without = play(c.before + c.after);
        const Played with = play(c.before + c.typed + "\n" + c.after);
        const std::string help = test::insertedHelp(without.output, with.output);
        EXPECT_NE(help.find("Help: type the number of an option and press Enter.\n"), std::string::npos) << c.name << help;
        for (const std::string& line : c.explained) {
            EXPECT_NE(help.find(line), std::string::npos) << c.name << ": " << line << "\n" << help;
        }
        EXPECT_EQ(with.nextDraw, without.nextDraw) << c.name;
    }
}

TEST(Help, TheMenuShownAgainIsTheLastMenuWithItsHeading) {
    EXPECT_EQ(menuToShowAgain("Status lines\n\nPick one:\n1) One\n2) Two\n> "), "Pick one:\n1) One\n2) Two\n> ");
    EXPECT_EQ(menuToShowAgain("Old:\n1) Old\n\nNew:\n4) New\n>"), "New:\n4) New\n>");
    // A line that reports something above a menu without a heading is no heading:
    // help at the game menu after a battle does not print the spoils again.
    for (const char* report : {"Combat experience gained: 460", "Promoted to combat level 2!", "Salvaged 3 Xarn"}) {
        EXPECT_EQ(menuToShowAgain(std::string(report) + "\n1) Show planets within 50LY\n7) Quit\n> "),
                  "1) Show planets within 50LY\n7) Quit\n> ")
            << report;
    }
    EXPECT_EQ(menuToShowAgain("Long text\nContinue with Repair?\n(Y/y)es, (N/n)o\n>"),
              "Continue with Repair?\n(Y/y)es, (N/n)o\n>");
    // The game menu follows a cleared screen: showing it again must not clear the help away.
    EXPECT_EQ(menuToShowAgain("Old screen\n" + std::string(kClearScreen) + "1) Show planets\n2) Quit\n>"),
              "1) Show planets\n2) Quit\n>");
    const std::string moves = helpForMenu("1) Up, 2) Forward, 7) Return to Battle: ");
    EXPECT_NE(moves.find("  2) Forward: Choose Forward."), std::string::npos) << moves;
    EXPECT_NE(moves.find("  7) Return to Battle: Stop moving"), std::string::npos) << moves;
    EXPECT_NE(helpForMenu("Please choose one of the following planets to travel to:\n0) Cancel\n1) Deneb\n> ")
                  .find("1) Deneb: Fly there"),
              std::string::npos);
    // On a terminal the pick lists carry their figures; the help names the option alone.
    EXPECT_NE(helpForMenu("Pick one:\n102) Destructor       damage 10-16, weight 10\n>").find("  102) Destructor: Choose Destructor.\n"),
              std::string::npos);
    EXPECT_TRUE(isHelpRequest(" ? "));
    EXPECT_TRUE(isHelpRequest("Help"));
    EXPECT_FALSE(isHelpRequest("hello"));
}

TEST(Help, ANewGameBeginsWithTheGoalAndHowToGetHelp) {
    const std::string out = play(kNewPilot + "7\n").output;
    EXPECT_NE(out.find(newGameIntroduction() + "Please enter your name: "), std::string::npos);
    EXPECT_NE(newGameIntroduction().find("type ? or h at any menu"), std::string::npos);
}

}  // namespace
}  // namespace kv
