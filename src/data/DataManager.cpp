#include "data/DataManager.h"

#include <cctype>
#include <map>
#include <string>

#include "data/GameDatabase.h"

namespace kv {

namespace {

template <class Record>
Record firstOf(const std::vector<Record>& list) {
    return list.empty() ? Record{} : list.front();
}

void copyTexts(std::vector<TextRow>& staged, std::vector<std::string>& out) {
    for (TextRow& row : staged) {
        out.push_back(std::move(row.Text));
    }
    staged.clear();
}

template <class Record>
void copyRecords(std::vector<Record>& staged, std::vector<Record>& out) {
    for (Record& row : staged) {
        out.push_back(std::move(row));
    }
    staged.clear();
}

}  // namespace

namespace {

// The list of `table` in `from` replaces the one in `to` (both DataManager-shaped).
template <class From, class To>
void copyTableList(std::string_view table, const From& from, To& to) {
    if (table == "Ship_Data") to.ships = from.ships;
    else if (table == "Weapon_Data") to.weapons = from.weapons;
    else if (table == "Mission_Data") to.missions = from.missions;
    else if (table == "Msg_Data") to.messages = from.messages;
    else if (table == "Rank_Data") to.ranks = from.ranks;
    else if (table == "Race_Data") to.races = from.races;
    else if (table == "Dispo_Data") to.dispositions = from.dispositions;
    else if (table == "Planet_Names") to.planetNameList = from.planetNameList;
    else if (table == "Def_Data") to.defenses = from.defenses;
    else if (table == "Module_Data") to.modules = from.modules;
    else if (table == "Item_Data") to.items = from.items;
}

}  // namespace

void DataManager::query(int id, std::string_view table, std::string_view operationWord) {
    GameDatabase& db = database_;
    if (std::map<std::string, RememberedLookup>* remembered = db.rememberedLookups()) {
        const std::string key = std::string(table) + '#' + std::to_string(id) + '#' + std::string(operationWord);
        const auto found = remembered->find(key);
        if (found != remembered->end()) {
            copyTableList(table, found->second, *this);
            failed = found->second.failed;
            return;
        }
        lookUp(id, table, operationWord);
        RememberedLookup& entry = (*remembered)[key];
        copyTableList(table, *this, entry);
        entry.failed = failed;
        return;
    }
    lookUp(id, table, operationWord);
}

void DataManager::lookUp(int id, std::string_view table, std::string_view operationWord) {
    GameDatabase& db = database_;
    StagingLists& staged = db.staging;
    db.openStaticDatabase(failed);
    db.setTableName(std::string(table));
    db.buildSelectQuery(id, operationWord);

    if (table == "Ship_Data") {
        ships.clear();
        db.readShipData(failed);
        copyRecords(staged.Ship_Data, ships);
    } else if (table == "Weapon_Data") {
        weapons.clear();
        db.readWeaponData(failed);
        copyRecords(staged.Weapon_Data, weapons);
    } else if (table == "Mission_Data") {
        // A lookup that finds no row still leaves one blank mission behind.
        missions.clear();
        db.readMissionData(failed);
        copyRecords(staged.Mission_Data, missions);
        missions.emplace_back();
    } else if (table == "Msg_Data") {
        messages.clear();
        db.readMsgData(failed);
        copyTexts(staged.Msg_Data, messages);
    } else if (table == "Rank_Data") {
        ranks.clear();
        db.readRankData(failed);
        copyTexts(staged.Rank_Data, ranks);
    } else if (table == "Race_Data") {
        races.clear();
        db.readRaceData(failed);
        copyTexts(staged.Race_Data, races);
    } else if (table == "Dispo_Data") {
        dispositions.clear();
        db.readDispoData(failed);
        copyTexts(staged.Dispo_Data, dispositions);
    } else if (table == "Planet_Names") {
        planetNameList.clear();
        db.readPlanetNames(failed);
        copyTexts(staged.Planet_Names, planetNameList);
    } else if (table == "Def_Data") {
        defenses.clear();
        db.readDefData(failed);
        copyRecords(staged.Def_Data, defenses);
    } else if (table == "Module_Data") {
        modules.clear();
        db.readModuleData(failed);
        copyRecords(staged.Module_Data, modules);
    } else if (table == "Item_Data") {
        items.clear();
        db.readItemData(failed);
        copyRecords(staged.Item_Data, items);
    }

    db.closeDatabase(failed);
}

void DataManager::planetNames(std::vector<std::string>& out) {
    query(0, "Planet_Names");
    out.insert(out.end(), planetNameList.begin(), planetNameList.end());
}

ShipDefinition DataManager::firstShip() const { return firstOf(ships); }
WeaponDefinition DataManager::firstWeapon() const { return firstOf(weapons); }
MissionDefinition DataManager::firstMission() const { return firstOf(missions); }
DefenseDefinition DataManager::firstDefense() const { return firstOf(defenses); }
ModuleDefinition DataManager::firstModule() const { return firstOf(modules); }
ItemDefinition DataManager::firstItem() const { return firstOf(items); }
std::string DataManager::firstRank() const { return firstOf(ranks); }
std::string DataManager::firstRace() const { return firstOf(races); }
std::string DataManager::firstDisposition() const { return firstOf(dispositions); }
std::string DataManager::firstMessage() const { return firstOf(messages); }

std::string DataManager::missionText(const std::string& text) {
    return text == "Null" ? std::string("No Information") : text;
}

std::string DataManager::defenseDamageType() const {
    const std::string type = firstDefense().Damage_Type;
    return type == "Null" ? std::string("No Damage Type") : type;
}

std::string DataManager::weaponTypeName() {
    weaponTypeNumber = firstWeapon().Weapon_Type;
    switch (weaponTypeNumber) {
        case 1: return "Laser";
        case 2: return "Missile";
        case 3: return "Bomb";
        case 4: return "Rail";
        case 5: return "Heavy";
        default: return "";
    }
}

std::string DataManager::missionRewardName() {
    const std::string code = firstMission().Item_Reward;
    if (code == "0") {
        return "No Reward";
    }
    if (code.empty()) {
        return "";
    }
    const char kind = code.front();
    const std::string idText = code.substr(1);
    rewardId = 0;
    for (char digit : idText) {
        if (!std::isdigit(static_cast<unsigned char>(digit)) || rewardId > 100000000) {
            break;
        }
        rewardId = rewardId * 10 + (digit - '0');
    }
    if (kind == 'S') {
        query(rewardId, "Ship_Data");
        return firstShip().Name;
    }
    if (kind == 'W') {
        query(rewardId, "Weapon_Data");
        return firstWeapon().Name;
    }
    return idText;
}

}  // namespace kv
