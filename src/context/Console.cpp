#include "context/Console.h"

#include <unistd.h>

#include <limits>
#include <string>

#include "context/Help.h"
#include "context/PrintableText.h"

namespace kv {

Console::Console(std::istream& in, std::ostream& out, TerminalFlags terminal)
    : in_(in),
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
}

void Console::showHelp() {
    const std::string menu = menuToShowAgain(buffer_.written());
    buffer_.forgetWritten();
    screen_ << helpForMenu(menu) << menu;
    buffer_.setWritten(menu);
    beforeRead();
}

void Console::inputClosed() {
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
        if (in_ >> value) {
            lineOpen_ = true;
            afterRead();
            return value;
        }
        if (in_.eof()) {
            inputClosed();
        }
        in_.clear();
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
    if (!std::getline(in_, line) && line.empty()) {
        inputClosed();
    }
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
    if (!terminal_.inputIsTerminal || terminal_.inputDescriptor < 0) {
        return;
    }
    // Read the terminal itself, so that what the player typed ahead on the line
    // already answered stays in the stream for the next prompt.
    char key = 0;
    while (true) {
        const ssize_t got = ::read(terminal_.inputDescriptor, &key, 1);
        if (got <= 0) {
            inputClosed();
        }
        if (key == '\n') {
            return;
        }
    }
}

}  // namespace kv
