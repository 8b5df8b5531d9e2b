// libFuzzer target: the input is a save file. Every run writes it as kvSave.sqlite
// into a folder holding only the content database, then plays one fixed game on
// it (see SavePlay.h): continue, the information screens, save, load, one travel,
// and quit.
#include <cstdint>

#include "FuzzFolder.h"
#include "SavePlay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kv::GamePaths paths{kv::fuzz::freshFuzzFolder()};
    kv::fuzz::playSaveFile(paths, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
