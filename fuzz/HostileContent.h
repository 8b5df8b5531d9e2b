// Hostile content for the game fuzzer: edits of kvDatabase.sqlite of the kind a
// hand with a database browser makes (numbers far out of range, 64-bit and
// infinite values, NULLs, texts holding escape sequences, rows removed or
// doubled), applied to a fresh copy of the content before a run plays on it.
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "data/Bootstrap.h"
#include "data/SaveSchema.h"

namespace kv::fuzz {

// The marker byte after the seed that starts a list of content edits; typed
// input never holds it.
inline constexpr std::uint8_t kContentEdits = 0xFE;
inline constexpr std::size_t kContentEditSize = 8;

// The content file as the game writes it, once per worker.
inline const std::string& pristineContent() {
    static const std::string bytes = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("kvfuzz-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::ostringstream ignored;
        kv::prepareGameFiles(kv::GamePaths{folder}, ignored);
        std::ifstream in(folder / "kvDatabase.sqlite", std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        return content.str();
    }();
    return bytes;
}

// One edit; names come from the file's own tables, values are bound.
inline void applyContentEdit(sqlite3* db, const kv::SchemaShape& tables, const std::uint8_t* e) {
    const kv::TableShape& table = tables[e[0] % tables.size()];
    const std::string& column = table.columns[e[1] % table.columns.size()].name;
    const std::string which = e[2] >= 128 ? "" : " Where rowid % 8 = " + std::to_string(e[2] % 8);
    std::int32_t number = 0;
    std::memcpy(&number, e + 4, sizeof number);
    static const char* const kTexts[] = {"\x1b]0;owned\x07", "\x1b[41m\x1b[2J", "\xc2\x9b" "31m", "\xe2\x80\xae" "evil",
                                         "\xe2\x81\xa6", "\r\x08\x08", "\x9b\xff\xfe", ""};
    const std::string set = "Update " + table.name + " Set \"" + column + "\" = ";
    std::string sql;
    switch (e[3] % 10) {
        case 0: sql = set + "NULL" + which; break;
        case 1: sql = set + "?1" + which; break;                      // any 32-bit number
        case 2: sql = set + "?1 * 4294967296 + 200" + which; break;   // wraps to 200 in 32 bits
        case 3: sql = set + "?2" + which; break;                      // a REAL at the edges
        case 4: sql = set + "?3" + which; break;                      // a text with controls
        case 5: sql = set + "-\"" + column + "\"" + which; break;
        case 6: sql = set + "\"" + column + "\" * 1000000" + which; break;
        case 7: sql = "Delete From " + table.name + which; break;
        case 8: sql = "Insert Into " + table.name + " Select * From " + table.name + which; break;
        default: sql = set + "?3 || \"" + column + "\"" + which; break;
    }
    const double reals[] = {1e39, -1e308, std::numeric_limits<double>::infinity(), 3.4e38, -0.0, 1e-300,
                            static_cast<double>(number) * 1e9, 2147483648.0};
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(statement, 1, number);
        sqlite3_bind_double(statement, 2, reals[static_cast<std::uint32_t>(number) % 8]);
        sqlite3_bind_text(statement, 3, kTexts[static_cast<std::uint32_t>(number) % 8], -1, SQLITE_STATIC);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
}

// Writes the pristine content into `file`, then applies `count` edits from `edits`.
inline void writeHostileContent(const std::string& file, const std::uint8_t* edits, std::size_t count) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << pristineContent();
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        kv::SchemaShape tables;
        std::string error;
        if (kv::readSchemaShape(db, tables, error) && !tables.empty()) {
            for (std::size_t i = 0; i < count; ++i) {
                applyContentEdit(db, tables, edits + i * kContentEditSize);
            }
        }
    }
    sqlite3_close(db);
}

}  // namespace kv::fuzz
