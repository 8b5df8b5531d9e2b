// The console seam: every line the game writes and every answer it reads goes
// through the streams held here, so a test can play the whole game from a script.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

#include "context/Screen.h"

namespace kv {

// The answers the game reads: what the player typed at a paging pause first (the
// start of the next answer), then the stream the console was given.
class TypedAhead : public std::streambuf {
public:
    explicit TypedAhead(std::streambuf* source) : source_(source) {}
    TypedAhead(const TypedAhead&) = delete;
    TypedAhead& operator=(const TypedAhead&) = delete;

    // `text` is read before whatever was still to be read.
    void keep(const std::string& text);

protected:
    int_type underflow() override;
    int_type uflow() override;
    int_type pbackfail(int_type c) override;
    std::streamsize showmanyc() override;

private:
    std::streambuf* source_;
    std::string kept_;  // the get area while it is being read
};

// Thrown when standard input has ended: the game ends from whatever prompt it is at.
struct InputClosed {};

struct TerminalFlags {
    bool inputIsTerminal = false;
    bool outputIsTerminal = false;
    int inputDescriptor = -1;  // read directly for "Pause" on a terminal
    int outputDescriptor = -1;  // asked for the terminal's size
    bool colour = false;        // colour on a terminal (off when NO_COLOR is set)
    // False for a terminal that takes no escape codes (TERM unset, empty or
    // "dumb"): no colour, no clearing, no line erasing; see terminalTakesEscapeCodes.
    bool escapeCodes = true;
    ScreenSize size{0, 0};      // 0: the terminal's own size
};

class Console {
public:
    Console(std::istream& in, std::ostream& out, TerminalFlags terminal = {});
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Everything the game shows goes here (see Screen.h for what a terminal gets).
    std::ostream& out() { return screen_; }

    // One integer by formatted extraction. Input that is not a number (or does not
    // fit an int) is discarded to the end of its line and gives no value. "?" or
    // "h" prints what each option of the menu on screen does, shows the menu again
    // and reads again. Throws InputClosed at end of input.
    std::optional<int> readNumber();

    // The first non-blank character of an answer; the rest of that line is discarded.
    // A lone "?" explains the question, shows it again and reads again.
    char readAnswer();

    // One whitespace-delimited word; the rest of the line stays for the next prompt.
    // A word or line read is cleaned of control characters (context/PrintableText.h).
    std::string readWord();

    // One whole line, without its end. When an earlier number or word left only
    // blanks on its line, that rest is passed over first, so the answer is the
    // next line typed. Throws InputClosed at end of input.
    std::string readLine();

    // "CLS": clears a terminal, writes nothing anywhere else.
    void clearScreen();

    // "Pause": the notice on its own line; on a terminal, waits for a fresh Enter.
    void pause();

    // True when the output goes to a terminal (colour and screen clearing work there).
    bool outputIsTerminal() const { return terminal_.outputIsTerminal; }
    // True where menus show the details of their options (a terminal): through a
    // pipe the lists stay exactly as they are.
    bool showsDetails() const { return terminal_.outputIsTerminal; }

    // The terminal's columns and rows (80 by 24 where it cannot be told).
    ScreenSize screenSize() const { return buffer_.size(); }

    // `text` in bold red on a terminal; the plain text anywhere else.
    std::string alert(const std::string& text) const;
    // `text` in the colour of `tone` where colour is shown (see Screen.h).
    std::string paint(Tone tone, const std::string& text) const;

    // How many answers have been read so far.
    std::size_t readCount() const { return readCount_; }

    // True where a wrong answer is met by asking the same question again (a
    // player at a terminal); through a pipe the question's default stands.
    bool asksAgain() const { return terminal_.outputIsTerminal; }

    // Shows again the question that the last answer was read for (its menu, or
    // the question with its legend and prompt), so that it can be read once more.
    void showQuestionAgain();

private:
    [[noreturn]] void inputClosed();
    // Before an answer is read: the screen shows everything written so far.
    void beforeRead();
    // After an answer was read: what was shown before it is no longer the menu.
    void afterRead() {
        lastAsked_ = buffer_.written();
        buffer_.forgetWritten();
    }
    void showHelp();

    TypedAhead input_;
    std::istream in_;
    TerminalFlags terminal_;
    ScreenBuffer buffer_;
    std::ostream screen_;
    std::ostream& out_ = screen_;
    std::size_t readCount_ = 0;
    bool lineOpen_ = false;  // the last read stopped before the end of its line
    std::string lastAsked_;  // what was shown before the last answer
};

}  // namespace kv
