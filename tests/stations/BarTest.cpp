/*
 * Runs the bar's hiring, dismissing and rumour functions against a small in-memory setup and
 * checks the player, the visit and the printed text afterwards. A scene docks the player, fixes
 * the coming random draws and queues typed lines, and then a menu function consumes both. The
 * pilots on offer are kept in the game's visit state, so drawing, listing and hiring work on the
 * same list, and a second draw within a visit leaves it as it is. Draws and input have to be
 * queued before the menu runs, because it uses them straight away.
 */
#include <gtest/gtest.h>

#include "StationFixtures.h"
#include "stations/Bar.h"

namespace kv::test {
namespace {

void barRows(FixtureDatabase& db) {
    for (int id = 1; id <= 9; ++id) {  // every ship a Private's opponents may fly
        // Two lasers and one missile turret give a hired pilot exactly the mounts the hiring test
        // reads: laser banks 0 and 1 and turret 0. The price of 900 feeds the fee, since a tenth
        // of it, 90, is added to the 100 for the rank.
        db.ship({.id = id, .name = id == 1 ? "Skiff" : "Hull " + std::to_string(id), .lasers = 2, .missiles = 1,
                 .xarn = 900});
    }
    db.weapon({.id = 3, .name = "Pulse Laser"});
    db.weapon({.id = 33, .name = "Dart", .weaponType = 2});
    db.rank(1, "Private");
    db.race(1, "Human");
}

// A player of rank Private at a station without surcharge; the first pilot at the
// bar is drawn exactly: race 1, rank 1, ship 1 (a Skiff), both lasers weapon 3, the
// missile turret weapon 33, and the first free name.
struct BarScene : StationScene {
    BarScene() : StationScene(barRows) {
        dockAt(stationNamed("Tavern Alpha"));
        player().Pilot_Name = "Nova";
        player().Rank = "Private";
        // Seven draws cover the first pilot only, in the order race, rank, ship, two lasers,
        // missile, name. The other two pilots on offer are not scripted, so tests should assert
        // nothing exact about them.
        random().script({0, 0, 0, 2, 2, 1, 0});
    }
};

TEST(Bar, AHiredPilotJoinsTheWingArmedAndIsPaidOnce) {
    BarScene scene;
    scene.player().Cargo.Xarn = 500;
    scene.input("1\n");
    hireMenu(scene.game());

    const Player& player = scene.player();
    // The fee is 100 + 900 / 10 = 190, which leaves 310 of the 500 Xarn. A second charge would
    // leave 120 and fail here.
    EXPECT_EQ(player.Cargo.Xarn, 500 - 190);  // 100 for the rank, a tenth of the Skiff's 900
    ASSERT_EQ(player.Wingmen.size(), 1u);
    const Player& wingman = player.Wingmen[0];
    EXPECT_EQ(wingman.Pilot_Name, "Ayla Venn");
    EXPECT_EQ(wingman.Rank, "Private");
    EXPECT_EQ(wingman.Name, "Skiff");
    EXPECT_EQ(wingman.Laser_Banks[0].Weapon.Weapon_Name, "Pulse Laser");
    EXPECT_EQ(wingman.Laser_Banks[1].Weapon.Weapon_Name, "Pulse Laser");
    EXPECT_EQ(wingman.Missile_Turrets[0].Weapon.Weapon_Name, "Dart");
    // A new wingman has to arrive undamaged, with current hit points equal to the maximum.
    EXPECT_EQ(wingman.HPoints, wingman.MHPoints);
    const std::string out = scene.output();
    EXPECT_NE(out.find("Wingmen flying with you: 0 of 4.\nPilots looking for a wing (the fee is paid once; you hold "
                       "500 Xarn):\n1) Ayla Venn, Private, flying the Skiff (Frigate): 190 Xarn\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Ayla Venn joins your wing for 190 Xarn."), std::string::npos);
    // The same visit offers the two others only.
    ASSERT_EQ(scene.game().visit.pilotsForHire.size(), 2u);
    // The count of 2 is asserted first, so this loop cannot pass merely because the list is empty.
    for (const PilotForHire& offer : scene.game().visit.pilotsForHire) {
        EXPECT_NE(offer.pilot.Pilot_Name, "Ayla Venn");
    }
}

TEST(Bar, HiringIsRefusedWithAFullWingOrTooLittleXarn) {
    struct Case {
        const char* name;
        int wingmen;
        int xarn;
        const char* shown;
    };
    // Each case leaves just one reason to refuse: 5000 Xarn is far more than the fee when the wing
    // is full, and 189 is one below the fee of 190 when the wing is empty.
    const Case cases[] = {
        {"four wingmen already", 4, 5000,
         "Wingmen flying with you: 4 of 4.\nYour wing is full: 4 wingmen already fly with you.  Dismiss one to make "
         "room.\n"},
        {"one Xarn short", 0, 189, "Ayla Venn asks 190 Xarn; you hold 189.\n"},
    };
    for (const Case& c : cases) {
        BarScene scene;
        scene.player().Cargo.Xarn = c.xarn;
        // Blank players are enough here, because the limit depends on how many wingmen there are
        // and not on who they are.
        scene.player().Wingmen.resize(static_cast<std::size_t>(c.wingmen));
        scene.input("1\n");
        hireMenu(scene.game());
        EXPECT_EQ(scene.player().Wingmen.size(), static_cast<std::size_t>(c.wingmen)) << c.name;
        EXPECT_EQ(scene.player().Cargo.Xarn, c.xarn) << c.name;
        EXPECT_NE(scene.output().find(c.shown), std::string::npos) << c.name;
    }
    // The list is checked again at the hire itself.
    BarScene scene;
    scene.player().Cargo.Xarn = 5000;
    // The offers are drawn while the wing is still empty and the wing is filled afterwards, so the
    // refusal has to come from hireWingman itself and not from the menu in front of it.
    drawPilotsForHire(scene.game());
    scene.player().Wingmen.resize(4);
    // Index 0 is a valid offer and the money suffices, so the full wing is the only ground for
    // false. No fee may be taken on that path.
    EXPECT_FALSE(hireWingman(scene.game(), 0));
    EXPECT_EQ(scene.player().Cargo.Xarn, 5000);
}

TEST(Bar, PilotsAreDrawnOncePerVisitUnderNamesNoOneFlies) {
    BarScene scene;
    // Without this the first pilot would be the fixed one from the scene. Here all three come from
    // the generator, and the names must still be distinct.
    scene.random().clearScript();
    Player namesake;
    namesake.Pilot_Name = "Dorrik Hale";
    scene.player().Wingmen = {namesake};
    drawPilotsForHire(scene.game());
    // This is a copy, not a reference, so the second draw below is compared with what was on offer
    // before it.
    const std::vector<PilotForHire> first = scene.game().visit.pilotsForHire;
    ASSERT_EQ(first.size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NE(first[i].pilot.Pilot_Name, "Dorrik Hale");
        EXPECT_NE(first[i].pilot.Pilot_Name, "Nova");
        // Starting at i + 1 compares each pair once, three pairs for three pilots, and never a
        // pilot with himself.
        for (std::size_t j = i + 1; j < first.size(); ++j) {
            EXPECT_NE(first[i].pilot.Pilot_Name, first[j].pilot.Pilot_Name);
        }
    }
    drawPilotsForHire(scene.game());
    EXPECT_EQ(scene.game().visit.pilotsForHire.size(), 3u);
    EXPECT_EQ(scene.game().visit.pilotsForHire[0].pilot.Pilot_Name, first[0].pilot.Pilot_Name);
}

TEST(Bar, DismissingLetsTheChosenWingmanGo) {
    BarScene scene;
    Player first;
    first.Pilot_Name = "Hiro";
    Player second;
    second.Pilot_Name = "Vasquez";
    scene.player().Wingmen = {first, second};
    // Menu numbers start at 1 while the vector starts at 0, so 1 removes Hiro at index 0 and
    // Vasquez moves up into his place.
    scene.input("1\n");
    dismissMenu(scene.game());
    ASSERT_EQ(scene.player().Wingmen.size(), 1u);
    EXPECT_EQ(scene.player().Wingmen[0].Pilot_Name, "Vasquez");
    EXPECT_NE(scene.output().find("Hiro leaves your wing."), std::string::npos);

    // With an empty wing the menu has nothing to choose from and must say so; no further input is
    // queued for it.
    scene.player().Wingmen.clear();
    dismissMenu(scene.game());
    EXPECT_NE(scene.output().find("No wingmen fly with you."), std::string::npos);
}

TEST(Bar, OneRumourPerVisit) {
    struct Case {
        const char* name;
        bool withTarget;
        std::vector<Relationship> relations;
        const char* rumour;
    };
    // Each case holds at most one thing worth telling, so the expected sentence is unambiguous.
    // Earth Alliance at 80 is friendly and must not appear as a threat, while -100 is low enough
    // to be called Enemies.
    const std::vector<Case> cases = {
        {"a mission target", true, {{"Earth Alliance", 80}},
         "Word is that Scavenger Crew has been seen around Barrowmere in the Korvan sector.\n"},
        {"a hostile faction", false, {{"Earth Alliance", 80}, {"Juslorth Empire", -100}},
         "They say Juslorth Empire ships are prowling the lanes near here, and they are Enemies towards you.\n"},
        {"nothing to tell", false, {{"Earth Alliance", 80}}, "The talk is all of prices and old battles"},
    };
    for (const Case& c : cases) {
        BarScene scene;
        scene.random().clearScript();
        // The scene's own script is dropped first, so that this 0 is the next draw the rumour can
        // take and not one queued behind the pilot's seven.
        scene.random().script({0});
        if (c.withTarget) {
            Mission bounty;
            bounty.Target_Name = "Scavenger Crew";
            bounty.Locale_System = "Barrowmere";
            bounty.Locale_Sector = "Korvan";
            scene.player().Missions = {bounty};
        }
        scene.player().Relationships = c.relations;
        tellRumour(scene.game());
        EXPECT_NE(scene.output().find(c.rumour), std::string::npos) << c.name;
        // Same visit, second question. The small talk of the third case counts as the visit's
        // rumour too, so the refusal is expected there as well.
        tellRumour(scene.game());
        EXPECT_NE(scene.output().find("You have heard all the talk there is for now.  Come back on your next visit."),
                  std::string::npos)
            << c.name;
    }
}

TEST(Bar, TheBarMenuLeadsToEachServiceAndBack) {
    BarScene scene;
    scene.input("3\n2\n9\n");  // a rumour, the dismiss list, then an invalid number leaves
    bar(scene.game());
    const std::string out = scene.output();
    EXPECT_NE(out.find("1) Hire a wingman\n2) Dismiss a wingman\n3) Listen for rumours\n4) Back to station menu\n>"),
              std::string::npos)
        << out;
    // The wing is empty, so the dismiss list returns without reading a line and the 9 is left for
    // the bar menu.
    EXPECT_NE(out.find("No wingmen fly with you."), std::string::npos);
    EXPECT_NE(out.find("<msg 5>"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
