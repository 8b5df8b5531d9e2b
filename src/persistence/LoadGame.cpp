#include "persistence/LoadGame.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>
#include <utility>

#include "data/FileCheck.h"
#include "persistence/SaveFingerprint.h"
#include "persistence/SaveUpgrade.h"
#include "persistence/WorldRows.h"
#include "context/Game.h"
#include "stations/Storage.h"

namespace kv {

namespace {

using Reader = void (GameDatabase::*)(bool&);

// What one save table is to the loader.
template <class Row>
struct LoadTable {
    const char* name;
    Reader reader;
    std::vector<Row> StagingLists::*staged;
    std::string_view tag;
    std::string_view activity;
    bool closesSaveDatabase;  // its rows look up static data on the shared connection
};

void clearSaveStaging(StagingLists& s) {
    s.Generated_Planets.clear();
    s.Planetary_Defenses.clear();
    s.Planetary_Shields.clear();
    s.Player_Data.clear();
    s.PShip_Data.clear();
    s.PShip_WSpreads.clear();
    s.PShip_WHPVect.clear();
    s.Player_W_Data.clear();
    s.PWShip_Data.clear();
    s.PWShip_WSpreads.clear();
    s.PWShip_WHPVect.clear();
    s.Generated_Stations.clear();
    s.Player_Station_Inv.clear();
    s.Save_Mission_Data.clear();
    s.Relationship_Data.clear();
    s.Save_Flags.clear();
}

// The 1-based position `number` of `list`, or null when it has none.
template <class T>
T* atPosition(std::vector<T>& list, int number) {
    if (number < 1 || number > static_cast<int>(list.size())) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(number - 1)];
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

    bool run() {
        data_.problemCount = 0;
        bool failed = false;
        database_.openSaveDatabase(failed);  // a failure shows up as failed reads
        if (!failed) {
            const SaveCheck check = checkOpenSave(database_);
            if (!check.whole()) {
                tellSaveNotLoaded(game_.out(), check);
                finish();
                return false;  // nothing of the running game is touched
            }
            if (!upgradeOpenSave(database_, game_.paths, check.version)) {
                problem("upgrading the save to this version of the game");
                finish();
                return false;
            }
        }

        read(LoadTable<SaveFlagRow>{"Save_Flags", &GameDatabase::readSaveFlags, &StagingLists::Save_Flags, "",
                                    "loading save flags", false},
             flags_);

        std::vector<PlayerRow> playerRows;
        if (!read(LoadTable<PlayerRow>{"Player_Data", &GameDatabase::readPlayerData, &StagingLists::Player_Data,
                                       "", "loading player data", false},
                  playerRows)) {
            finish();
            return false;  // nothing of the running game is touched
        }
        applyPlayerRow(player_, playerRows.front());

        std::vector<ShipRow> shipRows;
        if (read(LoadTable<ShipRow>{"PShip_Data", &GameDatabase::readPShipData, &StagingLists::PShip_Data, "",
                                    "loading player ship data", false},
                 shipRows)) {
            applyShipColumns(player_, shipRows.front().Ship);
        }

        loadFlaggedTables();
        finish();
        game_.player = std::move(player_);
        game_.universe = std::move(universe_);
        markWorldSaved(game_);
        return data_.problemCount == 0;
    }

private:
    void loadFlaggedTables() {
        DataManager& data = data_;
        Player& player = player_;
        Universe& universe = universe_;

        load(LoadTable<SpreadRow>{"PShip_WSpreads", &GameDatabase::readPShipWSpreads, &StagingLists::PShip_WSpreads,
                                  "PSWSpreads", "loading player ship spread data", true},
             [&](const SpreadRow& r) { return addSpreadMember(player, r.Spread_ID, r.ID, r.HPWeapType); });
        load(LoadTable<HardpointRow>{"PShip_WHPVect", &GameDatabase::readPShipWHPVect, &StagingLists::PShip_WHPVect,
                                     "PSWHPVect", "loading player ship weapon hardpoint data", true},
             [&](const HardpointRow& r) { return restoreSlot(player, r.ID, r.Weap_ID, r.Weap_Type); });
        load(LoadTable<WingmanRow>{"Player_W_Data", &GameDatabase::readPlayerWData, &StagingLists::Player_W_Data,
                                   "PWData", "loading wingmen data", false},
             [&](const WingmanRow& r) {
                 player.Wingmen.push_back(wingmanFromRow(r));
                 return true;
             });
        load(LoadTable<WingmanShipRow>{"PWShip_Data", &GameDatabase::readPWShipData, &StagingLists::PWShip_Data,
                                       "PWSData", "loading wingmen ship data", false},
             [&](const WingmanShipRow& r) {
                 Player* wingman = atPosition(player.Wingmen, r.WID);
                 if (wingman != nullptr) {
                     applyShipColumns(*wingman, r.Ship);
                 }
                 return wingman != nullptr;
             });
        load(LoadTable<WingmanSpreadRow>{"PWShip_WSpreads", &GameDatabase::readPWShipWSpreads,
                                         &StagingLists::PWShip_WSpreads, "PWSWSpreads",
                                         "loading wingmen weapon spreads", true},
             [&](const WingmanSpreadRow& r) {
                 Player* wingman = atPosition(player.Wingmen, r.WID);
                 return wingman != nullptr && addSpreadMember(*wingman, r.Spread_ID, r.ID, r.HPWeapType);
             });
        load(LoadTable<WingmanHardpointRow>{"PWShip_WHPVect", &GameDatabase::readPWShipWHPVect,
                                            &StagingLists::PWShip_WHPVect, "PWSWHPVect",
                                            "loading wingmen weapon hardpoints", true},
             [&](const WingmanHardpointRow& r) {
                 Player* wingman = atPosition(player.Wingmen, r.WID);
                 return wingman != nullptr && restoreSlot(*wingman, r.ID, r.Weap_ID, r.Weap_Type);
             });
        load(LoadTable<MissionRow>{"Mission_Data", &GameDatabase::readSaveMissionData,
                                   &StagingLists::Save_Mission_Data, "PMData", "loading player mission data", false},
             [&](const MissionRow& r) {
                 applyMissionRow(player, r);
                 return true;
             });
        load(LoadTable<RelationshipRow>{"Relationship_Data", &GameDatabase::readRelationshipData,
                                        &StagingLists::Relationship_Data, "PRData", "loading player relation data",
                                        false},
             [&](const RelationshipRow& r) {
                 player.addRelationship(r.Relation_Name, r.Relation_Affinity);
                 return true;
             });
        load(LoadTable<StationRow>{"Generated_Stations", &GameDatabase::readGeneratedStations,
                                   &StagingLists::Generated_Stations, "GStats", "loading station data", false},
             [&](const StationRow& r) {
                 // More compartments than a station can have come only from a damaged or
                 // edited save; such a station keeps the most it can have.
                 StationRow row = r;
                 const bool fits = row.Current_Used_Player_Storage_Slots <= kMaxCompartments;
                 row.Current_Used_Player_Storage_Slots =
                     std::min(row.Current_Used_Player_Storage_Slots, kMaxCompartments);
                 universe.Stations.push_back(stationFromRow(row));
                 return fits;
             });
        load(LoadTable<StationInventoryRow>{"Player_Station_Inv", &GameDatabase::readPlayerStationInv,
                                            &StagingLists::Player_Station_Inv, "GSInv",
                                            "loading station inventory data", false},
             [&](const StationInventoryRow& r) {
                 Station* station = atPosition(universe.Stations, r.SID);
                 int count = 0;
                 if (station == nullptr || !parseCount(r.Number_Of_Items, count) || !station->hasEmptySlot()) {
                     return false;
                 }
                 station->storeItem(r.IID, count, r.Item_Type);
                 return true;
             });
        load(LoadTable<PlanetRow>{"Generated_Planets", &GameDatabase::readGeneratedPlanets,
                                  &StagingLists::Generated_Planets, "GPlanets", "loading planet data", false},
             [&](const PlanetRow& r) {
                 universe.Planets.push_back(planetFromRow(r));
                 return true;
             });
        load(LoadTable<PlanetDefenseRow>{"Planetary_Defenses", &GameDatabase::readPlanetaryDefenses,
                                         &StagingLists::Planetary_Defenses, "GPDef", "loading planet defense data",
                                         true},
             [&](const PlanetDefenseRow& r) {
                 Planet* planet = atPosition(universe.Planets, r.PID);
                 if (planet != nullptr) {
                     planet->addDefense(r.PDID, data);
                 }
                 return planet != nullptr;
             });
        load(LoadTable<PlanetShieldRow>{"Planetary_Shields", &GameDatabase::readPlanetaryShields,
                                        &StagingLists::Planetary_Shields, "GPShd", "loading planet shield data", true},
             [&](const PlanetShieldRow& r) {
                 Planet* planet = atPosition(universe.Planets, r.PID);
                 if (planet != nullptr) {
                     planet->addShield(r.MID, data);
                 }
                 return planet != nullptr;
             });
    }

    static bool addSpreadMember(Ship& ship, int spread, int slot, const std::string& type) {
        if (spread < 1 || spread > 9) {
            return false;
        }
        ship.addSpreadMember(spread, slot, type);
        return true;
    }

    bool restoreSlot(Ship& ship, int slot, int weaponId, const std::string& type) {
        if (ship.hardpoints(type) == nullptr) {
            return false;
        }
        ship.restoreSlot(slot, weaponId, type, data_);
        return true;
    }

    // Reads every row of one table into `rows`; a failed read, or one that
    // yields no row, is reported with the table's activity text.
    template <class Row>
    bool read(const LoadTable<Row>& table, std::vector<Row>& rows) {
        std::vector<Row>& staged = database_.staging.*table.staged;
        staged.clear();
        database_.setTableName(table.name);
        database_.buildSelectQuery(0, "select from");
        bool failed = false;
        (database_.*table.reader)(failed);
        rows = std::move(staged);
        staged.clear();
        if (failed || rows.empty()) {
            rows.clear();
            problem(table.activity);
            return false;
        }
        return true;
    }

    // A flagged table: read only when its flag is 1, then each row applied in
    // order, with the save database closed while static data is looked up.
    template <class Row, class Apply>
    void load(const LoadTable<Row>& table, Apply apply) {
        if (getSaveFlag(flags_, table.tag) != 1) {
            return;
        }
        std::vector<Row> rows;
        if (!read(table, rows)) {
            return;
        }
        bool failed = false;
        if (table.closesSaveDatabase) {
            database_.closeDatabase(failed);
        }
        bool everyRowApplied = true;
        for (const Row& row : rows) {
            everyRowApplied = apply(row) && everyRowApplied;
        }
        if (table.closesSaveDatabase) {
            database_.openSaveDatabase(failed);
        }
        if (!everyRowApplied) {
            problem(table.activity);  // rows naming a wingman, station or planet the save lacks
        }
    }

    void problem(std::string_view activity) { game_.errorLog.reportProblem(activity, data_.problemCount); }

    void finish() {
        bool ignored = false;
        database_.closeDatabase(ignored);
        flags_.clear();
        clearSaveStaging(database_.staging);
    }

    Game& game_;
    GameDatabase& database_;
    DataManager& data_;
    Player player_;
    Universe universe_;
    std::vector<SaveFlagRow> flags_;
};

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
    game.out() << "Beginning loading process...\n"
               << "Opening the save database...\n";
    const bool loaded = loadGame(game);
    game.out() << (loaded ? "Player data loaded successfully!"
                          : "Loading did not complete successfully.  Check game log for more details")
               << '\n';
    game.console.pause();
    game.console.clearScreen();
}

bool loadGame(Game& game) {
    Loader loader(game);
    return loader.run();
}

}  // namespace kv
