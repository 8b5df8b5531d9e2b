#include <gtest/gtest.h>

#include "missions/MissionOffices.h"
#include "missions/MissionRecords.h"
#include "stations/StationFixtures.h"

namespace kv::test {
namespace {

void missionRows(FixtureDatabase& db) {
    db.mission({.id = 1, .name = "Pirate Hunt", .type = "Bounty", .bounty = 500, .experience = 40,
                .itemReward = "W7"});
    db.mission({.id = 2, .name = "Veteran Hunt", .type = "Bounty", .levelRequired = 1});
    db.mission({.id = 3, .name = "Ore Run", .type = "Mining", .rubies = 10, .diamonds = 5, .experience = 25,
                .itemReward = "S2"});
    db.mission({.id = 4, .name = "Coup Watch", .type = "EA", .levelRequired = -1, .localeSector = "Null"});
    db.mission({.id = 5, .name = "First Orders", .type = "Main"});
    db.mission({.id = 6, .name = "Courier", .type = "Transport"});
    db.weapon({.id = 7, .name = "Bounty Cannon"});
    db.ship({.id = 2, .name = "Prize Hull"});
}

TEST(MissionRecords, AcceptKeepsOneCopyPerNameAndCompleteMovesIt) {
    StationScene scene(missionRows);
    Game& game = scene.game();
    Player& player = scene.player();
    EXPECT_TRUE(acceptMission(game, player, 1));
    EXPECT_TRUE(acceptMission(game, player, 3));
    EXPECT_FALSE(acceptMission(game, player, 1));
    EXPECT_EQ(countOf(scene.output(), "<msg 21>"), 1);
    ASSERT_EQ(player.Missions.size(), 2u);
    EXPECT_EQ(player.Missions[0].Name, "Pirate Hunt");
    EXPECT_EQ(player.Missions[0].Item_Reward, "Bounty Cannon");
    EXPECT_EQ(player.Missions[1].Name, "Ore Run");

    completeMission(player, 0);
    ASSERT_EQ(player.Missions.size(), 1u);
    EXPECT_EQ(player.Missions[0].Name, "Ore Run");
    ASSERT_EQ(player.Other_Missions.size(), 1u);
    EXPECT_EQ(player.Other_Missions[0].Name, "Pirate Hunt");
    EXPECT_EQ(missionStateWord(player.Other_Missions[0]), "Completed");
    completeMission(player, 5);  // no such position
    EXPECT_EQ(player.Missions.size(), 1u);
}

TEST(MissionOffices, EachOfficeOffersItsTypesAtThePlayersLevel) {
    struct Case {
        MissionOffice office;
        int level;
        std::vector<std::string> listed;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {MissionOffice::Bounty, 0, {"1) Pirate Hunt\n"}, {"Veteran", "Ore Run", "Coup", "Orders", "Courier"}},
        {MissionOffice::Bounty, 1, {"1) Pirate Hunt\n2) Veteran Hunt\n>"}, {"Ore Run"}},
        {MissionOffice::Field, 0, {"0) Cancel\n4) Coup Watch\n5) First Orders\n>"}, {"Pirate", "Courier"}},
    };
    for (const Case& c : cases) {
        StationScene scene(missionRows);
        scene.player().CEXPLvl = c.level;
        scene.input("0\n");
        EXPECT_EQ(offerList(scene.game(), c.office), 0);
        const std::string out = scene.output();
        EXPECT_NE(out.find("Here are the currently available missions.  Please choose one from the list:\n0) Cancel\n"),
                  std::string::npos);
        for (const std::string& text : c.listed) {
            EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
        }
        for (const std::string& text : c.absent) {
            EXPECT_EQ(out.find(text), std::string::npos) << text;
        }
    }
}

TEST(MissionOffices, ANumberThatWasNotListedOpensNoBriefing) {
    StationScene scene(missionRows);
    scene.input("1\n3\n");  // undertake, then a Mining mission the Bounty Office does not offer
    bountyOffice(scene.game());
    const std::string out = scene.output();
    EXPECT_NE(out.find("<msg 5>"), std::string::npos);
    EXPECT_EQ(out.find("Mission Information"), std::string::npos);
    EXPECT_TRUE(scene.player().Missions.empty());
}

TEST(MissionOffices, BriefingAndAcceptance) {
    StationScene scene(missionRows);
    scene.input("1\n4\ny\n");
    fieldOffice(scene.game());
    const std::string out = scene.output();
    EXPECT_NE(out.find("Coup Watch's Mission Information:\nDescription: A mission.\nType: EA\nDuration: 10\n"
                       "Difficulty: Easy\nLocation: No Information, Alpha\nCBE Level Requirement: -1\n"
                       "Ship Class Requirement: Frigate\nWeapon/Module Requirement: No Information\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("EXP: 0\nGear: No Reward\n\n\nAre you sure you want to undertake this mission?\n"
                       "(Y/y)es|(N/n)o\n>"),
              std::string::npos);
    ASSERT_EQ(scene.player().Missions.size(), 1u);
    EXPECT_EQ(scene.player().Missions[0].ID, 4);

    scene.input("1\n5\nn\n");
    fieldOffice(scene.game());
    EXPECT_NE(scene.output().find("<msg 29>\n\n"), std::string::npos);
    EXPECT_EQ(scene.player().Missions.size(), 1u);
}

TEST(MissionOffices, ChoosingAMissionToEvaluate) {
    StationScene scene(missionRows);
    scene.input("");
    EXPECT_FALSE(chooseMissionToEvaluate(scene.game()));
    EXPECT_NE(scene.output().find("Please choose one of the following missions to evaluate:\n"
                                  "You have not undertaken any missions yet.\n"),
              std::string::npos);

    acceptMission(scene.game(), scene.player(), 1);
    acceptMission(scene.game(), scene.player(), 3);
    const std::pair<const char*, std::optional<int>> cases[] = {{"1\n", 0}, {"2\n", 1}, {"0\n", std::nullopt},
                                                                {"3\n", std::nullopt}};
    for (const auto& [input, chosen] : cases) {
        scene.input(input);
        EXPECT_EQ(chooseMissionToEvaluate(scene.game()), chosen) << input;
    }
    EXPECT_NE(scene.output().find("0) Cancel\n1) Pirate Hunt\n2) Ore Run\n>"), std::string::npos);
}

TEST(MissionEvaluation, MiningPaysTheOreTimesTheMultiplier) {
    StationScene scene(missionRows);
    Player& player = scene.player();
    player.CEXPTNL = 100000;
    acceptMission(scene.game(), player, 3);
    player.Cargo = {.Xarn = 1, .Rubies = 12, .Diamonds = 5};
    scene.random().script({4});  // 4 % 3 + 1 = 2
    evaluateMission(scene.game(), 0);
    EXPECT_NE(scene.output().find("<msg 2020>"), std::string::npos);
    EXPECT_EQ(player.Cargo.Xarn, 31);
    EXPECT_EQ(player.Cargo.Rubies, 2);
    EXPECT_EQ(player.Cargo.Diamonds, 0);
    EXPECT_EQ(player.CEXP, 25);
    EXPECT_TRUE(player.Missions.empty());
    ASSERT_EQ(player.Other_Missions.size(), 1u);
    EXPECT_EQ(player.Other_Missions[0].Mission_State, 2);
    EXPECT_EQ(scene.station().Storage_Slots[0].IID, 2);
    EXPECT_EQ(scene.station().Storage_Slots[0].Item_Type, "Ship");
}

TEST(MissionEvaluation, MiningWithoutTheOreChangesNothing) {
    StationScene scene(missionRows);
    Player& player = scene.player();
    acceptMission(scene.game(), player, 3);
    player.Cargo = {.Rubies = 10, .Diamonds = 4};
    scene.random().script({4});
    evaluateMission(scene.game(), 0);
    EXPECT_NE(scene.output().find("<msg 2014>"), std::string::npos);
    EXPECT_EQ(player.Cargo.Rubies, 10);
    EXPECT_EQ(player.Missions.size(), 1u);
    EXPECT_EQ(scene.random().scriptedLeft(), 1u);
}

TEST(MissionEvaluation, BountyNeedsAKill) {
    struct Case {
        int kills;
        const char* shown;
        int xarn;
        bool completed;
    };
    const Case cases[] = {{0, "<msg 2016>", 0, false}, {1, "<msg 2015>", 500, true}};
    for (const Case& c : cases) {
        StationScene scene(missionRows);
        Player& player = scene.player();
        player.CEXPTNL = 100000;
        player.Bounty_Kills = c.kills;
        acceptMission(scene.game(), player, 1);
        scene.input("2\n1\n");  // request evaluation of the first mission
        bountyOffice(scene.game());
        EXPECT_NE(scene.output().find(c.shown), std::string::npos) << c.kills;
        EXPECT_EQ(player.Cargo.Xarn, c.xarn) << c.kills;
        EXPECT_EQ(player.Missions.empty(), c.completed) << c.kills;
        EXPECT_EQ(player.CEXP, c.completed ? 40 : 0) << c.kills;
        EXPECT_EQ(scene.station().Storage_Slots[0].IID, c.completed ? 7 : 0) << c.kills;
    }
}

TEST(MissionEvaluation, OtherTypesSayTheyCannotBeEvaluatedYet) {
    StationScene scene(missionRows);
    acceptMission(scene.game(), scene.player(), 6);
    evaluateMission(scene.game(), 0);
    EXPECT_NE(scene.output().find("cannot evaluate a mission of this kind yet"), std::string::npos);
    EXPECT_EQ(scene.player().Missions.size(), 1u);
}

}  // namespace
}  // namespace kv::test
