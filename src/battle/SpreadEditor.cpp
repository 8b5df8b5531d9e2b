/*
 * Lets the player list, fill, empty and select the ship's weapon spreads in a menu loop that
 * changes game.player directly, so nothing has to be confirmed or copied back. A spread is a list
 * of members that name a hardpoint by kind and slot and do not hold the weapon itself, which is
 * why weapon names are looked up afresh for each printed line. Spread numbers count from 1 and are
 * bounded by spreadLimit or askSpreadNumber before spreadOf turns them into an index.
 * editWeaponSpreads turns away a ship without spread room or weapons before the menu opens.
 */
#include "battle/SpreadEditor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "battle/BattleStatus.h"
#include "context/Game.h"
#include "context/Prompts.h"
#include "damage/ShotList.h"

namespace kv {

namespace {

// The pilot's own spreads are 1 to 8; 9 is the single-weapon selection.
constexpr int kPilotSpreads = 8;

// Pairs the key passed to Ship::hardpoints with the word stored in a member's HPWeapType. The two
// differ in case, so one cannot stand in for the other.
struct Kind {
    std::string_view system;
    std::string_view member;
};
// The order here is also the order of the numbered weapon list in pickMembers.
constexpr std::array<Kind, 5> kKinds = {
    {{"Laser", "laser"}, {"Missile", "missile"}, {"Bomb", "bomb"}, {"Rail", "rail"}, {"Heavy", "heavy"}}};

// A Max_Weapon_Spreads of 12 gives 8 and one of -1 gives 0, so a number from 1 to this limit never
// reaches the single-weapon selection 9.
int spreadLimit(const Ship& ship) { return std::clamp(ship.Max_Weapon_Spreads, 0, kPilotSpreads); }

// Every installed weapon of the ship as a spread member, in firing order.
std::vector<SpreadMember> installedWeapons(const Ship& ship) {
    std::vector<SpreadMember> weapons;
    for (const Kind& kind : kKinds) {
        // The result is dereferenced at once, so each system name in kKinds has to be one for
        // which the ship has a list.
        for (const HardpointSlot& slot : *ship.hardpoints(kind.system)) {
            if (!slot.Weapon.isEmpty()) {
                weapons.push_back({slot.Slot_Number, std::string(kind.member)});
            }
        }
    }
    return weapons;
}

std::string memberName(Game& game, const Ship& ship, const SpreadMember& member) {
    // Slots are shown one higher than they are stored: Slot_Number 2 of kind "laser" reads "laser
    // 3".
    const std::string where = member.HPWeapType + " " + std::to_string(member.Slot_Number + 1);
    // A member can outlast its weapon, because it records only a position; the slot may since have
    // been emptied.
    const HardpointSlot* slot = findShotSlot(ship, member);
    if (slot == nullptr || slot->Weapon.isEmpty()) {
        return "(nothing in " + where + ")";
    }
    return slot->Weapon.Weapon_Name + " (" + where + ")" + rangeMark(member.HPWeapType, slot->Weapon,
                                                                      distanceToTarget(game));
}

// Position decides, not the weapon: two identical lasers in slots 0 and 1 are different members.
bool sameMember(const SpreadMember& a, const SpreadMember& b) {
    return a.Slot_Number == b.Slot_Number && a.HPWeapType == b.HPWeapType;
}

// Returns a reference, so changes reach the ship. The number must be at least 1: 0, which means no
// selection, would wrap to a huge index.
WeaponSpread& spreadOf(Ship& ship, int spread) { return ship.Weapon_Spreads[static_cast<std::size_t>(spread - 1)]; }

void showSpreads(Game& game, const Ship& ship) {
    std::ostream& out = game.out();
    out << "Weapon spreads of the " << ship.Name << " (up to " << spreadLimit(ship) << "):" << '\n';
    for (int k = 1; k <= spreadLimit(ship); ++k) {
        out << "  Spread " << k << (ship.Selected_Spread == k ? " (selected)" : "") << ": "
            << spreadSummary(game, ship, k) << '\n';
    }
    out << '\n';
}

// Asks for a spread number from `lowest` to the ship's limit; nothing for any other answer.
std::optional<int> askSpreadNumber(Game& game, const Ship& ship, int lowest, const std::string& question) {
    game.out() << question << " (" << lowest << " to " << spreadLimit(ship) << ")" << '\n' << ">";
    const std::optional<int> value = readChoice(game, game.choices.battleChoice);
    game.out() << '\n';
    if (!value || *value < lowest || *value > spreadLimit(ship)) {
        printInvalidChoice(game);
        return std::nullopt;
    }
    return value;
}

// Adds and removes members: each number typed from the list of installed weapons
// adds that weapon, or takes it out again when the spread holds it; 0 finishes.
void pickMembers(Game& game, Ship& ship, int spread) {
    // Taken once before the loop: picking changes spreads but no hardpoints, so the numbers stay
    // the same from round to round.
    const std::vector<SpreadMember> weapons = installedWeapons(ship);
    std::ostream& out = game.out();
    while (true) {
        out << "Spread " << spread << ": " << spreadSummary(game, ship, spread) << '\n';
        out << "Installed weapons:" << '\n';
        for (std::size_t i = 0; i < weapons.size(); ++i) {
            out << i + 1 << ") " << memberName(game, ship, weapons[i]) << '\n';
        }
        out << "Type a weapon's number to add it to the spread or take it out, 0 when done." << '\n' << ">";
        const std::optional<int> value = readChoice(game, game.choices.battleChoice);
        out << '\n';
        if (value && *value == 0) {
            return;
        }
        if (!value || *value < 1 || *value > static_cast<int>(weapons.size())) {
            printInvalidChoice(game);
            continue;
        }
        const SpreadMember& weapon = weapons[static_cast<std::size_t>(*value - 1)];
        WeaponSpread& members = spreadOf(ship, spread);
        // Typing 2 twice adds the second weapon and then removes it. New members go to the end, so
        // a spread keeps the order in which they were added.
        const auto held = std::find_if(members.begin(), members.end(),
                                       [&](const SpreadMember& member) { return sameMember(member, weapon); });
        if (held != members.end()) {
            members.erase(held);
        } else {
            members.push_back(weapon);
        }
    }
}

// Fills the lowest empty spread: with 1 and 3 in use, the new one is 2. Emptiness is the only mark
// of a free spread, so finishing at once with 0 leaves the number free.
void createSpread(Game& game, Ship& ship) {
    for (int k = 1; k <= spreadLimit(ship); ++k) {
        if (spreadOf(ship, k).empty()) {
            game.out() << "New spread " << k << "." << '\n';
            pickMembers(game, ship, k);
            return;
        }
    }
    game.out() << "Every spread is in use: change or delete one." << '\n';
}

}  // namespace

std::string spreadSummary(Game& game, const Ship& ship, int spread) {
    const WeaponSpread members = ship.copySpread(spread);
    if (members.empty()) {
        return "(empty)";
    }
    std::string line;
    for (const SpreadMember& member : members) {
        // memberName never returns an empty text, so an empty line can only mean the first member.
        if (!line.empty()) {
            line += ", ";
        }
        line += memberName(game, ship, member);
    }
    return line;
}

void editWeaponSpreads(Game& game) {
    Ship& ship = game.player;
    std::ostream& out = game.out();
    if (spreadLimit(ship) == 0) {
        out << "The " << ship.Name << " has no room for weapon spreads." << '\n' << '\n';
        return;
    }
    if (installedWeapons(ship).empty()) {
        out << "The " << ship.Name << " has no weapons installed to make a spread of." << '\n' << '\n';
        return;
    }
    while (true) {
        showSpreads(game, ship);
        Menu menu;
        menu.heading = "Weapon spread editor:";
        menu.options = {{1, "Create a spread"},
                        {2, "Change a spread"},
                        {3, "Delete a spread"},
                        {4, "Choose the selected spread"},
                        {5, "Leave the spread editor"}};
        menu.prompt = ">";
        // Choice 5 has no case of its own below; it reaches the default branch, which leaves the
        // editor.
        menu.defaultChoice = 5;
        switch (askMenu(game, game.choices.battleChoice, menu)) {
            case 1: createSpread(game, ship); break;
            case 2:
                if (const std::optional<int> k = askSpreadNumber(game, ship, 1, "Which spread do you want to change?")) {
                    pickMembers(game, ship, *k);
                }
                break;
            case 3:
                if (const std::optional<int> k = askSpreadNumber(game, ship, 1, "Which spread do you want to delete?")) {
                    // The spread is emptied, not removed, so the other spreads keep their numbers.
                    // A selection pointing at it goes back to 0, none.
                    spreadOf(ship, *k).clear();
                    if (ship.Selected_Spread == *k) {
                        ship.Selected_Spread = 0;
                    }
                    out << "Spread " << *k << " deleted." << '\n';
                }
                break;
            case 4:
                if (const std::optional<int> k =
                        askSpreadNumber(game, ship, 0, "Which spread is the selected one? 0 for none")) {
                    ship.Selected_Spread = *k;
                }
                break;
            default: return;
        }
    }
}

}  // namespace kv
