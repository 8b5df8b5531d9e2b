// The checksum of saved rows: every value of every row a query gives, with its
// kind, hashed in order (FNV-1a, 64 bits, folded to 31).
#include <sqlite3.h>

#include <cstdint>
#include <cstring>

#include "data/GameDatabase.h"

namespace kv {

namespace {

// FNV-1a, 64 bits, over `size` bytes.
void mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
}

void mixNumber(std::uint64_t& hash, std::uint64_t value) {
    unsigned char bytes[8];
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
    mix(hash, bytes, sizeof bytes);
}

// One value with its kind, so that 1, 1.0 and '1' differ.
void mixValue(std::uint64_t& hash, sqlite3_stmt* statement, int column) {
    const int kind = sqlite3_column_type(statement, column);
    mixNumber(hash, static_cast<std::uint64_t>(kind));
    if (kind == SQLITE_INTEGER) {
        mixNumber(hash, static_cast<std::uint64_t>(sqlite3_column_int64(statement, column)));
    } else if (kind == SQLITE_FLOAT) {
        const double value = sqlite3_column_double(statement, column);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        mixNumber(hash, bits);
    } else if (kind != SQLITE_NULL) {
        const void* data = kind == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(statement, column))
                                               : sqlite3_column_blob(statement, column);
        const int size = sqlite3_column_bytes(statement, column);
        mixNumber(hash, static_cast<std::uint64_t>(size));
        if (data != nullptr && size > 0) {
            mix(hash, data, static_cast<std::size_t>(size));
        }
    }
}

}  // namespace

int GameDatabase::rowsChecksum(bool& failed, std::span<const std::string> queries, int& rows) {
    failed = false;
    rows = 0;
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::string& text : queries) {
        if (!prepare(failed, text, auxiliaryStatement_, "SQL Code 3")) {
            return 0;
        }
        mixNumber(hash, 0x5EC7105EULL);  // where each query's rows begin
        const int columns = sqlite3_column_count(auxiliaryStatement_);
        while ((lastStepResult_ = sqlite3_step(auxiliaryStatement_)) == SQLITE_ROW) {
            ++rows;
            for (int column = 0; column < columns; ++column) {
                mixValue(hash, auxiliaryStatement_, column);
            }
        }
        if (lastStepResult_ != SQLITE_DONE) {
            failed = true;
            report("SQL Code 3", errorMessage());
        }
        sqlite3_finalize(auxiliaryStatement_);
        auxiliaryStatement_ = nullptr;
        if (failed) {
            return 0;
        }
    }
    return static_cast<int>((hash ^ (hash >> 31) ^ (hash >> 62)) & 0x7FFFFFFFULL);
}

}  // namespace kv
