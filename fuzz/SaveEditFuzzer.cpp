// libFuzzer target: the input is a list of edits to a saved rich game, the kind
// a hand with a database browser makes. Most byte changes to a save file make
// one SQLite's page check refuses; these edits keep the file whole and reach the
// loader with odd values. The first byte picks a seed save from fuzz/save-seeds/;
// each following group of eight bytes is one edit of a table, column and rows
// (a value set, rows removed or doubled). Then the game is played as in
// SaveFuzzer.cpp.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "SavePlay.h"
#include "data/SaveSchema.h"

namespace {

std::vector<std::string> seedSaves() {
    std::vector<std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(KV_SAVE_SEEDS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        saves.push_back(bytes.str());
    }
    std::sort(saves.begin(), saves.end());
    return saves;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One edit; names come from the game's own schema, values are bound.
void applyEdit(sqlite3* db, const kv::SchemaShape& tables, const std::uint8_t* e) {
    const kv::TableShape& table = tables[e[0] % tables.size()];
    const std::string& column = table.columns[e[1] % table.columns.size()].name;
    const std::string which = e[2] >= 128 ? "" : " Where rowid % 4 = " + std::to_string(e[2] % 4);
    std::int32_t number = 0;
    std::memcpy(&number, e + 4, sizeof number);
    std::string sql;
    switch (e[3] % 9) {
        case 0: sql = "Update " + table.name + " Set \"" + column + "\" = NULL" + which; break;
        case 1:
        case 2: sql = "Update " + table.name + " Set \"" + column + "\" = ?1" + which; break;
        case 3: sql = "Update " + table.name + " Set \"" + column + "\" = \"" + column + "\" + ?1" + which; break;
        case 4: sql = "Update " + table.name + " Set \"" + column + "\" = ?1 % 10" + which; break;
        case 5: sql = "Update " + table.name + " Set \"" + column + "\" = CAST(?1 AS TEXT)" + which; break;
        case 6: sql = "Update " + table.name + " Set \"" + column + "\" = ?1 * 1.5" + which; break;
        case 7: sql = "Delete From " + table.name + which; break;
        default: sql = "Insert Into " + table.name + " Select * From " + table.name + which; break;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(statement, 1, number);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> seeds = seedSaves();
    static const kv::SchemaShape tables = kv::currentSchemaShape();
    if (size < 1 || seeds.empty() || size > 8 * 64 + 1) {
        return 0;
    }
    const kv::GamePaths paths{kv::fuzz::freshFuzzFolder()};
    const std::string save = paths.saveDatabase();
    std::ofstream(save, std::ios::binary | std::ios::trunc) << seeds[data[0] % seeds.size()];
    sqlite3* db = nullptr;
    if (sqlite3_open(save.c_str(), &db) == SQLITE_OK) {
        for (std::size_t at = 1; at + 8 <= size; at += 8) {
            applyEdit(db, tables, data + at);
        }
    }
    sqlite3_close(db);
    kv::fuzz::playSaveFile(paths, fileBytes(save));
    return 0;
}
