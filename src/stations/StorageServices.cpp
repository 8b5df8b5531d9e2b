/*
 * Moves weapons and ships between the player and the storage slots of Current_Station. storageMenu
 * lists the filled slots and hands the chosen one to slotMenu, which sells, fits or boards it; the
 * last entry puts a fitted weapon away. Each move keeps an order that lets a refusal leave the
 * item where it was. Lookups share game.stationData, which holds the rows of the latest query, so
 * what is needed later is copied out first.
 */
#include "stations/StorageServices.h"

#include <optional>
#include <vector>

#include "context/Game.h"
#include "context/Prompts.h"
#include "stations/Market.h"
#include "stations/Pricing.h"
#include "stations/Selling.h"
#include "stations/ServicePrompts.h"
#include "stations/Storage.h"

namespace kv {

namespace {

int usedCompartments(const Station& station) {
    int used = 0;
    for (const StationStorageSlot& slot : station.Storage_Slots) {
        // Counts slots, not items: a slot holding three of a kind is one compartment in use.
        used += slot.isEmpty() ? 0 : 1;
    }
    return used;
}

}  // namespace

int currentShipId(Game& game) {
    DataManager& data = game.stationData;
    bool failed = false;
    const int rows = game.database.countContentRows(failed, "Ship_Data");
    // Tries the IDs from 1 up to the number of rows and stops at the first match. player.Name is
    // the name of the ship being flown, not of the person. Each query replaces the rows in
    // stationData, so callers must not rely on an earlier result.
    for (int id = 1; id <= rows; ++id) {
        data.query(id, "Ship_Data");
        // An ID without a row leaves the list empty, so that is tested before front() is used.
        if (!data.ships.empty() && data.ships.front().Name == game.player.Name &&
            data.ships.front().Ship_Class == game.player.Class) {
            return id;
        }
    }
    return 0;
}

namespace {

// What to do with the item of slot `position`.
void slotMenu(Game& game, int position) {
    // A copy, because the actions below can empty or refill the slot.
    const StationStorageSlot slot = game.universe.Current_Station.Storage_Slots[static_cast<std::size_t>(position)];
    const std::string name = storedItemLabel(game, slot);
    std::vector<std::string> labels;
    if (slot.Item_Type == "Weapon") {
        labels = {"Fit it to your ship", "Sell it"};
    } else if (slot.Item_Type == "Ship") {
        labels = {"Board it (your current ship goes into storage here)", "Sell it"};
    } else {
        labels = {"Sell it"};
    }
    const std::optional<std::size_t> picked = pickFromList(game, name + ":", labels, "Leave it in storage");
    if (!picked) {
        return;
    }
    // Compared by text because selling is the second entry for weapons and ships but the first for
    // other kinds. The wording must match the labels above exactly, or a sale would be taken for
    // fitting or boarding.
    if (labels[*picked] == "Sell it") {
        sellStoredItem(game, position);
    } else if (slot.Item_Type == "Weapon") {
        fitStoredWeapon(game, position);
    } else {
        boardStoredShip(game, position);
    }
}

}  // namespace

void takeFromSlot(Station& station, int position) {
    if (position < 0 || position >= static_cast<int>(station.Storage_Slots.size())) {
        return;
    }
    StationStorageSlot& slot = station.Storage_Slots[static_cast<std::size_t>(position)];
    if (slot.Number_Of_Items >= 2) {
        applyStatOperation(slot.Number_Of_Items, 1, "sub");
    } else {
        // The slot is blanked in place, which also clears the stored ship's condition. The vector
        // keeps its length, so the positions of other slots stay valid.
        slot = StationStorageSlot{};
    }
}

std::string storedItemLabel(Game& game, const StationStorageSlot& slot) {
    DataManager& data = game.stationData;
    std::string name;
    if (slot.Item_Type == "Weapon") {
        data.query(slot.IID, "Weapon_Data");
        name = data.firstWeapon().Name;
    } else if (slot.Item_Type == "Ship") {
        data.query(slot.IID, "Ship_Data");
        name = data.firstShip().Name;
    } else if (slot.Item_Type == "Item") {
        data.query(slot.IID, "Item_Data");
        name = data.firstItem().Name;
    } else if (slot.Item_Type == "Module") {
        data.query(slot.IID, "Module_Data");
        name = data.firstModule().Name;
    }
    // An unknown kind runs no query and keeps the name empty, so a slot of kind "Relic" with ID 7
    // would read "Relic 7".
    return name.empty() ? slot.Item_Type + " " + std::to_string(slot.IID) : name;
}

bool fitStoredWeapon(Game& game, int position) {
    std::ostream& out = game.out();
    Station& station = game.universe.Current_Station;
    // The position is used as an index without a check, so it must name an existing slot. The type
    // is tested below as well as the row, because IDs belong to their own table and another kind's
    // ID may also exist in Weapon_Data.
    const StationStorageSlot slot = station.Storage_Slots[static_cast<std::size_t>(position)];
    DataManager& data = game.stationData;
    data.query(slot.IID, "Weapon_Data");
    if (slot.Item_Type != "Weapon" || data.weapons.empty()) {
        out << "That is not a weapon you can fit." << '\n' << '\n';
        return false;
    }
    // The row and its type name are copied while the query result is still current; installWeapon
    // is handed the same DataManager.
    const WeaponDefinition weapon = data.firstWeapon();
    const std::string kind = data.weaponTypeName();
    if (!classAllowsWeapon(game.player.Class, weapon.Required_Ship_Class)) {
        out << "Your " << game.player.Class << " can't carry the " << weapon.Name << ": it needs a "
            << weapon.Required_Ship_Class << " or larger." << '\n'
            << '\n';
        return false;
    }
    if (!hasFreeHardpoint(game.player, kind)) {
        out << "Your ship has no free " << kind << " hardpoint for the " << weapon.Name << "." << '\n' << '\n';
        return false;
    }
    // Every refusal returns before this point, so ship and slot change together or not at all.
    game.player.installWeapon(weapon.ID, kind, data);
    takeFromSlot(station, position);
    out << "The " << weapon.Name << " is fitted to a " << kind << " hardpoint." << '\n' << '\n';
    return true;
}

bool boardStoredShip(Game& game, int position) {
    std::ostream& out = game.out();
    Station& station = game.universe.Current_Station;
    // The ID and condition are needed by boardShip at the end, when this slot has been emptied and
    // may already hold the old ship.
    const StationStorageSlot slot = station.Storage_Slots[static_cast<std::size_t>(position)];
    const int currentId = currentShipId(game);
    // Checked before storage is touched: without an ID the current ship could not be recorded in a
    // slot.
    if (currentId == 0) {
        out << "The docks cannot take in your " << game.player.Name << ", so you stay aboard." << '\n' << '\n';
        return false;
    }
    // The chosen ship leaves its slot first, so that the ship being left can use the compartment
    // even in a full store. The snapshot puts the chosen ship back if storing fails.
    const Station before = station;
    takeFromSlot(station, position);
    if (!storeFlownShip(game, currentId, game.player)) {
        station = before;
        out << "There is no room to store your " << game.player.Name << ", so you stay aboard." << '\n' << '\n';
        return false;
    }
    // Boarding replaces the player's ship, so the old name is kept for the closing line.
    const std::string oldName = game.player.Name;
    Menu menu;
    menu.heading = "Please choose one of the following options:";
    menu.options = {{1, "Transfer equipment to new ship (non-class compliant equipment will be stored)"},
                    {2, "Store all equipment"}};
    menu.prompt = ">";
    const bool transfer = askMenu(game, game.choices.menuChoice, menu) == 1;
    boardShip(game, slot.IID, transfer, slot.Condition);
    out << "Your " << oldName << " is in storage here; you are aboard the " << game.player.Name << "." << '\n'
        << '\n';
    return true;
}

bool storeFittedWeapon(Game& game) {
    const std::vector<FittedWeapon> fitted = fittedWeapons(game.player);
    if (fitted.empty()) {
        game.out() << "No weapon is fitted to your ship." << '\n' << '\n';
        return false;
    }
    std::vector<std::string> labels;
    for (const FittedWeapon& weapon : fitted) {
        labels.push_back(weapon.name + " (" + weapon.kind + " hardpoint " + std::to_string(weapon.position + 1) +
                         ")");
    }
    const std::optional<std::size_t> picked =
        pickFromList(game, "Which weapon goes into storage?", labels, "Back to storage");
    if (!picked) {
        return false;
    }
    const FittedWeapon& weapon = fitted[*picked];
    // The weapon comes off before the storage dialog runs, so it is never on the ship and in a
    // slot at once. If the player gives up, it is installed again by kind; no position is passed,
    // so it need not return to the same hardpoint.
    game.player.removeWeapon(weapon.kind, weapon.position);
    if (!storeAtStation(game, weapon.id, "Weapon")) {
        game.player.installWeapon(weapon.id, weapon.kind, game.stationData);
        game.out() << "The " << weapon.name << " stays on your ship." << '\n' << '\n';
        return false;
    }
    game.out() << "The " << weapon.name << " is in storage here." << '\n' << '\n';
    return true;
}

void storageMenu(Game& game) {
    while (true) {
        const Station& station = game.universe.Current_Station;
        // Maps list entries to slots, since empty slots are left out. With slots 0 and 2 filled it
        // holds 0 and 2: the second entry means slot 2, and the third, equal to positions.size(),
        // is the fitted weapon entry. Both lists are rebuilt on every pass because each action can
        // change the slots.
        std::vector<int> positions;
        std::vector<std::string> labels;
        for (std::size_t i = 0; i < station.Storage_Slots.size(); ++i) {
            const StationStorageSlot& slot = station.Storage_Slots[i];
            if (slot.isEmpty()) {
                continue;
            }
            std::string label = storedItemLabel(game, slot) + " (" + slot.Item_Type + ")";
            if (slot.Number_Of_Items > 1) {
                label += " x" + std::to_string(slot.Number_Of_Items);
            }
            positions.push_back(static_cast<int>(i));
            labels.push_back(label);
        }
        game.out() << "Your storage at " << station.Name << " Station: " << usedCompartments(station) << " of "
                   << station.Storage_Slots.size() << " compartments in use." << '\n';
        if (positions.empty()) {
            game.out() << "Nothing is stored here." << '\n';
        }
        labels.push_back("Put a fitted weapon into storage");
        const std::optional<std::size_t> picked =
            pickFromList(game, "Choose a stored item, or:", labels, "Back to market menu");
        if (!picked) {
            return;
        }
        if (*picked == positions.size()) {
            storeFittedWeapon(game);
        } else {
            slotMenu(game, positions[*picked]);
        }
    }
}

}  // namespace kv
