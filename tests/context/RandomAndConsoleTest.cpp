/*
 * Pins down the random generator, the console's reading and writing, and the formatting of
 * percentages. The console tests feed typed text through a string stream and look at what each
 * read returns and what it leaves for the next one, since prompts of different kinds share one
 * input. The later ones compare the output off a terminal, on one, and on one without escape
 * codes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "context/Console.h"
#include "context/Numbers.h"
#include "context/Random.h"

namespace kv {
namespace {

// The expected draws are written out, so any change to the algorithm or its seeding shows up here.
TEST(Random, IsTheClassicGeneratorFromItsSeed) {
    Random random(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected) {
        EXPECT_EQ(random.next(), value);
    }
}

TEST(Random, ScriptedDrawsComeFirstThenTheGeneratorResumes) {
    Random random(1);
    random.script({7, 32767, 0});
    EXPECT_EQ(random.next(), 7);
    EXPECT_EQ(random.next(), 32767);
    EXPECT_EQ(random.next(), 0);
    EXPECT_EQ(random.scriptedLeft(), 0u);
    // 41 is the first draw for seed 1, which shows that the scripted values did not advance the
    // generator.
    EXPECT_EQ(random.next(), 41);
}

TEST(Random, StaysWithinItsRange) {
    Random random(123456789);
    for (int i = 0; i < 10000; ++i) {
        const int draw = random.next();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, Random::Max);
    }
}

// The streams are declared before the console because members are built in that order and the
// console is given both. It is also destroyed first, while they still exist.
struct ConsoleRig {
    explicit ConsoleRig(const std::string& input) : in(input), console(in, out) {}
    std::istringstream in;
    std::ostringstream out;
    Console console;
};

TEST(Console, ReadsNumbersAndLeavesTheRestOfTheLine) {
    ConsoleRig rig("12 7\n");
    EXPECT_EQ(rig.console.readNumber(), 12);
    EXPECT_EQ(rig.console.readNumber(), 7);
}

TEST(Console, TextOrHugeNumbersAreNoValueAndTheirLineIsDiscarded) {
    // "def" and "5" go with their lines, so the third read finds -3. 99999999999 is too large for
    // a 32-bit int and counts as no value, just like text.
    ConsoleRig rig("abc def\n99999999999 5\n-3\n");
    EXPECT_EQ(rig.console.readNumber(), std::nullopt);
    EXPECT_EQ(rig.console.readNumber(), std::nullopt);
    EXPECT_EQ(rig.console.readNumber(), -3);
}

TEST(Console, AnAnswerTakesTheFirstCharacterAndDiscardsItsLine) {
    // Leading spaces are skipped, and "es please" is dropped so that the next read starts at 4.
    ConsoleRig rig("  yes please\n4\n");
    EXPECT_EQ(rig.console.readAnswer(), 'y');
    EXPECT_EQ(rig.console.readNumber(), 4);
}

TEST(Console, AWordLeavesTheRestOfTheLineForTheNextPrompt) {
    ConsoleRig rig("John Smith\n");
    EXPECT_EQ(rig.console.readWord(), "John");
    EXPECT_EQ(rig.console.readWord(), "Smith");
}

TEST(Console, ALineIsTheWholeNextLineAfterAnAnsweredOne) {
    ConsoleRig rig("1\nZara Quill\n2 \n\n3 Ada Lee\n");
    // What is left of an answered line counts as typed ahead only if it holds more than blanks.
    // After "2 " nothing but a space remains, so the read moves on to the empty line, while " Ada
    // Lee" is returned with its leading space.
    EXPECT_EQ(rig.console.readNumber(), 1);
    EXPECT_EQ(rig.console.readLine(), "Zara Quill");  // not the end of the "1" line
    EXPECT_EQ(rig.console.readNumber(), 2);
    EXPECT_EQ(rig.console.readLine(), "");  // an empty line typed is an empty answer
    EXPECT_EQ(rig.console.readNumber(), 3);
    EXPECT_EQ(rig.console.readLine(), " Ada Lee");  // typed ahead on the same line
}

TEST(Console, EndOfInputEndsEveryKindOfRead) {
    {
        ConsoleRig rig("");
        EXPECT_THROW(rig.console.readNumber(), InputClosed);
    }
    {
        ConsoleRig rig("   \n");
        EXPECT_THROW(rig.console.readAnswer(), InputClosed);
    }
    {
        ConsoleRig rig("");
        EXPECT_THROW(rig.console.readWord(), InputClosed);
    }
    {
        ConsoleRig rig("");
        EXPECT_THROW(rig.console.readLine(), InputClosed);
    }
    {
        ConsoleRig rig("4\n");
        EXPECT_EQ(rig.console.readNumber(), 4);
        // The rest of the "4" line is just its end, and no line follows, so this is the end of
        // input and not an empty answer.
        EXPECT_THROW(rig.console.readLine(), InputClosed);
    }
    {
        ConsoleRig rig("oops");  // not a number and no line end: the input is over
        EXPECT_THROW(rig.console.readNumber(), InputClosed);
    }
}

TEST(Console, OffATerminalClearWritesNothingAndPauseReadsNothing) {
    ConsoleRig rig("5\n");
    rig.console.clearScreen();
    rig.console.pause();
    // The pause text is the entire output, so clearScreen added nothing to it.
    EXPECT_EQ(rig.out.str(), "Press Enter to continue . . .\n");
    EXPECT_EQ(rig.console.readNumber(), 5);
}

TEST(Console, OnATerminalClearIsTheAnsiSequence) {
    std::istringstream in;
    std::ostringstream out;
    {
        // The inner block ends the console before the stream is compared, because output may be
        // held back until then.
        Console console(in, out, TerminalFlags{false, true, -1});
        console.clearScreen();
    }  // shown at the latest when the console ends
    EXPECT_EQ(out.str(), "\033[2J\033[H");
}

// TERM unset, empty or "dumb": the terminal layer sends no escape code at all,
// not for colour, clearing or the paging prompt; the text is laid out as usual.
TEST(Console, ATerminalThatTakesNoEscapeCodesGetsNone) {
    struct Case {
        const char* term;
        bool escapes;
    };
    for (const Case c : {Case{nullptr, false}, Case{"", false}, Case{"dumb", false}, Case{"xterm-256color", true},
                         Case{"screen", true}}) {
        SCOPED_TRACE(c.term != nullptr ? c.term : "unset");
        EXPECT_EQ(terminalTakesEscapeCodes(c.term), c.escapes);
        // Three empty lines answer the paging prompts and the final readLine.
        std::istringstream in("\n\n\n");
        std::ostringstream out;
        {
            TerminalFlags flags{false, true, -1};
            flags.escapeCodes = terminalTakesEscapeCodes(c.term);
            flags.colour = true;  // asked for: only a terminal taking escape codes shows it
            // Twelve lines on a screen six rows high force the text to be paged, so the paging
            // prompt is covered too.
            flags.size = ScreenSize{40, 6};
            Console console(in, out, flags);
            console.out() << "Warning: hull breach\n";
            console.clearScreen();
            for (int line = 0; line < 12; ++line) {
                console.out() << "Line " << line << " of a long text\n";
            }
            console.out() << console.paint(Tone::Heading, "Heading") << "\n1) Go on\n> ";
            console.readLine();
        }
        // The escape byte must appear exactly when the terminal takes escape codes; its absence
        // alone would also pass if nothing were printed, hence the check for the last line below.
        EXPECT_EQ(out.str().find('\033') != std::string::npos, c.escapes) << out.str();
        EXPECT_NE(out.str().find("Line 11 of a long text"), std::string::npos);
    }
}

TEST(Numbers, PercentagesHaveOneDecimal) {
    struct Case {
        double value;
        const char* shown;
    };
    // -0.01 rounds to zero and must not keep its minus sign, and a value that is not a number is
    // shown as zero.
    for (const Case c : {Case{55.5556, "55.6%"}, Case{25, "25.0%"}, Case{-5, "-5.0%"}, Case{-0.01, "0.0%"},
                         Case{99.95, "100.0%"}, Case{std::nan(""), "0.0%"}}) {
        EXPECT_EQ(percentText(c.value), c.shown) << c.value;
    }
}

}  // namespace
}  // namespace kv
