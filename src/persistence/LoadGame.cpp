#include "persistence/LoadGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

#include "data/FileCheck.h"
#include "diagnostics/ErrorLog.h"
#include "persistence/ClosedMissions.h"
#include "persistence/LoadBounds.h"
#include "persistence/SaveFingerprint.h"
#include "persistence/SaveGame.h"
#include "stations/Bar.h"
#include "persistence/SaveTables.h"
#include "persistence/SaveUpgrade.h"
#include "persistence/WorldRows.h"
#include "context/Game.h"
#include "context/Prompts.h"
#include "stations/Storage.h"

namespace kv {

namespace {

namespace t = save_tables;

// What one save table is to the loader beyond its description.
template <class Table>
struct LoadTable {
    bool closesSaveDatabase = false;  // its rows look up static data
};

// The 1-based position `number` of `list`, or null when it has none.
template <class T>
T* atPosition(std::vector<T>& list, int number) {
    if (number < 1 || number > static_cast<int>(list.size())) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(number - 1)];
}

// The most a saved value may be: more comes only from an edited or damaged save.
constexpr int kMaxCombatLevel = 1000;
constexpr int kMaxSpreads = 9;
constexpr int kMaxSlotNumber = 99;
constexpr float kMaxShipPool = 1.0e9f;  // far above any ship's; boarding caps a pool at its maximum

// Brings `value` into [low, high]; false when it was outside.
bool fitInto(int& value, int low, int high) {
    const bool fits = value >= low && value <= high;
    value = std::clamp(value, low, high);
    return fits;
}

// A saved ship's counts that size or loop anything, brought into their range.
bool fitShipColumns(ShipColumns& ship) { return fitInto(ship.Max_Weapon_Spreads, 0, kMaxSpreads); }

// A saved pool (a defense's integrity, a shield's strength) put back on one built
// at full strength `full`: -1, the value of saves that did not keep it, leaves it
// full; anything else outside 0 to `full` comes from an edited save and is brought
// into that range (false).
bool restoreDamage(float& pool, float saved, float full) {
    if (saved == -1.0f) {
        return true;
    }
    const bool fits = std::isfinite(saved) && saved >= 0 && saved <= full;
    pool = std::isfinite(saved) ? std::clamp(saved, 0.0f, full) : full;
    return fits;
}

// A saved weapon-system selection the fire control knows; anything else (an
// edited save) selects none.
std::string knownSystem(const std::string& saved) {
    for (std::string_view kind : {"Laser", "Missile", "Bomb", "Rail", "Heavy"}) {
        if (saved == kind) {
            return saved;
        }
    }
    return "";
}

// The rows of a wingman table that name one of the wingmen read (WID their
// 1-based place, as atPosition finds them; the column is read as an integer the
// way ColumnReader reads it): no other row could be applied.
std::string ofWingmen(const Player& player) {
    return "Where Cast(WID As Integer) Between 1 And " + std::to_string(player.Wingmen.size());
}

bool parseCount(const std::string& text, int& count) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, count);
    return error == std::errc() && rest == end;
}

// One load: the save is applied to `player_` and `universe_`, which replace the
// game's own only when the saved pilot could be read.
class Loader {
public:
    explicit Loader(Game& game) : game_(game), database_(game.database), data_(game.universeData) {}

    // Whether run() replaced the running world with the saved one.
    bool worldReplaced() const { return worldReplaced_; }

    bool run() {
        data_.problemCount = 0;
        bool failed = false;
        database_.openSaveDatabase(failed);  // a failure shows up as failed reads
        if (const std::optional<SaveCheck> refused = failed ? refusedOpen(database_) : std::nullopt) {
            tellSaveNotLoaded(game_.out(), *refused);
            finish();
            return false;
        }
        if (!failed) {
            const SaveCheck check = checkOpenSave(database_);
            if (!check.whole()) {
                tellSaveNotLoaded(game_.out(), check);
                finish();
                return false;  // nothing of the running game is touched
            }
            if (!upgradeOpenSave(database_, game_.paths, check.version)) {
                if (database_.lastFailureWasBusy()) {
                    tellSaveNotLoaded(game_.out(), SaveCheck{SaveVerdict::Busy, check.version, ""});
                }
                problem("upgrading the save to this version of the game");
                finish();
                return false;
            }
        }

        // Every table is read from one snapshot of the file, locked once, unless a
        // table's lookups must close the connection on the way.
        snapshot_ = !failed && lookupsAnsweredFromContent() && database_.beginReadSnapshot();
        read(LoadTable<t::Save_Flags>{false},
             flags_);

        std::vector<PlayerRow> playerRows;
        if (!read(LoadTable<t::Player_Data>{false},
                  playerRows)) {
            finish();
            return false;  // nothing of the running game is touched
        }
        PlayerRow& pilot = playerRows.front();
        if (!fitInto(pilot.CEXPLvl, 1, kMaxCombatLevel)) {
            outOfRange("loading player data", t::Player_Data::name);
        }
        applyPlayerRow(player_, pilot);

        std::vector<ShipRow> shipRows;
        if (read(LoadTable<t::PShip_Data>{false},
                 shipRows)) {
            if (!fitShipColumns(shipRows.front().Ship)) {
                outOfRange("loading player ship data", t::PShip_Data::name);
            }
            applyShipColumns(player_, shipRows.front().Ship);
            int selected = shipRows.front().Selected_Spread;
            if (!fitInto(selected, 0, std::min(player_.Max_Weapon_Spreads, kMaxSpreads))) {
                outOfRange("loading player ship data", t::PShip_Data::name);
            }
            player_.Selected_Spread = selected;
            player_.Selected_System = knownSystem(shipRows.front().Selected_System);
        }

        loadFlaggedTables();
        finish();
        game_.player = std::move(player_);
        game_.universe = std::move(universe_);
        markWorldSaved(game_);
        worldReplaced_ = true;
        return data_.problemCount == 0;
    }

private:
    bool worldReplaced_ = false;
    bool snapshot_ = false;  // the reads are inside one read transaction of their own
    void loadFlaggedTables() {
        DataManager& data = data_;
        Player& player = player_;
        Universe& universe = universe_;

        load(LoadTable<t::PShip_WSpreads>{true},
             [&](const SpreadRow& r) { return addSpreadMember(player, r.Spread_ID, r.ID, r.HPWeapType); });
        load(LoadTable<t::PShip_WHPVect>{true},
             [&](const HardpointRow& r) { return restoreSlot(player, r.ID, r.Weap_ID, r.Weap_Type); });
        // Only the wingmen play lets join are read: the rows after them would be dropped.
        load(LoadTable<t::Player_W_Data>{false},
             [&](WingmanRow& r) {
                 // No more fly with the ship than play lets join; the rest are dropped.
                 if (player.Wingmen.size() >= static_cast<std::size_t>(kMaxWingmen)) {
                     return false;
                 }
                 const bool fits = fitInto(r.CEXPLvl, 1, kMaxCombatLevel);
                 player.Wingmen.push_back(wingmanFromRow(std::move(r)));
                 return fits;
             },
             "Limit " + std::to_string(std::max(kMaxWingmen - static_cast<int>(player.Wingmen.size()), 0)));
        load(LoadTable<t::PWShip_Data>{false},
             [&](WingmanShipRow& r) {
                 Player* wingman = atPosition(player.Wingmen, r.WID);
                 ShipColumns& ship = r.Ship;
                 bool fits = fitShipColumns(ship);
                 int selected = r.Selected_Spread;
                 fits = fitInto(selected, 0, std::min(ship.Max_Weapon_Spreads, kMaxSpreads)) && fits;
                 if (wingman != nullptr) {
                     applyShipColumns(*wingman, ship);
                     wingman->Selected_Spread = selected;
                 }
                 return wingman != nullptr && fits;
             },
             ofWingmen(player));
        load(LoadTable<t::PWShip_WSpreads>{true},
             [&](const WingmanSpreadRow& r) {
                 Player* wingman = atPosition(player.Wingmen, r.WID);
                 return wingman != nullptr && addSpreadMember(*wingman, r.Spread_ID, r.ID, r.HPWeapType);
             },
             ofWingmen(player));
        load(LoadTable<t::PWShip_WHPVect>{true},
             [&](const WingmanHardpointRow& r) {
                 Player* wingman = atPosition(player.Wingmen, r.WID);
                 return wingman != nullptr && restoreSlot(*wingman, r.ID, r.Weap_ID, r.Weap_Type);
             },
             ofWingmen(player));
        ContentMissions contentMissions(database_, game_.worldData);
        // No more copies of a mission than play can bring; the rest (closed ones
        // first, as they are saved after the open ones) are left out.
        ReachableMissions reachable(database_.content(), player.Trips);
        loadRows(LoadTable<t::Mission_Data>{false}, [&](std::vector<MissionRow>& rows) {
            // The rows admitted close up in their order and become the pilot's lists.
            std::size_t kept = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (!reachable.admit(rows[i].ID)) {
                    continue;
                }
                restoreContentTexts(rows[i], contentMissions);
                if (kept != i) {
                    rows[kept] = std::move(rows[i]);
                }
                ++kept;
            }
            const bool everyRowAdmitted = kept == rows.size();
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(kept), rows.end());
            applyMissionRows(player, std::move(rows));
            return everyRowAdmitted;
        });
        load(LoadTable<t::Relationship_Data>{false},
             [&](const RelationshipRow& r) {
                 player.addRelationship(r.Relation_Name, r.Relation_Affinity);
                 return true;
             });
        load(LoadTable<t::Generated_Stations>{false},
             [&](StationRow& row) {
                 // More compartments than a station can have come only from a damaged or
                 // edited save; such a station keeps the most it can have.
                 // A station's ID is its place in the list, counted from 0.
                 const int position = static_cast<int>(universe.Stations.size());
                 bool fits = fitInto(row.Current_Used_Player_Storage_Slots, 0, kMaxCompartments);
                 fits = fitInto(row.Max_Player_Storage_Slots, 0, kMaxCompartments) && fits;
                 fits = row.ID == position && fits;
                 row.ID = position;
                 universe.Stations.push_back(stationFromRow(std::move(row)));
                 return fits;
             });
        load(LoadTable<t::Player_Station_Inv>{false},
             [&](const StationInventoryRow& r) {
                 Station* station = atPosition(universe.Stations, r.SID);
                 int count = 0;
                 if (station == nullptr || !parseCount(r.Number_Of_Items, count) || count < 0 ||
                     !station->hasEmptySlot()) {
                     return false;
                 }
                 // In its own compartment; older saves (-1) and a compartment the
                 // station lacks or already filled (an edited save) take the first free one.
                 bool fits = r.Compartment == -1 || station->storeItemAt(r.Compartment, r.IID, count, r.Item_Type);
                 const int position =
                     fits && r.Compartment >= 0 ? r.Compartment : station->storeItem(r.IID, count, r.Item_Type);
                 ShipCondition condition{r.Ship_SPoints, r.Ship_APoints, r.Ship_HPoints};
                 for (float* pool : {&condition.SPoints, &condition.APoints, &condition.HPoints}) {
                     if (*pool != -1.0f && !(*pool >= 0 && *pool <= kMaxShipPool)) {
                         *pool = -1;  // from an edited save: the pool as built
                         fits = false;
                     }
                 }
                 station->Storage_Slots[static_cast<std::size_t>(position)].Condition = condition;
                 return fits;
             });
        load(LoadTable<t::Station_Markets>{false},
             [&](const StationMarketRow& r) {
                 Station* station = atPosition(universe.Stations, r.SID);
                 return station != nullptr && applyMarketRow(*station, r);
             });
        load(LoadTable<t::Generated_Planets>{false},
             [&](PlanetRow& r) {
                 // A planet's ID is its place in the list, counted from 1: travel
                 // finds the planet by it.
                 Planet planet = planetFromRow(std::move(r));
                 const int position = static_cast<int>(universe.Planets.size()) + 1;
                 const bool fits = planet.ID == position;
                 planet.ID = position;
                 universe.Planets.push_back(std::move(planet));
                 return fits;
             });
        load(LoadTable<t::Planetary_Defenses>{true},
             [&](const PlanetDefenseRow& r) {
                 Planet* planet = atPosition(universe.Planets, r.PID);
                 if (planet == nullptr) {
                     return false;
                 }
                 const std::size_t before = planet->Defenses.size();
                 planet->addDefense(r.PDID, data);
                 if (planet->Defenses.size() == before) {
                     return true;  // a model the content lacks: the lookup has reported it
                 }
                 PlanetaryDefense& defense = planet->Defenses.back();
                 return restoreDamage(defense.Integrity, r.Integrity, defense.Max_Integrity);
             });
        load(LoadTable<t::Planetary_Shields>{true},
             [&](const PlanetShieldRow& r) {
                 Planet* planet = atPosition(universe.Planets, r.PID);
                 if (planet == nullptr) {
                     return false;
                 }
                 const std::size_t before = planet->Shields.size();
                 planet->addShield(r.MID, data);
                 if (planet->Shields.size() == before) {
                     return true;
                 }
                 PlanetaryShield& shield = planet->Shields.back();
                 return restoreDamage(shield.Shield_Strength, r.Shield_Strength, shield.Shield_Strength);
             });
        load(LoadTable<t::Offered_Stations>{false},
             [&](OfferedStationRow& r) {
                 OfferedTraits traits{r.TLevel, r.SLevel, r.Cost_Multiplier, std::move(r.Affiliation),
                                      std::move(r.Disposition)};
                 // Levels only a damaged or edited save holds are brought into range
                 // (and the prices with them); a name is offered with one station.
                 const bool levels = fitInto(traits.TLevel, 1, 10) && fitInto(traits.SLevel, 1, 20);
                 if (!levels) {
                     traits.Cost_Multiplier = stationCostMultiplier(traits.TLevel, traits.SLevel);
                 }
                 const bool named =
                     !r.Name.empty() && universe.Offered_Stations.try_emplace(std::move(r.Name), std::move(traits)).second;
                 return levels && named;
             });
        // No more stations than play can found; those holding goods are kept first.
        const std::optional<std::size_t> mostStations = reachableStationCount(database_.content(), universe.Planets);
        if (mostStations && keepReachableStations(universe, player, *mostStations)) {
            outOfRange(t::Generated_Stations::loading, t::Generated_Stations::name);
        }
    }

    static bool addSpreadMember(Ship& ship, int spread, int slot, const std::string& type) {
        if (spread < 1 || spread > kMaxSpreads || slot < 0 || slot > kMaxSlotNumber) {
            return false;
        }
        ship.addSpreadMember(spread, slot, type);
        return true;
    }

    // A slot's number is its place among the ship's hardpoints of its kind; a row
    // with another number gets its place, and is reported with one naming no weapon
    // the game knows.
    bool restoreSlot(Ship& ship, int slot, int weaponId, const std::string& type) {
        std::vector<HardpointSlot>* list = ship.hardpoints(type);
        if (list == nullptr || list->size() > static_cast<std::size_t>(kMaxSlotNumber)) {
            return false;
        }
        const int position = static_cast<int>(list->size());
        ship.restoreSlot(position, weaponId, type, data_);
        return slot == position && (weaponId == -1 || !list->back().Weapon.isEmpty());
    }

    // Reads every row of one table into `rows`; a failed read, or one that
    // yields no row, is reported with the table's activity text. With a
    // `narrowing` (see GameDatabase::narrowSelectQuery) only the rows it admits
    // are read, and `leftOut` tells how many of the table's it left out; a table
    // whose every row was left out is read (rows stays empty).
    template <class Table>
    bool read(const LoadTable<Table>&, std::vector<typename Table::Row>& rows, std::string_view narrowing = {},
              std::size_t* leftOut = nullptr) {
        rows.clear();
        database_.setTableName(std::string(Table::name));
        database_.buildSelectQuery(0, "select from");
        bool failed = false;
        std::size_t held = 0;
        // Player_Data and PShip_Data hold one row; the others are read whole.
        if constexpr (std::is_same_v<Table, t::Player_Data> || std::is_same_v<Table, t::PShip_Data>) {
            database_.readSingleRow<Table>(failed, rows);
        } else {
            if (!narrowing.empty()) {
                database_.narrowSelectQuery(narrowing);
            }
            held = static_cast<std::size_t>(std::max(database_.readAllRows<Table>(failed, rows, false), 0));
        }
        const std::size_t skipped = narrowing.empty() || held < rows.size() ? 0 : held - rows.size();
        if (failed || (rows.empty() && skipped == 0)) {
            rows.clear();
            problem(Table::loading);
            return false;
        }
        if (leftOut != nullptr) {
            *leftOut = skipped;
        }
        return true;
    }

    // A flagged table: read only when its flag is 1, then each row applied in
    // order. When the rows look up static data that must come from the file, the
    // save database is closed meanwhile: those lookups share its connection.
    // Rows `narrowing` leaves out are rows no apply could take: they are told as
    // rows that were not applied.
    template <class Table, class Apply>
    void load(const LoadTable<Table>& table, Apply apply, std::string_view narrowing = {}) {
        loadRows(
            table,
            [&](std::vector<typename Table::Row>& rows) {
                reserveFor(rows);
                bool everyRowApplied = true;
                for (typename Table::Row& row : rows) {
                    everyRowApplied = apply(row) && everyRowApplied;  // may move the row's texts out
                }
                return everyRowApplied;
            },
            narrowing);
    }

    // The same with the rows applied together: `applyAll` may take them over and
    // returns whether each was applied.
    template <class Table, class ApplyAll>
    void loadRows(const LoadTable<Table>& table, ApplyAll applyAll, std::string_view narrowing = {}) {
        if (getSaveFlag(flags_, Table::tag) != 1) {
            return;
        }
        std::vector<typename Table::Row> rows;
        std::size_t leftOut = 0;
        if (!read(table, rows, narrowing, &leftOut)) {
            return;
        }
        const bool closes = table.closesSaveDatabase && !lookupsAnsweredFromContent();
        bool failed = false;
        if (closes) {
            database_.closeDatabase(failed);
        }
        const bool everyRowApplied = applyAll(rows) && leftOut == 0;
        if (closes) {
            database_.openSaveDatabase(failed);
        }
        if (!everyRowApplied) {
            outOfRange(Table::loading, Table::name);  // rows naming a wingman, station or planet the save lacks
        }
    }

    // Room in the world for the rows of one table, made before they are applied.
    template <class Row>
    void reserveFor(const std::vector<Row>&) {}
    void reserveFor(const std::vector<StationRow>& rows) {
        universe_.Stations.reserve(universe_.Stations.size() + rows.size());
    }
    void reserveFor(const std::vector<PlanetRow>& rows) {
        universe_.Planets.reserve(universe_.Planets.size() + rows.size());
    }

    // True when every lookup is answered from the content read at start-up, so
    // that none of them touches the save database's connection.
    bool lookupsAnsweredFromContent() {
        ContentCache& content = database_.content();
        bool whole = content.fileOpened();
        ContentTableList::forEach([&](auto table) { whole = whole && content.table<decltype(table)>().whole; });
        return whole;
    }

    void problem(std::string_view activity) { game_.errorLog.reportProblem(activity, data_.problemCount); }

    // Values brought into range or rows left out: the line that says so points at
    // the log, so the log says which table.
    void outOfRange(std::string_view activity, std::string_view table) {
        database_.report("SQL Code 3", "The table " + std::string(table) +
                                           " holds values out of range, or rows naming what the save lacks; they "
                                           "were brought into range or left out");
        problem(activity);
    }

    void finish() {
        if (snapshot_) {
            database_.endReadSnapshot();
            snapshot_ = false;
        }
        bool ignored = false;
        database_.closeDatabase(ignored);
        flags_.clear();
    }

    Game& game_;
    GameDatabase& database_;
    DataManager& data_;
    Player player_;
    Universe universe_;
    std::vector<SaveFlagRow> flags_;
};

// True when the save file is whole and holds no pilot (an empty save). Looks on a
// connection of its own and logs nothing: a damaged file is told by the load.
bool holdsNoPilot(Game& game) {
    ErrorLog quiet(game.out(), "");
    quiet.keepRecordsOnly();
    GameDatabase check(game.paths, quiet);
    check.useSaveVersions(game.database.saveVersions());
    bool failed = false;
    check.openSaveDatabase(failed);
    bool empty = false;
    if (!failed && checkOpenSave(check).whole()) {
        empty = check.countRows(failed, "Player_Data") == 0 && !failed;
    }
    bool ignored = false;
    check.closeDatabase(ignored);
    return empty;
}

}  // namespace

int getSaveFlag(const std::vector<SaveFlagRow>& flags, std::string_view tag) {
    for (const SaveFlagRow& flag : flags) {
        if (flag.Flag_Name == tag) {
            return flag.Flag_Value;
        }
    }
    return 0;
}

void loadGameFromMenu(Game& game) {
    // Progress since the last save, load or start is only thrown away when the
    // player says so.
    if (const std::optional<std::string> saved = savedPilotName(game); saved && worldChangedSinceSave(game)) {
        const bool load = askGuardedYesNo(
            game, "Load the saved game of " + *saved + "? Your progress since the last save will be lost.",
            "(Y/y)es|(N/n)o");
        game.out() << '\n';
        if (!load) {
            game.out() << "Nothing was loaded; your game goes on." << '\n';
            game.console.pause();
            game.console.clearScreen();
            return;
        }
    }
    game.out() << "Beginning loading process...\n"
               << "Opening the save database...\n";
    std::error_code error;
    if (!std::filesystem::exists(game.paths.saveDatabase(), error) || holdsNoPilot(game)) {
        printMessage(game, 2017);  // no saved game: the running one goes on as it is
        game.console.pause();
        game.console.clearScreen();
        return;
    }
    const bool loaded = loadGame(game);
    game.out() << (loaded ? "Player data loaded successfully!"
                          : "Loading did not complete successfully.  Check the game log for more details.")
               << '\n';
    game.console.pause();
    game.console.clearScreen();
}

bool loadGame(Game& game) {
    bool worldReplaced = false;
    return loadGame(game, worldReplaced);
}

bool loadGame(Game& game, bool& worldReplaced) {
    Loader loader(game);
    const bool clean = loader.run();
    worldReplaced = loader.worldReplaced();
    return clean;
}

}  // namespace kv
