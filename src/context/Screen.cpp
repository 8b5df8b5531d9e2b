/*
 * Collects what the program writes and, on a terminal, shows it as one block fitted to the screen.
 * ScreenBuffer is a stream buffer: overflow and xsputn hand their bytes to keep, which stores them
 * in pending_ for a terminal and otherwise passes them straight to the target. present takes the
 * stored block, has layOutBlock join progress rows, align tabs, wrap, colour and set options in
 * columns, then prints it, pausing in waitForPage when it is too long. On a terminal a prompt
 * stays unseen until present runs, so that call has to come before the answer is read.
 */
#include "context/Screen.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace kv {

namespace {

constexpr std::size_t kLabelColumn = 24;
// The bytes written_ may hold before keep cuts it back to the last 8192.
constexpr std::size_t kKeptWritten = 16 * 1024;
constexpr std::string_view kClear = kClearScreen;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The byte at which `columns` visible columns of `text` end.
std::size_t bytesForColumns(std::string_view text, std::size_t columns) {
    // Escape codes and UTF-8 continuation bytes take no column. For 3 columns of "abéd" the result
    // is 4, since é has two bytes; a text that is short enough gives its full size.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0x1B) {
            while (i < text.size() && !std::isalpha(static_cast<unsigned char>(text[i]))) {
                ++i;
            }
            continue;
        }
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        if (seen == columns) {
            return i;
        }
        ++seen;
    }
    return text.size();
}

// Returns at least one line, and a final line end gives an empty last one: "a\n" becomes "a" and
// "". present relies on this, as it prints line ends between lines but none after the last.
std::vector<std::string> splitLines(std::string_view block) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = block.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(block.substr(start));
            return lines;
        }
        lines.emplace_back(block.substr(start, end - start));
        start = end + 1;
    }
}

// Option lines of `lines` laid out column by column in as few rows as the width allows.
std::vector<std::string> inColumns(const std::vector<std::string>& options, int width) {
    std::size_t widest = 0;
    for (const std::string& option : options) {
        widest = std::max(widest, visibleWidth(option));
    }
    // Two blanks keep neighbouring columns apart. When fewer than two cells fit the width, the
    // options stay one to a row.
    const std::size_t cell = widest + 2;
    const std::size_t perRow = std::max<std::size_t>(1, static_cast<std::size_t>(width) / cell);
    if (perRow < 2) {
        return options;
    }
    // Rounded up: 10 options with 3 to a row need 4 rows. Option i goes to row i % 4, so options 0
    // to 3 fill the first column, 4 to 7 the second and 8 and 9 the third.
    const std::size_t rows = (options.size() + perRow - 1) / perRow;
    std::vector<std::string> laid(rows);
    for (std::size_t i = 0; i < options.size(); ++i) {
        std::string& row = laid[i % rows];
        row += options[i];
        // Pads just where another option follows in the same row, and by visible width, since
        // colour codes or accents would make the byte count too large.
        if (i + rows < options.size()) {
            row += std::string(cell - visibleWidth(options[i]), ' ');
        }
    }
    return laid;
}

}  // namespace

// The limits belong to the lower tone: 50.0 is Fair and 25.0 is Poor.
Tone toneForShare(double percent) {
    if (percent > 50.0) return Tone::Good;
    if (percent > 25.0) return Tone::Fair;
    return Tone::Poor;
}

// Plain text comes back without codes. The other tones end with a reset, so the colour does not
// run on into what is printed next.
std::string paint(Tone tone, std::string_view text) {
    const char* code = nullptr;
    switch (tone) {
        case Tone::Plain: return std::string(text);
        case Tone::Heading: code = "\033[1;36m"; break;
        case Tone::Good: code = "\033[32m"; break;
        case Tone::Fair: code = "\033[33m"; break;
        case Tone::Poor: code = "\033[1;31m"; break;
        case Tone::Damage: code = "\033[35m"; break;
        case Tone::Warning: code = "\033[1;33m"; break;
    }
    return std::string(code) + std::string(text) + "\033[0m";
}

// Counts one column per UTF-8 character by skipping continuation bytes. An escape sequence counts
// as nothing, from the ESC byte to the first letter after it.
std::size_t visibleWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0x1B) {
            while (i < text.size() && !std::isalpha(static_cast<unsigned char>(text[i]))) {
                ++i;
            }
        } else if ((byte & 0xC0) != 0x80) {
            ++width;
        }
    }
    return width;
}

// Breaks at the last blank that still fits and drops the blanks around the break. With width 10,
// "hello brave world" becomes "hello", "brave" and "world". Widths below 10 count as 10, so a
// forced cut removes at least one character and the loop ends.
std::vector<std::string> wrapLine(std::string_view line, int width) {
    std::vector<std::string> lines;
    const std::size_t columns = static_cast<std::size_t>(std::max(width, 10));
    std::string rest(line);
    while (visibleWidth(rest) > columns) {
        const std::size_t fits = bytesForColumns(rest, columns);  // the first byte that does not fit
        std::size_t cut = rest.rfind(' ', fits);
        // No blank to break at, or nothing but blanks before it: breaking there would give an
        // empty line and lose the indent, so the text is cut at the edge.
        if (cut == std::string::npos || rest.find_first_not_of(' ') >= cut) {
            lines.push_back(rest.substr(0, fits));  // one word wider than the screen
            rest = rest.substr(fits);
            continue;
        }
        std::size_t end = cut;
        while (end > 0 && rest[end - 1] == ' ') {
            --end;
        }
        std::size_t next = cut;
        while (next < rest.size() && rest[next] == ' ') {
            ++next;
        }
        lines.push_back(rest.substr(0, end));
        rest = rest.substr(next);
    }
    lines.push_back(rest);
    return lines;
}

// Replaces a run of tabs, however long, by blanks. The first run leads to column 24, or adds two
// blanks when the label is wider than 22; a later run leads to the next multiple of 8, so from
// column 24 to 32.
std::string alignColumns(std::string_view line) {
    std::string shown;
    bool firstRun = true;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] != '\t') {
            shown += line[i++];
            continue;
        }
        while (i < line.size() && line[i] == '\t') {
            ++i;
        }
        const std::size_t at = visibleWidth(shown);
        if (firstRun && at + 2 <= kLabelColumn) {
            shown.append(kLabelColumn - at, ' ');
        } else if (firstRun) {
            shown.append(2, ' ');
        } else {
            shown.append(8 - at % 8, ' ');
        }
        firstRun = false;
    }
    if (!line.empty() && line.back() == '\t') {
        shown.erase(shown.find_last_not_of(' ') + 1);  // a label with nothing after it keeps no padding
    }
    return shown;
}

// Shortens the first run of ten or more dots so that the line ends one column before the edge. At
// width 80 with 15 columns of other text, up to 64 dots stay; where there is hardly any room, 3
// stay. The run is not made longer than it was.
std::string shortenProgress(std::string_view line, int width) {
    const std::size_t start = line.find("..........");
    if (start == std::string_view::npos) {
        return std::string(line);
    }
    std::size_t end = start;
    while (end < line.size() && line[end] == '.') {
        ++end;
    }
    const std::string head(line.substr(0, start));
    const std::string tail(line.substr(end));
    const std::size_t room = static_cast<std::size_t>(std::max(width, 10));
    const std::size_t used = visibleWidth(head) + visibleWidth(tail);
    const std::size_t dots = std::min(end - start, room > used + 3 ? room - used - 1 : 3);
    return head + std::string(dots, '.') + tail;
}

// Takes leading blanks, an optional minus, digits and then ") ", as in "-1) Back". "3)" with no
// blank after it does not count.
bool isOptionLine(std::string_view line) {
    std::size_t i = line.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        return false;
    }
    if (line[i] == '-') {
        ++i;
    }
    const std::size_t digits = i;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
        ++i;
    }
    return i > digits && i + 1 < line.size() && line[i] == ')' && line[i + 1] == ' ';
}

// The first match wins, so the order matters: a warning text colours even an option line, and
// options are settled before the damage and heading tests can claim them. A heading starts with
// "||", or is an unindented line of at most 72 bytes without a tab that ends in a colon.
Tone lineTone(std::string_view line) {
    static constexpr std::string_view kWarnings[] = {
        "That is not a valid choice", "Your choice was not valid", "A problem occurred", "could not",
        "cannot",                     "not enough",                "destroyed",          "Game over",
        "damaged or incomplete",      "refused",                   "in use by another",  "Warning",
        "WARNING",                    "lost to the sea"};
    for (const std::string_view warning : kWarnings) {
        if (contains(line, warning)) {
            return Tone::Warning;
        }
    }
    if (isOptionLine(line)) {
        return Tone::Plain;
    }
    if (contains(line, " damage") && std::any_of(line.begin(), line.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        return Tone::Damage;
    }
    const std::size_t last = line.find_last_not_of(' ');
    if (line.rfind("||", 0) == 0 ||
        (last != std::string_view::npos && line[last] == ':' && !contains(line, "\t") && line.size() <= 72 &&
         line.find_first_not_of(' ') == 0)) {
        return Tone::Heading;
    }
    return Tone::Plain;
}

// Colours the number and its percent sign by toneForShare, so the number in "Strength: 45.0%"
// comes out in the Fair tone. At most one value per line is painted, and "Strength: " is tried
// before "Integrity: ".
std::string paintStrengths(std::string_view line) {
    std::string shown;
    std::size_t from = 0;
    for (const std::string_view label : {std::string_view("Strength: "), std::string_view("Integrity: ")}) {
        const std::size_t at = line.find(label);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::size_t number = at + label.size();
        const std::size_t percent = line.find('%', number);
        // A percent sign more than 8 bytes further on is not taken as the end of this value.
        if (percent == std::string_view::npos || percent - number > 8) {
            continue;
        }
        const std::string value(line.substr(number, percent - number));
        char* end = nullptr;
        const double share = std::strtod(value.c_str(), &end);
        // strtod leaves end at the start when it finds no number; the text then stays unpainted.
        if (end == value.c_str()) {
            continue;
        }
        shown += std::string(line.substr(from, number - from));
        shown += paint(toneForShare(share), line.substr(number, percent + 1 - number));
        from = percent + 1;
        break;
    }
    shown += std::string(line.substr(from));
    return shown;
}

namespace {

// "Saving ship data.....Done": one row of a save's (or load's) progress.
bool isProgressRow(const std::string& line) {
    // rfind with position 0 tests the start of the line without searching the rest.
    return (line.rfind("Saving ", 0) == 0 || line.rfind("Loading ", 0) == 0) && line.size() >= 4 &&
           line.compare(line.size() - 4, 4, "Done") == 0;
}

// Each run of progress rows (with the empty lines between them) becomes one line.
std::vector<std::string> joinProgressRows(std::vector<std::string> lines, int width) {
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < lines.size();) {
        if (!isProgressRow(lines[i])) {
            joined.push_back(lines[i++]);
            continue;
        }
        const std::string verb = lines[i].substr(0, lines[i].find(' '));
        std::size_t rows = 0;
        std::size_t dots = 0;
        std::size_t j = i;
        // An empty line joins the run just when a progress row follows directly, so the empty line
        // after the last row is kept, and two empty lines in a row end the run.
        while (j < lines.size() && (isProgressRow(lines[j]) || (lines[j].empty() && j + 1 < lines.size() &&
                                                                 isProgressRow(lines[j + 1])))) {
            if (!lines[j].empty()) {
                ++rows;
                dots += static_cast<std::size_t>(std::count(lines[j].begin(), lines[j].end(), '.'));
            }
            ++j;
        }
        const std::string tail = " Done (" + std::to_string(rows) + " parts)";
        // Two rows of "Saving ship data.....Done" have 10 dots, giving "Saving .......... Done (2
        // parts)". On a narrow screen the dots shrink to the room left, down to one.
        const std::size_t room = static_cast<std::size_t>(std::max(width, 20)) - 1;
        const std::size_t used = verb.size() + 1 + tail.size();
        joined.push_back(verb + " " + std::string(std::min(dots, room > used ? room - used : 1), '.') + tail);
        i = j;
    }
    return joined;
}

}  // namespace

std::vector<std::string> layOutBlock(std::string_view block, ScreenSize size, bool colour) {
    // Progress rows are joined first, while they are still whole lines; after wrapping, their
    // start and "Done" could stand on different lines.
    std::vector<std::string> logical = joinProgressRows(splitLines(block), size.columns);
    std::vector<std::string> screen;
    std::vector<bool> option;  // per screen line
    for (const std::string& raw : logical) {
        const std::string line = shortenProgress(alignColumns(raw), size.columns);
        // Judged on the raw line, because lineTone looks for tabs and alignColumns has replaced
        // them in `line`.
        const Tone tone = colour ? lineTone(raw) : Tone::Plain;
        const bool isOption = isOptionLine(raw);
        std::vector<std::string> pieces = wrapLine(line, size.columns);
        const std::size_t indent = line.find_first_not_of(' ');
        // An indent of 3 makes the following lines start at column 7. Indents of 26 or more are
        // left alone, as too little width would remain.
        if (pieces.size() > 1 && indent != std::string::npos && indent > 0 && indent + 4 < 30) {
            // An indented line goes on under its own text.
            std::string rest = pieces[1];
            for (std::size_t k = 2; k < pieces.size(); ++k) {
                rest += " " + pieces[k];
            }
            // The first piece stays as it is; the rest was joined again because it must be wrapped
            // to the narrower width beside the indent.
            pieces.resize(1);
            for (const std::string& more : wrapLine(rest, size.columns - static_cast<int>(indent + 4))) {
                pieces.push_back(std::string(indent + 4, ' ') + more);
            }
        }
        for (const std::string& piece : pieces) {
            std::string shown = piece;
            if (colour) {
                // Colour is added after wrapping, piece by piece, so that no colour code is split
                // and none stays open across a line end.
                shown = tone == Tone::Plain ? paintStrengths(piece) : paint(tone, piece);
            }
            screen.push_back(shown);
            option.push_back(isOption);
        }
    }
    // Too long for the screen: the longest run of options goes into columns.
    const std::size_t fits = static_cast<std::size_t>(std::max(size.rows - 1, 3));
    // Kept per screen line, `option` lets wrapped parts of an option count towards its run. Of two
    // runs with the same length the first is taken.
    if (screen.size() > fits) {
        std::size_t bestStart = 0;
        std::size_t bestLength = 0;
        for (std::size_t i = 0; i < screen.size();) {
            if (!option[i]) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < screen.size() && option[j]) {
                ++j;
            }
            if (j - i > bestLength) {
                bestStart = i;
                bestLength = j - i;
            }
            i = j;
        }
        // Runs of three lines or fewer stay as they are, since columns would save hardly any rows.
        if (bestLength > 3) {
            const std::vector<std::string> run(screen.begin() + static_cast<std::ptrdiff_t>(bestStart),
                                               screen.begin() + static_cast<std::ptrdiff_t>(bestStart + bestLength));
            const std::vector<std::string> laid = inColumns(run, size.columns);
            screen.erase(screen.begin() + static_cast<std::ptrdiff_t>(bestStart),
                         screen.begin() + static_cast<std::ptrdiff_t>(bestStart + bestLength));
            screen.insert(screen.begin() + static_cast<std::ptrdiff_t>(bestStart), laid.begin(), laid.end());
        }
    }
    return screen;
}

// False for a null or empty name as well as for "dumb".
bool terminalTakesEscapeCodes(const char* term) {
    return term != nullptr && term[0] != '\0' && std::string_view(term) != "dumb";
}

// Colour needs a terminal, so piped output gets no colour codes even when colour is asked for. The
// target is held by the buffer and has to outlive it, because the destructor still writes to it.
ScreenBuffer::ScreenBuffer(std::ostream& target, bool terminal, bool colour, int sizeDescriptor, int pageDescriptor,
                           ScreenSize fixedSize)
    : target_(target),
      terminal_(terminal),
      colour_(terminal && colour),
      sizeDescriptor_(sizeDescriptor),
      pageDescriptor_(pageDescriptor),
      fixedSize_(fixedSize) {}

// Shows what is still pending, such as a last message after which no answer was asked for.
ScreenBuffer::~ScreenBuffer() { present(); }

// A fixed size above zero wins, separately for columns and rows. What is left comes from the
// terminal, asked afresh on each call so that a resized window counts, and then from the default
// of 80 by 24.
ScreenSize ScreenBuffer::size() const {
    ScreenSize size = fixedSize_;
    winsize window{};
    if ((size.columns <= 0 || size.rows <= 0) && sizeDescriptor_ >= 0 &&
        ioctl(sizeDescriptor_, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 && window.ws_row > 0) {
        if (size.columns <= 0) size.columns = window.ws_col;
        if (size.rows <= 0) size.rows = window.ws_row;
    }
    if (size.columns <= 0) size.columns = 80;
    if (size.rows <= 0) size.rows = 24;
    return size;
}

// written_ records the text for both kinds of output. Cutting it to half the limit, not just to
// the limit, spares a move of the whole text on each later write.
void ScreenBuffer::keep(const char* s, std::size_t n) {
    written_.append(s, n);
    if (written_.size() > kKeptWritten) {
        written_.erase(0, written_.size() - kKeptWritten / 2);
    }
    if (terminal_) {
        pending_.append(s, n);
    } else {
        target_.write(s, static_cast<std::streamsize>(n));
    }
}

// Handles single characters. For eof there is nothing to store, and not_eof reports success, as
// eof would mean failure to the stream.
ScreenBuffer::int_type ScreenBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    keep(&byte, 1);
    return c;
}

std::streamsize ScreenBuffer::xsputn(const char* s, std::streamsize n) {
    keep(s, static_cast<std::size_t>(n));
    return n;
}

// Flushing the stream ends up here. On a terminal it shows nothing, so a flush in mid-text does
// not break the block apart before layOutBlock sees it whole.
int ScreenBuffer::sync() {
    if (!terminal_) {
        target_.flush();
    }
    return 0;  // a terminal shows its block when the next answer is asked for
}

// True means go on paging: the player typed Enter, perhaps after blanks. Without a descriptor, or
// at the end of input, nothing is typed and the result is also true, so the text still comes out
// to its end.
bool ScreenBuffer::waitForPage() {
    target_ << paint(colour_ ? Tone::Heading : Tone::Plain, "-- more: press Enter --");
    target_.flush();
    std::string typed;
    if (pageDescriptor_ >= 0) {
        char key = 0;
        // Reading one byte at a time takes nothing beyond the line end, so later input stays in
        // the descriptor for the next reader.
        while (::read(pageDescriptor_, &key, 1) == 1 && key != '\n') {
            typed += key;
        }
    }
    target_ << (escapeCodes_ ? "\r\033[K" : "\n");
    if (!typed.empty() && typed.back() == '\r') {
        typed.pop_back();
    }
    if (typed.find_first_not_of(" \t") == std::string::npos) {
        return true;
    }
    // A key other than Enter: the start of the next answer, kept for the prompt.
    typedAhead_ += typed + '\n';
    return false;
}

namespace {

bool blankLine(const std::string& line) { return visibleWidth(line) == 0 || line.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// Shows the pending block. A second call with nothing written in between returns early and prints
// nothing.
void ScreenBuffer::present() {
    if (!terminal_) {
        target_.flush();
        return;
    }
    if (pending_.empty()) {
        return;
    }
    std::string block;
    // Emptying pending_ by the swap makes the next block start fresh.
    block.swap(pending_);
    // What comes before the last clear scrolls away anyway: shown as it is.
    const std::size_t clear = block.rfind(kClear);
    if (clear != std::string::npos) {
        const std::vector<std::string> before = layOutBlock(block.substr(0, clear), size(), colour_);
        for (std::size_t i = 0; i < before.size(); ++i) {
            target_ << before[i] << (i + 1 < before.size() ? "\n" : "");
        }
        // Without escape codes a line end stands in for the clear, so the new text does not run on
        // from the old.
        target_ << (escapeCodes_ ? kClear : std::string_view("\n"));
        block.erase(0, clear + kClear.size());
    }
    const ScreenSize screen = size();
    const std::vector<std::string> lines = layOutBlock(block, screen, colour_);
    const std::size_t fits = static_cast<std::size_t>(std::max(screen.rows - 1, 3));
    // Page the text before the menu, so that the menu's heading, its first option
    // and its prompt stay on the last screen.
    std::size_t menuStart = lines.empty() ? 0 : lines.size() - 1;
    bool menu = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Starts the part to keep together one line above the first option, where the heading
        // stands.
        if (isOptionLine(lines[i])) {
            menuStart = i > 0 ? i - 1 : 0;
            menu = true;
            break;
        }
    }
    if (!menu) {
        // A question without options: its lines just above the prompt (the
        // question and its legend) stay with the prompt.
        const std::size_t prompt = menuStart;
        // Goes up at most three lines from the last one, and stops below a blank line: with the
        // prompt at index 30, menuStart ends no lower than 27.
        while (menuStart > 0 && menuStart + 3 > prompt && !blankLine(lines[menuStart - 1])) {
            --menuStart;
        }
    }
    std::size_t i = 0;
    bool paging = true;
    while (paging && lines.size() - i > fits && i < menuStart) {
        const std::size_t page = std::min(fits - 1, menuStart - i);
        for (std::size_t j = i; j < i + page; ++j) {
            target_ << lines[j] << '\n';
        }
        i += page;
        paging = waitForPage();
    }
    // The last line gets no line end, so the cursor stays behind the prompt.
    for (; i < lines.size(); ++i) {
        target_ << lines[i] << (i + 1 < lines.size() ? "\n" : "");
    }
    // The answer typed at the pause stands after its prompt, as if typed there.
    target_ << typedAhead_;
    target_.flush();
}

}  // namespace kv
