// Founding a lasting station, and the player's storage slots there.
#include <gtest/gtest.h>

#include "context/Random.h"
#include "universe/Universe.h"

namespace kv {
namespace {

// The rolls are drawn in a fixed order: disposition, faction, technology level, station level. The
// faction roll picks the affiliation, and the disposition then depends on both rolls: a
// disposition roll of 1 gives Hostile for faction 2 but Allied for faction 4.
TEST(CreateStation, RollsAffiliationAndDispositionBeforeTheLevels) {
    const struct {
        int dispositionRoll;
        int factionRoll;
        const char* affiliation;
        const char* disposition;
    } cases[] = {
        {3, 1, "Earth Alliance", "Allied"},
        {4, 1, "Earth Alliance", "Allied"},
        {1, 2, "Sluikan Imperium", "Hostile"},
        {2, 3, "Juslorth Empire", "Hostile"},
        {1, 4, "Visar Collectorate", "Allied"},
        {2, 5, "Adent Council", "Neutral"},
        {3, 6, "Prokl Unity", "Hostile"},
        {4, 7, "Groz Hermiteag", "Neutral"},
    };
    for (const auto& c : cases) {
        Universe universe;
        Random random;
        // Scripted values count from zero while the table counts from one, so roll 3 is scripted
        // as 2, and the last two values, 9 and 19, come out as levels 10 and 20.
        random.script({c.dispositionRoll - 1, c.factionRoll - 1, 9, 19});
        const int position = universe.createStation("Kite Chi", random);
        // Nothing left over means the founding took all four draws; one draw fewer would leave a
        // value behind for the next user of the generator.
        EXPECT_EQ(random.scriptedLeft(), 0u);
        ASSERT_EQ(position, 0);
        const Station& station = universe.Stations.at(0);
        EXPECT_EQ(station.Affiliation, c.affiliation);
        EXPECT_EQ(station.Disposition, c.disposition);
        EXPECT_EQ(station.TLevel, 10);
        EXPECT_EQ(station.SLevel, 20);
    }
}

// The returned position, the ID and the index in Stations agree: 0 for the first station, 1 for
// the second. A refused name returns -1 and uses up neither a position nor an ID.
TEST(CreateStation, AppendsAFreshStationAtTheEnd) {
    Universe universe;
    Random random;
    // Two foundings of four draws each. The zeros give the first station levels 1 and 1; the
    // closing 4 and 12 give the second one levels 5 and 13.
    random.script({0, 0, 0, 0, 1, 1, 4, 12});
    EXPECT_EQ(universe.createStation("Vega Alpha", random), 0);
    EXPECT_EQ(universe.createStation("", random), -1);  // a nameless station is never founded
    // The empty name is turned down before any draw. Had it drawn, Vega Beta would get the wrong
    // levels further down.
    EXPECT_EQ(random.scriptedLeft(), 4u);
    EXPECT_EQ(universe.createStation("Vega Beta", random), 1);
    ASSERT_EQ(universe.Stations.size(), 2u);

    const Station& first = universe.Stations[0];
    EXPECT_EQ(first.ID, 0);
    EXPECT_EQ(first.Name, "Vega Alpha");
    EXPECT_EQ(first.TLevel, 1);
    EXPECT_EQ(first.SLevel, 1);

    // A copy, because usedStorageSpace() also writes its sum into the station it is called on, and
    // the one in the universe stays as it was founded.
    Station second = universe.Stations[1];
    EXPECT_EQ(second.ID, 1);
    EXPECT_EQ(second.Name, "Vega Beta");
    EXPECT_EQ(second.TLevel, 5);
    EXPECT_EQ(second.SLevel, 13);
    // Compared exactly, not within a tolerance, so the multiplier has to come out as the very
    // float that -0.02f denotes.
    EXPECT_EQ(second.Cost_Multiplier, -0.02f);  // tech 5 adds 16%, level 13 takes 18% off
    EXPECT_EQ(second.Max_Player_Storage_Space, 1000.0f);
    EXPECT_EQ(second.Max_Player_Storage_Slots, 10);
    ASSERT_EQ(second.Storage_Slots.size(), 10u);
    for (const StationStorageSlot& slot : second.Storage_Slots) {
        EXPECT_TRUE(slot.isEmpty());
    }
    EXPECT_EQ(second.usedStorageSpace(), 0.0f);
}

// The two effects are added: technology 10 alone gives 0.36, level 20 alone -0.28, and both
// together 0.08. The rows fit 4% for each technology level above the first, so in the last one
// technology 6 brings 0.20 and level 4 takes 0.04 off again.
TEST(StationPrices, TechnologyRaisesThemASizeableStationLowersThem) {
    struct Case {
        int technology;
        int level;
        float multiplier;
    };
    const Case cases[] = {{1, 1, 0.0f}, {10, 1, 0.36f}, {1, 20, -0.28f}, {10, 20, 0.08f}, {6, 4, 0.16f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(stationCostMultiplier(c.technology, c.level), c.multiplier) << c.technology << " " << c.level;
    }
}

// Other tests lean on these defaults: they start from a plain Station and use its ten slots
// without creating them first.
TEST(StationDefaults, ThePlaceholderStation) {
    const Station station;
    EXPECT_EQ(station.ID, 0);
    EXPECT_EQ(station.Name, "default");
    EXPECT_EQ(station.Disposition, "Default");
    EXPECT_TRUE(station.Affiliation.empty());
    EXPECT_EQ(station.Max_Player_Storage_Space, 1000.0f);
    EXPECT_EQ(station.Max_Player_Storage_Slots, 10);
    EXPECT_EQ(station.Storage_Slots.size(), 10u);
}

// A station whose first three slots hold items 11, 12 and 13, three, one and two of them.
Station stockedStation() {
    Station station;
    // storeItem() takes the first empty slot, so the order of these calls decides the positions:
    // item 11 lands in slot 0, 12 in slot 1 and 13 in slot 2. Slots 3 to 9 stay empty.
    station.storeItem(11, 3, "Weapon");
    station.storeItem(12, 1, "Ship");
    station.storeItem(13, 2, "Item");
    return station;
}

// Ten slots remain in every row because a slot that runs empty is taken out and an empty one is
// put at the back. At position 1 the only item 12 goes, and both items 13 slide from slot 2 into
// slot 1.
TEST(StationRemoveOneItem, TakesOneOrEmptiesTheSlotAndKeepsTheCapacity) {
    const struct {
        int position;
        std::size_t slotsLeft;
        int itemAtPosition;  // what the position holds afterwards
        int countAtPosition;
    } cases[] = {
        {0, 10, 11, 2},  // three leave two
        {1, 10, 13, 2},  // a single item goes; the next slot moves up, an empty one ends the list
        {2, 10, 13, 1},
        {5, 10, 0, 0},   // an empty slot moves to the end
        {10, 10, 0, 0},  // past the end: nothing
        {-1, 10, 0, 0},
    };
    for (const auto& c : cases) {
        Station station = stockedStation();
        station.removeOneItem(c.position);
        EXPECT_EQ(station.Storage_Slots.size(), c.slotsLeft) << c.position;
        EXPECT_TRUE(station.Storage_Slots.back().isEmpty()) << c.position;
        // Positions 10 and -1 have no slot to look at, so their zeros in the table are not
        // compared; the size and the empty last slot are the checks for them.
        if (c.position >= 0 && c.position < static_cast<int>(station.Storage_Slots.size())) {
            const StationStorageSlot& slot = station.Storage_Slots[static_cast<std::size_t>(c.position)];
            EXPECT_EQ(slot.IID, c.itemAtPosition) << c.position;
            EXPECT_EQ(slot.Number_Of_Items, c.countAtPosition) << c.position;
        }
    }
}

// The words are matched exactly, so "Set" and "ADD" change nothing, and neither does "sub",
// although changeMaxPlayerStorageSlots() accepts that one. A negative count is ignored for both
// words, while a count of 0 with "set" removes every slot.
TEST(StationChangeStorageSlots, AddAndSetOnly) {
    const struct {
        std::size_t startSlots;
        int count;
        const char* word;
        std::size_t slots;
    } cases[] = {
        {10, 20, "set", 20}, {20, 10, "set", 10}, {10, 3, "set", 3},   {10, 0, "set", 0},
        {10, 5, "add", 15},  {10, 0, "add", 10},  {10, 4, "sub", 10},  {10, 4, "Set", 10},
        {10, 4, "ADD", 10},  {10, -2, "set", 10}, {10, -2, "add", 10},
    };
    for (const auto& c : cases) {
        Station station = stockedStation();
        // The starting size is set on the list directly, so that only the call below is under
        // test. Growing to 20 adds empty slots behind the three stored items.
        station.Storage_Slots.resize(c.startSlots);
        station.changeStorageSlots(c.count, c.word);
        EXPECT_EQ(station.Storage_Slots.size(), c.slots) << c.word << " " << c.count;
        if (c.slots >= 3) {
            // The stored items survive.
            EXPECT_EQ(station.Storage_Slots[0].IID, 11);
            EXPECT_EQ(station.Storage_Slots[2].IID, 13);
        }
        // With exactly three slots the last one still holds item 13, so an empty last slot can be
        // expected only from four upwards.
        if (c.slots > 3) {
            EXPECT_TRUE(station.Storage_Slots.back().isEmpty());
        }
    }
}

TEST(StationStoreItem, FillsTheFirstEmptySlot) {
    Station station = stockedStation();
    station.Storage_Slots[1] = StationStorageSlot{};  // emptied, with item 13 after it
    // The hole at slot 1 comes before the free slot 3 and is filled first; item 13 behind it does
    // not move.
    station.storeItem(40, 6, "Module");
    EXPECT_EQ(station.Storage_Slots[1].IID, 40);
    EXPECT_EQ(station.Storage_Slots[1].Number_Of_Items, 6);
    EXPECT_EQ(station.Storage_Slots[1].Item_Type, "Module");
    EXPECT_EQ(station.Storage_Slots[2].IID, 13);
    EXPECT_TRUE(station.Storage_Slots[3].isEmpty());

    Station full;
    full.changeStorageSlots(1, "set");
    full.storeItem(1, 1, "Ship");
    // With its single slot taken, the station drops the second item without a word: the list does
    // not grow and the first item is not overwritten.
    full.storeItem(2, 1, "Ship");
    ASSERT_EQ(full.Storage_Slots.size(), 1u);
    EXPECT_EQ(full.Storage_Slots[0].IID, 1);
    EXPECT_FALSE(full.hasEmptySlot());
}

// Fractions are cut off slot by slot before adding: 2 + 3 + 0 + 120 = 125. Cutting only the total
// of 127.39 would give 127.
TEST(StationUsedStorageSpace, AddsTheWholePartOfEachSlot) {
    Station station;
    station.Storage_Slots[0].Space = 2.9f;
    station.Storage_Slots[1].Space = 3.5f;
    station.Storage_Slots[4].Space = 0.99f;
    station.Storage_Slots[9].Space = 120.0f;
    EXPECT_EQ(station.usedStorageSpace(), 125.0f);
    // The call above also stores its result in this field, so the field is current only after
    // usedStorageSpace() has run.
    EXPECT_EQ(station.Current_Used_Player_Storage_Sapce, 125.0f);
}

// "add" and "sub" work from the present value, 1000 + 250 = 1250 and 10 - 4 = 6, while "set"
// replaces it. An unknown word such as "mul" leaves the value alone.
TEST(StationMutators, FollowTheOperationWords) {
    Station station;
    station.changeMaxPlayerStorageSpace(250.0f, "add");
    station.changeMaxPlayerStorageSlots(4, "sub");
    EXPECT_EQ(station.Max_Player_Storage_Space, 1250.0f);
    EXPECT_EQ(station.Max_Player_Storage_Slots, 6);
    station.changeMaxPlayerStorageSpace(1.0f, "mul");
    station.changeMaxPlayerStorageSlots(20, "set");
    EXPECT_EQ(station.Max_Player_Storage_Space, 1250.0f);
    EXPECT_EQ(station.Max_Player_Storage_Slots, 20);
}

}  // namespace
}  // namespace kv
