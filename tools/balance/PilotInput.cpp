/*
 * Feeds the game one typed line at a time, fetched only when the previous one is used up.
 */
#include "PilotInput.h"

namespace kv::balance {

PilotInput::int_type PilotInput::underflow() {
    if (gptr() != nullptr && gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    std::string screen = screen_.str();
    screen_.str(std::string());
    screen_.clear();
    std::string line;
    if (!answer_(screen, line)) {
        return traits_type::eof();
    }
    // The get area points into line_, so the text must outlive this call.
    line_ = line + '\n';
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(*gptr());
}

}  // namespace kv::balance
