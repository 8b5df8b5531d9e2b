// The program's command line: usage, version, the folder the game keeps its
// files in (--dir, or the KORVANTHELLIS_DIR variable), and the refusal of
// anything else.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace kv {

// The game's version, as the title banner names it; the build sets it.
inline constexpr const char* kGameVersion = KV_GAME_VERSION;

// The environment variable that names the game's folder when --dir is not given.
inline constexpr const char* kFolderVariable = "KORVANTHELLIS_DIR";

// What the command line asks for.
struct CommandLine {
    std::optional<int> exitCode;                 // set: exit with it, the game does not run
    std::filesystem::path folder = ".";         // where the game keeps its files
};

// Looks at the arguments of `main` and at `folderVariable` (the value of
// KORVANTHELLIS_DIR, null when unset). No arguments: the game runs in the
// folder the variable names, or in the current one. "--dir DIR" or
// "--dir=DIR": in DIR. "--help" or "-h": usage on `out`, exit code 0.
// "--version": the version on `out`, exit code 0. Anything else, or --dir
// without a folder: the reason and the usage on `err`, exit code 2.
// The folder is only named here; playFolderProblem() checks it.
CommandLine readCommandLine(int argc, const char* const* argv, const char* folderVariable, std::ostream& out,
                            std::ostream& err);

// Makes `folder` ready for the game's files: a missing folder is created
// (mode 0700, missing parents too). Empty when it can be used; otherwise the
// one line that says why not (without an end of line).
std::string playFolderProblem(const std::filesystem::path& folder);

}  // namespace kv
