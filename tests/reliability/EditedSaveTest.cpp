#include <gtest/gtest.h>

#include <string>

#include "PersistenceFixture.h"
#include "persistence/SaveGame.h"
#include "context/Game.h"

namespace kv::test {
namespace {

// A save that is a whole database but holds values the game never writes (edited
// by hand, or damaged inside a row) loads without bringing the game down: the
// table with the odd row is named in a notice, and the game plays on with it.
TEST(EditedSave, OddValuesInASaveAreReportedAndTheGamePlaysOn) {
    struct Case {
        const char* name;
        const char* sql;
        const char* notice;
        void (*check)(const Game& game);
    };
    const Case cases[] = {
        {"a station with more compartments than a station can have",
         "Update Generated_Stations Set Current_Used_Player_Storage_Slots = 2147483647 Where ID = 0",
         "A problem occurred while loading station data.",
         [](const Game& game) {
             ASSERT_EQ(game.universe.Stations.size(), 2u);
             EXPECT_EQ(game.universe.Stations[0].Storage_Slots.size(), 50u);
             EXPECT_EQ(game.universe.Stations[1].Storage_Slots.size(), 10u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        buildSampleWorld(folder.harness().game());
        ASSERT_TRUE(saveGame(folder.harness().game()));
        editSave(folder.save(), c.sql);

        // Continue, look at every screen of the information database, save, quit.
        GameHarness& h = folder.start("2\n3\n1\n2\n3\n4\n5\n6\n7\n8\n9\n5\n7\n");
        EXPECT_EQ(h.run(), 0);
        const std::string out = h.output();
        EXPECT_NE(out.find(c.notice), std::string::npos) << out;
        EXPECT_NE(out.find("Player data saved successfully!"), std::string::npos) << out;
        c.check(h.game());
    }
}

}  // namespace
}  // namespace kv::test
