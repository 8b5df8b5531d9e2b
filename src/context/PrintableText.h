// Texts that come from a file or from the player are cleaned before the game
// prints them, so that nothing in a save, the content file or typed input can
// drive the terminal: escape sequences, title changes and colours stay the
// game's own.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// `text` without control characters (C0 and DEL, except tab and line end), C1
// controls (U+0080 to U+009F, and the lone bytes 0x80-0x9F an 8-bit terminal
// takes for them), bidirectional overrides and isolates (U+202A to U+202E,
// U+2066 to U+2069) and bytes that are not UTF-8. Everything else, the game's
// accented names too, stays as it is.
std::string printableText(std::string_view text);

// True when printableText(text) would change nothing.
bool isPrintableText(std::string_view text);

}  // namespace kv
