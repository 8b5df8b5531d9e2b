#include "info/InformationDatabase.h"

namespace kv {

void showInformationDatabase(Game&) {}

}  // namespace kv
