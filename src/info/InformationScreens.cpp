/*
 * Prints the screens of the information database as labelled text on game.out(), taking its values
 * from the player, who is also the ship, and from the universe. The detailed screens call their
 * basic counterparts first and then add to them. Weapons are driven by a table:
 * showDetailedShipInformation walks kWeaponSections, and showWeaponSection goes through the
 * hardpoints of that kind. Both mission screens share one description printer. The asset screen
 * queries game.infoData for the name of each stored item. Hardpoints, missions and stored items
 * are shown one at a time, with a pause and a clear after each.
 */
#include "info/InformationScreens.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "context/Game.h"
#include "context/Numbers.h"
#include "context/Prompts.h"
#include "world/Relationship.h"

namespace kv {

namespace {

// The planets the player has taken: each conquered world flies the player's flag.
int conqueredPlanets(const Game& game) {
    int count = 0;
    for (const Planet& planet : game.universe.Planets) {
        // Player_Owned adds 1 or 0, so the number is taken afresh from the universe on each call
        // and no separate total has to be kept in step.
        count += planet.Player_Owned ? 1 : 0;
    }
    return count;
}

// The share of a pool that is left, in percent. A pool without a maximum shows 0
// rather than the quotient of a division by zero.
float poolPercent(float current, float maximum) {
    if (maximum == 0.0f) {
        return 0.0f;
    }
    // The ratio is formed first, in floating point: 30 of 120 gives 0.25 and so 25. Nothing is
    // clamped, so a current value above the maximum shows more than 100.
    return current / maximum * 100.0f;
}

// The label brings its own tabs, because callers line up their columns behind labels of different
// lengths. The raw values follow the percentage, so 30 of 120 ends in (30 / 120).
void printPoolLine(std::ostream& out, std::string_view label, float current, float maximum) {
    out << label << percentText(poolPercent(current, maximum)) << " (" << current << " / " << maximum << ")\n";
}

// How the third line of a weapon block reads for each weapon kind.
enum class RangeStyle {
    Band,    // targeting distances with their optimum band, in KM
    Reach,   // the greatest targeting distance, in KM
    Weight,  // a bomb's weight
    Heavy,   // damage intensity, then the band without a unit
};

// One row of the table that drives the weapon sections. A new kind needs a new row and a kindWord
// that Ship::hardpoints() knows; code has to change only if it also needs its own RangeStyle. The
// texts are views, so they must point at literals or other storage that outlives the table.
struct WeaponSection {
    std::string_view kindWord;    // names the hardpoint list
    std::string_view countWords;  // after the used count and the class count
    std::string_view heading;
    RangeStyle style;
    // Pointers to members and not values: the table is fixed at compile time, and
    // showWeaponSection applies them to the ship it is given.
    int Ship::*used;
    int Ship::*total;
};

// The sections in the order they are shown.
constexpr std::array<WeaponSection, 5> kWeaponSections = {{
    {"Laser", " laser banks", "Installed laser weapons:", RangeStyle::Band, &Ship::ULB, &Ship::LB},
    {"Missile", " missile turrets", "Installed missile weapons:", RangeStyle::Reach, &Ship::UMT,
     &Ship::MT},
    {"Bomb", " bomb holds", "Installed bomb weapons:", RangeStyle::Weight, &Ship::UBH, &Ship::BH},
    {"Rail", " railgun mounts", "Installed railgun weapons:", RangeStyle::Band, &Ship::URM,
     &Ship::RM},
    {"Heavy", " heavy weapon bays", "Installed heavy weapons:", RangeStyle::Heavy,
     &Ship::UHWB, &Ship::HWB},
}};

// Each distance is followed by its optimum in brackets: a minimum of 100 with optimum 200 and a
// maximum of 900 with optimum 700 reads 100(200)-900(700). The unit and the line end are left to
// the caller, since Band adds KM and Heavy does not.
void printDistanceBand(std::ostream& out, const Weapon& weapon) {
    out << weapon.Min_Targeting_Distance << "(" << weapon.Min_Optimum_Distance << ")-"
        << weapon.Max_Targeting_Distance << "(" << weapon.Max_Optimum_Distance << ")";
}

// Expects a real weapon: showWeaponSection has already sorted out empty slots. The name, damage
// and closing lines are common to all kinds, and style selects only what stands between them.
void printWeaponBlock(std::ostream& out, const Weapon& weapon, RangeStyle style) {
    out << "Name:\t\t\t\t\t" << weapon.Weapon_Name << '\n';
    out << "Damage:\t\t\t\t\t" << weapon.Min_Damage << "-" << weapon.Max_Damage << '\n';
    // There is no default case, so a RangeStyle added without a case here would print no line of
    // its own and go straight on to the damage type.
    switch (style) {
        case RangeStyle::Band:
            out << "Range:\t\t\t\t\t";
            printDistanceBand(out, weapon);
            out << " KM\n";
            break;
        case RangeStyle::Reach:
            out << "Range:\t\t\t\t\t" << weapon.Max_Targeting_Distance << " KM\n";
            break;
        case RangeStyle::Weight:
            out << "Weight:\t\t\t\t\t" << weapon.Weight << '\n';
            break;
        case RangeStyle::Heavy:
            out << "Damage Intensity:\t\t\t" << weapon.Min_Damage << "-" << weapon.Max_Damage << '\n';
            out << "Range:\t\t\t\t\t";
            printDistanceBand(out, weapon);
            out << '\n';
            break;
    }
    // "null" is the stored word for a weapon without a special effect.
    out << "Damage Type:\t\t\t\t" << (weapon.Damage_Type == "null" ? "None" : weapon.Damage_Type) << '\n';
    out << "Class:\t\t\t\t\t" << weapon.Required_Ship_Class << '\n';
    out << "Technology Level:\t\t\t" << weapon.Technology_Level << '\n';
}

// The usage line and the heading are printed before the hardpoints are looked at, so a kind
// without any still shows its counts.
void showWeaponSection(Game& game, const Ship& ship, const WeaponSection& section) {
    std::ostream& out = game.out();
    // Laser is the first row of kWeaponSections, so this title appears once, above the whole run
    // of sections. It is tied to the word and not to the position: if the rows are reordered, it
    // moves with the laser row.
    if (section.kindWord == "Laser") {
        out << "Weapon Information: " << '\n';
    }
    out << ship.*section.used << " of " << ship.*section.total << section.countWords << " used.\n";
    out << '\n';
    out << section.heading << '\n';
    // The result is a pointer because there may be no list under this word; the section then ends
    // with its heading.
    const std::vector<HardpointSlot>* slots = ship.hardpoints(section.kindWord);
    if (slots == nullptr) {
        return;
    }
    for (const HardpointSlot& slot : *slots) {
        // An empty hardpoint prints no block but still reaches the pause below, so the player is
        // stopped once for each slot and not for each weapon: three slots with one weapon pause
        // three times.
        if (!slot.Weapon.isEmpty()) {
            printWeaponBlock(out, slot.Weapon, section.style);
            out << '\n';
        }
        // The clear also removes the usage line and the heading, so these are seen only together
        // with the first hardpoint.
        pauseThenClear(game, true);
    }
}

// Blocks 1 to 3 of a mission: what it is, what it asks and where it leads.
void printMissionDescription(std::ostream& out, const Mission& mission) {
    out << "Name:\t\t\t\t" << mission.Name << '\n';
    out << "Type:\t\t\t\t" << mission.Type << '\n';
    // A state outside 0 to 4 gives an empty word, which leaves the label with nothing behind it.
    out << "State:\t\t\t\t" << missionStateWord(mission) << '\n';
    out << "Duration:\t\t\t" << mission.Duration << '\n';
    out << "Difficulty:\t\t\t" << mission.Difficulty << '\n';
    out << '\n';
    out << "Mission Requirements:\n";
    out << "Required Level:\t\t\t" << mission.CBE_Lvl_Req << '\n';
    out << "Required Ship Class:\t\t" << mission.Ship_Class_Req << '\n';
    // The equipment, location and target texts were put through missionText when fillMission
    // stored them, so they are printed here as they are.
    out << "Required Equipment:\t\t" << mission.Item_Req << '\n';
    out << '\n';
    out << "Mission Location/Target:\n";
    out << "Sector:\t\t\t\t" << mission.Locale_Sector << '\n';
    out << "System:\t\t\t\t" << mission.Locale_System << '\n';
    out << "Target Name:\t\t\t" << mission.Target_Name << '\n';
    out << "Target Ship Class:\t\t" << mission.Target_Ship_Class << '\n';
    out << '\n';
}

// Block 4: a bounty pays its bounty, every other mission its Xarn.
void printMissionRewards(std::ostream& out, const Mission& mission) {
    out << "Mission Rewards:\n";
    if (mission.Type == "Bounty") {
        out << "Bounty:\t\t\t\t" << mission.Bounty << " Xarn" << '\n';  // a bounty is paid in Xarn
    } else {
        out << "Xarn:\t\t\t\t" << mission.Xarn_Reward << '\n';
    }
    if (mission.Type == "Mining") {
        out << "Ore to Deliver:\n";  // a contract's ore amounts are what it takes
    }
    out << "Rubies:\t\t\t\t" << mission.Ruby_Reward << '\n';
    out << "Diamonds:\t\t\t" << mission.Diamond_Reward << '\n';
    out << "Draconic:\t\t\t" << mission.Draconic_Reward << '\n';
    out << "Lithium:\t\t\t" << mission.Lithium_Reward << '\n';
    out << "Platinum:\t\t\t" << mission.Platinum_Reward << '\n';
    out << "Uranium:\t\t\t" << mission.Uranium_Reward << '\n';
    out << "Plutonium:\t\t\t" << mission.Plutonium_Reward << '\n';
    out << "Nuclear Waste:\t\t\t" << mission.Nuclear_Waste_Reward << '\n';
    // In a held mission this is already the reward's name, because fillMission replaced the code
    // of the table row.
    out << "Equipment:\t\t\t" << mission.Item_Reward << '\n';
}

// The name of a stored item, looked up in the table of its kind; no value for a
// kind word that names no table.
std::optional<std::string> storedItemName(DataManager& data, const StationStorageSlot& slot) {
    // Each branch runs its query and reads the first row straight after, since the DataManager
    // keeps the result between the two calls. The name is returned as a string of its own, so a
    // later query does not touch it.
    if (slot.Item_Type == "Ship") {
        data.query(slot.IID, "Ship_Data");
        return data.firstShip().Name;
    }
    if (slot.Item_Type == "Weapon") {
        data.query(slot.IID, "Weapon_Data");
        return data.firstWeapon().Name;
    }
    if (slot.Item_Type == "Module") {
        data.query(slot.IID, "Module_Data");
        return data.firstModule().Name;
    }
    if (slot.Item_Type == "Item") {
        data.query(slot.IID, "Item_Data");
        return data.firstItem().Name;
    }
    // No value is not the same as an empty name: showPlayerAssets skips the slot for the first but
    // would still list an item for the second.
    return std::nullopt;
}

}  // namespace

// Also forms the opening part of showDetailedPlayerInformation, so a line added here appears on
// both screens. With CEXP 350 and CEXPTNL 500 the last line shows 150; once CEXP reaches 500 it
// shows 0 and never a negative number.
void showBasicPlayerInformation(Game& game) {
    const Player& player = game.player;
    std::ostream& out = game.out();
    out << "Player Status Information:\n";
    out << "Name:\t\t\t\t\t" << player.Pilot_Name << '\n';
    out << "Rank:\t\t\t\t\t" << player.Rank << '\n';
    out << "C.E. Level:\t\t\t\t" << player.CEXPLvl << '\n';
    out << "CEXP:\t\t\t\t\t" << player.CEXP << '\n';
    out << "CXP to Next Level:\t\t\t" << player.CEXPTNL << '\n';
    // The line above is the threshold of the next level; what is left to gain:
    out << "CXP Still Needed:\t\t\t" << (player.CEXPTNL > player.CEXP ? player.CEXPTNL - player.CEXP : 0) << '\n';
}

// Also forms the opening part of showDetailedShipInformation. Name and Class belong to the ship
// here; the pilot's own name is Pilot_Name, because one Player object carries both.
void showBasicShipInformation(Game& game) {
    const Player& player = game.player;
    std::ostream& out = game.out();
    out << "Player Ship Information:\n";
    out << "Name:\t\t\t\t" << player.Name << '\n';
    out << "Class:\t\t\t\t" << player.Class << '\n';
    printPoolLine(out, "Shield Strength:\t\t", player.SPoints, player.MSPoints);
    printPoolLine(out, "Armor Strength:\t\t\t", player.APoints, player.MAPoints);
    printPoolLine(out, "Hull Strength:\t\t\t", player.HPoints, player.MHPoints);
}

// Runs through as one continuous screen without a pause of its own, unlike the detailed ship
// screen.
void showDetailedPlayerInformation(Game& game) {
    const Player& player = game.player;
    std::ostream& out = game.out();
    showBasicPlayerInformation(game);
    out << "Player Kill Record:\n";
    out << "Frigate Kills:\t\t\t\t" << player.FKills << '\n';
    out << "Destroyer Kills:\t\t\t" << player.DKills << '\n';
    out << "Cruiser Kills:\t\t\t\t" << player.CKills << '\n';
    out << "B. Cruiser Kills:\t\t\t" << player.BCKills << '\n';
    out << "Battleship Kills:\t\t\t" << player.BKills << '\n';
    out << "Mothership Kills:\t\t\t" << player.MKills << '\n';
    out << "Titan Kills:\t\t\t\t" << player.TKills << '\n';
    out << "Planets Destroyed:\t\t\t" << player.Planets_Destroyed << '\n';
    out << "Planets Conquered:\t\t\t" << conqueredPlanets(game) << '\n';
    out << "Player Resources:\n";
    const Resources& cargo = player.Cargo;
    out << "Xarn:\t\t\t\t\t" << cargo.Xarn << '\n';
    out << "Rubies:\t\t\t\t\t" << cargo.Rubies << '\n';
    out << "Diamonds:\t\t\t\t" << cargo.Diamonds << '\n';
    out << "Draconic:\t\t\t\t" << cargo.Draconic << '\n';
    out << "Lithium:\t\t\t\t" << cargo.Lithium << '\n';
    out << "Platinum:\t\t\t\t" << cargo.Platinum << '\n';
    out << "Uranium:\t\t\t\t" << cargo.Uranium << '\n';
    out << "Plutonium:\t\t\t\t" << cargo.Plutonium << '\n';
    out << "Nuclear Waste:\t\t\t\t" << cargo.Nuclear_Waste << '\n';
    // The section, heading included, is left out for a pilot without wingmen. A wingman is a
    // Player too, so the same fields and the same pool line serve for both.
    if (!player.Wingmen.empty()) {
        out << "Player Wingmen:\n";
        for (const Player& wingman : player.Wingmen) {
            out << "Name:\t\t\t\t\t" << wingman.Pilot_Name << '\n';
            out << "Rank:\t\t\t\t\t" << wingman.Rank << '\n';
            out << "Ship:\t\t\t\t\t" << wingman.Name << " (" << wingman.Class << ")\n";
            printPoolLine(out, "Hull Strength:\t\t\t", wingman.HPoints, wingman.MHPoints);
        }
    }
}

void showDetailedShipInformation(Game& game) {
    const Player& player = game.player;
    showBasicShipInformation(game);
    game.out() << "Movement Initiative:\t\t" << player.MInit << '\n';
    // Holds the ship lines on the screen until the player goes on. There is no clear, so the laser
    // section follows beneath them.
    game.console.pause();
    // The player is passed on as a Ship, which is what the member pointers in the table apply to.
    for (const WeaponSection& section : kWeaponSections) {
        showWeaponSection(game, player, section);
    }
}

void showRelationships(Game& game) {
    const Player& player = game.player;
    std::ostream& out = game.out();
    out << "Player Relations:\n";
    if (player.Relationships.empty()) {
        out << "Player has no relations\n";
        return;
    }
    for (const Relationship& relation : player.Relationships) {
        out << "Name:\t\t" << relation.Relation_Name << '\n';
        // The raw number stands behind the tier word, so two relations in the same tier can still
        // be told apart.
        out << "Affinity:\t" << affinityTier(relation.Relation_Affinity) << " (" << relation.Relation_Affinity
            << ")\n";
        out << '\n';
    }
}

void showActiveMissions(Game& game) {
    const Player& player = game.player;
    std::ostream& out = game.out();
    out << "Player's Active Missions:\n";
    // Returns before anything pauses, so this message stays readable only through the closing
    // pause of the menu loop.
    if (player.Missions.empty()) {
        out << "Player has no active missions\n";
        return;
    }
    for (const Mission& mission : player.Missions) {
        printMissionDescription(out, mission);
        out << "Trips Left:\t\t\t" << mission.Duration << '\n';
        printMissionRewards(out, mission);
        pauseThenClear(game, true);
    }
}

// Uses the same description printer as the active missions, over Other_Missions, so a change to
// those lines shows on both screens.
void showInactiveMissions(Game& game) {
    const Player& player = game.player;
    std::ostream& out = game.out();
    out << "Player's Inactive Missions:\n";
    if (player.Other_Missions.empty()) {
        out << "Player has no inactive missions\n";
        return;
    }
    for (const Mission& mission : player.Other_Missions) {
        printMissionDescription(out, mission);
        pauseThenClear(game, true);
    }
}

// Goes station by station and then slot by slot. Two empty cases get their own messages: no known
// stations at all, and known stations of which none holds goods.
void showPlayerAssets(Game& game) {
    const std::vector<Station>& stations = game.universe.Stations;
    std::ostream& out = game.out();
    out << "Player Assets and Location\n";
    if (stations.empty()) {
        out << "Player has not visited any stations\n";
        return;
    }
    bool anyStored = false;
    // Worked out once before the loop and read in step with the stations: reach[position] belongs
    // to stations[position], so both must have the same order and length.
    const std::vector<bool> reach = game.universe.stationsInReach();
    for (std::size_t position = 0; position < stations.size(); ++position) {
        const Station& station = stations[position];
        if (!station.holdsGoods()) {
            continue;
        }
        // Set before the slots are looked up, so the closing message depends on holdsGoods() and
        // not on whether a name was found.
        anyStored = true;
        out << (station.Name.empty() ? std::string("An unnamed station") : station.Name) << "'s Inventory:\n";
        // Every station the player has docked at is offered by the station list.
        out << "Location:\t\t\t\t"
            << (reach[position] ? "In reach: listed among the stations within 200LY"
                                                        : "Out of reach")
            << '\n';
        for (const StationStorageSlot& slot : station.Storage_Slots) {
            if (slot.isEmpty()) {
                continue;
            }
            const std::optional<std::string> name = storedItemName(game.infoData, slot);
            if (!name) {
                continue;
            }
            out << "Item Name:\t\t\t\t" << *name << '\n';
            out << "Number of Items:\t\t\t" << slot.Number_Of_Items << '\n';
            out << '\n';
            // Pauses after each listed item, so the station's heading and location are on view
            // only with its first one.
            pauseThenClear(game, true);
        }
    }
    if (!anyStored) {
        out << "Player has no assets stored in any station inventory\n";
    }
}

}  // namespace kv
