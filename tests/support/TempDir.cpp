/*
 * Creates a folder with mkdtemp, which writes the unique name into the pattern, and deletes the
 * whole tree on destruction, ignoring errors.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace kv::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvtest-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace kv::test
