// The one folder (under $TMPDIR) a fuzz worker plays in: its content database is
// written once, and everything else in it is removed before each run, so every
// run starts alike. The folder is removed when the fuzzer exits normally (a crash
// leaves it to look at).
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kv::fuzz {

inline const std::filesystem::path& fuzzFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvfuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void removeFuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(fuzzFolder(), ignored);
}

// The folder, emptied of everything but kvDatabase.sqlite.
inline const std::filesystem::path& freshFuzzFolder() {
    const std::filesystem::path& folder = fuzzFolder();
    static const bool cleanupRegistered = std::atexit(removeFuzzFolder) == 0;  // after the folder exists
    (void)cleanupRegistered;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename() != "kvDatabase.sqlite") {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
    return folder;
}

}  // namespace kv::fuzz
