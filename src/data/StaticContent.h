// The authored game content and the save schema, as SQL text built into the
// executable from the files under content/.
#pragma once

#include <span>
#include <string_view>

namespace kv {

// Every CREATE TABLE and INSERT of the eleven static tables of kvDatabase.sqlite.
std::string_view staticContentSql();

// The CREATE TABLE statements of the seventeen tables of kvSave.sqlite.
std::string_view saveSchemaSql();

// content/save_upgrades/, in order: the tables of save version 0, then for each
// later version the statements that bring a save of the version before to it.
std::span<const std::string_view> saveVersionSql();

}  // namespace kv
