#include "BenchSupport.h"

#include <cstdlib>
#include <system_error>

#include "data/Bootstrap.h"

namespace kv::bench {

BenchFolder::BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    path_ = pattern;
    std::ostringstream ignored;
    prepareGameFiles(GamePaths{path_}, ignored);
}

BenchFolder::~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

BenchGame::BenchGame(const std::filesystem::path& folder, const std::string& input, std::uint32_t seed)
    : in_(input) {
    game_ = std::make_unique<Game>(in_, out_, TerminalFlags{}, Random(seed), GamePaths{folder});
}

}  // namespace kv::bench
