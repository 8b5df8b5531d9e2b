/*
 * Turns the fire mode into the list of shots a ship takes, and finds the hardpoint that a shot
 * points to. selectedShots() picks whole weapon lists, a stored spread or one stored member, and
 * leaves out slots that canFire() refuses. kFiringOrder serves both tasks: its order decides which
 * kind goes first, and it links the capitalised words of the hardpoint lists to the lowercase
 * words that shots carry.
 */
#include "damage/ShotList.h"

#include <algorithm>
#include <array>

#include "damage/Volley.h"

namespace kv {

namespace {

struct KindWords {
    std::string_view kind;   // hardpoint Slot_Type word
    std::string_view shot;   // lowercase word of a shot
};

// Firing order of the hardpoint lists.
constexpr std::array<KindWords, 5> kFiringOrder = {{
    {"Laser", "laser"}, {"Missile", "missile"}, {"Bomb", "bomb"}, {"Rail", "rail"}, {"Heavy", "heavy"}}};

void appendWorkingWeapons(const std::vector<HardpointSlot>& list, std::string_view shotWord, ShotList& shots) {
    for (const HardpointSlot& slot : list) {
        if (canFire(slot)) {
            shots.push_back({slot.Slot_Number, std::string(shotWord)});
        }
    }
}

// A stored member may name a slot the ship does not have; findShotSlot() then gives null and the
// member is left out.
bool memberCanFire(const Ship& shooter, const SpreadMember& member) {
    const HardpointSlot* slot = findShotSlot(shooter, member);
    return slot != nullptr && canFire(*slot);
}

// The working members of spread `spread`, in firing order and slot order.
ShotList spreadShots(const Ship& shooter, int spread) {
    ShotList shots;
    for (const SpreadMember& member : shooter.copySpread(spread)) {
        if (memberCanFire(shooter, member)) {
            shots.push_back(member);
        }
    }
    // Kind decides first, then slot number: laser 3, missile 1, laser 1 becomes laser 1, laser 3,
    // missile 1.
    std::stable_sort(shots.begin(), shots.end(), [](const SpreadMember& a, const SpreadMember& b) {
        const int orderA = firingOrder(a.HPWeapType);
        const int orderB = firingOrder(b.HPWeapType);
        return orderA != orderB ? orderA < orderB : a.Slot_Number < b.Slot_Number;
    });
    return shots;
}

}  // namespace

const HardpointSlot* findShotSlot(const Ship& ship, const SpreadMember& shot) {
    for (const KindWords& words : kFiringOrder) {
        if (words.shot != shot.HPWeapType) {
            continue;
        }
        // The result of hardpoints() is dereferenced at once, so each kind word in kFiringOrder
        // must be one it has a list for.
        for (const HardpointSlot& slot : *ship.hardpoints(words.kind)) {
            if (slot.Slot_Number == shot.Slot_Number) {
                return &slot;
            }
        }
        return nullptr;
    }
    return nullptr;
}

bool canFire(const HardpointSlot& slot) { return !slot.Weapon.isEmpty() && !slot.Weapon.Weapon_Disabled; }

int firingOrder(std::string_view lowerKindWord) {
    for (std::size_t i = 0; i < kFiringOrder.size(); ++i) {
        if (kFiringOrder[i].shot == lowerKindWord) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(kFiringOrder.size());
}

void setFireMode(BattleContext& battle, bool allout, bool spread, bool wsystem, bool single) {
    // The first flag set wins, in the order of these tests; with none set the mode stays as it
    // was.
    if (allout) {
        battle.fireMode = "allout";
    } else if (spread) {
        battle.fireMode = "spread";
    } else if (wsystem) {
        battle.fireMode = "wsystem";
    } else if (single) {
        battle.fireMode = "single";
    }
}

ShotList installedShots(const Ship& shooter) {
    ShotList shots;
    for (const KindWords& words : kFiringOrder) {
        appendWorkingWeapons(*shooter.hardpoints(words.kind), words.shot, shots);
    }
    return shots;
}

ShotList installedShots(const Ship& shooter, std::string_view kindWord) {
    ShotList shots;
    // A kind word that matches no row gives an empty list, so a volley with it has no shots.
    for (const KindWords& words : kFiringOrder) {
        if (words.kind == kindWord) {
            appendWorkingWeapons(*shooter.hardpoints(words.kind), words.shot, shots);
        }
    }
    return shots;
}

ShotList selectedShots(const Ship& shooter, std::string_view fireMode) {
    if (fireMode == "allout") {
        return installedShots(shooter);
    }
    if (fireMode == "spread") {
        // Spreads are numbered 1 to 8 here; 9 is refused because the single mode keeps its member
        // under that number.
        if (shooter.Selected_Spread < 1 || shooter.Selected_Spread > 8) {
            return {};
        }
        return spreadShots(shooter, shooter.Selected_Spread);
    }
    if (fireMode == "wsystem") {
        return installedShots(shooter, shooter.Selected_System);
    }
    if (fireMode == "single") {
        // Just the first member of spread 9 is used, and it must pass the same working-weapon
        // check as the members of a spread.
        const WeaponSpread single = shooter.copySpread(9);
        if (single.empty() || !memberCanFire(shooter, single.front())) {
            return {};
        }
        return {single.front()};
    }
    return {};
}

}  // namespace kv
