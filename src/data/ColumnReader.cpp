#include "data/ColumnReader.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "context/PrintableText.h"
#include "data/GameDatabase.h"

namespace kv {

namespace {

// True when `text` holds printable ASCII, tabs and line ends only: the texts
// printableText leaves exactly as they are, told without decoding them.
bool isPlainAscii(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 || byte > 0x7E) && byte != '\t' && byte != '\n') {
            return false;
        }
    }
    return true;
}

}  // namespace

ColumnReader::ColumnReader(sqlite3_stmt* statement, GameDatabase& database, bool& failed)
    : statement_(statement), columnCount_(sqlite3_column_count(statement)), database_(&database), failed_(&failed) {}

ColumnReader::ColumnReader(sqlite3_stmt* statement, int& nullTexts, int& unfitValues)
    : statement_(statement),
      columnCount_(sqlite3_column_count(statement)),
      nullTexts_(&nullTexts),
      unfitValues_(&unfitValues) {}

void ColumnReader::unfit(std::string_view name) {
    if (unfitValues_ != nullptr) {
        ++*unfitValues_;
        return;
    }
    database_->report("SQL Code 6", "The value of " + std::string(name) + " does not fit its field");
}

int ColumnReader::next() {
    const int column = column_++;
    return column < columnCount_ ? column : -1;
}

void ColumnReader::operator()(std::string_view, std::string& field) {
    const int column = next();
    if (column < 0) {
        return;
    }
    // The column's value is taken once and asked for its text and length: the
    // same as sqlite3_column_text and sqlite3_column_bytes, with one call into the
    // statement instead of two (the game uses each connection from one thread).
    sqlite3_value* const columnValue = sqlite3_column_value(statement_, column);
    const unsigned char* value = sqlite3_value_text(columnValue);
    // Text from a file never reaches the terminal with its control characters.
    if (value == nullptr) {
        if (nullTexts_ != nullptr) {
            ++*nullTexts_;
            return;
        }
        *failed_ = true;
        database_->report("SQL Code 6", "Data returned equals NULL");
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(value),
                                static_cast<std::size_t>(sqlite3_value_bytes(columnValue)));
    if (isPlainAscii(text)) {
        field.assign(text);  // nothing to clean: copied as it is
    } else {
        field = printableText(text);
    }
    if (failed_ != nullptr) {
        *failed_ = false;
    }
}

void ColumnReader::operator()(std::string_view name, int& field) {
    const int column = next();
    if (column < 0) {
        return;
    }
    const std::int64_t value = sqlite3_column_int64(statement_, column);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        field = 0;
        unfit(name);
        return;
    }
    field = static_cast<int>(value);
}

void ColumnReader::operator()(std::string_view, std::int64_t& field) {
    const int column = next();
    if (column >= 0) {
        field = sqlite3_column_int64(statement_, column);
    }
}

void ColumnReader::operator()(std::string_view name, float& field) {
    const int column = next();
    if (column < 0) {
        return;
    }
    const double value = sqlite3_column_double(statement_, column);
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        field = 0;
        unfit(name);
        return;
    }
    field = static_cast<float>(value);
}

void ColumnReader::operator()(std::string_view, Unread) { next(); }

}  // namespace kv
