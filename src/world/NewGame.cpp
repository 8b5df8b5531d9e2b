/*
 * Sets up a new pilot in a fixed run of questions: startNewGame asks for a name, a ship, a laser,
 * a missile and a bomb, and writes each answer into game.player before asking the next. The four
 * picks share pickFrom, which offers definition IDs as menu numbers, so an answer goes straight to
 * setupFromClass or installWeapon. A typed name is split into UTF-8 characters, trimmed and then
 * cut, so its length counts characters. Stock, level, first mission and relationships are set
 * last, without questions.
 */
#include "world/NewGame.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/Game.h"
#include "context/Help.h"
#include "context/Prompts.h"

namespace kv {

namespace {

// A new pilot may keep every one of the eight spreads of a ship.
constexpr int kNewPilotSpreads = 8;

// On a terminal each starting choice shows what it is: a ship's class and
// strengths, a weapon's damage and range.
std::string padded(std::string text, std::size_t width) {
    // Text already as wide as the column is returned whole, never cut; the test also keeps the
    // unsigned subtraction from wrapping.
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

std::string shipDetail(Game& game, int id) {
    DataManager& data = game.worldData;
    data.query(id, "Ship_Data");
    // front() needs a row, so an ID without one gives an empty text, which pickFrom passes on
    // without padding.
    if (data.ships.empty()) {
        return "";
    }
    const ShipDefinition& s = data.ships.front();
    std::string hardpoints;
    const std::pair<int, const char*> kinds[] = {{s.Laser_Hardpoints, "L"},   {s.Missile_Hardpoints, "M"},
                                                 {s.Bomb_Hardpoints, "B"},    {s.Railgun_Hardpoints, "R"},
                                                 {s.Heavy_Weapons_Bays, "H"}};
    // Kinds the ship lacks are left out: 2 lasers, no missiles and 1 bomb give " 2L 1B". Each part
    // brings its own leading blank, so the list can follow the word "hardpoints" directly.
    for (const auto& [count, letter] : kinds) {
        if (count > 0) {
            hardpoints += " " + std::to_string(count) + letter;
        }
    }
    // The casts drop fractions, and the fixed widths keep the columns of different ships under
    // each other as long as the values fit them.
    return padded(s.Ship_Class, 9) + "shield " + padded(std::to_string(static_cast<int>(s.Max_Shield_Capacity)), 4) +
           "armor " + padded(std::to_string(static_cast<int>(s.Armor_Strength)), 4) + "hull " +
           padded(std::to_string(static_cast<int>(s.Max_Hull_Integrity)), 4) + "init " +
           padded(std::to_string(s.Movement_Initiative), 3) + "hardpoints" + hardpoints;
}

std::string weaponDetail(Game& game, int id) {
    DataManager& data = game.worldData;
    data.query(id, "Weapon_Data");
    if (data.weapons.empty()) {
        return "";
    }
    const WeaponDefinition& w = data.weapons.front();
    std::string detail = "damage " + std::to_string(static_cast<int>(w.Min_Damage)) + "-" +
                         std::to_string(static_cast<int>(w.Max_Damage));
    // A weapon with no maximum targeting distance shows its weight in place of a range; the best
    // range is added only to a weapon that has both.
    if (w.Max_Targeting_Distance > 0) {
        detail += ", range " + std::to_string(w.Min_Targeting_Distance) + "-" +
                  std::to_string(w.Max_Targeting_Distance) + " km";
        if (w.Max_Optimum_Distance > 0) {
            detail += ", best " + std::to_string(w.Min_Optimum_Distance) + "-" +
                      std::to_string(w.Max_Optimum_Distance);
        }
    } else {
        detail += ", weight " + std::to_string(static_cast<int>(w.Weight));
    }
    return detail;
}

// The options must not be empty, since the first one is the default. Their numbers must be IDs of
// Ship_Data when `ships` is true and of Weapon_Data otherwise, as each is looked up for its
// detail.
int pickFrom(Game& game, const std::string& heading, std::vector<MenuOption> options, const char* prompt, bool ships) {
    Menu menu;
    if (game.console.showsDetails()) {
        std::size_t widest = 0;
        for (const MenuOption& option : options) {
            // Digits count as well as the label, so the details line up even where numbers differ
            // in length. For the ships the widest is "Incurses" with 1 + 8 = 9; "Arcon" has 6 and
            // gets 3 blanks.
            widest = std::max(widest, std::to_string(option.number).size() + option.label.size());
        }
        for (const MenuOption& option : options) {
            const std::size_t width = std::to_string(option.number).size() + option.label.size();
            const std::string detail = ships ? shipDetail(game, option.number) : weaponDetail(game, option.number);
            // An empty detail is still pushed, so details keeps one entry for each option, in the
            // same order.
            menu.details.push_back(detail.empty() ? detail : std::string(widest - width, ' ') + detail);
        }
    }
    menu.heading = heading;
    // Read before the move below, which takes the options out of the vector.
    menu.defaultChoice = options.front().number;
    menu.options = std::move(options);
    menu.prompt = prompt;
    return askMenu(game, game.choices.menuChoice, menu);
}

// The mission every new pilot holds from the start, and where to report it.
void tellStartingMission(Game& game, const Mission& mission) {
    if (mission.Name.empty()) {
        return;  // no such row: nothing is held
    }
    game.out() << "Fleet Command has given you your first mission: " << mission.Name << "." << '\n'
               << mission.Description << '\n'
               << "Report it at the Bounty Office or the Earth Alliance Field Office of any station (their "
                  "option 2, the evaluation); the Information Database lists your missions."
               << '\n'
               << '\n';
}

}  // namespace

namespace {

// The whole UTF-8 characters of `typed`, each as its bytes: tabs become blanks;
// control characters (C0, DEL and C1) would disturb the screen, and a broken or
// cut sequence would print as garbage, so both are dropped.
std::vector<std::string> nameCharacters(const std::string& typed) {
    std::vector<std::string> characters;
    std::size_t i = 0;
    while (i < typed.size()) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        // Length 0 marks a byte that cannot start a character: a continuation byte (80 to BF), C0
        // or C1, which could only begin overlong pairs, or a byte above F4.
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        }
        // The length test comes first, so the loop never reads past the end of a sequence cut
        // short by the end of the line.
        bool whole = length > 0 && i + length <= typed.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(typed[i + k]);
            whole = (next & 0xC0u) == 0x80u;
            // Each continuation byte adds six bits. C3 A9 starts with 3 from its lead byte, then 3
            // x 64 + 41 = 233, which is U+00E9.
            code = (code << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        const bool valid = whole && !(length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) &&
                           !(length == 4 && (code < 0x10000 || code > 0x10FFFF));
        // Only one byte is skipped, so a good character after a broken start survives: in E2 82 41
        // the first two bytes are dropped and the "A" is kept.
        if (!valid) {
            ++i;  // a stray byte: dropped, and the next one tried as a start
            continue;
        }
        // Tested before the control range, which would otherwise drop the tab. As a plain blank it
        // is also trimmed by cleanAndCut.
        if (code == '\t') {
            characters.emplace_back(" ");
        } else if (code >= 0x20 && code != 0x7F && !(code >= 0x80 && code <= 0x9F)) {
            characters.push_back(typed.substr(i, length));
        }
        i += length;
    }
    return characters;
}

// The cleaned name and whether it was cut to kMaxPilotNameLength characters.
std::pair<std::string, bool> cleanAndCut(const std::string& typed) {
    std::vector<std::string> characters = nameCharacters(typed);
    auto blank = [](const std::string& c) { return c == " "; };
    // Trimming comes before the length is measured, so outer blanks neither use up the limit nor
    // count as a cut. A line of blanks is emptied here and gives an empty name.
    while (!characters.empty() && blank(characters.back())) {
        characters.pop_back();
    }
    const auto first = std::find_if_not(characters.begin(), characters.end(), blank);
    characters.erase(characters.begin(), first);
    const bool cut = characters.size() > kMaxPilotNameLength;
    if (cut) {
        characters.resize(kMaxPilotNameLength);
        // The cut can leave a blank at the end: 23 letters, a blank and more letters are cut to 24
        // characters, then trimmed to 23.
        while (!characters.empty() && blank(characters.back())) {
            characters.pop_back();
        }
    }
    std::string name;
    for (const std::string& c : characters) {
        name += c;
    }
    return {name, cut};
}

}  // namespace

std::string cleanPilotName(const std::string& typed) { return cleanAndCut(typed).first; }

std::string askPilotName(Game& game) {
    while (true) {
        game.out() << "Please enter your name: " << '\n' << "> ";
        const std::string typed = game.console.readLine();
        const auto [name, cut] = cleanAndCut(typed);
        if (!name.empty()) {
            // A name that was too long is kept in its cut form and shown to the pilot; only an
            // empty one is asked for again.
            if (cut) {
                game.out() << "A name has at most " << kMaxPilotNameLength << " characters; yours is " << name
                           << "." << '\n';
            }
            return name;
        }
        game.out() << "Your name needs at least one character." << '\n';
    }
}

int pickStartingShip(Game& game) {
    return pickFrom(game, message(game, 3), {{1, "Arcon"}, {2, "Osprey"}, {3, "Rifter"}, {4, "Incurses"}, {5, "Morgul"}}, ">", true);
}

int pickStartingLaser(Game& game) {
    return pickFrom(game, message(game, 4),
                    {{1, "Low-Tech Phaser Array"},
                     {2, "Ion-Particle Blaster"},
                     {3, "50mm Suspended Coil Laser Cannon"},
                     {4, "50mm Omega Cannon Prototype"},
                     {5, "50mm High-Output Ion Blaster"},
                     {6, "Lightron Blaster"}},
                    "> ", false);
}

int pickStartingMissile(Game& game) {
    // The pilot types the weapon's ID itself, so the numbers run from 31 and not from 1; 31 is the
    // default.
    return pickFrom(game, message(game, 10),
                    {{31, "Calamity Lite Standard"},
                     {32, "Ravager Lite"},
                     {33, "Cruise Missile"},
                     {34, "Warhawk Advanced Lite"},
                     {35, "Bloodhawk Lite"},
                     {36, "Serpent Lite"}},
                    ">", false);
}

int pickStartingBomb(Game& game) {
    // The bombs get a heading of their own, as the ships and missiles have (message
    // 11 is the bare "only the options listed" line).
    return pickFrom(game,
                    "Fleet Command has cleared the following bombs for new pilots.  Please choose your starting "
                    "bomb:",
                    {{102, "Destructor"}, {103, "Neopryte"}, {104, "Lite Gettysburg"}, {105, "Nako Advanced"}}, ">", false);
}

void startNewGame(Game& game) {
    Player& player = game.player;
    DataManager& data = game.worldData;

    game.out() << newGameIntroduction();
    player.Pilot_Name = askPilotName(game);
    game.out() << "\n\n";

    const int shipId = pickStartingShip(game);
    game.console.clearScreen();
    player.setupFromClass(shipId, data);
    // Set after setupFromClass, so that nothing the class setup writes can replace it.
    player.Max_Weapon_Spreads = kNewPilotSpreads;

    const int laserId = pickStartingLaser(game);
    game.console.clearScreen();
    player.installWeapon(laserId, "Laser", data);

    const int missileId = pickStartingMissile(game);
    game.console.clearScreen();
    player.installWeapon(missileId, "Missile", data);

    const int bombId = pickStartingBomb(game);
    game.console.clearScreen();
    player.installWeapon(bombId, "Bomb", data);

    // Assigned, not added: the stock of these eight is the same whichever ship was picked.
    player.Cargo.Xarn = 200;
    player.Cargo.Rubies = 120;
    player.Cargo.Diamonds = 100;
    player.Cargo.Draconic = 200;
    player.Cargo.Lithium = 160;
    player.Cargo.Uranium = 40;
    player.Cargo.Plutonium = 25;
    player.Cargo.Nuclear_Waste = 10;

    // A fresh player has level, experience and threshold all at 0. As 0 has reached 0, this call
    // lifts the pilot to level 1 and sets the next threshold to about 4600, where it stops.
    player.levelUpCheck();

    player.Missions.emplace_back();
    player.Missions.back().fillMission(3, data);
    tellStartingMission(game, player.Missions.back());

    // With these entries in place affinityWith finds the three factions and does not draw a
    // standing for them.
    player.addRelationship("Earth Alliance", 80);
    player.addRelationship("Juslorth Empire", -100);
    player.addRelationship("Sluikan Imperium", -85);
}

}  // namespace kv
