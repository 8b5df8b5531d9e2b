#include "stations/StationVisit.h"

namespace kv {

void visitStation(Game&, const std::string&) {}

}  // namespace kv
