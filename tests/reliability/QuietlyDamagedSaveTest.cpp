#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "PersistenceFixture.h"
#include "SavedGame.h"
#include "support/Fixtures.h"
#include "support/GameHarness.h"

namespace kv::test {
namespace {

// What SQLite's own check says of `file`.
std::string quickCheck(const std::string& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot be opened";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        verdict = "cannot be checked";
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return verdict;
}

// The damaged-save path: named at the start, not loaded at continue or load, and
// saving over it refused, the file left byte for byte as it was.
void expectTreatedAsDamaged(SavedGameFolder& folder, const std::string& reason) {
    const std::string before = readFile(folder.save());
    const std::string continued = folder.play("2\n3\n");
    EXPECT_NE(continued.find("The save file kvSave.sqlite " + reason), std::string::npos) << continued;
    EXPECT_NE(continued.find(reason + " (details in KV_Log.txt) and cannot be loaded."), std::string::npos);
    EXPECT_EQ(continued.find("A problem occurred while loading"), std::string::npos) << continued;
    const std::string saved = folder.play(kNewGame + "5\n6\n7\n");
    EXPECT_NE(saved.find("so saving over it is refused"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Player data saved successfully!"), std::string::npos);
    EXPECT_EQ(readFile(folder.save()), before);
    EXPECT_FALSE(folder.exists("kvSave.1.sqlite"));
}

// Single overwrites of 16 bytes near the end of each page (where a page keeps its
// rows): every one SQLite's check finds is a damaged save to the game, however
// whole each table still counts.
TEST(QuietlyDamagedSave, APageThatFailsSQLitesOwnCheckMakesTheSaveDamaged) {
    SavedGameFolder original;
    const std::string whole = readFile(original.save());
    ASSERT_EQ(whole.size() % 4096, 0u);
    int damagedPages = 0;
    for (std::size_t page = 1; page < whole.size() / 4096; ++page) {
        std::string bytes = whole;
        bytes.replace(page * 4096 + 4096 - 300, 16, 16, '\x5a');
        writeFile(original.save(), bytes);
        if (quickCheck(original.save()) == "ok") {
            continue;
        }
        SCOPED_TRACE("page " + std::to_string(page + 1));
        ++damagedPages;
        expectTreatedAsDamaged(original, "is damaged or incomplete");
        std::filesystem::remove(original.file("KV_Log.txt"));
    }
    EXPECT_GT(damagedPages, 2);
}

TEST(QuietlyDamagedSave, ValuesOfTheWrongKindMakeTheSaveDamagedNamingTheTable) {
    struct Case {
        const char* sql;
        const char* table;
    };
    const Case cases[] = {
        {"Update Player_Data Set Name = NULL, Rank = NULL", "Player_Data"},
        {"Update PShip_Data Set SPoints = 'full', APoints = 'full', HPoints = 'full'", "PShip_Data"},
        {"Update Generated_Planets Set Current_Pop = '12 million' Where rowid = 3", "Generated_Planets"},
        {"Update Generated_Planets Set ID = 'seven' Where rowid = 1", "Generated_Planets"},
        {"Update Generated_Planets Set Name = x'00ff' Where rowid = 2", "Generated_Planets"},
        {"Update Save_Flags Set Flag_Value = NULL Where rowid = 1", "Save_Flags"},
        {"Update Player_Data Set Xarn = 12.5", "Player_Data"},
        // Numbers wider than their field: an int field holds 32 bits, so these
        // would wrap (2147483648 to -2147483648, 4294967496 to 200, a valid ID).
        {"Update Player_Data Set Xarn = 2147483648", "Player_Data"},
        {"Update Generated_Planets Set ID = 4294967296 + ID Where rowid = 1", "Generated_Planets"},
        {"Update PShip_Data Set Selected_Spread = -2147483649", "PShip_Data"},
        // A REAL beyond what a float field can use, or infinite.
        {"Update PShip_Data Set SPoints = 1e39, MSPoints = 1e39", "PShip_Data"},
        {"Update PShip_Data Set HPoints = 9e999", "PShip_Data"},
        {"Update Generated_Planets Set EKS = -1e10 Where rowid = 2", "Generated_Planets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        SavedGameFolder folder;
        editSave(folder.save(), c.sql);
        expectTreatedAsDamaged(folder, std::string("is damaged: its table ") + c.table +
                                           " holds empty values or values of the wrong kind");
    }
}

// A 64-bit column keeps what its field holds: a population past 32 bits is a
// whole save, and loads and saves unchanged.
TEST(QuietlyDamagedSave, APopulationPast32BitsIsWholeAndKept) {
    SavedGameFolder folder;
    editSave(folder.save(), "Update Generated_Planets Set Current_Pop = 6000000000, Max_Pop = 9000000000");
    const std::string played = folder.play("2\n5\n7\n");
    EXPECT_EQ(played.find("damaged"), std::string::npos) << played;
    EXPECT_NE(played.find("Player data saved successfully!"), std::string::npos);
    EXPECT_EQ(queryInteger(folder.save(), "Select Min(Current_Pop) From Generated_Planets"), 6000000000LL);
}

// The game's saves hold tables only. A trigger, view or index was put there by
// something else (a trigger would run when the game saves: here it would empty
// the pilot's table): the save is damaged, never loaded or written over.
TEST(QuietlyDamagedSave, ATriggerViewOrIndexMakesTheSaveDamaged) {
    const char* const cases[] = {
        "Create Trigger wipe After Insert On Save_Flags Begin Delete From Player_Data; End",
        "Create Trigger rename Before Update On Player_Data Begin Select 1; End",
        "Create View pilots As Select Name From Player_Data",
        "Create Index quick On Generated_Planets (ID)",
    };
    for (const char* sql : cases) {
        SCOPED_TRACE(sql);
        SavedGameFolder folder;
        execute(folder.save(), sql);
        expectTreatedAsDamaged(folder, "is damaged or incomplete");
        EXPECT_EQ(queryInteger(folder.save(), "Select Count(*) From Player_Data"), 1);
        EXPECT_NE(readFile(folder.file("KV_Log.txt")).find("The save holds what the game never makes there"),
                  std::string::npos);
    }
}

// Saving another pilot's game over a file damaged outside the pilot's table: the
// pilot is still named in the question, and saving anyway is refused as before.
TEST(QuietlyDamagedSave, AnotherPilotsDamagedSaveIsNamedAndStillNotWrittenOver) {
    SavedGameFolder folder;
    editSave(folder.save(), "Update PShip_Data Set HPoints = 'full'");
    const std::string before = readFile(folder.save());
    const std::string saved = folder.play("1\nOther\n1\n1\n31\n102\n5\ny\n\n7\n");
    EXPECT_NE(saved.find("The save holds the game of another pilot, Zed."), std::string::npos) << saved;
    EXPECT_NE(saved.find("is damaged: its table PShip_Data holds empty values or values of the wrong kind"),
              std::string::npos);
    EXPECT_NE(saved.find("so saving over it is refused"), std::string::npos);
    EXPECT_EQ(readFile(folder.save()), before);
    EXPECT_FALSE(folder.exists("kvSave.1.sqlite"));
}

// Another program holding the save locked (an open transaction of its own) is
// not a damaged file: the game says so, changes nothing, and works again once the
// lock is gone.
TEST(LockedSave, IsInUseNotDamagedAndNothingChanges) {
    SavedGameFolder folder;
    const std::string before = readFile(folder.save());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.save().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    const std::string continued = folder.play("2\n3\n");
    EXPECT_NE(continued.find("The save file kvSave.sqlite is in use by another program; it was not checked and "
                             "nothing was changed. Try again once that program has let go of it."),
              std::string::npos)
        << continued;
    EXPECT_NE(continued.find("The save file kvSave.sqlite is in use by another program, so it cannot be loaded "
                             "now; nothing was changed."),
              std::string::npos);
    const std::string saved = folder.play(kNewGame + "5\n7\n");
    EXPECT_NE(saved.find("The save file kvSave.sqlite is in use by another program, so the game was not saved; "
                         "nothing was changed."),
              std::string::npos)
        << saved;
    for (const std::string& out : {continued, saved}) {
        EXPECT_EQ(out.find("damaged"), std::string::npos) << out;
        EXPECT_EQ(out.find("delete it"), std::string::npos);
    }
    EXPECT_LE(countOf(readFile(folder.file("KV_Log.txt")), "Bug Name:"), 4);

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(readFile(folder.save()), before);
    EXPECT_FALSE(folder.exists("kvSave.1.sqlite"));
    const std::string later = folder.play("2\n5\n7\n");
    EXPECT_NE(later.find("Player data saved successfully!"), std::string::npos) << later;
}

// A row changed, added or removed without the checksum stored with the rows (a
// value changed inside its page, which SQLite's own check cannot see, or an edit
// by another program) is a damaged save: named, not loaded, not written over.
TEST(QuietlyDamagedSave, RowsThatDoNotMatchTheirChecksumAreADamagedSave) {
    struct Case {
        const char* name;
        void (*damage)(const std::string& save);
    };
    const Case cases[] = {
        {"a name changed inside its page",
         [](const std::string& save) {
             std::string bytes = readFile(save);
             const std::size_t at = bytes.find("Zed");
             ASSERT_NE(at, std::string::npos);
             bytes[at + 1] = 'o';
             writeFile(save, bytes);
         }},
        {"a value edited", [](const std::string& save) { execute(save, "Update Player_Data Set Xarn = 5000000"); }},
        {"a row removed", [](const std::string& save) { execute(save, "Delete From Relationship_Data Where RID = 1"); }},
        {"the checksum removed",
         [](const std::string& save) { execute(save, "Delete From Save_Flags Where Flag_Name = 'Rows_Checksum'"); }},
        {"a second checksum",
         [](const std::string& save) {
             execute(save, "Insert Into Save_Flags Select ID + 1, Flag_Name, Flag_Value From Save_Flags "
                           "Where Flag_Name = 'Rows_Checksum'");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGameFolder folder;
        c.damage(folder.save());
        ASSERT_FALSE(HasFatalFailure());
        const std::string before = readFile(folder.save());

        const std::string continued = folder.play("2\n3\n");
        EXPECT_NE(continued.find("The save file kvSave.sqlite is damaged or incomplete (details in KV_Log.txt) and "
                                 "cannot be loaded."),
                  std::string::npos)
            << continued;
        EXPECT_NE(readFile(folder.file("KV_Log.txt")).find("checksum"), std::string::npos);
        const std::string saved = folder.play(kNewGame + "5\ny\n7\n");  // yes to replacing "Zod"
        EXPECT_NE(saved.find("so saving over it is refused"), std::string::npos) << saved;
        EXPECT_EQ(readFile(folder.save()), before);
    }
}

// Another program holding the save in the middle of a change of its own, or in
// an open read, makes the save fail at a later step (its begin, or its commit):
// that too is the file in use, and nothing changed.
TEST(LockedSave, ALockMetAtAnyStepOfTheSaveIsTheFileInUse) {
    struct Case {
        const char* name;
        const char* other;  // what the other program has done and not finished
    };
    const Case cases[] = {
        {"a change under way", "BEGIN IMMEDIATE; Update Player_Data Set Xarn = Xarn + 1"},
        {"an open read", "BEGIN; Select Count(*) From Player_Data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGameFolder folder;
        const std::string before = readFile(folder.save());
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(folder.save().c_str(), &other), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        const char* rest = c.other;
        while (*rest != '\0') {
            ASSERT_EQ(sqlite3_prepare_v2(other, rest, -1, &statement, &rest), SQLITE_OK);
            if (statement != nullptr) {
                const int step = sqlite3_step(statement);
                ASSERT_TRUE(step == SQLITE_ROW || step == SQLITE_DONE) << sqlite3_errmsg(other);
                if (step == SQLITE_DONE) {
                    sqlite3_finalize(statement);
                    statement = nullptr;
                }
            }
            while (*rest == ' ' || *rest == ';') {
                ++rest;
            }
        }  // a read's statement stays open, holding its snapshot

        const std::string saved = folder.play("2\n5\n7\n");
        EXPECT_NE(saved.find("The save file kvSave.sqlite is in use by another program, so the game was not "
                             "saved; nothing was changed."),
                  std::string::npos)
            << saved;
        EXPECT_EQ(saved.find("saved successfully"), std::string::npos);
        sqlite3_finalize(statement);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_EQ(readFile(folder.save()), before);
        EXPECT_FALSE(folder.exists("kvSave.1.sqlite"));
        EXPECT_FALSE(folder.exists("kvSave.1.sqlite.new"));
    }
}

}  // namespace
}  // namespace kv::test
