// The planets and stations offered near the player: fresh copies, no repeats,
// no destroyed planets, distances, and small universes that offer what they have.
#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <iterator>
#include <set>

#include "UniverseFixture.h"
#include "context/Game.h"
#include "missions/MissionRecords.h"
#include "universe/MissionPlaces.h"
#include "universe/TravelMenus.h"
#include "universe/Universe.h"

namespace kv::test {
namespace {

// Scripts the exact draws, so the test fixes which planets are picked and also how many random
// numbers the builder takes and in which order.
TEST(BuildNearbyPlanets, SkipsDestroyedAndRepeatedPlanetsAndCopiesFresh) {
    UniverseFixture fixture;
    Universe& universe = fixture.universe();
    Planet alpha = handMadePlanet(1, "Alpha");
    alpha.EKS = 2.5f;
    alpha.Planet_Size = 3.25f;
    alpha.Affiliation = "Prokl Unity";
    alpha.Disposition = "Neutral";
    alpha.Race = "Prokl";
    alpha.changeMaxPop(5000000, "set");
    // The current population and the battle state are set here only to be dropped: the offered
    // copy must show 0 people and no battle, while the maximum population, race, size and
    // allegiance carry over.
    alpha.changeCurrentPop(12, "set");
    alpha.Battle_State = "In Battle";
    alpha.addDefense(3, fixture.data());
    alpha.addDefense(3, fixture.data());
    // The damage goes to the universe's own planet. The offered copy must still show full
    // integrity, which proves that defenses are made anew from their ID and not copied as they
    // are.
    alpha.Defenses[0].changeIntegrity(100.0f, "sub");  // battered in an earlier assault
    alpha.addShield(2, fixture.data());
    alpha.Shields[0].changeShieldStrength(0.0f, "set");
    Planet ruin = handMadePlanet(2, "Ruin");
    ruin.Is_Destroyed = true;
    // Shares its name with the first planet but not its ID, so it shows that repeats are
    // recognised by name.
    Planet twin = handMadePlanet(3, "Alpha");
    Planet gamma = handMadePlanet(4, "Gamma");
    universe.Planets = {alpha, ruin, twin, gamma};

    // A planet draw is a zero-based position in Planets. Only an accepted planet is followed by a
    // distance draw, to which 8 is added: 0 gives 8 light years and 42 gives 50. A refused planet
    // costs just its own draw, so the next number is again a position.
    fixture.random().script({
        1, 0,     // the ruin is passed over, then Alpha
        0,        // 8 light years
        2, 0, 3,  // the second Alpha and Alpha itself are already listed, then Gamma
        42,       // 50 light years
    });
    universe.buildNearbyPlanets(fixture.data(), fixture.random());
    // Nothing may be left over: after Alpha and Gamma no distinct standing name remains, and the
    // builder has to stop there without drawing again.
    EXPECT_EQ(fixture.random().scriptedLeft(), 0u);

    ASSERT_EQ(universe.Nearby_Planets.size(), 2u);
    const Planet& first = universe.Nearby_Planets[0];
    EXPECT_EQ(first.ID, 1);
    EXPECT_EQ(first.Name, "Alpha");
    EXPECT_EQ(first.EKS, 2.5f);
    EXPECT_EQ(first.Planet_Size, 3.25f);
    EXPECT_EQ(first.Affiliation, "Prokl Unity");
    EXPECT_EQ(first.Disposition, "Neutral");
    EXPECT_EQ(first.Race, "Prokl");
    EXPECT_EQ(first.Max_Pop, 5000000);
    EXPECT_EQ(first.Current_Pop, 0);
    EXPECT_TRUE(first.Battle_State.empty());
    EXPECT_EQ(first.Distance, 8);
    ASSERT_EQ(first.Defenses.size(), 2u);
    for (const PlanetaryDefense& defense : first.Defenses) {
        EXPECT_EQ(defense.ID, 3);
        EXPECT_EQ(defense.Integrity, fixtureIntegrity(3));
        EXPECT_EQ(defense.Max_Integrity, defense.Integrity);
    }
    ASSERT_EQ(first.Shields.size(), 1u);
    EXPECT_EQ(first.Shields[0].Shield_Strength, fixtureShieldStrength(2));

    EXPECT_EQ(universe.Nearby_Planets[1].ID, 4);
    EXPECT_EQ(universe.Nearby_Planets[1].Name, "Gamma");
    EXPECT_EQ(universe.Nearby_Planets[1].Distance, 50);
    // The universe's own planet keeps its damage.
    EXPECT_EQ(universe.Planets[0].Defenses[0].Integrity, fixtureIntegrity(3) - 100.0f);
}

TEST(BuildNearbyPlanets, OffersFifteenDistinctStandingPlanets) {
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) {
        names.push_back("World " + std::to_string(i));
    }
    UniverseFixture fixture(names, "", 99);
    Universe& universe = fixture.universe();
    universe.fillPlanetNamePool(fixture.data());
    universe.generatePlanets(fixture.data(), fixture.random());
    // Destroys positions 0, 3, 6 and so on, which must still leave at least 15 distinct standing
    // planets for the sizes checked below.
    for (std::size_t i = 0; i < universe.Planets.size(); i += 3) {
        universe.Planets[i].Is_Destroyed = true;
    }

    // Several visits in a row show that the list is replaced each time; entries kept from the
    // visit before would push it past 15 or repeat a name.
    for (int visit = 0; visit < 3; ++visit) {
        universe.buildNearbyPlanets(fixture.data(), fixture.random());
        ASSERT_EQ(universe.Nearby_Planets.size(), 15u);
        std::set<std::string> seen;
        for (const Planet& offered : universe.Nearby_Planets) {
            EXPECT_TRUE(seen.insert(offered.Name).second) << offered.Name;
            // IDs here are one-based positions in Planets, so ID 1 is found at index 0. An ID
            // outside the list makes at() throw and fails the test.
            const Planet& source = universe.Planets.at(static_cast<std::size_t>(offered.ID - 1));
            EXPECT_FALSE(source.Is_Destroyed) << offered.Name;
            EXPECT_EQ(source.Name, offered.Name);
            EXPECT_EQ(offered.Defenses.size(), source.Defenses.size());
            for (const PlanetaryDefense& defense : offered.Defenses) {
                EXPECT_EQ(defense.Max_Integrity, defense.Integrity);
            }
            // The limits are those of the distance draw, 0 to 42, plus 8.
            EXPECT_GE(offered.Distance, 8);
            EXPECT_LE(offered.Distance, 50);
        }
    }
}

TEST(BuildNearbyPlanets, ASmallUniverseOffersWhatItHas) {
    // The two lists of a case run in parallel and must have the same length. Three planets named
    // Echo with the last one destroyed offer 1, since the two standing ones share a name; A to D
    // with B and D destroyed offer 2.
    const struct {
        std::vector<std::string> names;
        std::vector<bool> destroyed;
        std::size_t offered;
    } cases[] = {
        {{}, {}, 0},
        {{"Solo"}, {false}, 1},
        {{"Solo"}, {true}, 0},
        {{"Echo", "Echo", "Echo"}, {false, false, true}, 1},
        {{"A", "B", "C", "D"}, {false, true, false, true}, 2},
    };
    for (const auto& c : cases) {
        UniverseFixture fixture;
        Universe& universe = fixture.universe();
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            universe.Planets.push_back(handMadePlanet(static_cast<int>(i) + 1, c.names[i]));
            universe.Planets.back().Is_Destroyed = c.destroyed[i];
        }
        // Left over as if from an earlier visit. It has to vanish even when there is nothing to
        // offer, as in the first case, where a size of 0 is expected.
        universe.Nearby_Planets.push_back(handMadePlanet(9, "Stale"));
        universe.buildNearbyPlanets(fixture.data(), fixture.random());
        EXPECT_EQ(universe.Nearby_Planets.size(), c.offered) << c.names.size() << " planets";
        for (const Planet& offered : universe.Nearby_Planets) {
            // A short list stays short and is not padded with an entry named Default.
            EXPECT_NE(offered.Name, "Default");
            EXPECT_FALSE(universe.Planets.at(static_cast<std::size_t>(offered.ID - 1)).Is_Destroyed);
        }
    }
}

TEST(BuildNearbyStations, FreshNamesFirstThenKnownStationsThenTheFreshTraits) {
    UniverseFixture fixture;
    Universe& universe = fixture.universe();
    // One usable name and five suffixes make five possible stations. Xeno Beta is already a
    // lasting one, so exactly four fresh names remain and the search for names must end after
    // them.
    universe.Planets = {handMadePlanet(1, ""), handMadePlanet(2, "Xeno")};
    Station known;
    // The levels, cost, affiliation and goods differ from what the script would give a fresh
    // station, so a copy that was rerolled instead of carried over would show.
    known.ID = 0;
    known.Name = "Xeno Beta";
    known.TLevel = 7;
    known.SLevel = 13;
    known.Cost_Multiplier = 0.25f;
    known.Affiliation = "Prokl Unity";
    known.storeItem(31, 2, "Weapon");
    universe.Stations = {known};

    // A name takes two draws, the planet's position and the suffix (0 Alpha, 1 Beta, 2 Chi, 3
    // Delta, 4 Epsilon), and an accepted one a third for the distance, plus 1. The traits follow
    // only after all distances, known stations included, with four draws for each fresh station:
    // disposition, affiliation and the two levels, each level plus 1. So 2, 1, 9, 19 makes Xeno
    // Chi hostile, Sluikan, with levels 10 and 20.
    fixture.random().script({
        0, 0,           // the nameless planet lends no name
        1, 1,           // Xeno Beta is known: never drawn as a fresh one
        1, 0, 0,        // Xeno Alpha, 1 light year
        1, 2, 41,       // Xeno Chi
        1, 3, 42,       // Xeno Delta
        1, 4, 43,       // Xeno Epsilon
        199,            // the known Xeno Beta, 200 light years
        0, 0, 0, 0,     // Xeno Alpha: Allied, Earth Alliance, levels 1 and 1
        2, 1, 9, 19,    // Xeno Chi: Hostile, Sluikan Imperium, levels 10 and 20
        1, 3, 4, 7,     // Xeno Delta: Neutral roll, Visar Collectorate, levels 5 and 8
        1, 4, 0, 0,     // Xeno Epsilon: Adent Council
    });
    universe.buildNearbyStations(fixture.random());
    EXPECT_EQ(fixture.random().scriptedLeft(), 0u);

    struct Expected {
        const char* name;
        int distance;
        int tLevel;
        int sLevel;
        const char* affiliation;
        bool known;
    };
    // The order is part of the check: fresh stations in the order they were drawn, then the known
    // one, which keeps its levels 7 and 13.
    const Expected expected[] = {
        {"Xeno Alpha", 1, 1, 1, "Earth Alliance", false},   {"Xeno Chi", 42, 10, 20, "Sluikan Imperium", false},
        {"Xeno Delta", 43, 5, 8, "Visar Collectorate", false}, {"Xeno Epsilon", 44, 1, 1, "Adent Council", false},
        {"Xeno Beta", 200, 7, 13, "Prokl Unity", true},
    };
    ASSERT_EQ(universe.Nearby_Stations.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Station& entry = universe.Nearby_Stations[i];
        EXPECT_EQ(entry.Name, expected[i].name) << i;
        EXPECT_EQ(entry.Distance, expected[i].distance) << entry.Name;
        EXPECT_EQ(entry.TLevel, expected[i].tLevel) << entry.Name;
        EXPECT_EQ(entry.SLevel, expected[i].sLevel) << entry.Name;
        EXPECT_EQ(entry.Affiliation, expected[i].affiliation) << entry.Name;
        EXPECT_EQ(entry.Known, expected[i].known) << entry.Name;
        // Comparing with the known flag works because the only goods in this test lie in the known
        // station; fresh ones must come without any.
        EXPECT_EQ(entry.holdsGoods(), expected[i].known) << entry.Name;
    }
    EXPECT_EQ(universe.Nearby_Stations[1].Disposition, "Hostile");
    const Station& copy = universe.Nearby_Stations[4];
    EXPECT_EQ(copy.Cost_Multiplier, 0.25f);
    EXPECT_EQ(copy.Storage_Slots[0].IID, 31);
    EXPECT_EQ(copy.Storage_Slots[0].Number_Of_Items, 2);
    // Building the list never touches the lasting stations.
    ASSERT_EQ(universe.Stations.size(), 1u);
    // The distance of 200 and the known mark belong to the offered copy alone. The lasting station
    // keeps its 0 and false.
    EXPECT_EQ(universe.Stations[0].Distance, 0);
    EXPECT_FALSE(universe.Stations[0].Known);

    universe.resetNearbyStations();
    EXPECT_TRUE(universe.Nearby_Stations.empty());
}

TEST(BuildNearbyStations, NewGameOffersTwentyFiveDistinctFreshNames) {
    std::vector<std::string> names;
    // Eight names with five suffixes allow 40 stations, more than the 25 a visit offers, so the
    // limit is what decides the size.
    for (int i = 0; i < 8; ++i) {
        names.push_back("Port " + std::to_string(i));
    }
    UniverseFixture fixture(names, "", 5);
    Universe& universe = fixture.universe();
    universe.fillPlanetNamePool(fixture.data());
    universe.generatePlanets(fixture.data(), fixture.random());
    std::set<std::string> planetNames;
    for (const Planet& planet : universe.Planets) {
        planetNames.insert(planet.Name);
    }

    universe.buildNearbyStations(fixture.random());
    ASSERT_EQ(universe.Nearby_Stations.size(), 25u);
    std::set<std::string> seen;
    for (const Station& station : universe.Nearby_Stations) {
        EXPECT_TRUE(seen.insert(station.Name).second) << station.Name;
        // Split at the last blank, because the planet names hold one themselves: "Port 3 Chi" has
        // to give "Port 3" and "Chi".
        const std::size_t blank = station.Name.rfind(' ');
        // Needed before the substr calls below: with no blank found, adding 1 to npos wraps round
        // to 0 and the whole name would pass as the suffix.
        ASSERT_NE(blank, std::string::npos);
        EXPECT_EQ(planetNames.count(station.Name.substr(0, blank)), 1u) << station.Name;
        const std::set<std::string> words = {"Alpha", "Beta", "Chi", "Delta", "Epsilon"};
        EXPECT_EQ(words.count(station.Name.substr(blank + 1)), 1u) << station.Name;
        // What docking there makes of it, drawn in advance for its card.
        EXPECT_GE(station.SLevel, 1);
        EXPECT_LE(station.SLevel, 20);
        EXPECT_GE(station.TLevel, 1);
        EXPECT_LE(station.TLevel, 10);
        EXPECT_FALSE(station.Affiliation.empty());
        EXPECT_FALSE(station.Known);
        EXPECT_GE(station.Distance, 1);
        EXPECT_LE(station.Distance, 200);
    }
}

// One name, one station: a name offered again shows the station its first card
// showed, while the draws go on as before (the distances are drawn afresh).
TEST(BuildNearbyStations, ANameOfferedAgainShowsTheSameStation) {
    UniverseFixture fixture({}, "", 5);
    Universe& universe = fixture.universe();
    // Two planets allow ten names, fewer than the limit of 25, so each opening offers the same ten
    // and looking a name up in the first list cannot miss.
    universe.Planets = {handMadePlanet(1, "Lone"), handMadePlanet(2, "Ysolde")};
    universe.buildNearbyStations(fixture.random());
    ASSERT_EQ(universe.Nearby_Stations.size(), 10u);
    std::map<std::string, Station> first;
    for (const Station& station : universe.Nearby_Stations) {
        // Stored by value, since the next build replaces the entries of Nearby_Stations.
        first[station.Name] = station;
    }
    int differentDraws = 0;
    for (int opening = 0; opening < 4; ++opening) {
        universe.buildNearbyStations(fixture.random());
        for (const Station& station : universe.Nearby_Stations) {
            const Station& before = first.at(station.Name);
            EXPECT_EQ(station.TLevel, before.TLevel) << station.Name;
            EXPECT_EQ(station.SLevel, before.SLevel) << station.Name;
            EXPECT_EQ(station.Cost_Multiplier, before.Cost_Multiplier) << station.Name;
            EXPECT_EQ(station.Affiliation, before.Affiliation) << station.Name;
            EXPECT_EQ(station.Disposition, before.Disposition) << station.Name;
            differentDraws += station.Distance != before.Distance ? 1 : 0;
        }
    }
    // Proves that the later openings really drew again. Without it the comparisons above would
    // also pass if the list were simply left as it was. The fixed seed keeps the outcome the same
    // from run to run.
    EXPECT_GT(differentDraws, 0);
    // One remembered station for each name: still ten after five openings, not fifty.
    EXPECT_EQ(universe.Offered_Stations.size(), 10u);

    // Docking there founds the station its cards showed.
    const Station shown = universe.Nearby_Stations[0];
    // The returned position is an index into the lasting Stations, not into the offered list. The
    // founded station must carry the traits of the very first card, though the offer passed in
    // comes from the last opening.
    const int position = universe.foundStation(shown);
    EXPECT_EQ(universe.Stations[static_cast<std::size_t>(position)].Affiliation, first.at(shown.Name).Affiliation);
    EXPECT_EQ(universe.Stations[static_cast<std::size_t>(position)].SLevel, first.at(shown.Name).SLevel);
}

TEST(BuildNearbyStations, ASmallUniverseOffersWhatItHas) {
    // The fresh count is five for each distinct planet name that is not empty, less the names
    // already taken by lasting stations, and at most 25. Six planets allow 30 and give 25; Lone
    // with Chi and Alpha taken gives 3. Far Delta belongs to none of the planets, so it takes no
    // fresh name away, yet it is offered even where there are no planets at all.
    const struct {
        std::vector<std::string> names;
        std::vector<std::string> known;  // lasting stations, in list order
        std::size_t fresh;
    } cases[] = {
        {{}, {}, 0},
        {{"Lone"}, {}, 5},
        {{"Pair", "Pair"}, {}, 5},
        {{"", "Kite"}, {}, 5},
        {{"A", "B", "C", "D", "E", "F"}, {}, 25},
        {{"Lone"}, {"Lone Chi", "Lone Alpha"}, 3},
        {{"Lone"}, {"Lone Alpha", "Lone Beta", "Lone Chi", "Lone Delta", "Lone Epsilon"}, 0},
        {{"A", "B", "C", "D", "E", "F"}, {"B Beta", "Far Delta"}, 25},
        {{}, {"Far Delta"}, 0},
        // Nameless or repeated lasting stations are not offered.
        {{"Lone"}, {"", "Lone Beta", "Lone Beta"}, 4},
    };
    for (const auto& c : cases) {
        UniverseFixture fixture({}, "", 3);
        Universe& universe = fixture.universe();
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            universe.Planets.push_back(handMadePlanet(static_cast<int>(i) + 1, c.names[i]));
        }
        std::vector<std::string> offeredKnown;
        for (const std::string& name : c.known) {
            universe.Stations.emplace_back();
            universe.Stations.back().Name = name;
            // Works out the expected known entries: list order, first occurrence only, no empty
            // names. In the last case "", Lone Beta and Lone Beta shrink to one entry, which with
            // 4 fresh ones makes 5.
            if (!name.empty() && std::find(offeredKnown.begin(), offeredKnown.end(), name) == offeredKnown.end()) {
                offeredKnown.push_back(name);
            }
        }
        universe.buildNearbyStations(fixture.random());
        ASSERT_EQ(universe.Nearby_Stations.size(), c.fresh + offeredKnown.size()) << c.names.size() << " planets";
        std::set<std::string> seen;
        for (std::size_t i = 0; i < universe.Nearby_Stations.size(); ++i) {
            const Station& station = universe.Nearby_Stations[i];
            EXPECT_TRUE(seen.insert(station.Name).second) << station.Name;
            EXPECT_FALSE(station.Name.empty());
            // A station named after a nameless planet would be a blank followed by the suffix, so
            // a leading blank gives it away.
            EXPECT_NE(station.Name[0], ' ') << station.Name;
            // Known entries start exactly where the fresh ones end; the index alone decides what
            // the flag must be.
            EXPECT_EQ(station.Known, i >= c.fresh) << station.Name;
            if (i >= c.fresh) {
                EXPECT_EQ(station.Name, offeredKnown[i - c.fresh]);
            }
        }
    }
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// With the defaults, the system is the only place the mission can name: "No Information" does not
// count as a target, and state 0 counts as open.
Mission missionTo(const std::string& system, const std::string& target = "No Information", int state = 0) {
    Mission mission;
    mission.Name = "To " + system;
    mission.Locale_System = system;
    mission.Target_Name = target;
    mission.Mission_State = state;
    return mission;
}

TEST(MissionPlaces, NamesTheSystemAndTargetOfEachOpenMissionOnce) {
    // Places come in mission order, the system before the target, and states 0 and 1 count while
    // 2, 3 and 4 do not. In the fourth case the second Aldara is a repeat and "No Information" is
    // no system, which leaves Aldara and Vek. An empty text and "Null" name no place either, so
    // the last case yields nothing although its final mission is open.
    const struct {
        std::vector<Mission> missions;
        std::vector<std::string> places;
    } cases[] = {
        {{}, {}},
        {{missionTo("Aldara")}, {"Aldara"}},
        {{missionTo("Aldara", "Red Fang Scout")}, {"Aldara", "Red Fang Scout"}},
        {{missionTo("Aldara", "", 1), missionTo("Aldara"), missionTo("No Information", "Vek")}, {"Aldara", "Vek"}},
        {{missionTo("Done", "x", 2), missionTo("Shut", "x", 3), missionTo("Lost", "x", 4), missionTo("Null")}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(missionPlaces(c.missions), c.places) << c.missions.size() << " missions";
    }
}

TEST(BuildNearbyPlanets, MissionTargetsFollowTheFreshEntriesAndTheirDraws) {
    UniverseFixture fixture;
    Universe& universe = fixture.universe();
    Planet ruin = handMadePlanet(4, "Ruin");
    ruin.Is_Destroyed = true;
    Planet far = handMadePlanet(6, "Far");
    far.addDefense(2, fixture.data());
    universe.Planets = {handMadePlanet(1, "Near"), handMadePlanet(2, ""), handMadePlanet(3, "Mid"), ruin,
                        handMadePlanet(5, "Ruin"), far};
    // Lowering the limit to two fresh entries leaves Far and the standing Ruin undrawn, so they
    // can only enter the list as mission targets.
    universe.Nearby_Planet_Count = 2;

    // The first five numbers after the nameless pick belong to the fresh entries: position 0 and
    // distance 4 + 8 = 12, then positions 3 and 2 and distance 0 + 8 = 8. A target is found by its
    // name, so it takes a distance draw and no position: 42 gives Far 50 light years and 9 gives
    // Ruin 17.
    fixture.random().script({
        1, 0,  // the nameless planet is passed over, then Near
        4,     // 12 light years
        3, 2,  // the destroyed Ruin is passed over, then Mid
        0,     // 8 light years
        42,    // Far, 50 light years
        9,     // the standing Ruin, 17 light years
    });
    // Mid is listed already and Nowhere is no planet; the destroyed Ruin is passed over for the standing one.
    universe.buildNearbyPlanets(fixture.data(), fixture.random(), {"Mid", "Far", "", "Nowhere", "Ruin", "Far"});
    // An empty, unknown, repeated or already listed target must take no draw. One number too few
    // or too many would show here or in the distances below.
    EXPECT_EQ(fixture.random().scriptedLeft(), 0u);

    const struct {
        const char* name;
        int id;
        int distance;
        bool target;
    } expected[] = {{"Near", 1, 12, false}, {"Mid", 3, 8, false}, {"Far", 6, 50, true}, {"Ruin", 5, 17, true}};
    // The targets stand in the order they were passed in, Far before Ruin, not in the order of
    // Planets.
    ASSERT_EQ(universe.Nearby_Planets.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Planet& entry = universe.Nearby_Planets[i];
        EXPECT_EQ(entry.Name, expected[i].name);
        EXPECT_EQ(entry.ID, expected[i].id) << entry.Name;
        EXPECT_EQ(entry.Distance, expected[i].distance) << entry.Name;
        // Mid is asked for as a target too but was drawn as a fresh entry, so it stays unmarked;
        // the flag tells that an entry was added for a mission.
        EXPECT_EQ(entry.Mission_Target, expected[i].target) << entry.Name;
    }
    // A target gets its defenses just as a fresh entry does, at full integrity.
    ASSERT_EQ(universe.Nearby_Planets[2].Defenses.size(), 1u);
    EXPECT_EQ(universe.Nearby_Planets[2].Defenses[0].Integrity, fixtureIntegrity(2));
}

TEST(BuildNearbyPlanets, AMissionTargetIsOfferedWhileTheMissionIsOpen) {
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) {
        names.push_back("World " + std::to_string(i));
    }
    UniverseFixture fixture(names, "", 11);
    Game& game = fixture.game();
    Universe& universe = fixture.universe();
    universe.fillPlanetNamePool(fixture.data());
    universe.generatePlanets(fixture.data(), fixture.random());
    game.player.Missions = {missionTo("World 7")};

    // Rebuilds the list for the missions held at that moment and returns how many entries are
    // marked. It uses EXPECT, because an ASSERT cannot be used where a value is returned.
    const auto targetsOffered = [&]() {
        universe.buildNearbyPlanets(fixture.data(), fixture.random(), missionPlaces(game.player.Missions));
        int listed = 0;
        int targets = 0;
        for (const Planet& entry : universe.Nearby_Planets) {
            listed += entry.Name == "World 7" ? 1 : 0;
            targets += entry.Mission_Target ? 1 : 0;
        }
        // While a mission is held, World 7 must be listed exactly once, whether drawn or added.
        // With no missions the comparison is always true, since chance may still draw that planet.
        EXPECT_EQ(listed, game.player.Missions.empty() ? listed : 1);
        return targets;
    };
    for (int opening = 0; opening < 8; ++opening) {
        const int targets = targetsOffered();
        // A size of 15 means the target was among the fresh draws and no entry was added;
        // otherwise it comes as the sixteenth.
        const bool fresh = universe.Nearby_Planets.size() == 15u;
        EXPECT_EQ(targets, fresh ? 0 : 1);  // a target drawn fresh is not offered twice
        EXPECT_EQ(universe.Nearby_Planets.size(), fresh ? 15u : 16u);
    }
    // Completes the only mission, after which no marked entry may appear and the size has to stay
    // at 15.
    completeMission(game.player, 0);
    for (int opening = 0; opening < 4; ++opening) {
        EXPECT_EQ(targetsOffered(), 0);
        EXPECT_EQ(universe.Nearby_Planets.size(), 15u);
    }
}

TEST(ChoosePlanet, AMissionTargetIsMarkedAndNumberedAfterTheFreshEntries) {
    // Picks the third entry and then declines it on its card, which is why -1 is expected below.
    UniverseFixture fixture({}, "3\nn\n");
    std::vector<Planet> nearby = {handMadePlanet(1, "Near"), handMadePlanet(2, "Mid"), handMadePlanet(3, "Far")};
    nearby[2].Mission_Target = true;
    EXPECT_EQ(choosePlanet(fixture.game(), nearby), -1);
    const std::string out = fixture.harness().output();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the output begins with the text.
    EXPECT_EQ(out.rfind("Please choose one of the following planets to travel to:\n0) Cancel\n1) Near\n2) Mid\n"
                        "3) Far (mission)\n>\n\nDisplaying known information:\nPlanet Name:\t\tFar\n",
                        0),
              0u)
        << out;
}

TEST(NearbyLists, NoListOfANewGameHoldsANamelessPlace) {
    // Five of the seven names are usable. That gives 5 planets, below the limit of 15, and 5 times
    // 5 = 25 stations, exactly the limit, so a single name built from an empty one would displace
    // a proper one.
    UniverseFixture fixture({"Vega", "", "Orin", "Kepler", "", "Tarsis", "Rigel"}, "", 4);
    Universe& universe = fixture.universe();
    universe.fillPlanetNamePool(fixture.data());
    universe.generatePlanets(fixture.data(), fixture.random());
    for (int opening = 0; opening < 10; ++opening) {
        // The empty target stands for a mission without a place and must not add a sixth entry.
        universe.buildNearbyPlanets(fixture.data(), fixture.random(), {""});
        universe.buildNearbyStations(fixture.random());
        EXPECT_EQ(universe.Nearby_Planets.size(), 5u);
        EXPECT_EQ(universe.Nearby_Stations.size(), 25u);
        for (const Planet& planet : universe.Nearby_Planets) {
            EXPECT_FALSE(planet.Name.empty());
        }
        for (const Station& station : universe.Nearby_Stations) {
            EXPECT_NE(station.Name.front(), ' ') << station.Name;
        }
    }
}

}  // namespace
}  // namespace kv::test
