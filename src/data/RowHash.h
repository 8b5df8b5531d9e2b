// The hash of one saved row, from which a save's checksum by row is summed: the
// table's place among the saved tables, the row's rowid, then each value with its
// kind. The same row hashes alike whether it is read from the file or taken from
// the values the save binds, so a save can tell which rows it must write again
// and update the checksum by the rows it changed.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace kv {

class RowHasher {
public:
    RowHasher(std::size_t table, std::int64_t rowid) { word(0x5A7E0000ULL + table), word(static_cast<std::uint64_t>(rowid)); }

    void integer(std::int64_t value) { word(kInteger), word(static_cast<std::uint64_t>(value)); }
    // As SQLite keeps a REAL: NaN is stored as NULL, and -0.0 reads back as 0.0.
    void real(double value) {
        if (std::isnan(value)) {
            null();
            return;
        }
        if (value == 0.0) {
            value = 0.0;
        }
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        word(kReal), word(bits);
    }
    void text(std::string_view value) { bytes(kText, value.data(), value.size()); }
    void blob(const void* data, std::size_t size) { bytes(kBlob, data, size); }
    void null() { word(kNull); }

    // The fields of the save's row records, as the save binds them.
    void field(int value) { integer(value); }
    void field(std::int64_t value) { integer(value); }
    void field(float value) { real(static_cast<double>(value)); }
    void field(const std::string& value) { text(value); }

    // Column `column` of the row `statement` stands on.
    void column(sqlite3_stmt* statement, int column);

    std::uint64_t value() const {
        std::uint64_t h = state_;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ULL;
        h ^= h >> 33;
        return h;
    }

private:
    static constexpr std::uint64_t kInteger = 1, kReal = 2, kText = 3, kBlob = 4, kNull = 5;

    void word(std::uint64_t w) {
        state_ = (state_ ^ w) * 0x9E3779B97F4A7C15ULL;
        state_ ^= state_ >> 29;
    }
    void bytes(std::uint64_t kind, const void* data, std::size_t size) {
        word(kind), word(size);
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            word(littleEndian(p + i, 8));
        }
        if (i < size) {
            word(littleEndian(p + i, size - i));
        }
    }
    // The same words on every machine, so that a save moved to another one checks.
    static std::uint64_t littleEndian(const unsigned char* p, std::size_t size) {
        std::uint64_t w = 0;
        for (std::size_t k = 0; k < size; ++k) {
            w |= static_cast<std::uint64_t>(p[k]) << (8 * k);
        }
        return w;
    }

    std::uint64_t state_ = 0x6B76536176650001ULL;
};

// One table's rows as a file holds them, in rowid order: each row's rowid and its
// hash (0 for a row kept outside the sum).
struct TableRowHashes {
    std::vector<std::int64_t> rowids;
    std::vector<std::uint64_t> hashes;

    std::size_t size() const { return hashes.size(); }
    void add(std::int64_t rowid, std::uint64_t hash) {
        rowids.push_back(rowid);
        hashes.push_back(hash);
    }
    // The rows of `next`, whose rowids follow these, after them.
    void append(TableRowHashes&& next) {
        if (rowids.empty()) {
            *this = std::move(next);
            return;
        }
        rowids.insert(rowids.end(), next.rowids.begin(), next.rowids.end());
        hashes.insert(hashes.end(), next.hashes.begin(), next.hashes.end());
    }
    void clear() {
        rowids.clear();
        hashes.clear();
    }
};

// The checksum stored with a save (0 to 2^31 - 1), folded from the 64-bit sum of
// its row hashes or from the running hash of the older checksum.
inline int foldChecksum(std::uint64_t hash) {
    return static_cast<int>((hash ^ (hash >> 31) ^ (hash >> 62)) & 0x7FFFFFFFULL);
}

}  // namespace kv
