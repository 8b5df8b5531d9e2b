/*
 * Runs eMedFacility on typed choices against a database of three clones, then checks the printed
 * text, the cargo and the storage slots. Each scene is docked, funded and given its input before
 * the call, because the call plays the whole visit. Prices are the database amounts raised by the
 * station's surcharge.
 */
#include <gtest/gtest.h>

#include "StationFixtures.h"
#include "stations/MedFacility.h"

namespace kv::test {
namespace {

void clones(FixtureDatabase& db) {
    db.item(1, "Basic Clone", 100, 0, 3);
    db.item(2, "Improved Clone", 200, 10);
    db.item(3, "Perfect Clone", 300);
}

TEST(MedFacility, ListsTheThreeClonesWithPricesHere) {
    StationScene scene(clones);
    scene.dockAt(stationNamed("Clinic Alpha", 0.5f));
    scene.input("4\n");
    eMedFacility(scene.game());
    const std::string out = scene.output();
    // With surcharge 0.5, 100 Xarn becomes 150, and 3 Lithium becomes 4.5, shown as 4. Resources
    // priced at zero get no line.
    EXPECT_NE(out.find("1) Basic Clone\nBasic Clone description\nResource Cost: \nXarn:\t\t\t150\nLithium:\t\t4\n\n"
                       "2) Improved Clone\nImproved Clone description\nResource Cost: \nXarn:\t\t\t300\n"
                       "Rubies:\t\t15\n\n3) Perfect Clone\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("4) Back to station menu\n>"), std::string::npos);
}

TEST(MedFacility, BuyingAClonePaysAndStoresItAsAnItem) {
    struct Case {
        const char* name;
        int xarn;
        const char* input;
        int stored;
        int xarnLeft;
    };
    const Case cases[] = {
        {"bought", 300, "3\n1\n", 3, 0},
        {"declined", 300, "3\n2\n", 0, 300},
        {"too poor", 299, "3\n", 0, 299},
        {"an unlisted number leaves", 300, "8\n", 0, 300},
    };
    for (const Case& c : cases) {
        StationScene scene(clones);
        scene.dockAt(stationNamed("Clinic Beta"));
        scene.player().Cargo.Xarn = c.xarn;
        scene.input(c.input);
        eMedFacility(scene.game());
        EXPECT_EQ(scene.station().Storage_Slots[0].IID, c.stored) << c.name;
        EXPECT_EQ(scene.player().Cargo.Xarn, c.xarnLeft) << c.name;
        if (c.stored != 0) {
            EXPECT_EQ(scene.station().Storage_Slots[0].Item_Type, "Item") << c.name;
            EXPECT_NE(scene.output().find("Do you want to purchase this clone?"), std::string::npos) << c.name;
        }
    }
}

TEST(MedFacility, ACloneThatCannotBeStoredIsRefunded) {
    StationScene scene(clones);
    Station station = stationNamed("Clinic Gamma");
    // Must precede dockAt, which copies the station; filling the local one afterwards would leave
    // the docked station's slots free.
    fillStorage(station);
    scene.dockAt(station);
    scene.player().Cargo = {.Xarn = 200, .Rubies = 10};
    scene.input("2\n1\n0\n");
    eMedFacility(scene.game());
    EXPECT_NE(scene.output().find("<msg 13>\n<msg 16>\n"), std::string::npos);
    EXPECT_EQ(scene.player().Cargo.Xarn, 200);
    EXPECT_EQ(scene.player().Cargo.Rubies, 10);
}

}  // namespace
}  // namespace kv::test
