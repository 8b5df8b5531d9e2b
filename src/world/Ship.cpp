/*
 * Builds a combatant's vessel from database rows and keeps its five hardpoint lists, their
 * counters of fitted weapons and its nine spreads. A kind word such as "Laser" picks the list
 * through hardpoints(), and the same word decides which counter moves and which weapon fields are
 * copied. Each database read is a query on the DataManager followed by a look at the front of the
 * result list it names, an empty list meaning no row. Bad words, numbers and positions are
 * answered with an early return or an empty value, not an error.
 */
#include "world/Ship.h"

#include <array>

#include "data/DataManager.h"

namespace kv {

namespace {

// The number is the list's size before the push, so numbering starts at 0 and continues after
// slots already there: a count of 2 added to three slots gives 3 and 4.
void appendSlots(std::vector<HardpointSlot>& list, int count, const char* kind) {
    for (int i = 0; i < count; ++i) {
        HardpointSlot slot;
        slot.Slot_Number = static_cast<int>(list.size());
        slot.Slot_Type = kind;
        list.push_back(slot);
    }
}

// Copies a weapon definition into an installed weapon by the rules of its list.
void copyWeapon(const WeaponDefinition& def, std::string_view kind, Weapon& weapon) {
    weapon.Weap_ID = def.ID;
    weapon.Weapon_Name = def.Name;
    weapon.Required_Ship_Class = def.Required_Ship_Class;
    weapon.Technology_Level = def.Technology_Level;
    weapon.Damage_Type = def.Damage_Type;
    weapon.Min_Damage = static_cast<int>(def.Min_Damage);
    weapon.Max_Damage = static_cast<int>(def.Max_Damage);
    // Distances the kind does not use are left untouched, so the target should be an empty weapon,
    // whose fields are 0. A missile thus keeps a minimum targeting distance of 0.
    if (kind == "Laser" || kind == "Rail" || kind == "Heavy") {
        weapon.Min_Targeting_Distance = def.Min_Targeting_Distance;
        weapon.Max_Targeting_Distance = def.Max_Targeting_Distance;
        weapon.Min_Optimum_Distance = def.Min_Optimum_Distance;
        weapon.Max_Optimum_Distance = def.Max_Optimum_Distance;
    } else if (kind == "Missile") {
        weapon.Max_Targeting_Distance = def.Max_Targeting_Distance;
    } else if (kind == "Bomb") {
        weapon.Weight = static_cast<int>(def.Weight);
    }
}

// The position in this array is the rank shipClassRank() returns, so moving or inserting a class
// changes the result of rank comparisons.
constexpr std::array<std::string_view, 8> kShipClassOrder = {
    "Frigate", "Destroyer", "Cruiser", "Battlecruiser", "Battleship", "Commandship", "Mothership", "Titan"};

}  // namespace

// The match is exact, capital included: the lowercase "laser" of a spread member finds no list
// here. The pointer leads into this ship, so it must not outlive it.
std::vector<HardpointSlot>* Ship::hardpoints(std::string_view kindWord) {
    if (kindWord == "Laser") return &Laser_Banks;
    if (kindWord == "Missile") return &Missile_Turrets;
    if (kindWord == "Bomb") return &Bomb_Holds;
    if (kindWord == "Rail") return &Rail_Mounts;
    if (kindWord == "Heavy") return &Heavy_Weapon_Bays;
    return nullptr;
}

// Casting const away only reuses the lookup above, which modifies nothing; the result is const
// again for the caller.
const std::vector<HardpointSlot>* Ship::hardpoints(std::string_view kindWord) const {
    return const_cast<Ship*>(this)->hardpoints(kindWord);
}

void Ship::setupFromClass(int classId, DataManager& data) {
    data.query(classId, "Ship_Data");
    if (data.ships.empty()) {
        return;  // the database layer has recorded the miss
    }
    const ShipDefinition def = data.ships.front();
    Name = def.Name;
    Class = def.Ship_Class;
    TLevel = def.Technology_Level;
    // Each pool starts full, its current value and its maximum both coming from the same column.
    SPoints = MSPoints = def.Max_Shield_Capacity;
    APoints = MAPoints = def.Armor_Strength;
    HPoints = MHPoints = def.Max_Hull_Integrity;
    MInit = def.Movement_Initiative;
    WHP = def.Total_Hardpoints;
    LB = def.Laser_Hardpoints;
    MT = def.Missile_Hardpoints;
    BH = def.Bomb_Hardpoints;
    RM = def.Railgun_Hardpoints;
    HWB = def.Heavy_Weapons_Bays;
    appendSlots(Laser_Banks, LB, "Laser");
    appendSlots(Missile_Turrets, MT, "Missile");
    appendSlots(Bomb_Holds, BH, "Bomb");
    appendSlots(Rail_Mounts, RM, "Rail");
    appendSlots(Heavy_Weapon_Bays, HWB, "Heavy");
}

// The three lookups are independent: a missing race or rank row leaves that field as it was, and
// the vessel is still built.
void Ship::setupOpponent(int rankId, int raceId, int classId, DataManager& data) {
    data.query(raceId, "Race_Data");
    if (!data.races.empty()) {
        Race = data.races.front();
    }
    data.query(rankId, "Rank_Data");
    if (!data.ranks.empty()) {
        Rank = data.ranks.front();
    }
    setupFromClass(classId, data);
}

void Ship::installWeapon(int weaponId, std::string_view kindWord, DataManager& data) {
    std::vector<HardpointSlot>* list = hardpoints(kindWord);
    if (list == nullptr) {
        return;
    }
    // The first free slot is sought before the query, so a full list costs no database read. The
    // pointer stays valid because nothing is added to the list before the weapon is copied in.
    HardpointSlot* freeSlot = nullptr;
    for (HardpointSlot& slot : *list) {
        if (slot.Weapon.isEmpty()) {
            freeSlot = &slot;
            break;
        }
    }
    if (freeSlot == nullptr) {
        return;
    }
    data.query(weaponId, "Weapon_Data");
    if (data.weapons.empty()) {
        return;
    }
    copyWeapon(data.weapons.front(), kindWord, freeSlot->Weapon);
    // The counter moves only after a weapon has really been fitted; removeWeapon() lowers the same
    // one.
    if (kindWord == "Laser") ++ULB;
    else if (kindWord == "Missile") ++UMT;
    else if (kindWord == "Bomb") ++UBH;
    else if (kindWord == "Rail") ++URM;
    else if (kindWord == "Heavy") ++UHWB;
}

// The position is an index into the list, not a Slot_Number to search for.
Weapon Ship::removeWeapon(std::string_view kindWord, int position) {
    std::vector<HardpointSlot>* list = hardpoints(kindWord);
    if (list == nullptr || position < 0 || position >= static_cast<int>(list->size())) {
        return {};
    }
    Weapon& installed = (*list)[static_cast<std::size_t>(position)].Weapon;
    if (installed.isEmpty()) {
        return {};
    }
    // The copy must come before the reset, since `installed` refers to the slot itself. Only the
    // weapon is replaced: the slot keeps its number and type, and later slots keep their
    // positions.
    Weapon removed = installed;
    installed = Weapon{};
    if (kindWord == "Laser") --ULB;
    else if (kindWord == "Missile") --UMT;
    else if (kindWord == "Bomb") --UBH;
    else if (kindWord == "Rail") --URM;
    else if (kindWord == "Heavy") --UHWB;
    return removed;
}

// Unlike installWeapon(), this adds a slot instead of filling one, takes the number as given and
// leaves the counters of fitted weapons alone. If the weapon row is missing, the slot is still
// added, empty, so the list keeps its length.
void Ship::restoreSlot(int slotNumber, int weaponId, std::string_view kindWord, DataManager& data) {
    std::vector<HardpointSlot>* list = hardpoints(kindWord);
    if (list == nullptr) {
        return;
    }
    HardpointSlot slot;
    slot.Slot_Number = slotNumber;
    slot.Slot_Type = std::string(kindWord);
    if (weaponId != -1) {
        data.query(weaponId, "Weapon_Data");
        if (!data.weapons.empty()) {
            copyWeapon(data.weapons.front(), kindWord, slot.Weapon);
        }
    }
    list->push_back(slot);
}

void Ship::clearShip() {
    // Name and class become a single blank, so a test with empty() does not recognise a cleared
    // ship.
    Name = " ";
    Class = " ";
    WHP = 0;
    TLevel = 0;
    SPoints = 0;
    APoints = 0;
    HPoints = 0;
    MInit = 0;
    LB = 0;
    MT = 0;
    BH = 0;
    RM = 0;
    HWB = 0;
}

void Ship::restoreVessel(const Ship& flown) {
    Name = flown.Name;
    Class = flown.Class;
    WHP = flown.WHP;
    TLevel = flown.TLevel;
    MInit = flown.MInit;
    LB = flown.LB;
    MT = flown.MT;
    BH = flown.BH;
    RM = flown.RM;
    HWB = flown.HWB;
    // The counters of fitted weapons travel with the lists copied below, so the two continue to
    // agree as they did in `flown`.
    ULB = flown.ULB;
    UMT = flown.UMT;
    UBH = flown.UBH;
    URM = flown.URM;
    UHWB = flown.UHWB;
    // Assignment replaces the slots held here instead of adding to them, and copies the weapons,
    // so later changes to one ship do not reach the other.
    Laser_Banks = flown.Laser_Banks;
    Missile_Turrets = flown.Missile_Turrets;
    Bomb_Holds = flown.Bomb_Holds;
    Rail_Mounts = flown.Rail_Mounts;
    Heavy_Weapon_Bays = flown.Heavy_Weapon_Bays;
    Weapon_Spreads = flown.Weapon_Spreads;
    Max_Weapon_Spreads = flown.Max_Weapon_Spreads;
    MSPoints = flown.MSPoints;
    MAPoints = flown.MAPoints;
    MHPoints = flown.MHPoints;
}

int Ship::spreadSize(int spread) const {
    if (spread < 1 || spread > 9) {
        return 0;
    }
    // Spread numbers are 1-based and the array 0-based: spread 9 is index 8.
    return static_cast<int>(Weapon_Spreads[static_cast<std::size_t>(spread - 1)].size());
}

// A miss returns slot 0 with an empty type word. Slot 0 is also a real slot, so the number alone
// does not reveal a miss.
SpreadMember Ship::spreadMember(int spread, int position) const {
    if (spread < 1 || spread > 9 || position < 0 || position >= spreadSize(spread)) {
        return {};
    }
    return Weapon_Spreads[static_cast<std::size_t>(spread - 1)][static_cast<std::size_t>(position)];
}

WeaponSpread Ship::copySpread(int spread) const {
    if (spread < 1 || spread > 9) {
        return {};
    }
    return Weapon_Spreads[static_cast<std::size_t>(spread - 1)];
}

// The member is stored as given: the slot is not looked up, and a repeated one is kept twice.
void Ship::addSpreadMember(int spread, int slotNumber, std::string kindWord) {
    if (spread < 1 || spread > 9) {
        return;
    }
    Weapon_Spreads[static_cast<std::size_t>(spread - 1)].push_back({slotNumber, std::move(kindWord)});
}

void Ship::selectSingleWeapon(int number, std::string kindWord) {
    WeaponSpread& single = Weapon_Spreads[8];
    single.clear();
    // Clearing first leaves exactly one member. The 1-based number becomes a 0-based slot, so
    // weapon 3 is stored as slot 2.
    single.push_back({number - 1, std::move(kindWord)});
}

// List lengths are counted, so slots without a weapon are included.
int Ship::weaponCount(int kindNumber) const {
    switch (kindNumber) {
        case 1: return static_cast<int>(Laser_Banks.size());
        case 2: return static_cast<int>(Missile_Turrets.size());
        case 3: return static_cast<int>(Bomb_Holds.size());
        case 4: return static_cast<int>(Rail_Mounts.size());
        case 5: return static_cast<int>(Heavy_Weapon_Bays.size());
        default: return 0;
    }
}

// These subtractions have no floor: 20 points less 30 leaves -10, and a negative value raises the
// pool.
void reduceSPoints(Ship& ship, float value) { ship.changeSPoints(value, "sub"); }
void reduceAPoints(Ship& ship, float value) { ship.changeAPoints(value, "sub"); }
void reduceHPoints(Ship& ship, float value) { ship.changeHPoints(value, "sub"); }

// Ranks run from 0 for "Frigate" to 7 for "Titan". An unknown word's -1 compares as lower than
// every real class.
int shipClassRank(std::string_view shipClass) {
    for (std::size_t i = 0; i < kShipClassOrder.size(); ++i) {
        if (kShipClassOrder[i] == shipClass) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace kv
