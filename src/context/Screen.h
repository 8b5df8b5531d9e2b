// What a terminal shows of the game's output. Through a pipe every byte passes
// unchanged; on a terminal the text written since the last answer is laid out
// when the next answer is asked for: lines wrapped at word boundaries to the
// width, tab-separated labels and values in aligned columns, a save's rows of
// dots shortened to one line, long option lists in columns, long texts paged
// so that a menu's first option and its prompt stay on the screen, and modest
// colour (headings, strengths by the share left, damage, warnings) unless
// NO_COLOR is set.
//
// For other screens: paint() and toneForShare() colour a piece of text the way
// this layer does (Console::paint applies them only where colour is shown).
#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

struct ScreenSize {
    int columns = 80;
    int rows = 24;
};

enum class Tone { Plain, Heading, Good, Fair, Poor, Damage, Warning };

// What Console::clearScreen writes on a terminal: clear, then the cursor home.
inline constexpr std::string_view kClearScreen = "\033[2J\033[H";

// False when the terminal named by `term` (the TERM variable; null when unset)
// takes no escape codes: unset, empty or "dumb".
bool terminalTakesEscapeCodes(const char* term);

// Green above half left, yellow above a quarter, red below: `percent` is 0-100.
Tone toneForShare(double percent);

// `text` between the escape codes of `tone` (Plain: unchanged).
std::string paint(Tone tone, std::string_view text);

// The width a terminal gives `text`: escape sequences and UTF-8 continuation
// bytes take no column.
std::size_t visibleWidth(std::string_view text);

// A line cut at word boundaries into lines of at most `width` columns; a word
// longer than the width is cut where the width ends. Blanks at a cut are dropped.
std::vector<std::string> wrapLine(std::string_view line, int width);

// Tabs as blanks: the first run of tabs after a label pads to column 24 (or two
// blanks after a longer label), later tabs to the next multiple of eight.
std::string alignColumns(std::string_view line);

// A run of ten or more dots (a save's or load's rows) shortened so that the
// whole line fits in `width` columns.
std::string shortenProgress(std::string_view line, int width);

// The colour a whole line gets: headings, warnings and damage; strengths are
// coloured token by token by paintStrengths.
Tone lineTone(std::string_view line);
// Each "NN.N%" of a strength or integrity line in the colour of its share.
std::string paintStrengths(std::string_view line);

// True for a menu line "N) label".
bool isOptionLine(std::string_view line);

// The screen lines of one block of output: aligned, shortened, wrapped and (with
// `colour`) painted, then option runs laid out in columns when the block does
// not fit in `size.rows - 1` lines. The last element is the block's unfinished
// last line (a prompt), empty when the block ended with a line end.
std::vector<std::string> layOutBlock(std::string_view block, ScreenSize size, bool colour);

// The streambuf behind Console::out(). Keeps what was written since the last
// answer (for help) in both modes.
class ScreenBuffer : public std::streambuf {
public:
    // `terminal` false: pass-through. `pageDescriptor`: where a paging pause reads
    // its Enter (-1: no pause). `columns`/`rows` 0: asked of `sizeDescriptor`.
    ScreenBuffer(std::ostream& target, bool terminal, bool colour, int sizeDescriptor, int pageDescriptor,
                 ScreenSize fixedSize);
    ScreenBuffer(const ScreenBuffer&) = delete;
    ScreenBuffer& operator=(const ScreenBuffer&) = delete;
    ~ScreenBuffer() override;

    // Shows everything written so far (on a terminal, laid out); before each read.
    void present();
    // What was written since forgetWritten() (at most the last 16 KB).
    const std::string& written() const { return written_; }
    void forgetWritten() { written_.clear(); }
    void setWritten(std::string text) { written_ = std::move(text); }

    bool colour() const { return colour_; }
    // For a terminal that takes no escape codes: no colour, and the screen is
    // never cleared and no line erased (a clear becomes a line end).
    void sendNoEscapeCodes() {
        escapeCodes_ = false;
        colour_ = false;
    }
    ScreenSize size() const;

    // What the player typed at a paging pause instead of a bare Enter, with its
    // line end: the answer to the question the pause came before. Empty when
    // nothing was typed; taking it forgets it.
    std::string takeTypedAhead() { return std::exchange(typedAhead_, std::string()); }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    void keep(const char* s, std::size_t n);
    // False when the player typed an answer at the pause (the rest is shown unpaged).
    bool waitForPage();

    std::ostream& target_;
    bool terminal_;
    bool colour_;
    bool escapeCodes_ = true;
    int sizeDescriptor_;
    int pageDescriptor_;
    ScreenSize fixedSize_;
    std::string pending_;  // terminal: not yet shown
    std::string written_;
    std::string typedAhead_;
};

}  // namespace kv
