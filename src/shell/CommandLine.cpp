/*
 * Turns the arguments and the folder variable's value into a CommandLine, and separately makes the
 * chosen folder exist and checks it. Parsing touches no files: it either ends early with an exit
 * code, 0 for help or version and 2 for a refusal, or returns a folder with no exit code set.
 * Names taken from the user pass through one filter before they appear in a message. The folder
 * check reports its result as text, where an empty string means no problem was found.
 */
#include "shell/CommandLine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "persistence/SaveBackups.h"

namespace kv {

namespace {

void printUsage(std::ostream& out) {
    out << "Usage: korvanthellis [--dir FOLDER] [--help | --version]\n"
           "\n"
           "Korvanthellis is a turn-based space combat and trading game played in this console.\n"
           "Run it without arguments to play; answer each menu with the number of an option,\n"
           "or type ? (or h) at a menu to have its options explained.\n"
           "\n"
           "Files it keeps in its folder (the current folder unless --dir or "
        << kFolderVariable
        << " names another):\n"
           "  kvDatabase.sqlite    the game's content, written anew when missing\n"
           "  kvSave.sqlite        your saved game\n"
           "  kvSave.N.sqlite      the last "
        << kKeptSaveBackups
        << " saves before it, 1 the newest\n"
           "  kvSave.lock          held by the one game playing in the folder\n"
           "  KV_Log.txt           records of problems, to send with a bug report\n"
           "\n"
           "Options:\n"
           "  --dir FOLDER         keep the game's files in FOLDER (created when missing)\n"
           "  -h, --help           print this help and exit\n"
           "  --version            print the version and exit\n"
           "\n"
           "Environment:\n"
           "  "
        << kFolderVariable
        << "    the folder when --dir is not given\n"
           "  NO_COLOR             no colour on a terminal when set\n"
           "  TERM                 unset, empty or dumb: no escape codes at all\n"
           "\n"
           "Exit status: 0 when the game ends, 2 for a bad argument or a folder that\n"
           "cannot be used, 3 when another game is running in the same folder.\n"
           "See korvanthellis(6) for more.\n";
}

// An argument or folder name as it may be printed: control characters (an
// escape sequence a terminal would act on) become '?'.
std::string printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass the test
        // for < 0x20; as unsigned they are 0x80 or more and are kept.
        const auto byte = static_cast<unsigned char>(c);
        shown += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    return shown;
}

// The reason comes before the usage, both on `err`. The folder "." only fills the field, since the
// exit code ends the program.
CommandLine refuse(std::ostream& err, const std::string& reason) {
    err << "korvanthellis: " << reason << "\n\n";
    printUsage(err);
    return CommandLine{2, "."};
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv, const char* folderVariable, std::ostream& out,
                            std::ostream& err) {
    CommandLine command;
    // A variable set to nothing counts as unset, so the folder stays ".".
    if (folderVariable != nullptr && folderVariable[0] != '\0') {
        command.folder = folderVariable;
    }
    bool folderGiven = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        // Help and version count only as the sole argument; "--help --dir x" is refused as an
        // unknown argument.
        if (argc == 2 && (argument == "--help" || argument == "-h")) {
            printUsage(out);
            return CommandLine{0, "."};
        }
        if (argc == 2 && argument == "--version") {
            out << "korvanthellis " << kGameVersion << '\n';
            return CommandLine{0, "."};
        }
        std::string_view folder;
        if (argument == "--dir") {
            if (index + 1 >= argc) {
                return refuse(err, "--dir needs the name of a folder");
            }
            // Steps over the value so that the loop does not read it as an argument; "--dir
            // --help" names a folder "--help".
            folder = argv[++index];
        } else if (argument.rfind("--dir=", 0) == 0) {
            // "--dir=" is 6 characters long: "--dir=saves" gives "saves", and a bare "--dir="
            // gives an empty name, refused below.
            folder = argument.substr(6);
        } else {
            return refuse(err, "unknown argument '" + printable(argument) + "'");
        }
        if (folderGiven) {
            return refuse(err, "--dir is given more than once");
        }
        if (folder.empty()) {
            return refuse(err, "--dir needs the name of a folder");
        }
        // A flag of its own is needed because command.folder may already hold the variable's
        // value, which --dir overrides.
        folderGiven = true;
        command.folder = std::string(folder);
    }
    return command;
}

std::string playFolderProblem(const std::filesystem::path& folder) {
    const std::string name = "'" + printable(folder.string()) + "'";
    std::error_code error;
    // With an error code the test does not throw; a failed lookup also gives false, and the steps
    // below then find the reason.
    if (!std::filesystem::exists(folder, error)) {
        // Each missing folder on the way is made for this user alone.
        std::filesystem::path made;
        // For "a/b/c" this tries "a", "a/b" and "a/b/c" in turn; parts that already exist answer
        // EEXIST and are passed over.
        for (const auto& part : folder) {
            made /= part;
            if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
                return "cannot make the folder " + name + " for the game's files: " + std::strerror(errno);
            }
        }
    }
    struct stat status {};
    // EEXIST above may have come from a plain file, so the kind is checked even after the loop.
    // stat follows links, so a link to a folder is accepted.
    if (::stat(folder.c_str(), &status) != 0) {
        return "cannot use the folder " + name + " for the game's files: " + std::strerror(errno);
    }
    if (!S_ISDIR(status.st_mode)) {
        return "cannot use " + name + " for the game's files: it is not a folder";
    }
    // Listing a folder takes read permission, and reaching the files in it takes search permission
    // (X_OK).
    if (::access(folder.c_str(), R_OK | X_OK) != 0) {
        return "cannot use the folder " + name + " for the game's files: " + std::strerror(errno);
    }
    return "";
}

}  // namespace kv
