/*
 * Turns the player's menu answers into a volley and decides which enemy receives it. fireWeapons
 * has chooseVolley record a fire mode and selection in the shared player and battle state, then
 * looks up battle.targetIndex and passes shots and target to the damage model and the report.
 * Enemy number 0 is the lead ship and higher numbers are its escorts. The targeting functions skip
 * beaten enemies without renumbering the rest, so a stored targetIndex keeps naming the same ship.
 */
#include "battle/FireControl.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "battle/BattleDisplay.h"
#include "battle/BattleStatus.h"
#include "battle/CombatReport.h"
#include "battle/SpreadEditor.h"
#include "context/Game.h"

namespace kv {

namespace {

// Two vocabularies name the same kind: the capitalized word goes to Ship::hardpoints, the
// lowercase one to listForMember and rangeMark. They are not interchangeable, because the
// comparisons in listForMember are case-sensitive.
struct KindNames {
    std::string_view system;  // the Selected_System word
    std::string_view spread;  // the spread member word
};

// The weapon-type menu's kinds in menu order 1 to 5; bombs come last, after the
// four kinds the menu has always offered.
constexpr std::array<KindNames, 5> kMenuKinds = {{
    {"Laser", "laser"}, {"Missile", "missile"}, {"Rail", "rail"}, {"Heavy", "heavy"}, {"Bomb", "bomb"}}};

// Display text only, in the same order as kMenuKinds, since both are indexed by menu number minus
// one.
constexpr std::array<std::string_view, 5> kTypeLabels = {"Laser", "Missile", "Rail Gun", "Heavy Weapon", "Bomb"};
constexpr int kBombKind = 5;
constexpr int kEditSpreads = 5;  // the fire-mode menu's way into the spread editor

const std::vector<HardpointSlot>* listForMember(const Ship& ship, std::string_view memberWord) {
    if (memberWord == "laser") return &ship.Laser_Banks;
    if (memberWord == "missile") return &ship.Missile_Turrets;
    if (memberWord == "bomb") return &ship.Bomb_Holds;
    if (memberWord == "rail") return &ship.Rail_Mounts;
    if (memberWord == "heavy") return &ship.Heavy_Weapon_Bays;
    return nullptr;
}

// Slot_Number counts from 0 within its kind's list. An unknown kind word or a number outside the
// list counts as holding nothing, so a stale spread member is passed over instead of indexing out
// of bounds.
bool memberHoldsWeapon(const Ship& ship, const SpreadMember& member) {
    const std::vector<HardpointSlot>* list = listForMember(ship, member.HPWeapType);
    if (list == nullptr || member.Slot_Number < 0 || member.Slot_Number >= static_cast<int>(list->size())) {
        return false;
    }
    return !(*list)[static_cast<std::size_t>(member.Slot_Number)].Weapon.isEmpty();
}

// Spreads are numbered from 1 but stored from 0. One armed member is enough; number 0, which
// chooseSpread accepts, is turned down here.
bool spreadHoldsWeapon(const Ship& ship, int spread) {
    if (spread < 1 || spread > 8) {
        return false;
    }
    for (const SpreadMember& member : ship.Weapon_Spreads[static_cast<std::size_t>(spread - 1)]) {
        if (memberHoldsWeapon(ship, member)) {
            return true;
        }
    }
    return false;
}

bool kindHoldsWeapon(const Ship& ship, std::string_view systemWord) {
    const std::vector<HardpointSlot>* list = ship.hardpoints(systemWord);
    if (list == nullptr) {
        return false;
    }
    for (const HardpointSlot& slot : *list) {
        if (!slot.Weapon.isEmpty()) {
            return true;
        }
    }
    return false;
}

// menuKind must be 1 to 5, because it indexes kMenuKinds without a check. Empty hardpoints count
// too, so a kind can be listed in the menu and still be refused by kindHoldsWeapon.
int hardpointCount(const Ship& ship, int menuKind) {
    const std::vector<HardpointSlot>* list = ship.hardpoints(kMenuKinds[static_cast<std::size_t>(menuKind - 1)].system);
    return list == nullptr ? 0 : static_cast<int>(list->size());
}

void blankLines(Game& game, int count) {
    for (int i = 0; i < count; ++i) {
        game.out() << '\n';
    }
}

// The selection named no weapon: message 5 and nothing to fire.
ShotList nothingToFire(Game& game) {
    printInvalidChoice(game);
    return {};
}

}  // namespace

Menu fireModeMenu() {
    Menu menu;
    menu.options = {{1, "Fire all weapons"}, {2, "Fire weapon spread"}, {3, "Fire weapon system"},
                    {4, "Fire specific weapons"}, {kEditSpreads, "Edit weapon spreads"}};
    return menu;
}

// Names the weapons that cannot reach the current target, above the fire-mode menu.
static void showOutOfReach(Game& game) {
    // A negative distance suppresses the whole notice.
    const float distance = distanceToTarget(game);
    if (distance < 0) {
        return;
    }
    const Player& player = game.player;
    std::vector<std::string> lines;
    for (const KindNames& kind : kMenuKinds) {
        for (const HardpointSlot& slot : *player.hardpoints(kind.system)) {
            const std::string mark = rangeMark(kind.spread, slot.Weapon, distance);
            if (!mark.empty()) {
                lines.push_back("  " + slot.Weapon.Weapon_Name + mark);
            }
        }
    }
    if (lines.empty()) {
        return;
    }
    std::ostream& out = game.out();
    {
        OneDecimalFormat format(out);
        out.precision(2);
        out << "Out of reach at " << distance << " km:" << '\n';
    }
    for (const std::string& line : lines) {
        out << line << '\n';
    }
}

ShotList chooseVolley(Game& game) {
    Player& player = game.player;
    BattleContext& battle = game.battle;
    showOutOfReach(game);
    int mode = askMenu(game, game.choices.battleChoice, fireModeMenu());
    // The editor can be entered repeatedly; each time the fire-mode menu is asked again, so a
    // volley always ends with one of the firing modes.
    while (mode == kEditSpreads) {
        editWeaponSpreads(game);
        mode = askMenu(game, game.choices.battleChoice, fireModeMenu());
    }
    switch (mode) {
        case 2: {
            // The selection is stored before it is checked, so a refused spread still remains the
            // player's Selected_Spread.
            player.Selected_Spread = chooseSpread(game);
            battle.fireMode = "spread";
            if (!spreadHoldsWeapon(player, player.Selected_Spread)) {
                return nothingToFire(game);
            }
            break;
        }
        case 3: {
            const int kind = chooseWeaponType(game);
            battle.fireMode = "wsystem";
            // This test must precede the lookup below: kind 0 would turn into index -1.
            if (kind == 0) {
                return {};  // the type menu has already said so
            }
            player.Selected_System = std::string(kMenuKinds[static_cast<std::size_t>(kind - 1)].system);
            if (!kindHoldsWeapon(player, player.Selected_System)) {
                return nothingToFire(game);
            }
            break;
        }
        case 4: {
            const std::optional<WeaponChoice> choice = chooseSpecificWeapon(game);
            battle.fireMode = "single";
            if (!choice) {
                return {};  // the weapon list has already said so
            }
            // The single weapon is read back as member 0 of spread 9, beyond the 1 to 8 that
            // spreadHoldsWeapon accepts, so that member is tested directly. This is where an empty
            // slot picked from the list is turned down.
            player.selectSingleWeapon(choice->number, choice->kind);
            if (!memberHoldsWeapon(player, player.spreadMember(9, 0))) {
                return nothingToFire(game);
            }
            break;
        }
        default:
            battle.fireMode = "allout";
            break;
    }
    return selectedShots(player, battle.fireMode);
}

// With two escorts, 0 gives the force itself, 1 and 2 give the escorts, and 3 or -1 gives null.
// Callers must handle null, because enemyCount and targetIndex are kept apart from the escort
// list.
EnemyShip* enemyNumber(Game& game, int number) {
    EnemyForce& enemies = game.enemies;
    if (number == 0) {
        return &enemies;
    }
    if (number < 0 || number > static_cast<int>(enemies.Escorts.size())) {
        return nullptr;
    }
    return &enemies.enemy(number);
}

bool enemyBeaten(const Ship& enemy) {
    return enemy.HPoints <= 0 || enemy.Battle_State == battle_state::Retreated ||
           enemy.Battle_State == battle_state::Surrendered;
}

// A result of 0 can mean either that the lead is fighting or that nobody is; enemiesStillFighting
// tells the two apart.
int firstFightingEnemy(Game& game) {
    for (int k = 0; k < game.battle.enemyCount; ++k) {
        const EnemyShip* enemy = enemyNumber(game, k);
        if (enemy != nullptr && !enemyBeaten(*enemy)) {
            return k;
        }
    }
    return 0;
}

// The shot list may be empty after a refused selection, and it is still fired and reported. A
// target number that names no enemy falls back to the lead ship.
void fireWeapons(Game& game) {
    const ShotList shots = chooseVolley(game);
    EnemyShip* target = enemyNumber(game, game.battle.targetIndex);
    if (target == nullptr) {
        target = &game.enemies;
    }
    const VolleyReport report = fireAtShip(game, game.player, *target, shots);
    reportVolley(game, combatantName(game.player), &game.player, combatantName(*target), report);
}

namespace {

// Numbers come out in ascending order, so front() is the lowest-numbered enemy still fighting.
std::vector<int> enemiesFighting(Game& game) {
    std::vector<int> fighting;
    for (int k = 0; k < game.battle.enemyCount; ++k) {
        const EnemyShip* enemy = enemyNumber(game, k);
        if (enemy != nullptr && !enemyBeaten(*enemy)) {
            fighting.push_back(k);
        }
    }
    return fighting;
}

}  // namespace

int enemiesStillFighting(Game& game) { return static_cast<int>(enemiesFighting(game).size()); }

// Returns the choice without storing it; keepTarget and changeTarget write it to targetIndex.
int selectTarget(Game& game) {
    const int count = game.battle.enemyCount;
    if (count < 2) {
        return 0;
    }
    const std::vector<int> standing = enemiesFighting(game);
    if (standing.empty()) {
        return 0;
    }
    if (standing.size() == 1) {
        return standing.front();  // the one enemy still fighting: nothing to choose
    }
    std::vector<int> fighting = standing;
    // The card starts at the current target, so that "y" keeps it.
    const auto current = std::find(fighting.begin(), fighting.end(), game.battle.targetIndex);
    // With enemies 0, 1 and 2 fighting and 1 as the target, the cards come in the order 1, 2, 0.
    // If the current target has fallen it is not in the list, and the ascending order stands.
    if (current != fighting.end()) {
        std::rotate(fighting.begin(), current, fighting.end());
    }
    std::ostream& out = game.out();
    for (int k : fighting) {
        // The number shown is the enemy's fixed number plus one, not its place among the cards, so
        // numbers may be skipped once an enemy has fallen.
        out << "Target " << k + 1 << " of " << count << '\n';
        const EnemyShip& enemy = *enemyNumber(game, k);
        showShipStatus(game, enemy, statusShipLabel(game, enemy));
        blankLines(game, 2);
        if (askYesNo(game, "Do you wish to target this vessel?", "(Y/y)es/(N/n)o")) {
            return k;
        }
    }
    return fighting.front();
}

void keepTarget(Game& game) {
    BattleContext& battle = game.battle;
    const EnemyShip* current = enemyNumber(game, battle.targetIndex);
    if (current != nullptr && !enemyBeaten(*current)) {
        return;
    }
    const std::vector<int> fighting = enemiesFighting(game);
    // The player is asked only if the old index still names a ship. An index that names none takes
    // the first fighting enemy silently, and 0 is used when nobody is left.
    if (fighting.size() > 1 && current != nullptr) {
        // The target the player fought has fallen: the player picks the next.
        battle.targetIndex = selectTarget(game);
        return;
    }
    battle.targetIndex = fighting.empty() ? 0 : fighting.front();
}

void changeTarget(Game& game) {
    printMessage(game, 26);
    game.battle.targetIndex = selectTarget(game);
}

// Option numbers are the spread numbers themselves, so the answer can go straight into
// Selected_Spread. 0 is accepted though unlisted, and chooseVolley then refuses it.
int chooseSpread(Game& game) {
    Menu menu;
    menu.heading = "Please choose one of the following weapon spreads: \n";
    for (int k = 1; k <= game.player.Max_Weapon_Spreads; ++k) {
        // Each spread's members on a line of their own under its number.
        menu.options.push_back({k, "Weapon Spread " + std::to_string(k) + "\n     " +
                                       spreadSummary(game, game.player, k)});
    }
    menu.alsoAccepted = {0};
    menu.prompt = ">";
    menu.blankLines = 2;
    return askMenu(game, game.choices.battleChoice, menu);
}

int chooseWeaponType(Game& game) {
    const Player& player = game.player;
    Menu menu;
    menu.heading = "Please choose from the following weapon types: ";
    for (int kind = 1; kind <= kBombKind; ++kind) {
        if (hardpointCount(player, kind) > 0) {
            menu.options.push_back({kind, std::string(kTypeLabels[static_cast<std::size_t>(kind - 1)])});
        }
    }
    menu.alsoAccepted = {1, 2, 3, 4};  // an unlisted kind is turned down below
    menu.prompt = ">";
    menu.blankLines = 2;
    int kind = askMenu(game, game.choices.battleChoice, menu);
    if (kind == kBombKind) {
        return kind;  // listed, so the ship has bomb holds
    }
    // Four tries visit each of kinds 1 to 4 once, wrapping from 4 to 1. On a ship with only
    // missile turrets, answer 3 fails for 3, 4 and 1, printing the message three times, and ends
    // at 2. The stored battleChoice follows each step, so it agrees with the kind returned.
    for (int tried = 0; tried < 4; ++tried) {
        if (hardpointCount(player, kind) > 0) {
            return kind;
        }
        printInvalidChoice(game);
        blankLines(game, 2);
        kind = kind % 4 + 1;
        game.choices.battleChoice = kind;
    }
    // None of the four kinds: the bombs are what is left.
    if (hardpointCount(player, kBombKind) > 0) {
        game.choices.battleChoice = kBombKind;
        return kBombKind;
    }
    // No hardpoint of any kind; chooseVolley must treat this as nothing to fire, not as a menu
    // number.
    return 0;
}

std::optional<WeaponChoice> chooseSpecificWeapon(Game& game) {
    const Player& player = game.player;
    // Bombs follow the four kinds, so the numbers of those keep their places.
    const std::array<const std::vector<HardpointSlot>*, 5> lists = {&player.Laser_Banks, &player.Missile_Turrets,
                                                                    &player.Rail_Mounts, &player.Heavy_Weapon_Bays,
                                                                    &player.Bomb_Holds};
    const float distance = distanceToTarget(game);
    std::ostream& out = game.out();
    int running = 0;
    // The position in lists also indexes kMenuKinds, so both must keep the same order. Empty slots
    // are numbered too, which keeps the running number in step with the list sizes subtracted
    // below.
    for (std::size_t kind = 0; kind < lists.size(); ++kind) {
        for (const HardpointSlot& slot : *lists[kind]) {
            out << ++running << ") " << slot.Weapon.Weapon_Name
                << rangeMark(kMenuKinds[kind].spread, slot.Weapon, distance) << '\n';
        }
    }
    out << ">";
    const std::optional<int> value = readChoice(game, game.choices.battleChoice);
    blankLines(game, 2);
    // Answers below 1 must be stopped here, because the size test below would accept them for the
    // first kind.
    if (value && *value >= 1) {
        int v = *value;
        // Takes off each kind's size until the answer fits. With 2 lasers and 3 missiles, answer 4
        // exceeds 2, becomes 2, and names missile 2; answer 6 on a ship with nothing more runs
        // past the last list and is refused.
        for (std::size_t kind = 0; kind < lists.size(); ++kind) {
            const int size = static_cast<int>(lists[kind]->size());
            if (v <= size) {
                // Replaces the running number with the number within the kind, the same value that
                // is returned.
                game.choices.battleChoice = v;
                return WeaponChoice{v, std::string(kMenuKinds[kind].spread)};
            }
            v -= size;
        }
    }
    printInvalidChoice(game);
    return std::nullopt;
}

}  // namespace kv
