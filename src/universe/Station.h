// A space station the player has docked at (or one offered in the nearby list),
// with the player's storage there.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "world/Stats.h"

namespace kv {

// The pools of a stored ship as it was flown in; -1 stands for a pool as built
// (a ship bought and stored, or one stored before its damage was kept).
struct ShipCondition {
    float SPoints = -1;
    float APoints = -1;
    float HPoints = -1;

    bool asBuilt() const { return SPoints < 0 && APoints < 0 && HPoints < 0; }
    bool operator==(const ShipCondition&) const = default;
};

struct StationStorageSlot {
    int IID = 0;  // ID of the stored item in its static table; 0 is an empty slot
    int Number_Of_Items = 0;
    float Space = 0;
    std::string Item_Type;  // "Ship", "Weapon", "Module" or "Item"
    ShipCondition Condition;  // a stored ship's damage

    bool isEmpty() const { return IID == 0; }
};

// One resource at a station's market (see stations/StationMarket.h): the most it
// can hold, its own stock level and the stock it has now, the demand it returns to
// and the units it will still buy now.
struct MarketLine {
    int Capacity = 0;
    int Stock_Level = 0;
    int Stock = 0;
    int Demand_Level = 0;
    int Demand = 0;
    bool operator==(const MarketLine&) const = default;
};

// The resources a station's market trades, Rubies to Nuclear Waste (Xarn is the
// money it pays in), in the order of kResourceOrder without Xarn.
inline constexpr std::size_t kMarketResources = 8;

struct Station {
    Station();  // the default station: "default", 10 empty slots, 1000.0 space

    int ID = 0;
    std::string Name = "default";
    std::string Disposition = "Default";
    std::string Affiliation;
    int TLevel = 0;
    int SLevel = 0;
    float Cost_Multiplier = 0;
    float Current_Used_Player_Storage_Sapce = 0;
    float Max_Player_Storage_Space = 1000.0f;
    int Max_Player_Storage_Slots = 10;
    std::vector<StationStorageSlot> Storage_Slots;
    int Distance = 0;  // light years from the player
    bool Known = false;  // only on the nearby copies: a lasting station the player has docked at
    // The market, drawn when the player first docks; Has_Market is false before.
    // Market_Trip is the pilot's trip count when it was last brought up to date.
    bool Has_Market = false;
    int Market_Trip = 0;
    std::array<MarketLine, kMarketResources> Market{};

    void changeMaxPlayerStorageSpace(float value, StatOperation op) {
        applyStatOperation(Max_Player_Storage_Space, value, op);
    }
    void changeMaxPlayerStorageSlots(int value, StatOperation op) {
        applyStatOperation(Max_Player_Storage_Slots, value, op);
    }

    // Recomputes and returns the storage space in use (whole part of each slot's space).
    float usedStorageSpace();
    // The same sum, leaving the station as it is.
    float storageSpaceInUse() const;
    // Fills the first empty slot and returns its position; -1 (nothing stored)
    // when every slot is taken.
    int storeItem(int itemId, int count, std::string kindWord);
    // Fills slot `position` when the station has it and it is empty; false (nothing
    // stored) otherwise.
    bool storeItemAt(int position, int itemId, int count, std::string kindWord);
    // One item out of slot `position`; a slot holding a single item is removed.
    void removeOneItem(int position);
    // "add" appends `count` empty slots; "set" makes exactly `count` slots; else nothing.
    void changeStorageSlots(int count, StatOperation op);
    bool hasEmptySlot() const;
    // True when some slot holds an item.
    bool holdsGoods() const;
};

}  // namespace kv
