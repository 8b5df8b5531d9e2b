// The program's command line: usage, version, and the refusal of anything else.
#pragma once

#include <optional>
#include <ostream>

namespace kv {

// The game's version, as the title banner names it.
inline constexpr const char* kGameVersion = "0.5A";

// Looks at the arguments of `main`. No arguments: no value, the game runs.
// "--help" or "-h": usage on `out`, exit code 0. "--version": the version on
// `out`, exit code 0. Anything else: the unknown argument and the usage on
// `err`, exit code 2.
std::optional<int> handleArguments(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace kv
