// The authored game content and the save schema, as SQL text built into the
// executable from the files under content/.
#pragma once

#include <string_view>

namespace kv {

// Every CREATE TABLE and INSERT of the eleven static tables of kvDatabase.sqlite.
std::string_view staticContentSql();

// The CREATE TABLE statements of the sixteen tables of kvSave.sqlite.
std::string_view saveSchemaSql();

}  // namespace kv
