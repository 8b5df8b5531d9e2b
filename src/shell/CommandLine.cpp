#include "shell/CommandLine.h"

#include <string_view>

#include "persistence/SaveBackups.h"

namespace kv {

namespace {

void printUsage(std::ostream& out) {
    out << "Usage: korvanthellis [--help | --version]\n"
           "\n"
           "Korvanthellis is a turn-based space combat and trading game played in this console.\n"
           "Run it without arguments to play; answer each menu with the number of an option,\n"
           "or type ? (or h) at a menu to have its options explained.\n"
           "\n"
           "Files it keeps in the current folder:\n"
           "  kvDatabase.sqlite    the game's content, written anew when missing\n"
           "  kvSave.sqlite        your saved game\n"
           "  kvSave.N.sqlite      the last "
        << kKeptSaveBackups
        << " saves before it, 1 the newest\n"
           "  KV_Log.txt           records of problems, to send with a bug report\n"
           "\n"
           "Options:\n"
           "  -h, --help           print this help and exit\n"
           "  --version            print the version and exit\n";
}

}  // namespace

std::optional<int> handleArguments(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    if (argc <= 1) {
        return std::nullopt;
    }
    const std::string_view first = argv[1];
    if (argc == 2 && (first == "--help" || first == "-h")) {
        printUsage(out);
        return 0;
    }
    if (argc == 2 && first == "--version") {
        out << "korvanthellis " << kGameVersion << '\n';
        return 0;
    }
    const std::string_view unknown = (first == "--help" || first == "-h" || first == "--version") ? argv[2] : first;
    err << "korvanthellis: unknown argument '" << unknown << "'\n\n";
    printUsage(err);
    return 2;
}

}  // namespace kv
