// The tables of kvDatabase.sqlite as read once, whole, when the game starts: one
// typed, read-only list per table, in the table's natural row order, with each
// row's ID. A table that could not be read whole (missing, damaged, or with IDs
// that are not integers) is marked so; lookups of it go to the file as before.
// A row holding a number outside what the game can use (data/ContentRanges.h)
// is left out, and named in the table's `leftOut`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/ContentTables.h"

struct sqlite3;

namespace kv {

template <class Table>
struct CachedTable {
    using Row = typename Table::Row;

    bool whole = false;          // read without a fault: lookups are answered from here
    std::vector<Row> rows;       // natural row order
    std::vector<int> nullTexts;  // per row: NULL texts, reported each time the row is looked up
    std::vector<std::int64_t> ids;
    std::unordered_map<std::int64_t, std::size_t> firstWithId;
    // The rows left out for a number outside what the game can use, each as
    // "row ID 3: Laser_Hardpoints 2000000000 is outside 0 to 64".
    std::vector<std::string> leftOut;

    // The position of the first row with `id`, or -1.
    std::ptrdiff_t find(std::int64_t id) const {
        const auto found = firstWithId.find(id);
        return found == firstWithId.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
    }
};

namespace detail {
template <class List>
struct CachedTables;
template <class... Tables>
struct CachedTables<TableList<Tables...>> {
    using type = std::tuple<CachedTable<Tables>...>;
};
}  // namespace detail

class ContentCache {
public:
    // Reads every table of the content file `file` once, on a connection of its
    // own that it closes again. Nothing is reported: what a lookup would have
    // reported is reported by the lookup. The file is opened read-only.
    void load(const std::string& file);
    // The same read on `db`, a connection to the content file that the caller
    // opened (read-only, distrusting its schema) and closes.
    void load(sqlite3* db);
    // True when the table named `name` was read whole (false for a name that is
    // none of the content's).
    bool tableWhole(std::string_view name) const;

    bool loaded() const { return loaded_; }
    // False when the file could not be opened: every lookup then goes to the file.
    bool fileOpened() const { return fileOpened_; }

    template <class Table>
    const CachedTable<Table>& table() const {
        return std::get<CachedTable<Table>>(tables_);
    }

private:
    bool loaded_ = false;
    bool fileOpened_ = false;
    typename detail::CachedTables<ContentTableList>::type tables_;
};

}  // namespace kv
