// How the game asks for static data: one lookup copies the rows of one table by
// ID into this instance's typed list. The rows come from the content read once at
// start-up (data/ContentCache.h); a table that could not be read whole then is
// read from kvDatabase.sqlite at each lookup. Either way a lookup gives the same
// records and writes the same bug records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Definitions.h"

namespace kv {

class GameDatabase;

class DataManager {
public:
    explicit DataManager(GameDatabase& database) : database_(database) {}

    // One lookup: the row with `id` of `table`, or every row for id 0.
    // `operationWord` is "select from". An unknown table name changes no list.
    void query(int id, std::string_view table, std::string_view operationWord = "select from");

    // Appends every name of Planet_Names, in row order, to `out`.
    void planetNames(std::vector<std::string>& out);

    // The results of this instance's last lookup of each table.
    std::vector<ShipDefinition> ships;
    std::vector<WeaponDefinition> weapons;
    std::vector<MissionDefinition> missions;
    std::vector<std::string> dispositions;
    std::vector<std::string> planetNameList;
    std::vector<std::string> ranks;
    std::vector<std::string> races;
    std::vector<std::string> messages;
    std::vector<DefenseDefinition> defenses;
    std::vector<ModuleDefinition> modules;
    std::vector<ItemDefinition> items;

    // First records, or a blank record when the last lookup found nothing.
    ShipDefinition firstShip() const;
    WeaponDefinition firstWeapon() const;
    MissionDefinition firstMission() const;
    DefenseDefinition firstDefense() const;
    ModuleDefinition firstModule() const;
    ItemDefinition firstItem() const;
    std::string firstRank() const;
    std::string firstRace() const;
    std::string firstDisposition() const;
    std::string firstMessage() const;

    // The special accessors.
    // Mission texts where "Null" means none: returned as "No Information".
    static std::string missionText(const std::string& text);
    // A defense's damage type, "Null" returned as "No Damage Type".
    std::string defenseDamageType() const;
    // "Laser", "Missile", "Bomb", "Rail" or "Heavy" for the first weapon's type (else empty).
    std::string weaponTypeName();
    // Decodes the first mission's reward code: "No Reward", a ship or weapon name
    // (looked up again on this instance), or the code without its kind letter.
    std::string missionRewardName();

    int weaponTypeNumber = 0;
    int rewardId = 0;
    bool failed = false;
    int problemCount = 0;  // problems of the save or load that is running

    GameDatabase& database() { return database_; }

private:
    template <class Table, class Record>
    void lookUp(int id, std::string_view operationWord, std::vector<Record>& list);

    GameDatabase& database_;
};

}  // namespace kv
