/*
 * Keeps the player's goods at a station in a row of slots, where an IID of 0 marks an empty one.
 * Storing fills a slot in place, and removing a slot's last item closes the gap and adds an empty
 * slot at the end, so neither changes the number of slots. A position from storeItem holds only
 * until a removal before it shifts the row.
 */
#include "universe/Station.h"

#include <cmath>

namespace kv {

Station::Station() : Storage_Slots(10) {}

float Station::usedStorageSpace() {
    Current_Used_Player_Storage_Sapce = storageSpaceInUse();
    return Current_Used_Player_Storage_Sapce;
}

float Station::storageSpaceInUse() const {
    float used = 0;
    for (const StationStorageSlot& slot : Storage_Slots) {
        // Fractions are dropped slot by slot, not from the total: 2.9 and 1.9 count as 3, not 4.
        used += std::trunc(slot.Space);
    }
    return used;
}

// An itemId of 0 would leave the slot counting as empty, and the next store would overwrite it.
int Station::storeItem(int itemId, int count, std::string kindWord) {
    for (std::size_t i = 0; i < Storage_Slots.size(); ++i) {
        StationStorageSlot& slot = Storage_Slots[i];
        if (slot.isEmpty()) {
            slot.Condition = ShipCondition{};
            slot.IID = itemId;
            slot.Number_Of_Items = count;
            slot.Item_Type = std::move(kindWord);
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Station::storeItemAt(int position, int itemId, int count, std::string kindWord) {
    // The range is tested first because the same condition then indexes the slot.
    if (position < 0 || position >= static_cast<int>(Storage_Slots.size()) ||
        !Storage_Slots[static_cast<std::size_t>(position)].isEmpty()) {
        return false;
    }
    StationStorageSlot& slot = Storage_Slots[static_cast<std::size_t>(position)];
    slot.Condition = ShipCondition{};
    slot.IID = itemId;
    slot.Number_Of_Items = count;
    slot.Item_Type = std::move(kindWord);
    return true;
}

void Station::removeOneItem(int position) {
    if (position < 0 || position >= static_cast<int>(Storage_Slots.size())) {
        return;
    }
    StationStorageSlot& slot = Storage_Slots[static_cast<std::size_t>(position)];
    // A count below 2 takes the erase path: emptying position 2 brings the former slot 3 to
    // position 2.
    if (slot.Number_Of_Items >= 2) {
        applyStatOperation(slot.Number_Of_Items, 1, "sub");
    } else {
        // The later slots move up; the compartment itself stays, empty, at the end,
        // so that using a clone does not shrink the storage.
        Storage_Slots.erase(Storage_Slots.begin() + position);
        Storage_Slots.emplace_back();
    }
}

void Station::changeStorageSlots(int count, StatOperation op) {
    // A negative count would become a huge size once cast to size_t.
    if (count < 0) {
        return;
    }
    if (op == "add") {
        Storage_Slots.resize(Storage_Slots.size() + static_cast<std::size_t>(count));
    } else if (op == "set") {
        // Shrinking cuts slots from the end with whatever they hold: setting 5 of 10 keeps
        // positions 0 to 4.
        Storage_Slots.resize(static_cast<std::size_t>(count));
    }
}

bool Station::hasEmptySlot() const {
    for (const StationStorageSlot& slot : Storage_Slots) {
        if (slot.isEmpty()) {
            return true;
        }
    }
    return false;
}

bool Station::holdsGoods() const {
    for (const StationStorageSlot& slot : Storage_Slots) {
        if (!slot.isEmpty()) {
            return true;
        }
    }
    return false;
}

}  // namespace kv
