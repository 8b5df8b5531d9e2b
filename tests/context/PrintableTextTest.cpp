/*
 * Checks the filter that keeps terminal control bytes out of shown text, first by calling it
 * directly on a table of byte strings, then through a Console reading typed input. The second test
 * shows that the cleaning already happens on reading.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "context/Console.h"
#include "context/PrintableText.h"

namespace kv {
namespace {

// What a terminal would act on is dropped; every printable character, accents
// and other scripts too, is kept.
TEST(PrintableText, DropsWhatATerminalActsOnAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::string text;
        std::string printed;
    };
    // Some literals are split because a hex escape swallows all hex digits that follow it: "\x9b"
    // "31m" must not run together. The C0 case passes its length, 8, since its zero byte would
    // otherwise end the text.
    const Case cases[] = {
        {"a title change", "Zed\x1b]0;owned\x07!", "Zed]0;owned!"},
        {"a colour", "\x1b[41mRed\x1b[0m", "[41mRed[0m"},
        {"C0 controls and DEL", std::string("a\x00" "b\rc\x08" "d\x7f", 8), "abcd"},
        {"tab and line end stay", "a\tb\nc", "a\tb\nc"},
        {"C1 controls as UTF-8", "x\xc2\x9b" "31my\xc2\x80\xc2\x9f", "x31my"},
        {"C1 controls as lone bytes", "x\x9b" "31m\x85y", "x31my"},
        {"bidirectional overrides and isolates", "\xe2\x80\xaa" "a\xe2\x80\xae" "b\xe2\x81\xa6" "c\xe2\x81\xa9",
         "abc"},
        {"neighbours of the overrides stay", "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
         "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
        {"accents and other scripts stay", "K\xc3\xb6nig \xe6\x98\x9f \xf0\x9f\x9a\x80", "K\xc3\xb6nig \xe6\x98\x9f \xf0\x9f\x9a\x80"},
        {"an overlong or cut sequence goes", "a\xc0\x9b" "b\xe2\x80", "ab"},
        {"a text with nothing to drop", "Earth Alliance", "Earth Alliance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printableText(c.text), c.printed);
        // The predicate must agree with the filter: true exactly when filtering changes nothing.
        EXPECT_EQ(isPrintableText(c.text), c.text == c.printed);
    }
}

// Typed answers are cleaned as they are read: a word and a line.
TEST(PrintableText, TypedWordsAndLinesAreCleaned) {
    std::istringstream in("Z\xc2\x9b" "ed\x1b[2J\nName \xe2\x80\xae" "deZ\x07\n");
    std::ostringstream out;
    Console console(in, out);
    EXPECT_EQ(console.readWord(), "Zed[2J");
    // The word used up its line, so this returns the whole second line.
    EXPECT_EQ(console.readLine(), "Name deZ");
}

}  // namespace
}  // namespace kv
