// The rows a save prepares in parts, at the same time, are those one pass over
// the world gathers, each with the rowid and hash that pass gives it.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "PersistenceFixture.h"
#include "persistence/PreparedRows.h"
#include "persistence/SaveFingerprint.h"

namespace kv::test {
namespace {

struct Sizes {
    const char* name;
    int stations;
    int missions;
    bool overfull = false;  // a station late in the list holds more items than the keys leave room for
};

// A world of `stations` more stations (every third with an item stored, every
// fifth with a market) and `missions` more missions of every kind a save tells
// apart: finished ones of the content (saved without their texts), finished ones
// with a text of their own, ones made outside the content, and ones still held.
void growWorld(Game& game, const Sizes& sizes) {
    for (int i = 0; i < sizes.stations; ++i) {
        Station station;
        station.Name = "Waypoint " + std::to_string(i) + " Alpha";
        station.TLevel = 1 + i % 10;
        if (i % 5 == 0) {
            station.Has_Market = true;
            station.Market_Trip = i;
            station.Market[static_cast<std::size_t>(i % 8)] = MarketLine{100, 40, i % 100, 30, 20};
        }
        game.universe.foundStation(station);
        if (i % 3 == 0) {
            game.universe.Stations.back().storeItem(31, 1 + i % 4, "Weapon");
        }
    }
    if (sizes.overfull) {
        Station& station = game.universe.Stations[game.universe.Stations.size() * 4 / 5];
        station.changeStorageSlots(70, "set");
        for (int i = 0; i < 70; ++i) {
            station.storeItem(31, 1, "Weapon");
        }
    }
    Mission content;
    content.fillMission(3, game.worldData);
    for (int i = 0; i < sizes.missions; ++i) {
        Mission mission = content;
        mission.Mission_State = 2 + i % 3;
        mission.Closed_Trip = i;
        switch (i % 7) {
            case 1: mission.Locale_System = "Tarsis"; break;
            case 4: mission.ID = 900 + i; break;
            default: break;
        }
        game.player.Other_Missions.push_back(mission);
    }
}

class PreparedRowsTest : public ::testing::TestWithParam<Sizes> {};

TEST_P(PreparedRowsTest, AreTheRowsAndHashesOfOnePassOverTheWorld) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    game.database.loadContent();
    buildSampleWorld(game);
    growWorld(game, GetParam());

    const PreparedRows prepared = prepareRowsToSave(game);

    ContentMissions content(game.database, game.worldData);
    content.findFinished(game.player.Missions);
    content.findFinished(game.player.Other_Missions);
    const SaveRowSet rows = gatherSaveRows(game.player, game.universe, [&](const Mission& mission) {
        return leavesTextsToContent(mission, content);
    });
    EXPECT_EQ(prepared.fingerprint, saveFingerprint(rows));
    ASSERT_EQ(prepared.hashes.size(), SaveTableList::size);

    std::size_t place = 0;
    SaveTableList::forEach([&](auto table) {
        using Table = decltype(table);
        if constexpr (!std::is_same_v<Table, save_tables::Save_Flags>) {
            const auto& expected = rows.of<Table>();
            const auto& made = prepared.rows.of<Table>();
            const TableRowHashes& hashes = prepared.hashes[place];
            ASSERT_EQ(made.size(), expected.size()) << Table::name;
            ASSERT_EQ(hashes.size(), expected.size()) << Table::name;
            ASSERT_EQ(hashes.rowids.size(), expected.size()) << Table::name;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const std::int64_t rowid = rows.rowidOf<Table>(i);
                ASSERT_EQ(hashes.rowids[i], rowid) << Table::name << " row " << i;
                ASSERT_EQ(hashes.hashes[i], rowHashOf<Table>(place, rowid, expected[i])) << Table::name << " row " << i;
                ASSERT_EQ(rowHashOf<Table>(place, rowid, made[i]), hashes.hashes[i]) << Table::name << " row " << i;
            }
        }
        ++place;
    });

    // The finished missions of the content, and only they, go without their texts.
    const auto& missions = prepared.rows.of<save_tables::Mission_Data>();
    std::size_t leftOut = 0;
    for (const SavedMission& row : missions) {
        leftOut += row.textsLeftOut ? 1 : 0;
    }
    EXPECT_GT(leftOut, 0u);
    EXPECT_LT(leftOut, missions.size());
}

// The large worlds are shared out by ranges of rows wherever the machine has the
// threads for them; the small one is made in one piece. A station too full for
// the keys makes every stored item be saved at its place, counted from the first
// station: its range cannot make its rows alone.
INSTANTIATE_TEST_SUITE_P(Worlds, PreparedRowsTest,
                         ::testing::Values(Sizes{"Small", 3, 10}, Sizes{"Long", 5000, 6000},
                                           Sizes{"LongWithAnOverfullStation", 5000, 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
