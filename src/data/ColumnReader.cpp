#include "data/ColumnReader.h"

#include <sqlite3.h>

#include "data/GameDatabase.h"

namespace kv {

ColumnReader::ColumnReader(sqlite3_stmt* statement, GameDatabase& database, bool& failed)
    : statement_(statement), columnCount_(sqlite3_column_count(statement)), database_(&database), failed_(&failed) {}

ColumnReader::ColumnReader(sqlite3_stmt* statement, int& nullTexts)
    : statement_(statement), columnCount_(sqlite3_column_count(statement)), nullTexts_(&nullTexts) {}

int ColumnReader::next() {
    const int column = column_++;
    return column < columnCount_ ? column : -1;
}

void ColumnReader::operator()(std::string_view, std::string& field) {
    const int column = next();
    if (column < 0) {
        return;
    }
    const unsigned char* value = sqlite3_column_text(statement_, column);
    if (value == nullptr) {
        if (nullTexts_ != nullptr) {
            ++*nullTexts_;
            return;
        }
        *failed_ = true;
        database_->report("SQL Code 6", "Data returned equals NULL");
        return;
    }
    field.assign(reinterpret_cast<const char*>(value), static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
    if (failed_ != nullptr) {
        *failed_ = false;
    }
}

void ColumnReader::operator()(std::string_view, int& field) {
    const int column = next();
    if (column >= 0) {
        field = sqlite3_column_int(statement_, column);
    }
}

void ColumnReader::operator()(std::string_view, std::int64_t& field) {
    const int column = next();
    if (column >= 0) {
        field = sqlite3_column_int64(statement_, column);
    }
}

void ColumnReader::operator()(std::string_view, float& field) {
    const int column = next();
    if (column >= 0) {
        field = static_cast<float>(sqlite3_column_double(statement_, column));
    }
}

void ColumnReader::operator()(std::string_view, Unread) { next(); }

}  // namespace kv
