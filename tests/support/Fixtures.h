// Small fixture databases for tests: the eleven static tables with their column
// positions, filled with just the rows a test needs.
#pragma once

#include <string>

namespace kv::test {

// CREATE TABLE statements of the eleven static tables (columns in reading order).
const std::string& staticSchemaSql();

// Creates (or replaces) the SQLite file `path` and runs `sql` in it; aborts the test on error.
void writeDatabase(const std::string& path, const std::string& sql);

// Runs `sql` against an existing database file.
void executeSql(const std::string& path, const std::string& sql);

// The single integer a query returns (for checking saved rows).
long long queryInteger(const std::string& path, const std::string& sql);

}  // namespace kv::test

namespace kv::test {

// A tiny but complete world: messages 1-5, 3, 4, 10, 11, 2017, 2018 ("Message N."),
// ships 1 (Frigate: 2 lasers, 1 missile, 1 bomb) and 2 (no bombs), weapons 1, 2, 31, 102,
// mission 3, three planet names, the first three ranks and races, one defense and module.
const std::string& smallWorldSql();

// A harness folder holding the small world as its kvDatabase.sqlite.
void writeSmallWorld(const std::string& folder);

}  // namespace kv::test
