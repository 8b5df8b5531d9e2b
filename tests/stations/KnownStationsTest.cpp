// Coming back to a station: a station docked at is offered in every later
// station list with its storage, its card tells what the visit uses, and a trip
// to it from the game menu lands at the lasting station itself.
#include <gtest/gtest.h>

#include <string>

#include "StationFixtures.h"
#include "shell/GameLoop.h"
#include "stations/StationVisit.h"
#include "universe/TravelMenus.h"

namespace kv::test {
namespace {

constexpr int kStoredWeapon = 31;

void namePlanets(Universe& universe, std::initializer_list<const char*> names) {
    int id = 1;
    for (const char* name : names) {
        Planet planet;
        planet.ID = id++;
        planet.Name = name;
        universe.Planets.push_back(planet);
    }
}

// Where `name` stands in the list, and how often it is there.
struct Listing {
    int count = 0;
    std::size_t position = 0;
};
Listing listing(const std::vector<Station>& list, const std::string& name) {
    Listing found;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Name == name) {
            ++found.count;
            found.position = i;
        }
    }
    return found;
}

TEST(KnownStations, ADockedStationComesBackInEveryLaterListOnceWithItsStorage) {
    StationScene scene;
    Game& game = scene.game();
    Universe& universe = game.universe;
    namePlanets(universe, {"Vega", "Orin", "Kepler", "Tarsis", "Rigel", "Nova", "Ixion", "Umbra"});

    universe.buildNearbyStations(game.random);
    ASSERT_EQ(universe.Nearby_Stations.size(), 25u);
    const Station offered = universe.Nearby_Stations[3];
    scene.input("8\n");
    visitStation(game, offered);
    EXPECT_NE(scene.output().find("Welcome to " + offered.Name + " Station.\n"), std::string::npos);

    // Docking made the station its card showed.
    ASSERT_EQ(universe.Stations.size(), 1u);
    const Station& lasting = universe.Stations[0];
    EXPECT_EQ(lasting.Name, offered.Name);
    EXPECT_EQ(lasting.SLevel, offered.SLevel);
    EXPECT_EQ(lasting.TLevel, offered.TLevel);
    EXPECT_EQ(lasting.Affiliation, offered.Affiliation);
    EXPECT_EQ(lasting.Disposition, offered.Disposition);
    EXPECT_EQ(lasting.Cost_Multiplier, offered.Cost_Multiplier);
    universe.Stations[0].storeItem(kStoredWeapon, 1, "Weapon");
    const std::string name = lasting.Name;

    for (int opening = 0; opening < 6; ++opening) {
        universe.buildNearbyStations(game.random);
        ASSERT_EQ(universe.Nearby_Stations.size(), 26u);
        const Listing found = listing(universe.Nearby_Stations, name);
        ASSERT_EQ(found.count, 1) << "opening " << opening;
        EXPECT_EQ(found.position, 25u);  // below the 25 fresh entries
        const Station& entry = universe.Nearby_Stations[found.position];
        EXPECT_TRUE(entry.Known);
        EXPECT_EQ(entry.Storage_Slots[0].IID, kStoredWeapon);
        EXPECT_GE(entry.Distance, 1);
        EXPECT_LE(entry.Distance, 200);
    }

    // The list offers it behind its own entry, marked, and its card shows the
    // lasting station's own traits.
    scene.input("26\n1\nn\n");
    EXPECT_EQ(chooseStation(game, universe.Nearby_Stations), -1);
    const std::string card = scene.output();
    EXPECT_NE(card.find("\n25) " + universe.Nearby_Stations[24].Name + "\n26) Known stations (1)\n>"),
              std::string::npos)
        << card;
    EXPECT_NE(card.find("0) Back to the station list\n1) " + name + " (storage)\n"), std::string::npos) << card;
    EXPECT_NE(card.find("Station Name:\t\t" + name + "\nDistance:\t\t" +
                        std::to_string(universe.Nearby_Stations[25].Distance) + " LY\nStation Level:\t\t" + std::to_string(lasting.SLevel) +
                        "\nTechnology Level:\t" + std::to_string(lasting.TLevel) + "\n"),
              std::string::npos)
        << card;

    // Going there again docks at the same station, storage and all.
    scene.input("8\n");
    visitStation(game, universe.Nearby_Stations[25]);
    EXPECT_EQ(universe.Stations.size(), 1u);
    EXPECT_EQ(universe.Current_Station_Index, 0);
    EXPECT_EQ(universe.Current_Station.Storage_Slots[0].IID, kStoredWeapon);
}

TEST(KnownStations, WithoutGoodsAStationIsMarkedVisitedOnly) {
    StationScene scene;
    Game& game = scene.game();
    namePlanets(game.universe, {"Lone"});
    game.universe.Stations = {stationNamed("Lone Beta")};
    game.universe.buildNearbyStations(game.random);
    scene.input("5\n0\n0\n");
    EXPECT_EQ(chooseStation(game, game.universe.Nearby_Stations), -1);
    const std::string list = scene.output();
    EXPECT_NE(list.find("\n5) Known stations (1)\n>"), std::string::npos) << list;
    EXPECT_NE(list.find("0) Back to the station list\n1) Lone Beta\n"), std::string::npos) << list;
    EXPECT_EQ(countOf(list, "(storage)"), 0);
}

// One planet "Lone" and its known station "Lone Alpha" holding a weapon: the
// whole trip from the game menu, draw by draw.
TEST(KnownStations, ATripToAKnownStationRollsItsDistanceAndVisitsTheLastingStation) {
    StationScene scene;
    Game& game = scene.game();
    namePlanets(game.universe, {"Lone"});
    Station known = stationNamed("Lone Alpha", 0.5f, "Prokl Unity");
    known.SLevel = 9;
    known.TLevel = 3;
    known.storeItem(kStoredWeapon, 1, "Weapon");
    game.universe.Stations = {known};

    game.random.script({
        0, 1, 10,  // Lone Beta, 11 light years
        0, 2, 11,  // Lone Chi
        0, 3, 12,  // Lone Delta
        0, 4, 13,  // Lone Epsilon
        0,         // the known Lone Alpha, 1 light year
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // the four fresh stations' traits
        0, 0,      // the encounter roll at 1 light year: no encounter
    });
    scene.input("2\n5\n1\ny\n8\n7\nn\n");  // the known stations, the first, yes, depart, quit without saving
    runGameLoop(game);
    EXPECT_EQ(game.random.scriptedLeft(), 0u);

    const std::string out = scene.output();
    EXPECT_NE(out.find("4) Lone Epsilon\n5) Known stations (1)\n>"), std::string::npos) << out;
    EXPECT_NE(out.find("\n1) Lone Alpha (storage)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Station Name:\t\tLone Alpha\nDistance:\t\t1 LY\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Station Level:\t\t9\nTechnology Level:\t3\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Cost Multiplier:\t0.5 (sales rate 50.0%)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Welcome to Lone Alpha Station.\n"), std::string::npos) << out;
    ASSERT_EQ(game.universe.Stations.size(), 1u);
    EXPECT_EQ(game.universe.Stations[0].Storage_Slots[0].IID, kStoredWeapon);
    EXPECT_EQ(game.universe.Stations[0].SLevel, 9);
}

TEST(KnownStations, NoNamelessStationIsFoundedVisitedOrGreeted) {
    StationScene scene;
    Game& game = scene.game();
    scene.input("8\n");
    Station nameless;
    nameless.Name = "";
    visitStation(game, "");
    visitStation(game, nameless);
    EXPECT_EQ(scene.output(), "");
    EXPECT_TRUE(game.universe.Stations.empty());
}

}  // namespace
}  // namespace kv::test
