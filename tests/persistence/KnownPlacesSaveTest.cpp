// A continued game offers the stations of its save as known ones, and never a
// nameless planet that an older save still holds.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "PersistenceFixture.h"
#include "persistence/SaveGame.h"
#include "context/Game.h"

namespace kv::test {
namespace {

// The sample world holds a nameless planet, the standing Tarsis, the destroyed
// Vek, and the stations "O'Neil Alpha" and "Vek Beta" with goods in store.
TEST(KnownPlacesAfterLoading, SavedStationsAreListedAndTheNamelessPlanetNeverIs) {
    SaveFolder folder;
    buildSampleWorld(folder.harness().game());
    folder.harness().game().player.Missions[0].Locale_System = "Tarsis";
    ASSERT_TRUE(saveGame(folder.harness().game()));

    // Continue; open each list three times (the known stations too); quit.
    std::string input = "2\n";
    for (int i = 0; i < 3; ++i) {
        input += "2\n10\n0\n0\n1\n0\n";
    }
    GameHarness& h = folder.start(input + "7\n");
    h.run();
    const std::string out = h.output();

    // Nine fresh names of Tarsis and Vek, then the entry of the two known stations
    // (shown again on the way back from them).
    EXPECT_EQ(countOf(out, "\n10) Known stations (2)\n>"), 6) << out;
    EXPECT_EQ(countOf(out, "0) Back to the station list\n1) O'Neil Alpha (storage)\n2) Vek Beta (storage)\n"), 3)
        << out;
    // The only standing named planet: offered fresh, so not again as the mission's target.
    EXPECT_EQ(countOf(out, "0) Cancel\n1) Tarsis\n>"), 3) << out;
    EXPECT_EQ(countOf(out, "(mission)"), 0);
    // No entry without a name, and no station named after the nameless planet.
    EXPECT_FALSE(std::regex_search(out, std::regex("\n[0-9]+\\) ( |\n)"))) << out;

    const Universe& universe = h.game().universe;
    ASSERT_EQ(universe.Stations.size(), 2u);
    EXPECT_EQ(universe.Stations[0].Storage_Slots[0].IID, 2);
    ASSERT_EQ(universe.Planets.size(), 3u);  // the nameless planet is kept, and saved again as it was
    EXPECT_TRUE(universe.Planets[0].Name.empty());
}

}  // namespace
}  // namespace kv::test
