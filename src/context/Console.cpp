/*
 * Reads the player's answers and keeps the screen in step with them. Each read method calls
 * beforeRead, which shows pending output and puts typed-ahead text in front of the input, and ends
 * a successful read with afterRead, which saves the shown text in lastAsked_ for
 * showQuestionAgain. lineOpen_ links the reads: readNumber and readWord may leave the rest of a
 * line behind, and readLine uses the flag to pass over it. When the input ends without an answer,
 * inputClosed throws to end the prompt.
 */
#include "context/Console.h"

#include <unistd.h>

#include <limits>
#include <string>

#include "context/Help.h"
#include "context/PrintableText.h"

namespace kv {

void TypedAhead::keep(const std::string& text) {
    // Joined in a separate string because gptr() points into kept_. With "2\n" still unread,
    // keeping "4" gives "42\n".
    std::string next = text;
    if (gptr() != nullptr) {
        next.append(gptr(), egptr());
    }
    kept_ = std::move(next);
    if (kept_.empty()) {
        setg(nullptr, nullptr, nullptr);
        return;
    }
    setg(kept_.data(), kept_.data(), kept_.data() + kept_.size());
}

TypedAhead::int_type TypedAhead::underflow() {
    // The kept text has been read (or there was none): the source from here on.
    kept_.clear();
    setg(nullptr, nullptr, nullptr);
    return source_->sgetc();
}

// The inherited version would advance the get pointer after underflow, but no get area is set by
// then, so the character is taken from the source itself.
TypedAhead::int_type TypedAhead::uflow() {
    kept_.clear();
    setg(nullptr, nullptr, nullptr);
    return source_->sbumpc();
}

TypedAhead::int_type TypedAhead::pbackfail(int_type c) {
    if (gptr() != nullptr) {
        return traits_type::eof();
    }
    const int_type back = source_->sungetc();
    if (!traits_type::eq_int_type(c, traits_type::eof()) && !traits_type::eq_int_type(back, c)) {
        return traits_type::eof();
    }
    return back;
}

std::streamsize TypedAhead::showmanyc() { return source_->in_avail(); }

Console::Console(std::istream& in, std::ostream& out, TerminalFlags terminal)
    : input_(in.rdbuf()),
      in_(&input_),
      terminal_(terminal),
      buffer_(out, terminal.outputIsTerminal, terminal.colour, terminal.outputDescriptor,
              terminal.inputIsTerminal ? terminal.inputDescriptor : -1, terminal.size),
      screen_(&buffer_) {
    if (!terminal.escapeCodes) {
        buffer_.sendNoEscapeCodes();
    }
}

void Console::beforeRead() {
    screen_.flush();
    buffer_.present();
    // An answer typed at a paging pause is the start of this one.
    const std::string typed = buffer_.takeTypedAhead();
    if (!typed.empty()) {
        input_.keep(typed);
    }
    in_.clear();  // an ended stream may have been given more to read
}

void Console::showQuestionAgain() {
    const std::string question = menuToShowAgain(lastAsked_);
    screen_ << question;
    // Only the question counts as written, so asking again and again does not pile up older text
    // in lastAsked_.
    buffer_.setWritten(question);
}

void Console::showHelp() {
    const std::string menu = menuToShowAgain(buffer_.written());
    buffer_.forgetWritten();
    screen_ << helpForMenu(menu) << menu;
    // Leaves the help text out of what was written, so a second "?" finds the menu and not its
    // explanation.
    buffer_.setWritten(menu);
    beforeRead();
}

void Console::inputClosed() {
    // Shows what is still pending before the exception leaves the prompt.
    beforeRead();
    throw InputClosed{};
}

std::optional<int> Console::readNumber() {
    beforeRead();
    while (true) {
        ++readCount_;
        in_ >> std::ws;
        const int next = in_.peek();
        if (next == '?' || next == 'h' || next == 'H') {
            std::string typed;
            std::getline(in_, typed);
            // Noted before the state is changed: a line cut off by the end of input closes the
            // game, even if it reads "help".
            const bool ended = in_.eof();
            in_.clear(in_.rdstate() & ~std::ios::failbit);
            lineOpen_ = false;
            if (isHelpRequest(typed) && !ended) {
                showHelp();
                continue;
            }
            if (ended) {
                inputClosed();
            }
            afterRead();
            return std::nullopt;
        }
        int value = 0;
        // "12 5" gives 12 and leaves " 5" for the next read, hence lineOpen_.
        if (in_ >> value) {
            lineOpen_ = true;
            afterRead();
            return value;
        }
        if (in_.eof()) {
            inputClosed();
        }
        in_.clear();
        // Drops the whole line, so "abc" or a number too large for an int is refused once, not
        // once per character.
        in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        lineOpen_ = false;
        if (in_.eof()) {
            inputClosed();
        }
        afterRead();
        return std::nullopt;
    }
}

char Console::readAnswer() {
    beforeRead();
    while (true) {
        ++readCount_;
        char answer = 0;
        if (!(in_ >> answer)) {
            inputClosed();
        }
        std::string rest;
        std::getline(in_, rest);
        in_.clear(in_.rdstate() & ~std::ios::failbit);
        lineOpen_ = false;
        // Only a lone "?" asks for help; "?x" is returned as the answer '?'.
        if (answer == '?' && rest.find_first_not_of(" \t\r") == std::string::npos && !in_.eof()) {
            showHelp();
            continue;
        }
        afterRead();
        return answer;
    }
}

std::string Console::readWord() {
    beforeRead();
    ++readCount_;
    std::string word;
    if (!(in_ >> word)) {
        inputClosed();
    }
    lineOpen_ = true;
    afterRead();
    return printableText(word);  // what is typed may be printed back
}

std::string Console::readLine() {
    beforeRead();
    ++readCount_;
    std::string line;
    // Text without a final line end still counts as a line; only an empty failed read ends the
    // input.
    if (!std::getline(in_, line) && line.empty()) {
        inputClosed();
    }
    // After readNumber takes 5 from "5\nAnna\n", the first line read here is empty and the second
    // is "Anna". With lineOpen_ false, an empty line is an answer in itself.
    if (lineOpen_ && line.find_first_not_of(" \t\r") == std::string::npos) {
        // Only the end of the line already answered: the answer is the next line.
        lineOpen_ = false;
        line.clear();
        if (!std::getline(in_, line) && line.empty()) {
            inputClosed();
        }
    }
    lineOpen_ = false;
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    afterRead();
    return printableText(line);  // what is typed may be printed back
}

std::string Console::alert(const std::string& text) const { return paint(Tone::Poor, text); }

std::string Console::paint(Tone tone, const std::string& text) const {
    // The kv:: is needed because the member function hides the free one.
    return buffer_.colour() ? kv::paint(tone, text) : text;
}

void Console::clearScreen() {
    if (terminal_.outputIsTerminal) {  // a terminal without escape codes shows a line end
        out_ << kClearScreen;
    }
}

void Console::pause() {
    out_ << "Press Enter to continue . . ." << '\n';
    beforeRead();
    // Without a terminal nothing is consumed, so a script needs no line for a pause.
    if (!terminal_.inputIsTerminal || terminal_.inputDescriptor < 0) {
        return;
    }
    // Read the terminal itself, so that what the player typed ahead on the line
    // already answered stays in the stream for the next prompt.
    char key = 0;
    while (true) {
        const ssize_t got = ::read(terminal_.inputDescriptor, &key, 1);
        // 0 is the end of the input and -1 a failed read; both end the wait.
        if (got <= 0) {
            inputClosed();
        }
        if (key == '\n') {
            return;
        }
    }
}

}  // namespace kv
