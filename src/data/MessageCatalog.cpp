/*
 * Fetches a message by querying Msg_Data, then returning that result's text.
 */
#include "data/MessageCatalog.h"

namespace kv {

std::string MessageCatalog::getMessage(int messageId) {
    data_.query(messageId, "Msg_Data");
    return data_.firstMessage();
}

}  // namespace kv
