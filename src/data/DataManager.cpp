#include "data/DataManager.h"

#include <cctype>
#include <type_traits>

#include "data/ContentRanges.h"
#include "data/ContentTables.h"
#include "data/GameDatabase.h"

namespace kv {

namespace {

template <class Record>
Record firstOf(const std::vector<Record>& list) {
    return list.empty() ? Record{} : list.front();
}

// One field of the first record, or of a blank one: without a copy of the rest.
template <class Record, class Owner, class Field>
Field firstField(const std::vector<Record>& list, Field Owner::*field) {
    return list.empty() ? Record{}.*field : list.front().*field;
}

// The typed lists keep the records, or only the text of a one-text table.
template <class Record>
void keep(std::vector<Record>& list, Record&& record) {
    list.push_back(std::move(record));
}
void keep(std::vector<std::string>& list, TextRow&& row) { list.push_back(std::move(row.Text)); }

// How one table is looked up: Planet_Names is read whole with the all-rows
// procedure; Msg_Data leaves a blank text behind a missing row.
template <class Table>
constexpr bool kAllRows = std::is_same_v<Table, PlanetNamesTable>;
template <class Table>
constexpr bool kBlankBeforeRowTest = std::is_same_v<Table, MsgDataTable>;

// The reports of a row read from the cache: the NULL texts it held.
void reportNullTexts(GameDatabase& database, int count) {
    for (int i = 0; i < count; ++i) {
        database.report("SQL Code 6", "Data returned equals NULL");
    }
}

// One lookup answered from the content read at start-up, with the records and
// the reports a lookup in the file gives: the single-row procedure takes the
// first row with `id` (the first row of all for 0); the all-rows one every such
// row (every row for 0).
template <class Table>
void lookUpCached(GameDatabase& database, const CachedTable<Table>& table, int id,
                  std::vector<typename Table::Row>& found) {
    if constexpr (kAllRows<Table>) {
        if (table.rows.empty()) {
            database.report("SQL Code 8", "No row queried");
            return;
        }
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            if (id == 0 || table.ids[i] == id) {
                found.push_back(table.rows[i]);
                reportNullTexts(database, table.nullTexts[i]);
            }
        }
    } else {
        const std::ptrdiff_t position = id == 0 ? (table.rows.empty() ? -1 : 0) : table.find(id);
        if (kBlankBeforeRowTest<Table>) {
            found.emplace_back();
        }
        if (position < 0) {
            // What SQLite says of a step that found no row.
            database.report("SQL Code 8", kBlankBeforeRowTest<Table> ? "no more rows available" : "No row queried");
            return;
        }
        const auto row = static_cast<std::size_t>(position);
        if (kBlankBeforeRowTest<Table>) {
            found.back() = table.rows[row];
        } else {
            found.push_back(table.rows[row]);
        }
        reportNullTexts(database, table.nullTexts[row]);
    }
}

}  // namespace

template <class Table, class Record>
void DataManager::lookUp(int id, std::string_view operationWord, std::vector<Record>& list) {
    GameDatabase& db = database_;
    const CachedTable<Table>& cached = db.content().table<Table>();
    std::vector<typename Table::Row> found;
    if (cached.whole && operationWord == "select from") {
        list.clear();
        failed = false;
        if constexpr (std::is_same_v<Record, typename Table::Row>) {
            lookUpCached(db, cached, id, list);  // the records as they are kept
            return;
        } else {
            lookUpCached(db, cached, id, found);
        }
    } else {
        // A table the start-up could not read whole is read from the file, as
        // it is: the reports are SQLite's own.
        db.openStaticDatabase(failed);
        db.setTableName(std::string(Table::name));
        db.buildSelectQuery(id, operationWord);
        list.clear();
        if constexpr (kAllRows<Table>) {
            db.readAllRows<Table>(failed, found, true);
        } else {
            db.readSingleRow<Table>(failed, found, kBlankBeforeRowTest<Table>);
        }
        db.closeDatabase(failed);
        // The start-up leaves out rows holding numbers the game cannot use; so
        // does a lookup in the file.
        std::erase_if(found, [&](const typename Table::Row& row) {
            const std::string fault = contentRowFault<Table>(row);
            if (!fault.empty()) {
                db.report("SQL Code 3", "The content table " + std::string(Table::name) + " holds a number the game "
                                        "cannot use: " + fault);
            }
            return !fault.empty();
        });
    }
    for (typename Table::Row& record : found) {
        keep(list, std::move(record));
    }
}

void DataManager::query(int id, std::string_view table, std::string_view operationWord) {
    if (table == ShipDataTable::name) {
        lookUp<ShipDataTable>(id, operationWord, ships);
    } else if (table == WeaponDataTable::name) {
        lookUp<WeaponDataTable>(id, operationWord, weapons);
    } else if (table == MissionDataTable::name) {
        // A lookup that finds no row still leaves one blank mission behind.
        lookUp<MissionDataTable>(id, operationWord, missions);
        missions.emplace_back();
    } else if (table == MsgDataTable::name) {
        lookUp<MsgDataTable>(id, operationWord, messages);
    } else if (table == RankDataTable::name) {
        lookUp<RankDataTable>(id, operationWord, ranks);
    } else if (table == RaceDataTable::name) {
        lookUp<RaceDataTable>(id, operationWord, races);
    } else if (table == DispoDataTable::name) {
        lookUp<DispoDataTable>(id, operationWord, dispositions);
    } else if (table == PlanetNamesTable::name) {
        lookUp<PlanetNamesTable>(id, operationWord, planetNameList);
    } else if (table == DefDataTable::name) {
        lookUp<DefDataTable>(id, operationWord, defenses);
    } else if (table == ModuleDataTable::name) {
        lookUp<ModuleDataTable>(id, operationWord, modules);
    } else if (table == ItemDataTable::name) {
        lookUp<ItemDataTable>(id, operationWord, items);
    } else if (!database_.content().fileOpened()) {
        // No table of that name: nothing is read, but the file is still opened
        // and closed, as every lookup of a file the start-up could not open is.
        database_.openStaticDatabase(failed);
        database_.closeDatabase(failed);
    }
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
    const std::string type = firstField(defenses, &DefenseDefinition::Damage_Type);
    return type == "Null" ? std::string("No Damage Type") : type;
}

std::string DataManager::weaponTypeName() {
    weaponTypeNumber = firstField(weapons, &WeaponDefinition::Weapon_Type);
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
    const std::string code = firstField(missions, &MissionDefinition::Item_Reward);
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
        return firstField(ships, &ShipDefinition::Name);
    }
    if (kind == 'W') {
        query(rewardId, "Weapon_Data");
        return firstField(weapons, &WeaponDefinition::Name);
    }
    return idText;
}

}  // namespace kv
