#include "context/Console.h"

#include <unistd.h>

#include <limits>

namespace kv {

Console::Console(std::istream& in, std::ostream& out, TerminalFlags terminal)
    : in_(in), out_(out), terminal_(terminal) {}

void Console::inputClosed() {
    out_.flush();
    throw InputClosed{};
}

std::optional<int> Console::readNumber() {
    out_.flush();
    ++readCount_;
    int value = 0;
    if (in_ >> value) {
        lineOpen_ = true;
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
    return std::nullopt;
}

char Console::readAnswer() {
    out_.flush();
    ++readCount_;
    char answer = 0;
    if (!(in_ >> answer)) {
        inputClosed();
    }
    in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    in_.clear(in_.rdstate() & ~std::ios::failbit);
    lineOpen_ = false;
    return answer;
}

std::string Console::readWord() {
    out_.flush();
    ++readCount_;
    std::string word;
    if (!(in_ >> word)) {
        inputClosed();
    }
    lineOpen_ = true;
    return word;
}

std::string Console::readLine() {
    out_.flush();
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
    return line;
}

std::string Console::alert(const std::string& text) const {
    if (!terminal_.outputIsTerminal) {
        return text;
    }
    return "\033[1;31m" + text + "\033[0m";
}

void Console::clearScreen() {
    if (terminal_.outputIsTerminal) {
        out_ << "\033[2J\033[H";
    }
}

void Console::pause() {
    out_ << "Press Enter to continue . . ." << '\n';
    out_.flush();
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
