// The numbered message texts of Msg_Data, fetched one lookup at a time.
#pragma once

#include <string>

#include "data/DataManager.h"

namespace kv {

class MessageCatalog {
public:
    explicit MessageCatalog(GameDatabase& database) : data_(database) {}

    // The text of message `messageId`; empty (and a bug record) when it has no row.
    std::string getMessage(int messageId);

private:
    DataManager data_;
};

}  // namespace kv
