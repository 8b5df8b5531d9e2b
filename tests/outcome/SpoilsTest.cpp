/*
 * Checks what awardSpoils hands out after a ship battle or an assault on a planet: cargo,
 * experience, promotions, kill counts and met bounties. Ship battles are read from the enemy force
 * and the battle state, while assaults also pass the planet. salvageShare and planetYield are
 * tested by themselves as well, for the exact shares. The draws are scripted beforehand, one for
 * each resource of a paying enemy or planet, so leftover draws prove that nobody else was paid.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "OutcomeFixture.h"
#include "battle/BattleOutcome.h"
#include "context/Game.h"

namespace kv::test {
namespace {

struct SalvageCase {
    int roll;
    int carried;
    int expected;
};

// Rolls 1 to 40 give everything, 41 to 75 give 15 percent and 76 to 100 give 25 percent. Fractions
// are cut off: 15 percent of 7 is 1.05 and gives 1, and 25 percent of 3 is 0.75 and gives 0. A
// negative amount passes through the full band unchanged.
TEST(SalvageShare, RollBandsAndTruncatedShares) {
    const std::vector<SalvageCase> cases = {
        {1, 100, 100}, {40, 7, 7},    {41, 7, 1},     {75, 7, 1},    {41, 100, 15},
        {76, 3, 0},    {76, 100, 25}, {100, 100, 25}, {60, 0, 0},    {30, -8, -8},
    };
    for (const SalvageCase& c : cases) {
        Random random;
        random.script({c.roll - 1});
        EnemyShip ship;
        ship.Cargo.Platinum = c.carried;
        EXPECT_EQ(salvageShare(ship, Resource::Platinum, random), c.expected) << "roll " << c.roll;
        // The roll is kept on the ship as well, counted from 1.
        EXPECT_EQ(ship.Salvage_Roll, c.roll);
    }
}

// Nine draws of one enemy's shares, all in the band that yields the full amount.
std::vector<int> fullShares() { return std::vector<int>(9, 0); }

// Random takes its script as a deque, while the tests build theirs as vectors.
void script(Random& random, const std::vector<int>& draws) { random.script(std::deque<int>(draws.begin(), draws.end())); }

class ShipBattleSpoils : public ::testing::Test {
protected:
    // The player starts with 5 Xarn, so a test can tell adding to the cargo from replacing it.
    void SetUp() override {
        Player& p = f.player();
        p.CEXPLvl = 1;
        p.CEXPTNL = 4599;
        p.Cargo.Xarn = 5;
        p.Battle_State = "In Battle";
        f.game().battle.planetBattle = false;
    }

    OutcomeFixture f;
};

TEST_F(ShipBattleSpoils, DestroyedPaysOnceSurrenderedTwiceRetreatedNothing) {
    EnemyForce& force = f.game().enemies;
    force.HPoints = 0;
    force.Battle_State = "In Battle";
    force.Cargo.Xarn = 100;
    force.Cargo.Diamonds = 40;
    force.CEXP_Reward = 50;
    // Resizing must come before the references below are taken, since growing the vector would
    // invalidate them.
    force.Escorts.resize(3);
    EnemyShip& surrendered = force.Escorts[0];
    surrendered.HPoints = 10;
    surrendered.Battle_State = "Surrendered";
    surrendered.Cargo.Xarn = 200;
    surrendered.Cargo.Nuclear_Waste = 20;
    surrendered.CEXP_Reward = 70;
    EnemyShip& retreated = force.Escorts[1];
    retreated.HPoints = 5;
    retreated.Battle_State = "Retreated";
    retreated.Cargo.Xarn = 999;
    retreated.CEXP_Reward = 1000;
    EnemyShip& outsideTheBattle = force.Escorts[2];  // not one of the E enemies
    outsideTheBattle.HPoints = 0;
    outsideTheBattle.Cargo.Xarn = 5000;
    outsideTheBattle.CEXP_Reward = 5000;
    // The count includes the force itself, so 3 means the force and its first two escorts. The
    // third escort exists but takes no part.
    f.game().battle.enemyCount = 3;

    std::vector<int> draws = fullShares();
    // The surrendered ship: Xarn by the 25% band, Nuclear Waste by the 15% band.
    draws.insert(draws.end(), {75, 0, 0, 0, 0, 0, 0, 0, 40});
    draws.insert(draws.end(), 9, 0);  // left over unless someone else is paid
    script(f.random(), draws);

    awardSpoils(f.game());

    const Player& p = f.player();
    EXPECT_EQ(p.Cargo.Xarn, 5 + 100 + 2 * 50);
    EXPECT_EQ(p.Cargo.Diamonds, 40);
    EXPECT_EQ(p.Cargo.Nuclear_Waste, 2 * 3);
    EXPECT_EQ(p.Cargo.Rubies, 0);
    // Only cargo counts twice for a surrendered ship; its 70 experience is paid once.
    EXPECT_EQ(p.CEXP, 50 + 70);
    EXPECT_EQ(f.random().scriptedLeft(), 9u);

    const std::string out = f.output();
    // The report names what was gained, 100 + 100, without the 5 already carried.
    EXPECT_NE(out.find("Salvaged 200 Xarn\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Salvaged 40 Diamonds\n"), std::string::npos);
    EXPECT_NE(out.find("Salvaged 6 Nuclear Waste\n"), std::string::npos);
    EXPECT_EQ(out.find("Rubies"), std::string::npos);
    EXPECT_NE(out.find("Combat experience gained: 120\n"), std::string::npos);
    EXPECT_EQ(out.find("level"), std::string::npos);
}

TEST_F(ShipBattleSpoils, SuccessfulRetreatPaysZerosAndRunsThePendingLevelUp) {
    EnemyForce& force = f.game().enemies;
    force.HPoints = 80;
    force.Battle_State = "In Battle";
    force.Cargo.Xarn = 100;
    force.CEXP_Reward = 50;
    f.game().battle.enemyCount = 1;
    f.game().battle.escaped = true;
    Player& p = f.player();
    p.CEXP = 4599;  // reached the threshold without the check having run

    // This draw must survive: an enemy that still stands at 80 yields no shares, so no roll is
    // made for it.
    f.random().script({7});
    awardSpoils(f.game());

    EXPECT_EQ(p.Cargo.Xarn, 5);
    EXPECT_EQ(p.CEXP, 4599);
    // Reaching the threshold exactly is enough for the promotion, even when this battle added
    // nothing.
    EXPECT_EQ(p.CEXPLvl, 2);
    EXPECT_EQ(p.CEXPTNL, 9199);
    EXPECT_EQ(f.random().scriptedLeft(), 1u);
    const std::string out = f.output();
    EXPECT_EQ(out.find("Salvaged"), std::string::npos);
    EXPECT_NE(out.find("Combat experience gained: 0\n"), std::string::npos);
    EXPECT_NE(out.find("Promoted to combat level 2!\n"), std::string::npos);
}

struct NothingPaidCase {
    bool escaped;
    const char* playerState;
    bool paid;
};

TEST_F(ShipBattleSpoils, AnEscapedPlayerWhoGaveUpIsPaidNothing) {
    // Both conditions are needed to lose the pay. A player who escaped while still "In Battle" is
    // paid for the destroyed enemy, and so is one who surrendered without escaping.
    const std::vector<NothingPaidCase> cases = {
        {true, "Surrendered", false}, {true, "Captured", false},     {true, "In Battle", true},
        {false, "Surrendered", true}, {false, "Captured", true},
    };
    for (const NothingPaidCase& c : cases) {
        OutcomeFixture g;
        Player& p = g.player();
        p.CEXPLvl = 1;
        // Starting right at the threshold makes the level check visible. The unpaid cases stay at
        // level 1 and print nothing, so the check did not run for them either.
        p.CEXP = 4599;
        p.CEXPTNL = 4599;
        p.Battle_State = c.playerState;
        g.game().battle.escaped = c.escaped;
        g.game().battle.enemyCount = 1;
        g.game().enemies.HPoints = 0;
        g.game().enemies.Cargo.Rubies = 30;
        g.game().enemies.CEXP_Reward = 10;
        script(g.random(), fullShares());

        awardSpoils(g.game());

        EXPECT_EQ(p.Cargo.Rubies, c.paid ? 30 : 0) << c.escaped << ' ' << c.playerState;
        EXPECT_EQ(p.CEXP, c.paid ? 4609 : 4599);
        EXPECT_EQ(p.CEXPLvl, c.paid ? 2 : 1);
        EXPECT_EQ(g.output().empty(), !c.paid);
    }
}

TEST_F(ShipBattleSpoils, DestroyedEnemiesCountByClass) {
    const std::vector<std::string> classes = {"Frigate",    "Destroyer",   "Cruiser", "Battlecruiser", "Battleship",
                                              "Commandship", "Mothership", "Titan",   "Frigate",       "Starbase"};
    EnemyForce& force = f.game().enemies;
    // enemy(0) is the force itself and the others are escorts. Twelve enemies therefore need
    // eleven escorts, which is one more than the ten classes.
    force.Escorts.resize(classes.size() + 1);
    for (std::size_t k = 0; k < classes.size(); ++k) {
        EnemyShip& enemy = force.enemy(static_cast<int>(k));
        enemy.Class = classes[k];
        // Alternates between a hull of exactly 0 and one below it, since both count as destroyed.
        enemy.HPoints = k % 2 == 0 ? 0.0f : -12.5f;
    }
    // Beaten without being destroyed: no kill.
    EnemyShip& surrendered = force.enemy(static_cast<int>(classes.size()));
    surrendered.Class = "Titan";
    surrendered.HPoints = 40;
    surrendered.Battle_State = "Surrendered";
    EnemyShip& retreated = force.enemy(static_cast<int>(classes.size()) + 1);
    retreated.Class = "Titan";
    retreated.HPoints = 3;
    retreated.Battle_State = "Retreated";
    f.game().battle.enemyCount = static_cast<int>(classes.size()) + 2;
    f.game().battle.escaped = true;  // kills made before a retreat count too

    awardSpoils(f.game());

    const Player& p = f.player();
    // Ten enemies were destroyed, but these counters add up to nine: MKills gathers two classes,
    // and one class adds to none of them. The two surviving Titans would have raised TKills to 3.
    EXPECT_EQ(p.FKills, 2);
    EXPECT_EQ(p.DKills, 1);
    EXPECT_EQ(p.CKills, 1);
    EXPECT_EQ(p.BCKills, 1);
    EXPECT_EQ(p.BKills, 1);
    EXPECT_EQ(p.MKills, 2);
    EXPECT_EQ(p.TKills, 1);
    EXPECT_EQ(p.Planets_Destroyed, 0);
}

// The state is left as constructed, which the tests expect to read as 0 until the bounty is met.
Mission bounty(int id, const std::string& targetClass) {
    Mission m;
    m.ID = id;
    m.Name = "Bounty " + std::to_string(id);
    m.Type = "Bounty";
    m.Target_Name = "Target " + std::to_string(id);
    m.Target_Ship_Class = targetClass;
    return m;
}

// Two open bounties on cruisers (and one on any class); enemies of `classes` are
// met, all destroyed, the one at `targetOf` position carrying `missionId`.
struct KillCase {
    const char* name;
    std::vector<std::string> classes;
    int targetAt;   // -1: no mission target among them
    int missionId;  // of the target
    float targetHull;
    std::vector<int> expectedStates;  // of missions 1, 2, 3
};

void playKills(const KillCase& c) {
    OutcomeFixture g;
    Player& p = g.player();
    p.Missions = {bounty(1, "Cruiser"), bounty(2, "Cruiser"), bounty(3, "No Information")};
    EnemyForce& force = g.game().enemies;
    // The class list must not be empty: the first enemy is the force itself, and 0 - 1 would wrap
    // to a huge size.
    force.Escorts.resize(c.classes.size() - 1);
    for (std::size_t k = 0; k < c.classes.size(); ++k) {
        EnemyShip& enemy = force.enemy(static_cast<int>(k));
        enemy.Class = c.classes[k];
        enemy.HPoints = 0;
        if (static_cast<int>(k) == c.targetAt) {
            enemy.Mission_ID = c.missionId;
            enemy.HPoints = c.targetHull;
        }
    }
    g.game().battle.enemyCount = static_cast<int>(c.classes.size());

    awardSpoils(g.game());

    // Inside a helper, a failed ASSERT leaves only the helper, so a caller's loop goes on with its
    // next case.
    ASSERT_EQ(p.Missions.size(), 3u) << c.name;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.Missions[i].Mission_State, c.expectedStates[i]) << c.name << ", mission " << i + 1;
    }
}

TEST_F(ShipBattleSpoils, ARandomKillFulfilsNoBounty) {
    // Cruisers and frigates destroyed, none of them a mission's target.
    playKills({"random kills", {"Cruiser", "Frigate", "Cruiser"}, -1, 0, 0, {0, 0, 0}});
}

TEST_F(ShipBattleSpoils, ADestroyedTargetMeetsItsOwnMissionOnly) {
    // Missions 1 and 2 both want a cruiser, yet destroying the target of mission 2 meets only that
    // one: the id carried by the enemy decides, not its class. A hull of -5 counts as destroyed,
    // one of 10 does not, and id 9 matches no open mission and changes nothing.
    const std::vector<KillCase> cases = {
        {"target destroyed", {"Cruiser", "Cruiser"}, 1, 2, 0, {0, 1, 0}},
        {"any-class target destroyed", {"Frigate"}, 0, 3, -5, {0, 0, 1}},
        {"target still flying", {"Cruiser", "Cruiser"}, 1, 2, 10, {0, 0, 0}},
        {"target of a mission not held", {"Cruiser"}, 0, 9, 0, {0, 0, 0}},
    };
    for (const KillCase& c : cases) {
        playKills(c);
    }
}

class AssaultSpoils : public ::testing::Test {
protected:
    // The rewards are chosen to show up if they are paid by mistake. Beside a conquest worth 400,
    // the two fallen defenses would add 50 and the standing one 500.
    void SetUp() override {
        Player& p = f.player();
        p.CEXPLvl = 1;
        p.CEXPTNL = 4599;
        f.game().battle.planetBattle = true;
        planet.EKS = 0.5f;
        planet.Defenses.resize(3);
        planet.Defenses[0].Integrity = 0;
        planet.Defenses[0].CEXP_Reward = 30;
        planet.Defenses[1].Integrity = -5;
        planet.Defenses[1].CEXP_Reward = 20;
        planet.Defenses[2].Integrity = 10;
        planet.Defenses[2].CEXP_Reward = 500;
        // A ship battle fought earlier left its beaten enemy behind.
        f.game().enemies.HPoints = 0;
        // If the leftover enemy were paid again, it would appear as 1000 extra Xarn and a frigate
        // kill.
        f.game().enemies.Class = "Frigate";
        f.game().enemies.Cargo.Xarn = 1000;
        f.game().battle.enemyCount = 3;
    }

    OutcomeFixture f;
    Planet planet;
};

TEST_F(AssaultSpoils, ABeatenPlanetPaysItsYieldAndItsConquestButNotItsFallenDefensesAgain) {
    f.game().battle.guardAtAssault = 199;  // held by two hundred defenses and shields: all of its yield comes home
    // Different draws give each resource its own amount, so a wrong order can't go unnoticed. The
    // fraction is cut off: the first draw gives (0 + 10) x 0.98 = 9.8, which pays 9.
    f.random().script({0, 1, 2, 3, 4, 5, 6, 7, 8});
    awardSpoils(f.game(), &planet);

    const Resources& c = f.player().Cargo;
    // (draw + 10) x 0.98, in display order: Platinum comes before Uranium.
    EXPECT_EQ(c.Xarn, 9);
    EXPECT_EQ(c.Rubies, 10);
    EXPECT_EQ(c.Diamonds, 11);
    EXPECT_EQ(c.Draconic, 12);
    EXPECT_EQ(c.Lithium, 13);
    EXPECT_EQ(c.Platinum, 14);
    EXPECT_EQ(c.Uranium, 15);
    EXPECT_EQ(c.Plutonium, 16);
    EXPECT_EQ(c.Nuclear_Waste, 17);
    EXPECT_EQ(f.player().CEXP, 400);  // EKS band 1; the defenses paid as they fell
    EXPECT_EQ(f.player().FKills, 0);
    EXPECT_EQ(f.random().scriptedLeft(), 0u);
    EXPECT_NE(f.output().find("Combat experience gained: 400\n"), std::string::npos);
}

// What a conquest pays depends on what stood when the assault began, not on what
// the planet was given: defenses knocked out in an earlier assault count for
// nothing. A world taken without a fight pays a tenth of the experience.
TEST_F(AssaultSpoils, AConquestPaysForTheDefensesAndShieldsThatStoodWhenTheAssaultBegan) {
    struct Case {
        int guard;
        int share;       // of 4400 of each resource
        int experience;  // EKS band 1
    };
    // The share is (guard + 1) / 200 of the yield: guard 3 gives 4400 x 4 / 200 = 88, and a guard
    // of 199 would give all of it. Experience is 40 plus 60 for each guard, up to 400, so guard 3
    // gives 220, and guards 6 and 9 both give 400.
    const Case cases[] = {{0, 22, 40}, {1, 44, 100}, {3, 88, 220}, {6, 154, 400}, {9, 220, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guard);
        // Cargo and experience add up over calls, so each case needs its own player.
        OutcomeFixture fresh;
        fresh.player().CEXPLvl = 1;
        fresh.player().CEXPTNL = 4599;
        fresh.game().battle.planetBattle = true;
        fresh.game().battle.guardAtAssault = c.guard;
        // (4480 + 10) x 0.98 is 4400.2, cut off to 4400.
        fresh.random().script({4480, 4480, 4480, 4480, 4480, 4480, 4480, 4480, 4480});  // 4400 each
        awardSpoils(fresh.game(), &planet);  // three defenses were given, one of them stands
        EXPECT_EQ(fresh.player().Cargo.Xarn, c.share);
        EXPECT_EQ(fresh.player().Cargo.Nuclear_Waste, c.share);
        EXPECT_EQ(fresh.player().CEXP, c.experience);
    }
}

TEST_F(AssaultSpoils, AnAssaultLostBySurrenderOrCapturePaysNothing) {
    // The remaining population is what marks the planet as unbeaten; the conquest tests leave it
    // as constructed. The zero total is still printed here.
    planet.Current_Pop = 1000;  // the planet stands: the player gave up or was taken
    awardSpoils(f.game(), &planet);
    EXPECT_EQ(f.player().Cargo.Xarn, 0);
    EXPECT_EQ(f.player().CEXP, 0);
    EXPECT_NE(f.output().find("Combat experience gained: 0\n"), std::string::npos);
}

TEST_F(AssaultSpoils, AnEscapedAssaultPaysNothing) {
    planet.Current_Pop = 1000;  // the ship got away from a world that still stands
    f.game().battle.escaped = true;
    // No yield is drawn and nothing is printed. This differs from a retreat out of a ship battle,
    // which still reports its zero total.
    f.random().script({0});
    awardSpoils(f.game(), &planet);
    EXPECT_EQ(f.player().Cargo.Xarn, 0);
    EXPECT_EQ(f.player().CEXP, 0);
    EXPECT_EQ(f.random().scriptedLeft(), 1u);
    EXPECT_TRUE(f.output().empty());
}

struct YieldCase {
    float eks;
    int draw;
    int expected;
};

// The yield is the draw wrapped into the band's span, plus a base, times a factor, with the
// fraction cut off. Below EKS 1, draw 4490 gives (4490 + 10) x 0.98 = 4410, while 4491 wraps to 0
// and gives 9.
TEST(PlanetYield, EksBandsSetBaseSpanAndFactor) {
    // Each band is tried with draw 0, with the last draw of its span and with the first that
    // wraps, which must give the same as draw 0. An EKS below 0 falls into the lowest band, and 12
    // still belongs to the one that starts at 5.
    const std::vector<YieldCase> cases = {
        {-1.0f, 0, 9},     {0.0f, 4490, 4410},  {0.99f, 4491, 9},    {1.0f, 0, 46},      {1.99f, 6540, 6062},
        {1.5f, 6541, 46},  {2.0f, 0, 73},       {2.5f, 7734, 6647},  {2.9f, 7735, 73},   {3.0f, 0, 88},
        {3.5f, 8840, 7160}, {3.5f, 8841, 88},   {4.0f, 0, 100},      {4.99f, 9649, 7240}, {4.5f, 9650, 100},
        {5.0f, 0, 122},    {12.0f, 14400, 9914}, {5.0f, 14401, 122},
    };
    for (const YieldCase& c : cases) {
        OutcomeFixture f;
        Planet planet;
        planet.EKS = c.eks;
        // All nine resources get the same draw, so they must come out equal: the band depends on
        // the planet, not on the resource.
        f.random().script(std::deque<int>(9, c.draw));
        const Resources totals = planetYield(f.game(), planet);
        for (Resource which : kResourceOrder) {
            EXPECT_EQ(resourceAmount(totals, which), c.expected) << "EKS " << c.eks << " draw " << c.draw;
        }
    }
}

}  // namespace
}  // namespace kv::test
