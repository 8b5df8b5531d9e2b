// The console input of a simulated pilot: whenever the game wants to read and
// nothing typed is left, the pilot is shown what the game wrote since its last
// answer and types the next line. An empty answer ends the input.
#pragma once

#include <functional>
#include <sstream>
#include <streambuf>
#include <string>

namespace kv::balance {

class PilotInput : public std::streambuf {
public:
    // `answer` gets the screen (everything written since the last answer) and
    // returns the next line without its end of line, or nothing to end the input.
    using Answer = std::function<bool(const std::string& screen, std::string& line)>;

    PilotInput(std::ostringstream& screen, Answer answer) : screen_(screen), answer_(std::move(answer)) {}

protected:
    int_type underflow() override;

private:
    std::ostringstream& screen_;
    Answer answer_;
    std::string line_;
};

}  // namespace kv::balance
