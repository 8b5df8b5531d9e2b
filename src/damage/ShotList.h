// Finding the hardpoint a shot names, and the order shots are taken in.
#pragma once

#include <string_view>

#include "world/Ship.h"

namespace kv {

// The slot of the list named by the shot's lowercase kind word whose Slot_Number
// matches; null for an unknown word or a number the list does not have.
const HardpointSlot* findShotSlot(const Ship& ship, const SpreadMember& shot);

// True when the slot holds a weapon that is not knocked out.
bool canFire(const HardpointSlot& slot);

// Position of a lowercase kind word in the firing order laser, missile, bomb,
// rail, heavy; 5 for any other word.
int firingOrder(std::string_view lowerKindWord);

}  // namespace kv
