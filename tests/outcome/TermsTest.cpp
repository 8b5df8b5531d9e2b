/*
 * Plays the talk between two ships with typed answers and scripted random draws, then checks the
 * printed text and the states left behind. The Terms tests run offerTerms: a hail menu, a menu of
 * terms, and a roll that ends in nothing, a surrender or a ransom. The EnemyHail tests run
 * enemyHail, which picks terms, an offer of surrender or silence from the two hulls. Draws are
 * consumed in the order of the code under test, so a script fits just that order, and scriptedLeft
 * tells how far a talk got.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OutcomeFixture.h"
#include "battle/Communications.h"
#include "context/Game.h"

namespace kv::test {
namespace {

// Random::script is given a deque here, so draws kept in a vector, as in the case tables, are
// copied over first.
void script(Random& random, const std::vector<int>& draws) { random.script(std::deque<int>(draws.begin(), draws.end())); }

class Terms : public ::testing::Test {
protected:
    void SetUp() override {
        Player& p = f.player();
        p.Name = "Kestrel";
        p.MHPoints = 100;
        p.HPoints = 30;
        p.Battle_State = "In Battle";
        p.Cargo.Xarn = 1000;
    }

    // Starts without typed input, so a test calls setInput before it offers terms. The loops over
    // cases build a fixture of their own instead, as output and leftover draws would carry over
    // from one case to the next.
    OutcomeFixture f;
};

TEST_F(Terms, MenusAsShownAndAnsweredEveryTime) {
    f.setInput("2\n2\n");
    f.random().script({0});  // t = 1: nothing more
    offerTerms(f.game());
    // "we are being hailed" once: as the heading of the hail menu.
    EXPECT_EQ(f.output(), msgLine(2002) + "1) Ignore it\n2) Answer the hail\n>\n" + msgLine(2005) +
                              "1) Tell them to go to hell\n2) Accept their terms...\n>\n");
    EXPECT_EQ(f.game().choices.battleChoice, 2);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

struct MenuAnswerCase {
    const char* typed;
    // True if the talk reached the terms roll, which takes the single scripted draw.
    bool rolled;
    bool invalidShown;
};

// An answer outside the menu prints message 5 and counts as going on: "7" at the hail still leads
// to the terms, and "x" at the terms still leads to the roll. A valid "1" at either menu ends the
// talk with the draw unused.
TEST_F(Terms, IgnoringOrRefusingEndsTheTalkInvalidInputAnswers) {
    const std::vector<MenuAnswerCase> cases = {
        {"1\n", false, false},  {"2\n1\n", false, false}, {"7\n2\n", true, true},
        {"2\nx\n", true, true}, {"0\n0\n", true, true},
    };
    for (const MenuAnswerCase& c : cases) {
        OutcomeFixture g(c.typed);
        g.random().script({0});
        offerTerms(g.game());
        EXPECT_EQ(g.random().scriptedLeft(), c.rolled ? 0u : 1u) << c.typed;
        EXPECT_EQ(g.output().find(msgLine(5)) != std::string::npos, c.invalidShown) << c.typed;
    }
}

struct TermsRollCase {
    int t;
    const char* state;  // the player's state afterwards
    bool stripped;
    bool ransom;
};

// The values sit on both sides of each edge of the roll: 45 leaves the battle as it is, 46 to 83
// is a surrender, and 84 brings the ransom.
TEST_F(Terms, OutcomeByTheTermsRoll) {
    const std::vector<TermsRollCase> cases = {
        {1, "In Battle", false, false},  {45, "In Battle", false, false}, {46, "Surrendered", true, false},
        {83, "Surrendered", true, false}, {84, "In Battle", false, true},  {90, "In Battle", false, true},
    };
    for (const TermsRollCase& c : cases) {
        // The "n" is read by the ransom question; the other outcomes leave it unread. SetUp fills
        // the shared fixture, so the player of this one is set up again below.
        OutcomeFixture g("2\n2\nn\n");
        Player& p = g.player();
        p.Name = "Kestrel";
        p.MHPoints = 100;
        p.HPoints = 30;
        p.Battle_State = "In Battle";
        p.Cargo.Xarn = 1000;
        // t, then the capture roll (2: surrendered, not captured) or the ransom draws.
        script(g.random(), {c.t - 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});

        offerTerms(g.game());

        EXPECT_EQ(p.Battle_State, c.state) << "t " << c.t;
        EXPECT_EQ(p.HPoints, c.stripped ? 0.0f : 30.0f) << "t " << c.t;
        // A surrendered ship is left with a single space as its name, not an empty one.
        EXPECT_EQ(p.Name, c.stripped ? " " : "Kestrel");
        EXPECT_EQ(g.output().find("Pay the ransom?") != std::string::npos, c.ransom) << "t " << c.t;
        EXPECT_EQ(p.Cargo.Xarn, 1000);  // the ransom was refused
    }
}

// The tested edges give capture for 1, for 9 to 18 and for 25, with plain surrender for 2 to 8 and
// 19 to 24.
TEST_F(Terms, CaptureByTheCaptureRoll) {
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "Captured"},     {2, "Surrendered"}, {8, "Surrendered"}, {9, "Captured"},    {13, "Captured"},
        {18, "Captured"},    {19, "Surrendered"}, {24, "Surrendered"}, {25, "Captured"},
    };
    for (const auto& [c, state] : cases) {
        OutcomeFixture g("2\n2\n");
        g.player().MHPoints = 100;
        g.player().HPoints = 30;
        // A draw of 50 makes t = 51, well inside the surrender range, so the second draw is the
        // capture roll; c - 1 because the roll adds one to its draw.
        g.random().script({50, c - 1});
        offerTerms(g.game());
        EXPECT_EQ(g.player().Battle_State, state) << "c " << c;
        EXPECT_EQ(g.player().HPoints, 0.0f);
    }
}

// Each share is the draw plus ten percent, with the fraction dropped: a draw of 20 asks 30% of 50
// Diamonds, which is 15, and a draw of 5 asks 15% of 7 Nuclear_Waste, 1.05, which becomes 1.
TEST_F(Terms, RansomAsksForAShareOfEachResourceAndPayingTakesIt) {
    Player& p = f.player();
    p.Cargo = {};
    p.Cargo.Xarn = 1000;
    p.Cargo.Diamonds = 50;
    p.Cargo.Platinum = 200;
    p.Cargo.Uranium = -40;  // a debt is not asked for
    p.Cargo.Nuclear_Waste = 7;
    f.setInput("2\n2\ny\n");
    // t = 84, the count, then one share a resource in display order:
    // Xarn 10%, Rubies -, Diamonds 30%, Draconic -, Lithium -, Platinum 20%, Uranium -, Plutonium -, Waste 15%.
    script(f.random(), {83, 4, 0, 5, 20, 7, 7, 10, 20, 20, 5});

    offerTerms(f.game());

    const std::string out = f.output();
    const std::string demand = msgLine(1000) + "Ransom:\nXarn: 100\nDiamonds: 15\nPlatinum: 40\nNuclear Waste: 1\n\n\n"
                               "Pay the ransom?\n(y)es/(n)o:>";
    // Without this check a shorter output would wrap the unsigned subtraction below and make
    // substr throw.
    ASSERT_GE(out.size(), demand.size());
    EXPECT_EQ(out.substr(out.size() - demand.size()), demand) << out;
    EXPECT_EQ(p.Cargo.Xarn, 900);
    EXPECT_EQ(p.Cargo.Diamonds, 35);
    EXPECT_EQ(p.Cargo.Platinum, 160);
    EXPECT_EQ(p.Cargo.Uranium, -40);
    EXPECT_EQ(p.Cargo.Nuclear_Waste, 6);
    EXPECT_EQ(p.Battle_State, "In Battle");
    // A resource that is missing or in debt still uses up its draw, so all eleven are gone.
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
}

// With nothing in the hold the heading and the question still appear, without a resource between
// them. In the second half Rubies get a draw of 20, so 30% of 300 is asked, and "no" leaves all
// 300.
TEST_F(Terms, RefusedRansomTakesNothingAndAnEmptyHoldIsAskedNothing) {
    f.player().Cargo = {};
    f.setInput("2\n2\nY\n");
    script(f.random(), {89, 8, 20, 20, 20, 20, 20, 20, 20, 20, 20});
    offerTerms(f.game());
    EXPECT_NE(f.output().find("Ransom:\n\n\nPay the ransom?\n(y)es/(n)o:>"), std::string::npos);
    EXPECT_EQ(f.player().Cargo.Xarn, 0);

    OutcomeFixture g("2\n2\nno\n");
    g.player().Cargo.Rubies = 300;
    script(g.random(), {83, 0, 20, 20, 20, 20, 20, 20, 20, 20, 20});
    offerTerms(g.game());
    EXPECT_NE(g.output().find("Rubies: 90\n"), std::string::npos);
    EXPECT_EQ(g.player().Cargo.Rubies, 300);
}

struct EnemyHailCase {
    const char* name;
    float actorHull;
    float playerHull;
    std::vector<int> draws;
    const char* offer;  // "terms", "surrender" or "" for nothing
    // The draws taken by the decision to hail; a short roll does not stop the later ones, so a
    // weak enemy facing a fit player uses three.
    int drawsUsed;
};

// Terms need an enemy above 75 and a player above 0 but not above 35. A surrender needs an enemy
// below 15, a player of at least 30, and draws of at least 6, 7 and 4 in that order.
TEST(EnemyHail, TermsWhenStrongSurrenderWhenWeak) {
    const std::vector<EnemyHailCase> cases = {
        {"strong enemy, weak player", 80, 35, {}, "terms", 0},
        {"enemy not above 75", 75, 20, {}, "", 0},
        {"player above 35", 80, 36, {}, "", 0},
        {"player at 0", 80, 0, {}, "", 0},
        {"weak enemy, rolls clear", 10, 30, {6, 7, 4}, "surrender", 3},
        {"weak enemy, first roll short", 10, 90, {5, 9, 9}, "", 3},
        {"weak enemy, second roll short", 10, 90, {9, 6, 9}, "", 3},
        {"weak enemy, third roll short", 10, 90, {9, 9, 3}, "", 3},
        {"weak enemy, player below 30", 14, 29, {9, 9, 9}, "", 0},
        {"enemy not below 15", 15, 90, {9, 9, 9}, "", 0},
    };
    for (const EnemyHailCase& c : cases) {
        // The "1" ignores the hail or asks for the message again. If the surrender menu were then
        // asked a second time, the "2" would take the surrender and the state check below would
        // fail.
        OutcomeFixture f("1\n2\n");
        EnemyShip enemy;
        setHull(enemy, c.actorHull);
        enemy.Battle_State = "In Battle";
        setHull(f.player(), c.playerHull);
        std::vector<int> draws = c.draws;
        // One spare draw, so that a roll too many shows up in the count of those left.
        draws.push_back(0);
        script(f.random(), draws);

        enemyHail(f.game(), enemy);

        const std::string out = f.output();
        const std::string offer(c.offer);
        EXPECT_EQ(out.find("1) Ignore it") != std::string::npos, offer == "terms") << c.name;
        EXPECT_EQ(out.find(msgLine(2006)) != std::string::npos, offer == "surrender") << c.name;
        EXPECT_EQ(out.empty(), offer.empty()) << c.name;
        EXPECT_EQ(f.random().scriptedLeft(), draws.size() - static_cast<std::size_t>(c.drawsUsed)) << c.name;
        EXPECT_EQ(enemy.Battle_State, "In Battle") << c.name;  // "1": asked to retransmit
    }
}

// Any answer but "1" tried here takes the surrender, the invalid "9" included.
TEST(EnemyHail, DemandingTheBoardingTakesTheSurrender) {
    for (const auto& [typed, state] : std::vector<std::pair<const char*, const char*>>{
             {"2\n", "Surrendered"}, {"9\n", "Surrendered"}, {"1\n", "In Battle"}}) {
        OutcomeFixture f(typed);
        EnemyShip enemy;
        setHull(enemy, 5);
        enemy.Battle_State = "In Battle";
        setHull(f.player(), 60);
        f.random().script({9, 9, 9});
        enemyHail(f.game(), enemy);
        EXPECT_EQ(enemy.Battle_State, state) << typed;
        EXPECT_EQ(f.player().Battle_State, "");
        const std::string menu = msgLine(2002) + msgLine(2006) + "1) Ask them to retransmit their message\n"
                                 "2) Demand that they cease hostile activities and prepare to be boarded\n>\n";
        // Just the start is compared, since the text after the menu depends on the answer.
        EXPECT_EQ(f.output().substr(0, menu.size()), menu);
    }
}

}  // namespace
}  // namespace kv::test
