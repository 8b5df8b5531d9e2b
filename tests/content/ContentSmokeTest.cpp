#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "data/StaticContent.h"

// The embedded content must always be valid SQL that builds a database.
TEST(StaticContent, ExecutesCleanly) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    char* error = nullptr;
    std::string schema(kv::saveSchemaSql());
    EXPECT_EQ(sqlite3_exec(db, schema.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}
