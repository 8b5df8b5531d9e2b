#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "SavedGame.h"
#include "data/SaveSchema.h"
#include "persistence/SaveSeal.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

int userVersion(const std::string& file) { return std::stoi(query(file, "PRAGMA user_version")[0][0]); }

// Every row of every table of `file`, reading only the columns save version
// `version` has (and no seal of a later one): what a save of that version held.
TableDump dumpColumnsOf(const std::string& file, int version) {
    TableDump dump;
    for (const TableShape& table : saveVersionShape(version)) {
        std::string columns;
        for (const ColumnShape& column : table.columns) {
            columns += (columns.empty() ? "" : ", ") + column.name;
        }
        const std::string seal = table.name == "Save_Flags" ? " Where Flag_Name Not In ('" +
                                                                  std::string(kSaveCountFlag) + "', '" +
                                                                  std::string(kRowsChecksumFlag) + "')"
                                                            : "";
        for (const auto& row : query(file, "Select " + columns + " From " + table.name + seal)) {
            std::string line;
            for (std::size_t i = 0; i < row.size(); ++i) {
                line += (i > 0 ? "|" : "") + row[i];
            }
            dump[table.name].push_back(line);
        }
    }
    return dump;
}

// A save whose tables are not those of any version of the game's saves (edited by
// hand, written by another program or by a newer version) is said to be made by
// something else, and treated as a damaged save: not loaded, never written over.
TEST(SaveVersion, AFileOfNoVersionOfOursIsNamedAndLeftAlone) {
    struct Case {
        const char* name;
        std::string sql;
    };
    const Case cases[] = {
        {"stored items without their kind",
         "CREATE TABLE Inv (TID INTEGER, SID INTEGER, IID INTEGER, Number_Of_Items TEXT);"
         "DROP TABLE Player_Station_Inv; ALTER TABLE Inv RENAME TO Player_Station_Inv"},
        {"a version newer than this game's", "PRAGMA user_version = " + std::to_string(currentSaveVersion() + 1)},
        {"a negative version", "PRAGMA user_version = -3"},
        {"a table the game does not write", "CREATE TABLE Notes (Text TEXT)"},
        {"a column of another name", "ALTER TABLE Save_Flags RENAME COLUMN Flag_Value TO Value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGameFolder folder;
        editSave(folder.save(), c.sql);
        const std::string before = readFile(folder.save());

        const std::string continued = folder.play("2\n3\n");
        EXPECT_NE(continued.find("The save file kvSave.sqlite was made by something other than this game or one "
                                 "of its earlier versions (details in KV_Log.txt). It is left untouched"),
                  std::string::npos)
            << continued;
        EXPECT_NE(continued.find("was made by something other than this game or one of its earlier versions "
                                 "(details in KV_Log.txt) and cannot be loaded."),
                  std::string::npos);
        EXPECT_NE(readFile(folder.file("KV_Log.txt")).find("The save "), std::string::npos);

        const std::string saved = folder.play(kNewGame + "5\n6\n7\n");
        EXPECT_NE(saved.find("so saving over it is refused: nothing was written"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("Player data saved successfully!"), std::string::npos);
        EXPECT_EQ(readFile(folder.save()), before);
        EXPECT_FALSE(folder.exists("kvSave.1.sqlite"));
    }
}

TEST(SaveVersion, NewSavesCarryTheCurrentVersion) {
    SavedGameFolder folder;
    EXPECT_EQ(userVersion(folder.save()), currentSaveVersion());
    const std::string continued = folder.play("2\n7\n");
    EXPECT_EQ(continued.find("kvSave.sqlite was made"), std::string::npos) << continued;
    EXPECT_FALSE(folder.exists("kvSave.1.sqlite"));  // a save of this version is loaded as it is
}

// A save written before the selected weapon spread was kept (version 0) loads,
// is upgraded once after its backup, and plays on with no spread selected.
TEST(SaveVersion, ASaveOfTheFirstVersionGainsTheSelectedSpread) {
    SavedGameFolder folder;
    editSave(folder.save(), "DELETE FROM Save_Flags WHERE Flag_Name In ('GSMarket', 'OStats');" + downgradeSql(0));
    const TableDump original = dumpSave(folder.save());

    const std::string continued = folder.play("2\n7\n");
    EXPECT_EQ(continued.find("kvSave.sqlite was made"), std::string::npos) << continued;
    EXPECT_EQ(continued.find("A problem occurred"), std::string::npos) << continued;
    EXPECT_EQ(userVersion(folder.save()), currentSaveVersion());
    EXPECT_EQ(query(folder.save(), "Select Selected_Spread From PShip_Data")[0][0], "0");
    EXPECT_EQ(dumpSave(folder.file("kvSave.1.sqlite")), original);
    EXPECT_EQ(userVersion(folder.file("kvSave.1.sqlite")), 0);
}

// A save that version 1 of the game wrote in play (tests/persistence/saves): it is
// upgraded after its backup, continues with the whole pilot and world, and saving
// it again keeps every row it held.
TEST(SaveVersion, ARichSaveOfVersionOneLoadsAndSavesWithNothingLost) {
    SavedGameFolder folder;
    const std::string kept = readFile(std::string(KV_KEPT_SAVES) + "/v1-rich-save.sqlite");
    writeFile(folder.save(), kept);
    ASSERT_EQ(userVersion(folder.save()), 1);
    const TableDump original = dumpColumnsOf(folder.save(), 1);

    GameHarness harness("2\n5\n", 1, folder.file(""));
    EXPECT_EQ(harness.run(), 0);
    const std::string out = harness.output();
    EXPECT_EQ(out.find("A problem occurred"), std::string::npos) << out;
    EXPECT_NE(out.find("Player data saved successfully!"), std::string::npos) << out;

    const Player& pilot = harness.game().player;
    EXPECT_EQ(pilot.Pilot_Name, "Vesna");
    EXPECT_EQ(pilot.CEXP, 990);
    ASSERT_EQ(pilot.Wingmen.size(), 2u);
    EXPECT_EQ(pilot.Wingmen[1].Pilot_Name, "Vesna Karr");
    EXPECT_EQ(pilot.Wingmen[1].Laser_Banks[1].Weapon.Weap_ID, 10);
    EXPECT_EQ(pilot.Missions.size() + pilot.Other_Missions.size(), 4u);
    const std::vector<Station>& stations = harness.game().universe.Stations;
    ASSERT_EQ(stations.size(), 2u);
    const StationStorageSlot& rifter = stations[0].Storage_Slots[0];
    EXPECT_EQ(rifter.Item_Type, "Ship");
    EXPECT_EQ(rifter.IID, 3);
    EXPECT_TRUE(rifter.Condition.asBuilt());  // that version kept no damage of a stored ship
    EXPECT_EQ(stations[1].Storage_Slots[0].IID, 102);
    EXPECT_EQ(harness.game().universe.Planets.size(), original.at("Generated_Planets").size());

    EXPECT_EQ(userVersion(folder.save()), currentSaveVersion());
    // The backup taken before the upgrade, moved on by the save after it.
    EXPECT_EQ(userVersion(folder.file("kvSave.2.sqlite")), 1);
    EXPECT_EQ(dumpColumnsOf(folder.file("kvSave.2.sqlite"), 1), original);
    // Every row kept as it was; the flags, which later versions add to and number
    // anew, each kept with its value; a stored item numbered anew by its station
    // and compartment; a finished mission by its ID, state and figures (its texts
    // come from the content), open missions whole.
    TableDump saved = dumpColumnsOf(folder.save(), 1);
    TableDump expected = original;
    for (TableDump* dump : {&saved, &expected}) {
        dump->erase("Save_Flags");
        for (std::string& item : (*dump)["Player_Station_Inv"]) {
            item.erase(0, item.find('|'));
        }
        std::vector<std::string>& missions = (*dump)["Mission_Data"];
        std::erase_if(missions, [](const std::string& row) { return !row.ends_with("|0") && !row.ends_with("|1"); });
    }
    EXPECT_EQ(saved.at("Mission_Data").size(), 3u);
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(query(folder.save(), "Select ID, Mission_State, Bounty, CEXP_Reward From Mission_Data Where ID = 1"),
              (std::vector<std::vector<std::string>>{{"1", "2", "150", "300"}}));
    const auto flags = query(folder.save(), "Select Flag_Name, Flag_Value From Save_Flags");
    for (const auto& flag : query(folder.file("kvSave.2.sqlite"), "Select Flag_Name, Flag_Value From Save_Flags")) {
        EXPECT_NE(std::find(flags.begin(), flags.end(), flag), flags.end()) << flag[0];
    }
}

// A save from before the checksum of its rows (today's saves of the version
// before it) is upgraded with one made of the rows it holds, loses nothing, and is
// checked from then on.
TEST(SaveVersion, ASaveFromBeforeTheChecksumGetsOneAtItsUpgradeAndIsCheckedAfter) {
    SavedGameFolder folder;
    const int before = checksumVersion(saveVersionSql()) - 1;
    // The steps after the checksum's are undone too.
    editSave(folder.save(), "Delete From Save_Flags Where Flag_Name In ('Save_Count', 'Rows_Checksum', 'GSMarket', 'OStats');" +
                                downgradeSql(before));
    const TableDump original = dumpColumnsOf(folder.save(), before);

    const std::string continued = folder.play("2\n7\n");
    EXPECT_EQ(continued.find("damaged"), std::string::npos) << continued;
    EXPECT_EQ(continued.find("A problem occurred"), std::string::npos) << continued;
    EXPECT_EQ(userVersion(folder.save()), currentSaveVersion());
    EXPECT_EQ(dumpColumnsOf(folder.save(), before), original);
    EXPECT_EQ(query(folder.save(), "Select Count(*) From Save_Flags Where Flag_Name = 'Rows_Checksum'")[0][0], "1");
    EXPECT_EQ(userVersion(folder.file("kvSave.1.sqlite")), before);
    EXPECT_EQ(folder.play("2\n7\n").find("damaged"), std::string::npos);

    execute(folder.save(), "Update Player_Data Set Xarn = Xarn + 1");
    const std::string changed = folder.play("2\n3\n");
    EXPECT_NE(changed.find("The save file kvSave.sqlite is damaged or incomplete"), std::string::npos) << changed;
}

// The game of the next version: one step more than this build's, adding a column
// with a default and a table.
class NextVersion {
public:
    explicit NextVersion(std::string step) : step_(std::move(step)) {
        for (std::string_view sql : saveVersionSql()) {
            versions_.push_back(sql);
        }
        versions_.push_back(step_);
    }
    void operator()(Game& game) const { game.database.useSaveVersions(versions_); }
    int version() const { return static_cast<int>(versions_.size()) - 1; }

private:
    std::string step_;
    std::vector<std::string_view> versions_;
};

const char* kStep = "ALTER TABLE Player_Data ADD COLUMN Title TEXT DEFAULT 'Cadet';"
                    "CREATE TABLE Logbook (ID INTEGER, Entry TEXT);";

TEST(SaveVersion, ASaveOfAnEarlierVersionIsUpgradedOnceAtItsFirstLoadAfterItsBackup) {
    SavedGameFolder folder;
    const TableDump original = dumpSave(folder.save());
    const NextVersion next(kStep);
    const std::function<void(Game&)> prepare = [&](Game& game) { next(game); };

    const std::string continued = folder.play("2\n3\n7\n", prepare);
    EXPECT_EQ(continued.find("kvSave.sqlite was made"), std::string::npos) << continued;
    EXPECT_NE(continued.find("6) Load Game"), std::string::npos) << continued;  // the pilot plays on
    EXPECT_EQ(continued.find("A problem occurred"), std::string::npos) << continued;
    EXPECT_EQ(userVersion(folder.save()), next.version());
    EXPECT_EQ(query(folder.save(), "Select Name, Title From Player_Data"),
              (std::vector<std::vector<std::string>>{{"Zed", "Cadet"}}));
    EXPECT_EQ(query(folder.save(), "Select Count(*) From Logbook")[0][0], "0");
    EXPECT_EQ(dumpSave(folder.file("kvSave.1.sqlite")), original);
    EXPECT_EQ(userVersion(folder.file("kvSave.1.sqlite")), currentSaveVersion());

    // Once: loading again changes nothing and keeps no second copy.
    const std::string upgraded = readFile(folder.save());
    folder.play("2\n6\n7\n", prepare);
    EXPECT_EQ(readFile(folder.save()), upgraded);
    EXPECT_FALSE(folder.exists("kvSave.2.sqlite"));

    // Saving into it works as into any save of the version.
    const std::string saved = folder.play("2\n5\n7\n", prepare);
    EXPECT_NE(saved.find("Player data saved successfully!"), std::string::npos) << saved;
    EXPECT_EQ(dumpSave(folder.file("kvSave.2.sqlite")), original);
}

TEST(SaveVersion, SavingOverASaveOfAnEarlierVersionUpgradesItInTheSameTransaction) {
    SavedGameFolder folder;
    const TableDump original = dumpSave(folder.save());
    const NextVersion next(kStep);
    const std::string saved = folder.play(kNewGame + "5\n7\n", [&](Game& game) { next(game); });
    EXPECT_NE(saved.find("Player data saved successfully!"), std::string::npos) << saved;
    EXPECT_EQ(userVersion(folder.save()), next.version());
    EXPECT_EQ(query(folder.save(), "Select Title From Player_Data")[0][0], "Cadet");
    EXPECT_EQ(dumpSave(folder.file("kvSave.1.sqlite")), original);
    EXPECT_EQ(userVersion(folder.file("kvSave.1.sqlite")), currentSaveVersion());
    EXPECT_FALSE(folder.exists("kvSave.2.sqlite"));
}

TEST(SaveVersion, AnUpgradeThatCannotBeMadeChangesNothing) {
    SavedGameFolder folder;
    const std::string original = readFile(folder.save());
    const NextVersion broken("ALTER TABLE Player_Data ADD COLUMN Title TEXT; ALTER TABLE Nowhere ADD COLUMN X;");
    const std::function<void(Game&)> prepare = [&](Game& game) { broken(game); };

    const std::string continued = folder.play("2\n3\n", prepare);
    EXPECT_NE(continued.find("A problem occurred while upgrading the save"), std::string::npos) << continued;
    // No pilot could be put in place, so the title menu comes back instead of an empty game.
    EXPECT_EQ(continued.find("6) Load Game"), std::string::npos) << continued;
    const std::string saved = folder.play(kNewGame + "5\n7\n", prepare);
    EXPECT_NE(saved.find("Saving did not complete successfully."), std::string::npos) << saved;
    EXPECT_EQ(readFile(folder.save()), original);
    EXPECT_EQ(userVersion(folder.save()), currentSaveVersion());
    EXPECT_FALSE(folder.exists("kvSave.1.sqlite"));
    EXPECT_FALSE(folder.exists("kvSave.1.sqlite.new"));
}

}  // namespace
}  // namespace kv::test
