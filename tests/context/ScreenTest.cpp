/*
 * Pins how the game's text reaches the player: byte for byte through a pipe, but wrapped, aligned,
 * shortened, set in columns, paged and coloured on a terminal. Tests of one layout step call its
 * free function directly, while the others write to a Console over string streams and compare what
 * arrived. The terminal tests read an answer before they look at the output, whereas the pipe test
 * also looks before any read.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "context/Console.h"
#include "context/Screen.h"

namespace kv {
namespace {

// A console as the game makes one, on a terminal of `size` or on a pipe.
struct Shown {
    // `inputIsTerminal` and `inputDescriptor` keep their defaults here, so a test that needs keys
    // typed at the pager fills its own TerminalFlags.
    Shown(const std::string& input, bool terminal, bool colour = false, ScreenSize size = {80, 24})
        : in(input), console(in, out, flags(terminal, colour, size)) {}
    // Static, so that the constructor can call it while the object is still being built.
    static TerminalFlags flags(bool terminal, bool colour, ScreenSize size) {
        TerminalFlags f;
        f.outputIsTerminal = terminal;
        f.colour = colour;
        f.size = size;
        return f;
    }
    std::istringstream in;
    std::ostringstream out;
    // Must stay declared after `in` and `out`: members are built in this order, so the console
    // gets finished streams and is destroyed before them.
    Console console;
};

// Holds tabs, an overlong row of dots, an escape sequence and a line wider than 80 columns. A
// terminal would change each of these, so an unchanged copy shows that no layout step ran.
const std::string kSample =
    "Player Resources:\n"
    "Xarn:\t\t\t120\n"
    "Rubies:\t\t36\n"
    "Saving station data.............................................................................. Done\n"
    "\033[1mA long line of text that goes on and on past the edge of any eighty column terminal, "
    "entities and your starting ship included.\n"
    "> ";

TEST(Screen, ThroughAPipeEveryByteIsWrittenAsItIs) {
    // Colour is on although the output is a pipe, so the comparison also shows that the flag alone
    // paints nothing.
    Shown pipe("5\n", false, true);
    pipe.console.out() << kSample;
    EXPECT_EQ(pipe.out.str(), kSample);  // at once, before any read
    EXPECT_EQ(pipe.console.readNumber(), 5);
    EXPECT_EQ(pipe.out.str(), kSample);
}

TEST(Screen, WrapsAtWordBoundariesToTheWidth) {
    struct Case {
        std::string line;
        int width;
        std::vector<std::string> lines;
    };
    // Spaces at a cut are dropped, while double spaces inside a line stay. In the third case "at
    // the  cut" is exactly 12 wide and still fits. A word longer than the width is cut hard: 26
    // letters at width 10 give 10, 10 and 6. Escape sequences take no width, so "green words wrap"
    // counts as 16 of 17.
    const Case cases[] = {
        {"short", 20, {"short"}},
        {"the entities and your starting ship", 20, {"the entities and", "your starting ship"}},
        {"two  spaces  at  the  cut here", 12, {"two  spaces", "at  the  cut", "here"}},
        {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        {"\033[32mgreen words\033[0m wrap by what shows", 17, {"\033[32mgreen words\033[0m wrap", "by what shows"}},
        {"12 cm\xC2\xB3 of space", 12, {"12 cm\xC2\xB3 of", "space"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapLine(c.line, c.width), c.lines) << c.line;
    }
    // The first line ends up 39 columns wide, as "ships" would bring it to 45 of 40. The prompt
    // must come out without a line end after it.
    Shown terminal("1\n", true, false, {40, 24});
    terminal.console.out() << "Fleet Command has cleared the following ships for new pilots.\n> ";
    terminal.console.readNumber();
    EXPECT_EQ(terminal.out.str(), "Fleet Command has cleared the following\nships for new pilots.\n> ");
}

TEST(Screen, LabelsAndValuesAlignInColumns) {
    // Values start in the same column whatever the number of tabs. A label of 27 characters is
    // already past that column and gets two spaces instead, and a tab without a value after it
    // disappears.
    EXPECT_EQ(alignColumns("Xarn:\t\t\t120"), "Xarn:                   120");
    EXPECT_EQ(alignColumns("Rubies:\t\t36"), "Rubies:                 36");
    EXPECT_EQ(alignColumns("Minimum Targeting Distance:\t5"), "Minimum Targeting Distance:  5");
    EXPECT_EQ(alignColumns("Planet Defenses:\t"), "Planet Defenses:");
    EXPECT_EQ(alignColumns("no tabs here"), "no tabs here");
}

TEST(Screen, ASavesRowsOfDotsFitOneLine) {
    // The row is 18 + 500 + 4 = 522 characters. It is cut to 79, one column less than the width,
    // by losing dots and keeping both ends.
    const std::string row = "Saving planet data" + std::string(500, '.') + "Done";
    const std::string shown = shortenProgress(row, 80);
    EXPECT_EQ(visibleWidth(shown), 79u);
    EXPECT_EQ(shown.rfind("Saving planet data...", 0), 0u);
    EXPECT_EQ(shown.substr(shown.size() - 4), "Done");
    EXPECT_EQ(shortenProgress("Saving player data.... Done", 80), "Saving player data.... Done");

    // On the screen a whole save is one line.
    std::string save = "Beginning saving process...\nSaving player data. Done\n\n";
    // Fourteen table rows and the player row are merged into one, hence "15 parts" below. The
    // empty lines between them go as well.
    for (int table = 0; table < 14; ++table) {
        save += "Saving table data" + std::string(300, '.') + "Done\n\n";
    }
    save += "Player data saved successfully!\n";
    const std::vector<std::string> lines = layOutBlock(save, {80, 24}, false);
    ASSERT_EQ(lines.size(), 5u);  // and the empty line after the save, the end of the block
    EXPECT_EQ(lines[1].rfind("Saving ....", 0), 0u);
    EXPECT_EQ(visibleWidth(lines[1]), 79u);
    EXPECT_NE(lines[1].find("Done (15 parts)"), std::string::npos);
    EXPECT_EQ(lines[3], "Player data saved successfully!");
}

TEST(Screen, ALongListGoesIntoColumnsAndKeepsItsFirstOptionAndPrompt) {
    std::string block = "Please choose one of the following stations to travel to:\n0) Cancel\n";
    // Heading, 26 options and prompt would need 28 lines. In three columns the options take nine
    // rows, so 0, 9 and 18 share the first row.
    for (int i = 1; i <= 25; ++i) {
        block += std::to_string(i) + ") Station number " + std::to_string(i) + "\n";
    }
    block += "> ";
    const std::vector<std::string> lines = layOutBlock(block, {80, 24}, false);
    ASSERT_LE(lines.size(), 23u);
    EXPECT_EQ(lines.front(), "Please choose one of the following stations to travel to:");
    EXPECT_EQ(lines[1].rfind("0) Cancel", 0), 0u);
    EXPECT_EQ(lines.back(), "> ");
    EXPECT_NE(lines[1].find("9) Station number 9 "), std::string::npos);  // column by column
    EXPECT_NE(lines[1].find("18) Station number 18"), std::string::npos);

    // A list that fits stays one option a line.
    const std::vector<std::string> few = layOutBlock("Pick:\n1) One\n2) Two\n> ", {80, 24}, false);
    EXPECT_EQ(few, (std::vector<std::string>{"Pick:", "1) One", "2) Two", "> "}));
}

TEST(Screen, ALongTextIsPagedSoTheMenuStaysOnTheLastScreen) {
    Shown terminal("1\n", true, false, {80, 24});
    for (int i = 1; i <= 40; ++i) {
        terminal.console.out() << "Briefing line " << i << "\n";
    }
    terminal.console.out() << "Are you sure?\n1) Yes\n2) No\n>";
    terminal.console.readNumber();
    const std::string out = terminal.out.str();
    const std::size_t more = out.find("-- more: press Enter --");
    ASSERT_NE(more, std::string::npos);
    // Everything after the last pause fits on one screen and ends with the menu.
    const std::string last = out.substr(out.rfind("\r\033[K") + 4);
    // The prompt line has no line end, so 23 line ends and the prompt fill the 24 rows exactly.
    EXPECT_LE(std::count(last.begin(), last.end(), '\n'), 23);
    EXPECT_NE(last.find("Are you sure?\n1) Yes\n2) No\n>"), std::string::npos);
    EXPECT_NE(out.find("Briefing line 1\n"), std::string::npos);
    EXPECT_NE(out.find("Briefing line 40\n"), std::string::npos);
}

// The pager comes before a question's lines, never between them: a question
// without options keeps its legend and prompt on the same screen.
TEST(Screen, ThePagerNeverSplitsAQuestionFromItsLegendAndPrompt) {
    for (int briefing = 40; briefing <= 50; ++briefing) {
        Shown terminal("y\n", true, false, {80, 24});
        for (int i = 1; i <= briefing; ++i) {
            terminal.console.out() << "Briefing line " << i << "\n";
        }
        terminal.console.out() << "Do you wish to target this vessel?\n(Y/y)es/(N/n)o\n> ";
        terminal.console.readAnswer();
        const std::string out = terminal.out.str();
        // The pager wipes its notice with a carriage return and the four-byte sequence's erase to
        // the end of the line, so the last screen starts 4 bytes on. Without a pause, npos + 4
        // wraps to 3 and the line count below fails.
        const std::string last = out.substr(out.rfind("\r\033[K") + 4);
        EXPECT_NE(last.find("Do you wish to target this vessel?\n(Y/y)es/(N/n)o\n> "), std::string::npos)
            << briefing << " lines";
        EXPECT_LE(std::count(last.begin(), last.end(), '\n'), 23);
    }
}

// What the player types at "-- more" instead of a bare Enter is the answer to the
// question the pause came before; the next answer is read as usual.
TEST(Screen, AnAnswerTypedAtThePagerIsKept) {
    struct Case {
        const char* atPager;  // typed at the first pause
        char first;           // the answer then read
    };
    for (const Case c : {Case{"y\n", 'y'}, Case{"3\n", '3'}, Case{"\n", 'n'}}) {
        SCOPED_TRACE(c.atPager);
        // The pager takes its keys from a descriptor and the later answers come from `in`.
        // Different letters in the two show which source an answer came from.
        int keys[2];
        ASSERT_EQ(::pipe(keys), 0);
        const std::string typed = std::string(c.atPager) + "\n\n\n";  // Enter for any later pause
        // These few bytes fit into the pipe's buffer, so the write does not wait for a reader.
        // With the writing end closed next, reading past them gives end of file instead of
        // blocking.
        ASSERT_EQ(::write(keys[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
        ::close(keys[1]);
        std::istringstream in("n\nq\n");
        std::ostringstream out;
        TerminalFlags flags;
        flags.inputIsTerminal = true;
        flags.outputIsTerminal = true;
        flags.inputDescriptor = keys[0];
        flags.size = {80, 24};
        {
            // Lives in an inner block so that the console is gone before the descriptor it reads
            // from is closed.
            Console console(in, out, flags);
            for (int i = 1; i <= 60; ++i) {
                console.out() << "Briefing line " << i << "\n";
            }
            console.out() << "Do you wish to target this vessel?\n(Y/y)es/(N/n)o\n> ";
            EXPECT_EQ(console.readAnswer(), c.first);
            // After "y" at the pager the stream is still untouched and gives 'n'. After a bare
            // Enter 'n' was the first answer, so 'q' follows.
            EXPECT_EQ(console.readAnswer(), c.first == 'n' ? 'q' : 'n');
        }
        ::close(keys[0]);
        const std::string shown = out.str();
        EXPECT_NE(shown.find("Briefing line 60\n"), std::string::npos);
        if (c.first != 'n') {
            // Shown after its prompt, and no further pause once the player answered.
            EXPECT_NE(shown.find(std::string("(Y/y)es/(N/n)o\n> ") + c.first + "\n"), std::string::npos);
            const std::string pause = "-- more: press Enter --";
            // Equal positions mean a single pause. The 63 lines fill three screens, so without the
            // early answer there would be a second one.
            EXPECT_EQ(shown.find(pause), shown.rfind(pause));
        }
    }
}

TEST(Screen, ColourOnlyOnATerminalWithColourOn) {
    const std::string screen = "Player Ship Information:\nFalcon's Hull Strength: 20.0% (20.0 / 100.0)\n"
                               "That is not a valid choice, Sir.\n> ";
    struct Case {
        bool terminal;
        bool colour;
        bool painted;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        Shown shown("1\n", c.terminal, c.colour);
        shown.console.out() << screen;
        shown.console.readNumber();
        const std::string out = shown.out.str();
        EXPECT_EQ(out.find("\033[") != std::string::npos, c.painted) << c.terminal << c.colour;
        // The console's own `paint` has to follow the same two flags as the text written through
        // it.
        EXPECT_EQ(shown.console.paint(Tone::Good, "ok") != "ok", c.painted);
        if (c.painted) {
            // Expected text comes from the free `paint`, so these checks hold whatever escape
            // codes a tone uses.
            EXPECT_NE(out.find(paint(Tone::Heading, "Player Ship Information:")), std::string::npos);
            EXPECT_NE(out.find("Strength: " + paint(Tone::Poor, "20.0%")), std::string::npos);
            EXPECT_NE(out.find(paint(Tone::Warning, "That is not a valid choice, Sir.")), std::string::npos);
        }
    }
    // Fixes three sample shares only, not the exact limits between the tones.
    EXPECT_EQ(toneForShare(80), Tone::Good);
    EXPECT_EQ(toneForShare(50), Tone::Fair);
    EXPECT_EQ(toneForShare(25), Tone::Poor);
}

}  // namespace
}  // namespace kv
