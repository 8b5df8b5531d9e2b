// What one station visit remembers between its services: the pilots looking for
// work at the bar and whether the bar's rumour has been told. A new visit starts
// afresh; nothing of it is saved.
#pragma once

#include <vector>

#include "world/Player.h"

namespace kv {

// A pilot the bar offers as a wingman, with the one-time fee in Xarn.
struct PilotForHire {
    Player pilot;
    int fee = 0;
};

struct VisitState {
    bool pilotsDrawn = false;
    std::vector<PilotForHire> pilotsForHire;
    bool rumourTold = false;
    bool pricesTold = false;  // the note on this station's prices comes once a visit
};

}  // namespace kv
