/*
 * Plays the dialogue that starts a new pilot, with all answers typed in advance, and checks both
 * the resulting player and the text on screen. The answers are read in a fixed order: name, ship,
 * laser, missile, bomb, so one line too many or too few shifts every later answer. Some tests run
 * the whole dialogue, others the full game with a save and a second session, and others call a
 * single pick menu or the name cleaning directly.
 */
#include <gtest/gtest.h>

#include "support/Fixtures.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "world/NewGame.h"

namespace kv {
namespace {

class NewGameTest : public ::testing::Test {
protected:
    // Plays the dialogue up to its end and hands back the harness that the fixture owns. A second
    // call replaces that harness, so references taken from the first one are no longer valid; copy
    // what is still needed.
    test::GameHarness& start(const std::string& input) {
        test::writeSmallWorld(dir.path().string());
        harness = std::make_unique<test::GameHarness>(input, 1, dir.path());
        startNewGame(harness->game());
        return *harness;
    }
    // Declared before the harness, so it is destroyed after it and the folder outlasts the game
    // that uses it.
    test::TempDir dir;
    std::unique_ptr<test::GameHarness> harness;
};

TEST_F(NewGameTest, APilotStartsWithShipWeaponsResourcesMissionAndRelations) {
    // Pilot Ada takes ship 1, laser 2, missile 31 and bomb 102. The menu numbers are the IDs of
    // the tables, which is why missiles and bombs do not start at 1.
    Player& player = start("Ada\n1\n2\n31\n102\n").player();
    EXPECT_EQ(player.Pilot_Name, "Ada");
    // Name belongs to the ship, and the pilot's own name is kept apart in Pilot_Name.
    EXPECT_EQ(player.Name, "Arcon");
    // One weapon of each kind is in use. The Arcon has two laser banks, so the second stays free.
    EXPECT_EQ(player.ULB, 1);
    EXPECT_EQ(player.UMT, 1);
    EXPECT_EQ(player.UBH, 1);
    EXPECT_EQ(player.Laser_Banks[0].Weapon.Weapon_Name, "Ion-Particle Blaster");
    EXPECT_EQ(player.CEXPLvl, 1);
    EXPECT_EQ(player.CEXPTNL, 4599);
    EXPECT_EQ(player.CEXP, 0);
    EXPECT_EQ(player.Rank, "Private");
    EXPECT_EQ(player.Affiliated, "Earth Alliance");
    EXPECT_EQ(player.Race, "");
    const Resources& r = player.Cargo;
    EXPECT_EQ(r.Xarn, 200);
    EXPECT_EQ(r.Rubies, 120);
    EXPECT_EQ(r.Diamonds, 100);
    EXPECT_EQ(r.Draconic, 200);
    EXPECT_EQ(r.Lithium, 160);
    EXPECT_EQ(r.Platinum, 0);
    EXPECT_EQ(r.Uranium, 40);
    EXPECT_EQ(r.Plutonium, 25);
    EXPECT_EQ(r.Nuclear_Waste, 10);
    // Fatal on a mismatch, because the lines below index into the list.
    ASSERT_EQ(player.Missions.size(), 1u);
    EXPECT_EQ(player.Missions[0].ID, 3);
    EXPECT_EQ(player.Missions[0].Name, "First Steps");
    EXPECT_EQ(player.Missions[0].Locale_Sector, "No Information");
    EXPECT_EQ(player.Missions[0].Item_Reward, "No Reward");
    ASSERT_EQ(player.Relationships.size(), 3u);
    EXPECT_EQ(player.Relationships[0].Relation_Name, "Earth Alliance");
    EXPECT_EQ(player.Relationships[0].Relation_Affinity, 80);
    EXPECT_EQ(player.Relationships[1].Relation_Name, "Juslorth Empire");
    EXPECT_EQ(player.Relationships[1].Relation_Affinity, -100);
    EXPECT_EQ(player.Relationships[2].Relation_Name, "Sluikan Imperium");
    EXPECT_EQ(player.Relationships[2].Relation_Affinity, -85);
}

// The name is the whole line typed; the next question reads its own answer, and
// the name comes back unchanged from a save.
TEST(PilotNames, TheWholeLineTrimmedAndShortenedSurvivesASave) {
    struct Case {
        std::string typed;
        std::string name;
        int askedAgain;
    };
    // The third name is cut after 24 characters, blanks included: 10 + 1 + 10 + 1 + 2 ends it at
    // "UV". The fourth is really three lines, an empty one, a blank one and Zara, so the question
    // is put two more times.
    const Case cases[] = {
        {"Zara Quill", "Zara Quill", 0},
        {"   Zara Quill \t ", "Zara Quill", 0},
        {"ABCDEFGHIJ KLMNOPQRST UVWXYZabcd", "ABCDEFGHIJ KLMNOPQRST UV", 0},
        {"\n   \nZara", "Zara", 2},
        {"Zed O'Neil", "Zed O'Neil", 0},
    };
    for (const Case& c : cases) {
        test::TempDir folder;
        test::writeSmallWorld(folder.path().string());
        // The 1 before the name starts the new game; after the name come ship 2, laser 1, missile
        // 31 and bomb 102, and the last two answers go to the menu that follows.
        test::GameHarness first("1\n" + c.typed + "\n2\n1\n31\n102\n5\n7\n", 1, folder.path());
        first.run();
        EXPECT_EQ(first.player().Pilot_Name, c.name) << c.typed;
        EXPECT_EQ(first.player().Name, "Osprey") << c.typed;  // the ship menu got its own "2"
        const std::string out = first.output();
        // This is the text for an invalid choice. Its absence shows that no second word of the
        // name was left over for the ship menu to read.
        EXPECT_EQ(test::countOf(out, "Message 5."), 0) << c.typed;
        // The reason is part of the searched text, so the first, ordinary question is not counted.
        EXPECT_EQ(test::countOf(out, "Your name needs at least one character.\nPlease enter your name: "),
                  c.askedAgain)
            << c.typed;

        // Shares only the folder with the first game, so the name has to come from disk. The quote
        // in O'Neil must survive that trip as well.
        test::GameHarness second("2\n7\n", 1, folder.path());
        second.run();
        EXPECT_EQ(second.player().Pilot_Name, c.name) << c.typed;
    }
}

TEST(PilotNames, CleaningALine) {
    EXPECT_EQ(cleanPilotName(""), "");
    EXPECT_EQ(cleanPilotName(" \t "), "");
    EXPECT_EQ(cleanPilotName("Ada\r"), "Ada");
    // Only the escape byte itself is dropped; the printable characters after it stay as ordinary
    // text.
    EXPECT_EQ(cleanPilotName("A\x1b[2Jda"), "A[2Jda");  // no escape reaches the screen
    // The 24th character is the blank, so the cut leaves it at the end and trimming has to happen
    // after cutting, not just before.
    EXPECT_EQ(cleanPilotName("ABCDEFGHIJKLMNOPQRSTUVW XYZ"), "ABCDEFGHIJKLMNOPQRSTUVW");  // no trailing blank
}

// Names are counted and cut by UTF-8 characters: a name of 24 characters fits
// whatever its bytes, a longer one is cut between characters, and a byte that is
// no part of a whole character (or a C1 control) is never kept.
TEST(PilotNames, CountedAndCutByCharactersNeverInsideOne) {
    const std::string e = "\xC3\xAB";  // ë
    // With one more letter this makes 24 characters but 25 bytes, so a limit counted in bytes
    // would split the last letter in two.
    const std::string twentyThree = "ABCDEFGHIJKLMNOPQRSTUVW";
    struct Case {
        const char* name;
        std::string typed;
        std::string cleaned;
    };
    // Broken bytes are dropped one by one and the text around them closes up. The C1 control is a
    // well-formed sequence and still goes. Some literals are split in two because the next letter
    // or digit is a hex digit and would otherwise be read as part of the escape.
    const Case cases[] = {
        {"24 characters ending in a two-byte one", twentyThree + e, twentyThree + e},
        {"25 characters: the last one goes whole", twentyThree + e + e, twentyThree + e},
        {"three- and four-byte characters", "\xE6\x98\x9F \xF0\x9F\x9A\x80", "\xE6\x98\x9F \xF0\x9F\x9A\x80"},
        {"a sequence cut short", "Ada\xC3", "Ada"},
        {"a lone continuation byte", "A\x80" "da", "Ada"},
        {"an overlong form", "A\xC0\xAF" "da", "Ada"},
        {"a C1 control", "A\xC2\x9B" "2Jda", "A2Jda"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cleanPilotName(c.typed), c.cleaned) << c.name;
    }
}

TEST_F(NewGameTest, ANameOfTwentyFourCharactersIsNotCalledTooLong) {
    const std::string e = "\xC3\xAB";
    const std::string name = "ABCDEFGHIJKLMNOPQRSTUVW" + e;
    const std::string out = start(name + "\n1\n1\n31\n102\n").output();
    EXPECT_EQ(out.find("A name has at most"), std::string::npos) << out;
    // The notice quotes the shortened name of 24 characters, not the 25 that were typed. The
    // dialogue goes on without asking again, so the remaining answers still fit.
    const std::string longer = start(name + e + "\n1\n1\n31\n102\n").output();
    EXPECT_NE(longer.find("A name has at most 24 characters; yours is " + name + "."), std::string::npos) << longer;
}

// Without a terminal, a pick outside the list takes the default at once and asks nothing more. The
// offers run from 1 to 5 for ships, 1 to 6 for lasers, 31 to 36 for missiles and 102 to 105 for
// bombs, and the default is the first of each. Text that is no number counts as not offered.
TEST_F(NewGameTest, PickMenusFallBackToTheirDefaults) {
    struct Case {
        std::string typed;
        int (*menu)(Game&);
        int expected;
    };
    const Case cases[] = {{"0", pickStartingShip, 1},    {"6", pickStartingShip, 1},
                          {"5", pickStartingShip, 5},    {"7", pickStartingLaser, 1},
                          {"6", pickStartingLaser, 6},   {"37", pickStartingMissile, 31},
                          {"3", pickStartingMissile, 31}, {"36", pickStartingMissile, 36},
                          {"101", pickStartingBomb, 102}, {"105", pickStartingBomb, 105},
                          {"x", pickStartingBomb, 102}};
    for (const Case& c : cases) {
        test::TempDir folder;
        test::writeSmallWorld(folder.path().string());
        test::GameHarness h(c.typed + "\n", 1, folder.path());
        EXPECT_EQ(c.menu(h.game()), c.expected) << c.typed;
    }
}

// On a terminal a pick that is not offered asks again, the bomb as every other pick:
// "1" at the bomb list fits no Destructor behind the player's back.
TEST_F(NewGameTest, OnATerminalAPickNotOfferedAsksAgain) {
    struct Case {
        std::string typed;
        int (*menu)(Game&);
        int expected;
    };
    // Each row holds its wrong picks first and a valid one last; "x\n0\n103" is refused twice and
    // then accepted.
    const Case cases[] = {{"1\n104", pickStartingBomb, 104}, {"x\n0\n103", pickStartingBomb, 103},
                          {"9\n2", pickStartingShip, 2}, {"30\n36", pickStartingMissile, 36}};
    for (const Case& c : cases) {
        test::TempDir folder;
        test::writeSmallWorld(folder.path().string());
        TerminalFlags terminal;
        // Set before the harness is built, since the flags are passed to its constructor.
        terminal.outputIsTerminal = true;
        test::GameHarness h(c.typed + "\n", 1, folder.path(), terminal);
        EXPECT_EQ(c.menu(h.game()), c.expected) << c.typed;
        // One read for each typed line: two line breaks inside the text mean three lines and three
        // reads. Fewer would mean a default was taken, more that a valid pick was questioned.
        EXPECT_EQ(h.game().console.readCount(), static_cast<std::size_t>(test::countOf(c.typed, "\n") + 1))
            << c.typed;
    }
}

// The mission a new pilot holds is named, with where to report it.
TEST_F(NewGameTest, TheNewPilotIsToldOfTheStartingMission) {
    auto& harness = start("Ada\n1\n1\n31\n102\n");
    const std::string out = harness.output();
    ASSERT_EQ(harness.player().Missions.size(), 1u);
    const Mission& mission = harness.player().Missions[0];
    // An empty name would let the search below succeed on a message that names nothing.
    ASSERT_FALSE(mission.Name.empty());
    EXPECT_NE(out.find("Fleet Command has given you your first mission: " + mission.Name + ".\n" +
                       mission.Description + "\nReport it at the Bounty Office or the Earth Alliance Field Office"),
              std::string::npos)
        << out;
}

TEST_F(NewGameTest, TheMenusShowTheirHeadingsOptionsAndPrompts) {
    const std::string out = start("Ada\n1\n1\n31\n102\n").output();
    // Each searched piece runs from the end of one menu into the heading of the next, so it checks
    // the order of the menus as well as their wording.
    EXPECT_NE(out.find("Please enter your name: \n> \n\nMessage 3.\n1) Arcon\n2) Osprey\n3) Rifter\n4) Incurses\n"
                       "5) Morgul\n>\nMessage 4.\n1) Low-Tech Phaser Array\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("6) Lightron Blaster\n> \nMessage 10.\n31) Calamity Lite Standard\n"), std::string::npos);
    EXPECT_NE(out.find("36) Serpent Lite\n>\nFleet Command has cleared the following bombs for new pilots.  "
                       "Please choose your starting bomb:\n102) Destructor\n"),
              std::string::npos);
    // The bomb menu prints its own sentence as heading, not a numbered message like the menus
    // before it.
    EXPECT_EQ(out.find("Message 11."), std::string::npos);
    EXPECT_NE(out.find("105) Nako Advanced\n>\n"), std::string::npos);
}

}  // namespace
}  // namespace kv
