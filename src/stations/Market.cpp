/*
 * Drives the station market: menus lead to a list, a detail sheet and a purchase, with browseList
 * returning an id, itemDetail showing it and asking, and purchaseItem carrying it out. Lookups go
 * through the shared game.stationData, whose last result is read by the code that follows, so a
 * row needed later is copied before the next lookup. Payment comes first, and the bought item then
 * goes to the ship or to storage. Boarding a ship swaps the Ship part of the player and deals with
 * the weapons of the old hull one by one.
 */
#include "stations/Market.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "context/Game.h"
#include "context/Prompts.h"
#include "stations/ModulesMenu.h"
#include "stations/Pricing.h"
#include "stations/ResourceTrade.h"
#include "stations/Selling.h"
#include "stations/Storage.h"
#include "stations/StorageServices.h"
#include "universe/Station.h"

namespace kv {

namespace {

constexpr std::array<std::string_view, 5> kHardpointKinds = {"Laser", "Missile", "Bomb", "Rail", "Heavy"};

constexpr const char* kChooseOption = "Please choose one of the following options:";
constexpr const char* kNotValid = "Your choice was not valid.  Please enter a valid choice.";

// A menu of the market: message 1, the lines, ">" and one empty line.
Menu marketMenu(Game& game, std::vector<MenuOption> options) {
    Menu menu;
    menu.heading = message(game, 1);
    menu.options = std::move(options);
    menu.prompt = ">";
    return menu;
}

// A pool kept from storage, never above its maximum; -1 leaves it as built.
void restorePool(float& pool, float kept, float maximum) {
    // Zero is a real kept value and empties the pool, while a negative one skips the assignment. A
    // kept 120 against a maximum of 100 becomes 100.
    if (kept >= 0) {
        pool = std::min(kept, maximum);
    }
}

void applyCondition(Ship& vessel, const ShipCondition& condition) {
    restorePool(vessel.SPoints, condition.SPoints, vessel.MSPoints);
    restorePool(vessel.APoints, condition.APoints, vessel.MAPoints);
    restorePool(vessel.HPoints, condition.HPoints, vessel.MHPoints);
}

// Asks the two-option question of a purchase until 1 or 2 is entered.
int askTwoOptions(Game& game, const std::string& first, const std::string& second) {
    std::ostream& out = game.out();
    while (true) {
        out << kChooseOption << '\n' << "1) " << first << '\n' << "2) " << second << '\n' << ">";
        const std::optional<int> answer = readChoice(game, game.choices.menuChoice);
        out << '\n';
        if (answer == 1 || answer == 2) {
            return *answer;
        }
        out << kNotValid << '\n' << '\n';
    }
}

// The type word decides which lines appear: a bomb has its weight and no distances, a missile the
// maximum distance alone, a laser the full set with its optimum range, and other words the minimum
// and maximum.
void printWeaponSheet(std::ostream& out, const WeaponDefinition& w, std::string_view type) {
    out << w.Name << '\n'
        << "Description:" << '\n'
        << w.Description << '\n'
        << "Required Ship Class: " << w.Required_Ship_Class << '\n'
        << "Minimum Damage: " << static_cast<int>(w.Min_Damage) << '\n'
        << "Maximum Damage: " << static_cast<int>(w.Max_Damage) << '\n';
    if (type != "Bomb" && type != "Missile") {
        out << "Minimum Targeting Distance: " << w.Min_Targeting_Distance << '\n';
    }
    if (type == "Laser") {
        out << "Minimum Optimum Targeting Distance: " << w.Min_Optimum_Distance << '\n'
            << "Maximum Optimum Targeting Distance: " << w.Max_Optimum_Distance << '\n';
    }
    if (type != "Bomb") {
        out << "Maximum Targeting Distance: " << w.Max_Targeting_Distance << '\n';
    }
    if (type == "Bomb") {
        out << "Weight: " << static_cast<int>(w.Weight) << '\n';
    }
    out << "Technology Level: " << w.Technology_Level << '\n' << '\n';
}

void printShipSheet(std::ostream& out, const ShipDefinition& s) {
    out << s.Name << '\n'
        << "Description:" << '\n'
        << s.Description << '\n'
        << "Ship Class: " << s.Ship_Class << '\n'
        << "Maximum Shield Capacity: " << s.Max_Shield_Capacity << '\n'
        << "Armor Strength: " << s.Armor_Strength << '\n'
        << "Maximum Hull Integrity: " << s.Max_Hull_Integrity << '\n'
        << "Total Hardpoint Locations: " << s.Total_Hardpoints << '\n'
        << "Laser Hardpoint Locations: " << s.Laser_Hardpoints << '\n'
        << "Missile Hardpoint Locations: " << s.Missile_Hardpoints << '\n'
        << "Bomb Holds: " << s.Bomb_Hardpoints << '\n'
        << "Railgun Hardpoint Locations: " << s.Railgun_Hardpoints << '\n'
        << "Heavy Weapons Bays: " << s.Heavy_Weapons_Bays << '\n'
        << "Movement Initiative: " << s.Movement_Initiative << '\n'
        << "Technology Level: " << s.Technology_Level << '\n'
        << '\n';
}

// The price is paid before the player decides where the weapon goes, so each branch has to end in
// installWeapon or storePurchase; a path that does neither would take the Xarn for nothing.
void purchaseWeapon(Game& game, const Purchase& purchase, std::string_view typeWord) {
    // Copied from the lookup purchaseItem has just made; later calls use stationData again, and
    // the name is still needed for the final message.
    const WeaponDefinition weapon = game.stationData.firstWeapon();
    const std::string requiredClass = weapon.Required_Ship_Class;
    payPurchase(game.player, purchase);
    const int choice = askTwoOptions(game, "Install purchase", "Store purchase");
    if (choice == 1) {
        if (!classAllowsWeapon(game.player.Class, requiredClass)) {
            printMessage(game, 12);
            game.out() << '\n';
            printMessage(game, 13);
            storePurchase(game, purchase);
        } else if (!hasFreeHardpoint(game.player, typeWord)) {
            printMessage(game, 13);  // no free hardpoint of this kind: kept, not lost
            storePurchase(game, purchase);
        } else {
            game.player.installWeapon(purchase.id, typeWord, game.stationData);
            game.out() << "The " << weapon.Name << " is fitted to a " << typeWord << " hardpoint." << '\n' << '\n';
        }
        return;
    }
    printMessage(game, 13);
    storePurchase(game, purchase);
}

void purchaseShip(Game& game, const Purchase& purchase) {
    payPurchase(game.player, purchase);
    if (askTwoOptions(game, "Assemble and Board Ship", "Store Ship") == 2) {
        storePurchase(game, purchase);
        return;
    }
    const int equipment = askTwoOptions(
        game, "Transfer equipment to new ship (non-class compliant equipment will be stored)", "Store all equipment");
    // The old ship is never lost without a word: it goes into storage here with its
    // damage, as when a stored ship is boarded, or the station buys it.
    const Ship old = game.player;
    // The copy and the id have to be taken now, because boardShip overwrites the Ship part of the
    // player.
    const int oldId = currentShipId(game);
    boardShip(game, purchase.id, equipment == 1);
    // Storage is tried first, then a sale, then scrap. An id of 0 rules out the first two, and the
    // sale is reached only when storage has refused the ship.
    if (oldId != 0 && storeFlownShip(game, oldId, old)) {
        game.out() << "Your " << old.Name << " is in storage here." << '\n';
    } else if (oldId == 0 || !sellShipFlownIn(game, oldId, old)) {
        game.out() << "The docks cannot take in your old " << old.Name << "; it is left behind as scrap." << '\n';
    }
}

}  // namespace

bool hasFreeHardpoint(const Ship& ship, std::string_view kindWord) {
    const std::vector<HardpointSlot>* list = ship.hardpoints(kindWord);
    if (list == nullptr) {
        return false;
    }
    return std::any_of(list->begin(), list->end(), [](const HardpointSlot& slot) { return slot.Weapon.isEmpty(); });
}

// Compares positions on the class ladder: a ship at rank 2 may carry weapons that require rank 0,
// 1 or 2, but not 3.
bool classAllowsWeapon(std::string_view shipClass, std::string_view requiredClass) {
    const int required = shipClassRank(requiredClass);
    if (required < 0) {
        return true;
    }
    const int ship = shipClassRank(shipClass);
    // A ship of unknown class is treated as a Battleship, so requirements above that rank are
    // still refused.
    if (ship < 0) {
        return required <= shipClassRank("Battleship");
    }
    return ship >= required;
}

void stationEmporium(Game& game) {
    while (true) {
        Menu menu = marketMenu(game, {{1, "Weapons"},
                                      {2, "Ships"},
                                      {3, "Modules"},
                                      {4, "Back to station menu"},
                                      {6, "Sell"},
                                      {7, "Storage"},
                                      {8, "Trade resources"}});
        // 5 has no line in the menu but is accepted and leaves the market just as 4 does.
        menu.alsoAccepted = {5};
        const int choice = askMenu(game, game.choices.menuChoice, menu);
        if (choice == 1) {
            weaponsMenu(game);
        } else if (choice == 2) {
            const int id = browseList(game, kShips);
            if (id != 0 && itemDetail(game, "Ship", id, "")) {
                purchaseItem(game, "Ship", id, "");
            }
        } else if (choice == 3) {
            modulesMenu(game);
        } else if (choice == 4 || choice == 5) {
            return;
        } else if (choice == 6) {
            sellMenu(game);
        } else if (choice == 7) {
            storageMenu(game);
        } else if (choice == 8) {
            stationTrade(game);
        }
    }
}

void weaponsMenu(Game& game) {
    // The order mirrors the menu below, where heavy weapons come before railguns: choice 4 reads
    // lists[3]. Reordering one without the other would open the wrong list.
    constexpr std::array<const MarketList*, 5> lists = {&kLasers, &kMissiles, &kBombs, &kHeavyWeapons, &kRailguns};
    while (true) {
        const Menu menu = marketMenu(game, {{1, "Lasers"},
                                            {2, "Missiles"},
                                            {3, "Bombs"},
                                            {4, "Heavy Weapons"},
                                            {5, "Railguns"},
                                            {6, "Back to market menu"}});
        const int choice = askMenu(game, game.choices.menuChoice, menu);
        if (choice == 6) {
            return;
        }
        const MarketList& list = *lists[static_cast<std::size_t>(choice - 1)];
        const int id = browseList(game, list);
        if (id != 0 && itemDetail(game, "Weapon", id, list.typeWord)) {
            purchaseItem(game, "Weapon", id, list.typeWord);
        }
    }
}

int browseList(Game& game, const MarketList& list) {
    std::ostream& out = game.out();
    DataManager& data = game.stationData;
    int first = list.firstId;
    while (true) {
        printMessage(game, 1);
        std::vector<int> shown;
        for (int k = 0; k < 10; ++k) {
            const int id = first + k;
            // The result lands in data.ships or data.weapons. An id without a row is skipped, so a
            // page can hold fewer than ten items and its numbers can have gaps.
            data.query(id, list.table);
            const bool isShip = list.table == "Ship_Data";
            if (isShip ? data.ships.empty() : data.weapons.empty()) {
                continue;
            }
            const std::string name = isShip ? data.ships.front().Name : data.weapons.front().Name;
            out << id << ") " << name;
            if (game.console.showsDetails()) {
                // The price at this station, in a column of its own.
                const std::size_t width = std::to_string(id).size() + name.size();
                // Pads id and name together to 36 characters: id 12 with a name of 10 gets 24
                // spaces. A pair of 36 or more gets two, which also keeps the unsigned subtraction
                // from wrapping round.
                out << std::string(width < 36 ? 36 - width : 2, ' ')
                    << shortPrice(pricePurchase(game, isShip ? "Ship" : "Weapon", id).price);
            }
            out << '\n';
            shown.push_back(id);
        }
        const int next = first + 10;
        // The numbers after the page's ten ids serve as commands. With a bound of 31, the page
        // from 1 offers 11 for the next items and 12 for going back; the page from 21 has no next
        // one, so 31 goes back.
        const bool offersNext = next < list.bound;
        const int back = offersNext ? next + 1 : next;
        if (offersNext) {
            out << next << ") " << "Next 10 items" << '\n';
        }
        // The ship list was opened from the market menu, the weapon lists from the weapons menu.
        out << back << ") " << (list.table == "Ship_Data" ? "Return to market menu" : "Return to weapons menu") << '\n'
            << "> ";
        const std::optional<int> choice = readChoice(game, game.choices.menuChoice);
        out << '\n' << '\n';
        if (choice == back) {
            return 0;
        }
        if (offersNext && choice == next) {
            first = next;
            continue;
        }
        if (choice && std::find(shown.begin(), shown.end(), *choice) != shown.end()) {
            return *choice;
        }
        printInvalidChoice(game);
        // Invalid input selects the first id of the current page instead of asking again; if that
        // id is not found, itemDetail turns it away.
        return first;
    }
}

bool itemDetail(Game& game, const std::string& kind, int id, std::string_view typeWord) {
    // Pricing comes first because it also loads the row that firstWeapon or firstShip reads for
    // the sheet.
    const Purchase purchase = pricePurchase(game, kind, id);
    if (!purchase.found) {
        return false;
    }
    if (kind == "Weapon") {
        printWeaponSheet(game.out(), game.stationData.firstWeapon(), typeWord);
    } else {
        printShipSheet(game.out(), game.stationData.firstShip());
    }
    printCostLines(game.out(), purchase);
    return askToPurchase(game, purchase, kind == "Ship" ? "ship" : "weapon");
}

void purchaseItem(Game& game, const std::string& kind, int id, std::string_view typeWord) {
    // Priced afresh, which also reloads the row purchaseWeapon takes its copy from. A kind other
    // than Weapon or Ship passes through without a charge.
    const Purchase purchase = pricePurchase(game, kind, id);
    if (!purchase.found) {
        return;
    }
    if (kind == "Weapon") {
        purchaseWeapon(game, purchase, typeWord);
    } else if (kind == "Ship") {
        purchaseShip(game, purchase);
    }
}

void boardShip(Game& game, int shipId, bool transferEquipment, const ShipCondition& condition) {
    Player& player = game.player;
    struct Carried {
        int id;
        std::string kind;
        std::string requiredClass;
        std::string name;
    };
    // Gathered by value before the hull changes, since the assignment further down replaces the
    // hardpoint lists these entries come from.
    std::vector<Carried> carried;
    for (std::string_view kind : kHardpointKinds) {
        for (const HardpointSlot& slot : *player.hardpoints(kind)) {
            if (!slot.Weapon.isEmpty()) {
                carried.push_back({slot.Weapon.Weap_ID, std::string(kind), slot.Weapon.Required_Ship_Class,
                                   slot.Weapon.Weapon_Name});
            }
        }
    }

    Ship vessel;
    vessel.setupFromClass(shipId, game.stationData);
    // Nothing of the player has been changed up to here, so returning leaves ship, weapons and
    // cargo as they were.
    if (game.stationData.ships.empty()) {
        return;  // no such class: the old ship stays
    }
    applyCondition(vessel, condition);
    // The pilot, the cargo and the pilot's spread settings move over; the old hull
    // with everything else stays behind as scrap.
    vessel.Max_Weapon_Spreads = player.Max_Weapon_Spreads;
    // What is not copied in this block takes the new hull's value, so a field added to Ship that
    // belongs to the pilot has to be added here too.
    vessel.Selected_Spread = player.Selected_Spread;
    vessel.Selected_System = player.Selected_System;
    vessel.Position_X = player.Position_X;
    vessel.Position_Y = player.Position_Y;
    vessel.Position_Z = player.Position_Z;
    vessel.Movement = player.Movement;
    vessel.Pilot_Name = player.Pilot_Name;
    vessel.Race = player.Race;
    vessel.Rank = player.Rank;
    vessel.Affiliated = player.Affiliated;
    vessel.Battle_State = player.Battle_State;
    vessel.Cargo = player.Cargo;
    // Assigns the Ship part alone; members that Player adds keep their values. From here on
    // player.Class and the hardpoints are those of the new ship.
    static_cast<Ship&>(player) = vessel;

    // hasFreeHardpoint is asked again for each weapon because the previous one may have taken the
    // last slot: with two lasers and one laser hardpoint, the first is fitted and the second goes
    // on to storage.
    for (const Carried& weapon : carried) {
        if (transferEquipment && classAllowsWeapon(player.Class, weapon.requiredClass) &&
            hasFreeHardpoint(player, weapon.kind)) {
            player.installWeapon(weapon.id, weapon.kind, game.stationData);
            continue;
        }
        if (storeAtStation(game, weapon.id, "Weapon")) {
            game.out() << weapon.name << " was stored at this station." << '\n';
        } else if (!sellWeaponLeftOver(game, weapon.id, weapon.name)) {
            game.out() << weapon.name << " was left behind with the old hull." << '\n';
        }
    }
}

}  // namespace kv
