/*
 * Follows a hail from the affinity bands through the answer roll, the request menu and the reply,
 * and then plays whole hails of a planet and of a ship. Each random draw is scripted in the order
 * in which the code takes it, and scriptedLeft shows whether too many or too few were taken. A
 * roll is its draw plus one, and a second draw picks a message within a group. Whole hails are
 * judged by their printed text and by the noBattle and hailDone flags.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OutcomeFixture.h"
#include "battle/Communications.h"
#include "context/Game.h"

namespace kv::test {
namespace {

// High starts at 26, Middle runs from -21 to 24 and Low starts at -23 and goes down. The single
// values 25 and -22 belong to none of the three and give Between, which later tests show to be
// silent.
TEST(AffinityBand, BandsWithTheirTwoGaps) {
    const std::vector<std::pair<int, AffinityBand>> cases = {
        {80, AffinityBand::High},      {26, AffinityBand::High},    {25, AffinityBand::Between},
        {24, AffinityBand::Middle},    {0, AffinityBand::Middle},   {-21, AffinityBand::Middle},
        {-22, AffinityBand::Between},  {-23, AffinityBand::Low},    {-100, AffinityBand::Low},
    };
    for (const auto& [affinity, band] : cases) {
        EXPECT_EQ(affinityBand(affinity), band) << affinity;
    }
}

struct AnswerCase {
    int affinity;
    int roll;  // r, 1 to 300
    bool answers;
    int message;  // 0: nothing printed
};

// At affinity 30 the hail is answered at r 179 and ignored at r 180. In the gaps at 25 and -22 it
// is answered even at r 250 and r 300, and nothing is printed.
TEST(HailAnswer, RollDecidesAndTheBandPicksTheMessage) {
    const std::vector<AnswerCase> cases = {
        {30, 179, true, 47},   {30, 180, false, 57}, {0, 1, true, 67},      {0, 300, false, 77},
        {-30, 100, true, 87},  {-30, 250, false, 97}, {25, 250, true, 0},   {-22, 300, true, 0},
    };
    for (const AnswerCase& c : cases) {
        OutcomeFixture f;
        // The draw of 3 selects the message three past the group's first, so affinity 30 with r
        // 179 prints 47 + 3 = 50. The 99 is a spare that must remain unused.
        f.random().script({c.roll - 1, 3, 99});
        EXPECT_EQ(hailAnswer(f.game(), c.affinity), c.answers) << c.affinity << " r " << c.roll;
        if (c.message == 0) {
            EXPECT_EQ(f.output(), "");
            EXPECT_EQ(f.random().scriptedLeft(), 2u);  // no message drawn
        } else {
            EXPECT_EQ(f.output(), msgLine(c.message + 3));
            EXPECT_EQ(f.random().scriptedLeft(), 1u);
        }
    }
}

struct RequestMenuCase {
    int affinity;
    bool listsEnemies;
    bool listsSurrender;
};

// Checks both edges of each optional line: enemies are listed from 78 up, and surrender from -74
// down. The numbers of the other lines stay fixed when one is left out.
TEST(HailRequestMenu, ConditionalLines) {
    const std::vector<RequestMenuCase> cases = {
        {80, true, false}, {78, true, false}, {77, false, false}, {0, false, false},
        {-73, false, false}, {-74, false, true}, {-80, false, true},
    };
    for (const RequestMenuCase& c : cases) {
        OutcomeFixture f("5\n");
        EXPECT_EQ(hailRequestMenu(f.game(), c.affinity), 5);
        std::string expected = msgLine(1) + "1) Ask for Information\n";
        if (c.listsEnemies) expected += "2) Check for enemies in the area\n";
        if (c.listsSurrender) expected += "3) Demand surrender\n";
        expected += "4) Ask for trade\n5) Nothing\n>\n\n";
        EXPECT_EQ(f.output(), expected) << c.affinity;
        // The choice is both returned and stored in the game, and the two must agree.
        EXPECT_EQ(f.game().choices.battleChoice, 5);
    }
}

struct RequestChoiceCase {
    int affinity;
    const char* typed;
    int expected;
    bool invalid;
};

TEST(HailRequestMenu, UnlistedChoicesCountAsInformation) {
    const std::vector<RequestChoiceCase> cases = {
        {0, "3\n", 1, true},  {0, "2\n", 1, true},   {80, "3\n", 1, true}, {-80, "2\n", 1, true},
        {0, "6\n", 1, true},  {0, "x\n", 1, true},   {80, "2\n", 2, false}, {-80, "3\n", 3, false},
        {0, "4\n", 4, false},
    };
    for (const RequestChoiceCase& c : cases) {
        OutcomeFixture f(c.typed);
        EXPECT_EQ(hailRequestMenu(f.game(), c.affinity), c.expected) << c.affinity << ' ' << c.typed;
        EXPECT_EQ(f.output().find(msgLine(5)) != std::string::npos, c.invalid);
        EXPECT_EQ(f.game().choices.battleChoice, c.expected);
    }
}

// A reply is one of `span` messages that start at `base`, chosen by whether the request was
// granted and by the affinity band.
struct ReplyCase {
    int request;
    int affinity;
    bool granted;
    int base;
    int span;
};

TEST(PlanetReply, MessageBasesAndSpans) {
    // Affinities 50, 0 and -50 stand for the High, Middle and Low bands. Request 5 has no refused
    // rows because it is granted at any roll tried here.
    const std::vector<ReplyCase> cases = {
        {1, 50, true, 107, 3},  {1, 50, false, 117, 2},  {1, 0, true, 127, 2},   {1, 0, false, 137, 3},
        {1, -50, true, 147, 2}, {1, -50, false, 157, 3}, {2, 50, true, 167, 3},  {2, 50, false, 177, 2},
        {2, 0, true, 187, 2},   {2, 0, false, 197, 3},   {2, -50, true, 207, 2}, {2, -50, false, 217, 3},
        {3, 50, true, 227, 3},  {3, 50, false, 237, 2},  {3, 0, true, 247, 2},   {3, 0, false, 257, 3},
        {3, -50, true, 267, 2}, {3, -50, false, 277, 3}, {4, 50, true, 287, 3},  {4, 50, false, 297, 2},
        {4, 0, true, 307, 2},   {4, 0, false, 317, 3},   {4, -50, true, 327, 2}, {4, -50, false, 337, 3},
        {5, 50, true, 347, 5},  {5, 0, true, 367, 5},    {5, -50, true, 397, 5},
    };
    for (const ReplyCase& c : cases) {
        // The last message of the span, then one past it wrapping to the base.
        for (const int pick : {c.span - 1, c.span}) {
            OutcomeFixture f;
            // 179 is the last roll that grants and 180 the first that refuses, so both sides of
            // the cut are covered.
            const int h = c.granted ? 179 : 180;
            f.random().script({h - 1, pick});
            EXPECT_EQ(planetReply(f.game(), c.affinity, c.request), c.granted)
                << "request " << c.request << " affinity " << c.affinity;
            // With base 107 and span 3, pick 2 prints message 109 and pick 3 wraps around to 107.
            EXPECT_EQ(f.output(), msgLine(c.base + pick % c.span))
                << "request " << c.request << " affinity " << c.affinity << " granted " << c.granted;
        }
    }
}

TEST(PlanetReply, NothingIsGrantedWhateverTheRoll) {
    OutcomeFixture f;
    // A draw of 199 is roll 200, which would refuse requests 1 to 4. It is taken even though it
    // changes nothing: if it were skipped, it would pick the message itself, 367 + 199 % 5 = 371.
    f.random().script({199, 0});
    EXPECT_TRUE(planetReply(f.game(), 0, 5));
    EXPECT_EQ(f.output(), msgLine(367));
}

TEST(PlanetReply, BetweenTheBandsGrantedInSilence) {
    for (const int affinity : {25, -22}) {
        OutcomeFixture f;
        // The reply roll is still taken, but no message is drawn, so one of the two draws remains.
        f.random().script({199, 0});
        EXPECT_TRUE(planetReply(f.game(), affinity, 3)) << affinity;
        EXPECT_EQ(f.output(), "");
        EXPECT_EQ(f.random().scriptedLeft(), 1u);
    }
}

// The player's standing with the faction of the other side, set up front.
void knowFaction(Player& player, const std::string& faction, int affinity) {
    // This replaces the whole list. Because the faction is already known, the hail spends no draw
    // on a first affinity, and the scripts can begin with the answer roll.
    player.Relationships = {{faction, affinity}};
}

struct HailPlanetCase {
    const char* name;
    int affinity;
    std::vector<int> draws;
    const char* typed;
    bool noBattle;
    bool hailDone;
    std::vector<std::string> pieces;  // printed after the request menu, in this order; the last ends the output
};

// True when every piece occurs in `out` after the previous one, and the last ends it.
::testing::AssertionResult printedInOrder(const std::string& out, const std::vector<std::string>& pieces) {
    // The search starts at the last prompt, so that words in the menu can't satisfy a piece. An
    // ignored hail shows no menu, and then the whole output is searched.
    std::size_t from = out.rfind(">\n\n");
    from = from == std::string::npos ? 0 : from;
    for (const std::string& piece : pieces) {
        const std::size_t at = out.find(piece, from);
        if (at == std::string::npos) {
            return ::testing::AssertionFailure() << "missing \"" << piece << "\" in\n" << out;
        }
        // Moving past each match enforces the order, and after the loop it leaves `from` at the
        // end of the last piece for the check that nothing follows.
        from = at + piece.size();
    }
    if (!pieces.empty() && from != out.size()) {
        return ::testing::AssertionFailure() << "more after \"" << pieces.back() << "\" in\n" << out;
    }
    return ::testing::AssertionSuccess();
}

// An answer draw of 299 makes r 300, which is ignored, and a reply draw of 199 makes roll 200,
// which is refused. The trade case scripts only two draws because the disposition decides it
// without a reply roll. The last draw of 1 under "nothing" gives message 367 + 1 = 368.
TEST(HailPlanet, RequestsAndTheirFlags) {
    // Draws: the answer roll, the answer message, then the reply roll and message;
    // asking about enemies draws the next trip's encounter last.
    const std::vector<HailPlanetCase> cases = {
        {"ignored", 0, {299, 0}, "", false, true, {msgLine(2000)}},
        {"information granted", 0, {0, 0, 0, 0}, "1\n", false, true,
         {msgLine(127), "Planet: Vel\nFaction: Sluikan Imperium\nDisposition toward you: Ambivalent (0)\n",
          "Standing defenses: 1\n  Flak Battery (integrity 40)\nStanding shields: 0\n\n", msgLine(2001)}},
        {"information refused", 0, {0, 0, 199, 0}, "1\n", false, true, {msgLine(137)}},
        {"enemies granted", 80, {0, 0, 0, 0, 0, 0}, "2\n", false, true,
         {msgLine(167), "Hostile ships lie in wait", msgLine(2001)}},
        {"surrender granted", -80, {0, 0, 0, 0}, "3\n", true, false, {msgLine(267)}},
        {"surrender refused", -80, {0, 0, 199, 0}, "3\n", false, false, {msgLine(277)}},
        {"trade refused below Warm", 0, {0, 0}, "4\n", false, false,
         {"They will not trade with you: their disposition toward you is Ambivalent.\n\n"}},
        {"nothing", 0, {0, 0, 199, 1}, "5\n", false, true, {msgLine(368)}},
    };
    for (const HailPlanetCase& c : cases) {
        OutcomeFixture f(c.typed);
        knowFaction(f.player(), "Sluikan Imperium", c.affinity);
        Planet planet;
        planet.Name = "Vel";
        planet.Affiliation = "Sluikan Imperium";
        PlanetaryDefense standing;
        standing.Name = "Flak Battery";
        standing.Integrity = 40;
        // Its integrity is left as constructed. The expected report counts one standing defense,
        // so this one must be left out of it.
        PlanetaryDefense fallen;
        fallen.Name = "Fallen Battery";
        planet.Defenses = {standing, fallen};
        // Wrapping the literal in std::string compares the text; two plain character pointers
        // would compare addresses.
        f.game().battle.hailDone = c.name == std::string("surrender refused");  // cleared by a refusal
        f.random().script(std::deque<int>(c.draws.begin(), c.draws.end()));

        hailPlanet(f.game(), planet);

        // Of these cases, only the granted surrender calls the battle off.
        EXPECT_EQ(f.game().battle.noBattle, c.noBattle) << c.name;
        EXPECT_EQ(f.game().battle.hailDone, c.hailDone) << c.name;
        EXPECT_TRUE(printedInOrder(f.output(), c.pieces)) << c.name;
        EXPECT_EQ(f.random().scriptedLeft(), 0u) << c.name;
    }
}

struct HailShipCase {
    const char* name;
    int affinity;
    std::vector<int> draws;
    const char* typed;
    bool hailDone;
    const char* lastLine;
};

TEST(HailShip, RequestsAndTheirFlags) {
    // Unlike a planet, a ship gives no reply roll: information, surrender, trade and nothing use
    // just the two draws of the answer. Asking about enemies takes two more for the next
    // encounter. A demand for surrender prints nothing after the prompt.
    const std::vector<HailShipCase> cases = {
        {"ignored", 30, {299, 2}, "", true, "[msg 2000]\n"},
        {"information", 30, {0, 2}, "1\n", true, "Disposition toward you: Warm (30)\n\n"},
        {"enemies", 80, {0, 2, 0, 0}, "2\n", true, "trips of other lengths are clear.\n\n"},
        {"surrender demanded", -80, {0, 2}, "3\n", false, ">\n\n"},
        {"trade refused below Warm", 24, {0, 2}, "4\n", false, "disposition toward you is Acquaintances.\n\n"},
        {"nothing", 30, {0, 2}, "5\n", true, ">\n\n"},
    };
    for (const HailShipCase& c : cases) {
        OutcomeFixture f(c.typed);
        knowFaction(f.player(), "Juslorth Empire", c.affinity);
        f.game().enemies.Affiliated = "Juslorth Empire";
        f.game().battle.noBattle = true;  // the demand on a ship clears it: the fight goes on
        f.random().script(std::deque<int>(c.draws.begin(), c.draws.end()));

        hailShip(f.game());

        EXPECT_EQ(f.game().battle.hailDone, c.hailDone) << c.name;
        EXPECT_EQ(f.game().battle.noBattle, c.name != std::string("surrender demanded")) << c.name;
        const std::string out = f.output();
        const std::string last(c.lastLine);
        // If the output were shorter than the expected ending, the unsigned subtraction below
        // would wrap and substr would throw, so the test stops here first.
        ASSERT_GE(out.size(), last.size()) << c.name;
        EXPECT_EQ(out.substr(out.size() - last.size()), last) << c.name << "\n" << out;
        EXPECT_EQ(f.random().scriptedLeft(), 0u) << c.name;
    }
}

TEST(HailShip, AStrangerFactionIsMetFirst) {
    OutcomeFixture f("5\n");
    f.player().Relationships.clear();
    f.game().enemies.Affiliated = "Vorn Collective";
    // The second draw makes r 1, which is answered, and the third picks the first message. An
    // affinity of 20 lies in the Middle band, hence message 67.
    f.random().script({40, 0, 0});  // affinity 40 % 41 - 20 = 20, answered
    hailShip(f.game());
    ASSERT_EQ(f.player().Relationships.size(), 1u);
    EXPECT_EQ(f.player().Relationships[0].Relation_Affinity, 20);
    EXPECT_NE(f.output().find(msgLine(67)), std::string::npos);
}

}  // namespace
}  // namespace kv::test
