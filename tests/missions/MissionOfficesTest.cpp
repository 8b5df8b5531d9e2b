/*
 * Runs the mission offices from offer to payment against a small made-up mission table. The tests
 * build a scene, queue the player's answers, call an office or one of the functions behind it,
 * then search the output and check the pilot's lists, cargo and experience and the station's
 * storage. An accepted mission sits in Missions until it is paid and then moves to Other_Missions,
 * which in turn decides what is offered again. Answers and scripted draws must be queued before
 * the call that uses them. The last test strings whole station visits together to see how often
 * one contract pays.
 */
#include <gtest/gtest.h>

#include "missions/MissionOffices.h"
#include "missions/MissionProgress.h"
#include "missions/MissionRecords.h"
#include "stations/StationFixtures.h"
#include "stations/StationVisit.h"

namespace kv::test {
namespace {

// Rows 6 to 10 are ones the offices must leave out: a type neither deals in, no objective, a
// planet that does not exist, no target, and a hold that is too long. Columns left unset take the
// fixture's defaults, among them a duration of 10 trips.
void missionRows(FixtureDatabase& db) {
    // The reward code joins a kind and an id: W7 leads to weapon 7, the Bounty Cannon, and S2 in
    // the Ore Run row leads to ship 2, the Prize Hull. Both need their rows at the end of this
    // function.
    db.mission({.id = 1, .name = "Pirate Hunt", .type = "Bounty", .bounty = 500, .experience = 40,
                .itemReward = "W7", .system = "Aldara", .target = "Krell", .targetClass = "Frigate"});
    db.mission({.id = 2, .name = "Veteran Hunt", .type = "Bounty", .levelRequired = 1, .system = "Aldara",
                .target = "Old Krell"});
    // For Mining, the rubies and diamonds are ore the pilot must deliver; in the Main mission
    // First Orders the same rubies column is a reward.
    db.mission({.id = 3, .name = "Ore Run", .type = "Mining", .rubies = 10, .diamonds = 5, .experience = 25,
                .itemReward = "S2", .repeatable = 1});
    db.mission({.id = 4, .name = "Coup Watch", .type = "EA", .levelRequired = -1, .localeSector = "Null",
                .objective = "Hold", .objectiveCount = 2});
    db.mission({.id = 5, .name = "First Orders", .type = "Main", .xarn = 100, .rubies = 7, .system = "Aldara",
                .objective = "Reach"});
    db.mission({.id = 6, .name = "Courier", .type = "Transport"});
    db.mission({.id = 7, .name = "Lost Cause", .type = "Main"});  // no objective
    db.mission({.id = 8, .name = "Far Hunt", .type = "Bounty", .system = "Nowhere", .target = "Ghost"});
    db.mission({.id = 9, .name = "Nameless Hunt", .type = "Bounty", .system = "Aldara"});  // no target
    // A hold of 11 trips cannot be completed within the default duration of 10, so the Field
    // Office must not list it.
    db.mission({.id = 10, .name = "Long Watch", .type = "EA", .objective = "Hold", .objectiveCount = 11});
    db.weapon({.id = 7, .name = "Bounty Cannon"});
    db.ship({.id = 2, .name = "Prize Hull"});
}

Planet planetNamed(const std::string& name, bool destroyed = false) {
    Planet planet;
    planet.Name = name;
    planet.Is_Destroyed = destroyed;
    return planet;
}

// A scene over missionRows where the planet Aldara stands.
struct MissionScene : StationScene {
    // The base class gets missionRows to fill the database. The planet has to be added as well,
    // because the hunts and the Reach mission that name Aldara are offered only while it exists
    // and is not destroyed.
    MissionScene() : StationScene(missionRows) { game().universe.Planets = {planetNamed("Aldara")}; }
};

// Sets only the id, the state and the closing trip, so the offices must recognise the mission by
// its id. The states used with it are 0 under way, 1 waiting to be paid, 2 fulfilled and 4 failed;
// with 0 or 1 it stands for a mission still held.
Mission closed(int id, int state, int trip = 0) {
    Mission m;
    m.ID = id;
    m.Mission_State = state;
    m.Closed_Trip = trip;
    return m;
}

TEST(MissionRecords, AcceptKeepsOneCopyPerNameAndCompleteMovesIt) {
    MissionScene scene;
    Game& game = scene.game();
    Player& player = scene.player();
    EXPECT_TRUE(acceptMission(game, player, 1));
    EXPECT_TRUE(acceptMission(game, player, 3));
    EXPECT_FALSE(acceptMission(game, player, 1));
    EXPECT_EQ(countOf(scene.output(), "<msg 21>"), 1);
    ASSERT_EQ(player.Missions.size(), 2u);
    EXPECT_EQ(player.Missions[0].Name, "Pirate Hunt");
    // The code W7 has already been turned into the weapon's name by the time the mission is in the
    // pilot's list.
    EXPECT_EQ(player.Missions[0].Item_Reward, "Bounty Cannon");
    EXPECT_EQ(player.Missions[1].Name, "Ore Run");

    player.Trips = 12;
    // Positions count from 0 and shift on completion: Ore Run moves from 1 to 0, so a position
    // kept from before the call would point at another mission.
    completeMission(player, 0);
    ASSERT_EQ(player.Missions.size(), 1u);
    EXPECT_EQ(player.Missions[0].Name, "Ore Run");
    ASSERT_EQ(player.Other_Missions.size(), 1u);
    EXPECT_EQ(player.Other_Missions[0].Name, "Pirate Hunt");
    EXPECT_EQ(player.Other_Missions[0].Closed_Trip, 12);  // a repeatable mission returns by it
    EXPECT_EQ(missionStateWord(player.Other_Missions[0]), "Completed");
    completeMission(player, 5);  // no such position
    EXPECT_EQ(player.Missions.size(), 1u);
}

// Each office lists only what it deals in, at the pilot's level, and only what can
// still be fulfilled: no rule, no target, no standing planet, or done before.
TEST(MissionOffices, EachOfficeOffersWhatCanBeFulfilled) {
    struct Case {
        const char* name;
        MissionOffice office;
        int level;
        bool aldaraDestroyed;
        std::vector<Mission> closedBefore;
        std::vector<std::string> listed;
        std::vector<std::string> absent;
        int trips = 0;  // the pilot's trip count
    };
    // The listed numbers are mission ids, not positions, so Ore Run stays 3 when Veteran Hunt is
    // hidden. Expected texts that run from one entry to the next, or to the prompt, fail if an
    // unwanted entry slips in between. For the contract, the trips since the latest fulfilment
    // count: 8 - 0 = 8 is enough, 7 - 0 = 7 is not, and neither is 20 - 13 = 7, although the
    // earlier fulfilment lies 20 trips back.
    const std::vector<Case> cases = {
        {"bounties and contracts", MissionOffice::Bounty, 0, false, {}, {"0) Cancel\n1) Pirate Hunt\n3) Ore Run\n>"},
         {"Veteran", "Coup", "Orders", "Courier", "Far Hunt", "Nameless"}},
        {"a higher level", MissionOffice::Bounty, 1, false, {}, {"1) Pirate Hunt\n2) Veteran Hunt\n3) Ore Run\n>"}, {}},
        {"field missions", MissionOffice::Field, 0, false, {}, {"0) Cancel\n4) Coup Watch\n5) First Orders\n>"},
         {"Pirate", "Courier", "Lost Cause", "Long Watch", "Ore Run"}},
        {"the planet is gone", MissionOffice::Bounty, 1, true, {}, {"0) Cancel\n3) Ore Run\n>"}, {"Hunt"}},
        {"the planet is gone for the field", MissionOffice::Field, 0, true, {}, {"0) Cancel\n4) Coup Watch\n>"}, {}},
        {"fulfilled before, the contract 8 trips ago", MissionOffice::Bounty, 0, false, {closed(1, 2), closed(3, 2)},
         {"0) Cancel\n3) Ore Run\n>"}, {"Pirate"}, 8},
        {"a contract fulfilled 7 trips ago", MissionOffice::Bounty, 0, false, {closed(3, 2)}, {"1) Pirate Hunt\n>"},
         {"Ore Run"}, 7},
        {"the latest of two fulfilments counts", MissionOffice::Bounty, 0, false, {closed(3, 2), closed(3, 2, 13)},
         {"1) Pirate Hunt\n>"}, {"Ore Run"}, 20},
        {"failed before", MissionOffice::Bounty, 0, false, {closed(1, 4)}, {"1) Pirate Hunt\n"}, {}},
    };
    for (const Case& c : cases) {
        MissionScene scene;
        scene.player().CEXPLvl = c.level;
        scene.player().Other_Missions = c.closedBefore;
        scene.player().Trips = c.trips;
        // Losing Aldara removes the hunts and First Orders, while Ore Run and Coup Watch stay on
        // offer because neither depends on that planet.
        scene.game().universe.Planets[0].Is_Destroyed = c.aldaraDestroyed;
        // An answer of 0 cancels, and offerList reports that as 0, so the list can be read without
        // undertaking anything.
        scene.input("0\n");
        EXPECT_EQ(offerList(scene.game(), c.office), 0);
        const std::string out = scene.output();
        EXPECT_NE(out.find("Here are the currently available missions.  Please choose one from the list:\n0) Cancel\n"),
                  std::string::npos);
        for (const std::string& text : c.listed) {
            EXPECT_NE(out.find(text), std::string::npos) << c.name << ": " << text << "\n" << out;
        }
        for (const std::string& text : c.absent) {
            EXPECT_EQ(out.find(text), std::string::npos) << c.name << ": " << text;
        }
    }
}

// A mission the pilot holds, under way or waiting to be paid, is not offered as new.
TEST(MissionOffices, AMissionAlreadyHeldIsNotOffered) {
    for (int state : {0, 1}) {
        SCOPED_TRACE(state);
        MissionScene scene;
        scene.player().Missions = {closed(1, state)};
        scene.input("0\n");
        EXPECT_EQ(offerList(scene.game(), MissionOffice::Bounty), 0);
        const std::string out = scene.output();
        EXPECT_NE(out.find("0) Cancel\n3) Ore Run\n>"), std::string::npos) << out;
        EXPECT_EQ(out.find("Pirate"), std::string::npos);
    }
}

TEST(MissionOffices, ANumberThatWasNotListedOpensNoBriefing) {
    MissionScene scene;
    scene.input("1\n5\n");  // undertake, then a Main mission the Bounty Office does not offer
    bountyOffice(scene.game());
    const std::string out = scene.output();
    // Mission 5 exists in the database, so the refusal has to come from checking the number
    // against what this office offers, not from a failed lookup.
    EXPECT_NE(out.find("<msg 5>"), std::string::npos);
    EXPECT_EQ(out.find("Mission Information"), std::string::npos);
    EXPECT_TRUE(scene.player().Missions.empty());
}

TEST(MissionOffices, BriefingSaysHowAndAcceptance) {
    MissionScene scene;
    // The answers are, in turn, undertake a mission, mission id 4, and yes to the confirmation.
    scene.input("1\n4\ny\n");
    fieldOffice(scene.game());
    const std::string out = scene.output();
    // The Null sector reads as No Information, while the system Alpha, the difficulty and the ship
    // class come from the fixture's defaults. The objective line combines two numbers: 2 trips to
    // hold out of the 10 allowed.
    EXPECT_NE(out.find("Coup Watch's Mission Information:\nDescription: A mission.\nType: EA\nDuration: 10\n"
                       "Difficulty: Easy\nLocation: No Information, Alpha\nCBE Level Requirement: -1\n"
                       "Ship Class Requirement: Frigate\nWeapon/Module Requirement: No Information\n"
                       "Target Name: No Information\nTarget Ship Class: No Information\n"
                       "Objective: Stay on this mission for 2 trips (you have 10 trips), then report to any "
                       "mission office.\n\n\nRewards: \n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("EXP: 0\nGear: No Reward\n\n\nAre you sure you want to undertake this mission?\n"
                       "(Y/y)es|(N/n)o\n>"),
              std::string::npos);
    ASSERT_EQ(scene.player().Missions.size(), 1u);
    EXPECT_EQ(scene.player().Missions[0].ID, 4);

    // The same scene goes on, so Coup Watch is still held. Declining First Orders must leave the
    // count at 1.
    scene.input("1\n5\nn\n");
    fieldOffice(scene.game());
    const std::string declined = scene.output();
    EXPECT_NE(declined.find("Objective: Travel to Aldara within 10 trips, then report to any mission office.\n"),
              std::string::npos);
    EXPECT_NE(declined.find("<msg 29>\n\n"), std::string::npos);
    EXPECT_EQ(scene.player().Missions.size(), 1u);

    scene.input("1\n1\nn\n");
    bountyOffice(scene.game());
    // The Pirate Hunt row fills in no objective: for a bounty the sentence is made from the
    // system, the target and the target's class.
    EXPECT_NE(scene.output().find("Objective: Travel to Aldara and destroy Krell (Frigate) within 10 trips, then "
                                  "report to any mission office.\n"),
              std::string::npos);
}

TEST(MissionOffices, AContractListsItsOreApartFromItsReward) {
    MissionScene scene;
    scene.input("1\n3\nn\n");
    bountyOffice(scene.game());
    const std::string out = scene.output();
    EXPECT_NE(out.find("This mission may be undertaken again once it is fulfilled.\nIt is offered again 8 trips after "
                       "each fulfilment.\n\n\nOre to deliver: \n"
                       "Rubies: 10\nDiamonds: 5\nDraconic: 0\nLithium: 0\nPlatinum: 0\nUranium: 0\nPlutonium: 0\n\n"
                       "Rewards: \nBounty: 0 Xarn\nXarn: 0\nOre payment: 1 to 3 Xarn for each unit delivered\n"
                       "(never more than 90% of what the ore fetches at this station's best bid)\n"
                       "Nuclear Waste: 0\nEXP: 25\n"
                       "The ore must be delivered at another station than this one.\nGear: Prize Hull\n"),
              std::string::npos)
        << out;
    // A single match shows that the ore is listed under what must be delivered and not repeated
    // among the rewards.
    EXPECT_EQ(countOf(out, "Rubies:"), 1);
}

TEST(MissionOffices, ChoosingAMissionToEvaluate) {
    MissionScene scene;
    scene.input("");
    EXPECT_FALSE(chooseMissionToEvaluate(scene.game()));
    EXPECT_NE(scene.output().find("Please choose one of the following missions to evaluate:\n"
                                  "You have not undertaken any missions yet.\n"),
              std::string::npos);

    // Every mission finished: none under way, but some were undertaken.
    scene.player().Other_Missions.emplace_back();
    scene.player().Other_Missions.back().Mission_State = 2;
    EXPECT_FALSE(chooseMissionToEvaluate(scene.game()));
    // Reading the output also empties it: the first refusal contained "not undertaken", and the
    // check below would still find it otherwise.
    const std::string finished = scene.output();
    EXPECT_NE(finished.find("You have no missions under way.\n"), std::string::npos) << finished;
    EXPECT_EQ(finished.find("not undertaken"), std::string::npos);
    scene.player().Other_Missions.clear();

    acceptMission(scene.game(), scene.player(), 1);
    acceptMission(scene.game(), scene.player(), 3);
    // Here the numbers are positions counted from 1, unlike the ids in the offer list: Ore Run is
    // mission 3 but choice 2. The result counts from 0, so choice 1 gives 0, which must stay
    // distinct from nullopt, the result for cancelling and for a number out of range.
    const std::pair<const char*, std::optional<int>> cases[] = {{"1\n", 0}, {"2\n", 1}, {"0\n", std::nullopt},
                                                                {"3\n", std::nullopt}};
    for (const auto& [input, chosen] : cases) {
        scene.input(input);
        EXPECT_EQ(chooseMissionToEvaluate(scene.game()), chosen) << input;
    }
    EXPECT_NE(scene.output().find("0) Cancel\n1) Pirate Hunt\n2) Ore Run\n>"), std::string::npos);
}

// Experience from a mission payment that raises the level says so, once.
TEST(MissionEvaluation, APaymentThatRaisesTheLevelAnnouncesIt) {
    MissionScene scene;
    Player& player = scene.player();
    // The payment brings the total to 4590 + 25 = 4615, past the threshold of 4599.
    player.changeCEXP(4590, "add");  // level 1, 9 short of level 2: the 25 EXP pass it
    acceptMission(scene.game(), player, 3);
    scene.station().Name = "Delivery Beta";  // handed in at another station
    player.Cargo = {.Xarn = 1, .Rubies = 12, .Diamonds = 5};
    // The draw sets the pay for each unit at 2 Xarn, so 10 rubies and 5 diamonds bring 15 * 2 =
    // 30.
    scene.random().script({4});
    evaluateMission(scene.game(), 0);
    const std::string out = scene.output();
    EXPECT_NE(out.find("Paid for \"Ore Run\": 30 Xarn, 25 EXP.\nPromoted to combat level 2!\n"), std::string::npos)
        << out;
    EXPECT_EQ(countOf(out, "Promoted"), 1);
    EXPECT_EQ(player.CEXPLvl, 2);
}

TEST(MissionEvaluation, MiningPaysTheOreTimesTheMultiplier) {
    MissionScene scene;
    Player& player = scene.player();
    // With the next level this far away, the 25 EXP cause no promotion and the total can be
    // checked on its own.
    player.CEXPTNL = 100000;
    acceptMission(scene.game(), player, 3);
    scene.station().Name = "Delivery Beta";  // handed in at another station
    player.Cargo = {.Xarn = 1, .Rubies = 12, .Diamonds = 5};
    scene.random().script({4});  // 4 % 3 + 1 = 2
    evaluateMission(scene.game(), 0);
    const std::string out = scene.output();
    EXPECT_NE(out.find("<msg 2020>"), std::string::npos);
    EXPECT_NE(out.find("Paid for \"Ore Run\": 30 Xarn, 25 EXP.\n"), std::string::npos) << out;
    // The 1 Xarn and the 2 spare rubies aboard at the start show that pay is added to the cargo
    // and only the required ore is taken: 1 + 30 = 31 and 12 - 10 = 2.
    EXPECT_EQ(player.Cargo.Xarn, 31);
    EXPECT_EQ(player.Cargo.Rubies, 2);
    EXPECT_EQ(player.Cargo.Diamonds, 0);
    EXPECT_EQ(player.CEXP, 25);
    EXPECT_TRUE(player.Missions.empty());
    ASSERT_EQ(player.Other_Missions.size(), 1u);
    EXPECT_EQ(player.Other_Missions[0].Mission_State, 2);
    // The reward ship is stored at the station where the contract is handed in. Its type is kept
    // beside the id, since ships and weapons are numbered in separate tables.
    EXPECT_EQ(scene.station().Storage_Slots[0].IID, 2);
    EXPECT_EQ(scene.station().Storage_Slots[0].Item_Type, "Ship");
}

TEST(MissionEvaluation, MiningWithoutTheOreChangesNothing) {
    MissionScene scene;
    Player& player = scene.player();
    acceptMission(scene.game(), player, 3);
    scene.station().Name = "Delivery Beta";
    // The rubies suffice, but the diamonds are one short of 5. Delivery is all or nothing: the
    // rubies stay aboard, and the message names just the ore that is lacking.
    player.Cargo = {.Rubies = 10, .Diamonds = 4};
    scene.random().script({4});
    evaluateMission(scene.game(), 0);
    const std::string out = scene.output();
    EXPECT_NE(out.find("<msg 2014>\nStill needed: 1 Diamonds.\n"), std::string::npos) << out;
    EXPECT_EQ(player.Cargo.Rubies, 10);
    EXPECT_EQ(player.Missions.size(), 1u);
    // The scripted number is still unused, so the ore was checked before the multiplier was drawn.
    EXPECT_EQ(scene.random().scriptedLeft(), 1u);
}

// A Destroy, Reach or Hold mission pays once its objective is met (state 1), and
// otherwise says what is still to do and pays nothing.
TEST(MissionEvaluation, AMetObjectivePaysWhatTheMissionOffers) {
    struct Case {
        const char* name;
        int missionId;
        int state;
        int tripsLeft;
        std::string shown;
        Resources paid;
        int experience;
        int storedWeapon;
    };
    // Progress in a hold is worked out from the trips used: with 9 of 10 left, 1 of 2 is done, and
    // with 8 left both are. Coup Watch offers nothing, which the payment line must say in words. A
    // storedWeapon of 0 means that the first slot stayed empty.
    const std::vector<Case> cases = {
        {"bounty not yet", 1, 0, 10, "<msg 2016>", {}, 0, 0},
        {"bounty met", 1, 1, 10, "<msg 2015>\nPaid for \"Pirate Hunt\": 500 Xarn, 40 EXP.\n", {.Xarn = 500}, 40, 7},
        {"reach not yet", 5, 0, 10, "You have not reached Aldara yet.\n", {}, 0, 0},
        {"reach met", 5, 1, 3, "Your report from Aldara is confirmed.\nPaid for \"First Orders\": 100 Xarn, 7 Rubies.\n",
         {.Xarn = 100, .Rubies = 7}, 0, 0},
        {"hold not yet", 4, 0, 9, "You have held out for 1 of 2 trips so far.\n", {}, 0, 0},
        {"hold met", 4, 1, 8, "You held out as ordered.  The Earth Alliance thanks you.\nPaid for \"Coup Watch\": nothing.\n",
         {}, 0, 0},
    };
    for (const Case& c : cases) {
        MissionScene scene;
        Player& player = scene.player();
        player.CEXPTNL = 100000;
        acceptMission(scene.game(), player, c.missionId);
        // State and remaining trips are set by hand because no travel takes place here; the
        // evaluation works from these two values as they stand.
        player.Missions[0].Mission_State = c.state;
        player.Missions[0].Duration = c.tripsLeft;
        scene.output();
        scene.input("2\n1\n");  // request evaluation of the first mission
        bountyOffice(scene.game());
        const std::string out = scene.output();
        EXPECT_NE(out.find(c.shown), std::string::npos) << c.name << "\n" << out;
        EXPECT_EQ(player.Cargo.Xarn, c.paid.Xarn) << c.name;
        EXPECT_EQ(player.Cargo.Rubies, c.paid.Rubies) << c.name;
        EXPECT_EQ(player.CEXP, c.experience) << c.name;
        // Payment and closing go together: in state 1 the mission leaves the held list and enters
        // the other one, and in state 0 it stays where it is.
        EXPECT_EQ(player.Missions.empty(), c.state == 1) << c.name;
        EXPECT_EQ(player.Other_Missions.size(), c.state == 1 ? 1u : 0u) << c.name;
        EXPECT_EQ(scene.station().Storage_Slots[0].IID, c.storedWeapon) << c.name;
    }
}

// With every compartment in use and none bought, the gear of a paid mission is
// bought by the station instead of being lost.
TEST(MissionEvaluation, GearWithoutACompartmentIsSoldNotLost) {
    MissionScene scene;
    Player& player = scene.player();
    player.CEXPTNL = 100000;
    acceptMission(scene.game(), player, 1);
    player.Missions[0].Mission_State = 1;
    player.Missions[0].Duration = 10;
    // Storage must be full before the evaluation, because that is when the reward looks for room.
    // The last 0 of the input then declines to buy a compartment, which leaves the sale.
    fillStorage(scene.station());
    scene.output();
    scene.input("2\n1\n0\n");  // evaluate the first mission; buy no compartment
    bountyOffice(scene.game());
    const std::string out = scene.output();
    EXPECT_NE(out.find("Your reward, Bounty Cannon, needs a compartment at this station."), std::string::npos) << out;
    // The match stops before the price, so the test does not depend on what the station bids.
    EXPECT_NE(out.find("Your reward, Bounty Cannon, could not be stored: the station buys it for "), std::string::npos)
        << out;
    EXPECT_EQ(out.find("forfeited"), std::string::npos) << out;
}

// A contract pays for carrying its ore: handed in where it was taken, it is
// refused with a line that says so (the ore stays aboard, the contract open, no
// draw made); at any other station it pays. A contract from a save that did not
// keep where it was taken may be handed in anywhere.
TEST(MissionEvaluation, AContractIsDeliveredAtAnotherStationThanWhereItWasTaken) {
    struct Case {
        const char* name;
        std::string takenAt;  // as saved: "" for a contract from an older save
        std::string handedInAt;
        bool paid;
    };
    const std::vector<Case> cases = {
        {"the same station", "Quarry Alpha", "Quarry Alpha", false},
        {"another station", "Quarry Alpha", "Quarry Beta", true},
        {"a station of the same name but another case", "Quarry Alpha", "quarry alpha", true},
        {"taken before the station was kept", "", "Quarry Alpha", true},
    };
    for (const Case& c : cases) {
        MissionScene scene;
        Player& player = scene.player();
        player.CEXPTNL = 100000;
        scene.station().Name = "Quarry Alpha";
        acceptMission(scene.game(), player, 3);
        ASSERT_EQ(player.Missions.size(), 1u);
        // Accepting a contract records the name of the current station. The next line replaces it
        // with the case's value, to stand for a contract as it would come from a save.
        EXPECT_EQ(player.Missions[0].Taken_At, "Quarry Alpha") << c.name;
        player.Missions[0].Taken_At = c.takenAt;
        scene.station().Name = c.handedInAt;
        // This is exactly the ore required, so a paid contract leaves 0 rubies and a refused one
        // leaves 10, and a refusal cannot come from missing ore.
        player.Cargo = {.Rubies = 10, .Diamonds = 5};
        scene.random().script({4});
        scene.output();
        scene.input("2\n1\n");  // the Bounty Office: evaluate the contract
        bountyOffice(scene.game());
        const std::string out = scene.output();
        const std::string refusal =
            "This contract was taken here at Quarry Alpha: the ore must be delivered at another station.\n";
        EXPECT_EQ(out.find(refusal) != std::string::npos, !c.paid) << c.name << "\n" << out;
        EXPECT_EQ(out.find("<msg 2020>") != std::string::npos, c.paid) << c.name;
        EXPECT_EQ(player.CEXP, c.paid ? 25 : 0) << c.name;
        EXPECT_EQ(player.Cargo.Rubies, c.paid ? 0 : 10) << c.name;
        EXPECT_EQ(player.Missions.size(), c.paid ? 0u : 1u) << c.name;
        EXPECT_EQ(scene.random().scriptedLeft(), c.paid ? 0u : 1u) << c.name;
    }
}

TEST(MissionEvaluation, OtherTypesSayTheyCannotBeEvaluatedYet) {
    MissionScene scene;
    // Accepted directly, because neither office lists a Transport mission. The evaluation must
    // leave it in the pilot's list instead of closing it unpaid.
    acceptMission(scene.game(), scene.player(), 6);
    evaluateMission(scene.game(), 0);
    EXPECT_NE(scene.output().find("cannot evaluate a mission of this kind yet"), std::string::npos);
    EXPECT_EQ(scene.player().Missions.size(), 1u);
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// The audited loop: at a station 27% below worth, the first mining contract (25
// Rubies, 20 Diamonds, 40 Draconic, 30 Lithium; 250 experience) was fulfilled,
// taken again and fulfilled again 31 times in one visit, for 7,750 experience
// with no travel and no risk. Inside one station it now pays nothing (it is
// delivered elsewhere); taken at one station and handed in at the next, it pays
// its experience once, and is not offered again within those visits; what it pays
// for the ore stays below what the ore fetches at the station's best bid (222.35
// Xarn here, of which it pays at most nine tenths).
TEST(MiningLoop, ThirtyOneContractsInOneVisitPayTheirExperienceOnce) {
    // This scene has a database of its own with a single contract, so id 1 is Ore Haul here and
    // not Pirate Hunt.
    StationScene scene([](FixtureDatabase& db) {
        db.mission({.id = 1, .name = "Ore Haul", .type = "Mining", .rubies = 25, .diamonds = 20, .draconic = 40,
                    .lithium = 30, .experience = 250, .repeatable = 1});
    });
    scene.game().universe.Stations = {stationNamed("Quarry Alpha", -0.27f, "Earth Alliance"),
                                      stationNamed("Quarry Beta", -0.27f, "Earth Alliance")};
    Player& player = scene.player();
    // High enough that even 31 payments, 31 * 250 = 7,750 experience, would stay below the next
    // level.
    player.CEXPTNL = 1000000;
    // Ore for all 31 cycles is aboard, 25 * 31 = 775 rubies for instance, so no cycle can fail for
    // lack of it and the counts below reflect the rules alone.
    player.Cargo = {.Rubies = 25 * 31, .Diamonds = 20 * 31, .Draconic = 40 * 31, .Lithium = 30 * 31};
    // Both passes share one scene and one pilot, so cargo, experience and closed contracts carry
    // over. The totals checked for the second pass hold only because the first one paid nothing.
    for (const std::string handedInAt : {"Quarry Alpha", "Quarry Beta"}) {
        int fulfilled = 0;
        for (int cycle = 0; cycle < 31; ++cycle) {
            scene.output();
            // The first visit of a cycle just looks: 4 opens the Bounty Office, 1 asks to
            // undertake, 0 cancels and 8 departs.
            scene.input("4\n1\n0\n8\n");  // the Bounty Office's list; depart
            visitStation(scene.game(), "Quarry Alpha");
            // A contract still held, or one no longer listed, ends the cycle. In the first pass
            // the refused contract stays with the pilot, so the 30 cycles after the first stop
            // here; in the second pass the fulfilled one is no longer offered.
            if (!player.Missions.empty() || scene.output().find("1) Ore Haul\n") == std::string::npos) {
                continue;
            }
            scene.input("4\n1\n1\ny\n8\n");  // undertake "Ore Haul"; depart
            visitStation(scene.game(), "Quarry Alpha");
            scene.input("4\n2\n1\n8\n");  // the Bounty Office: evaluate it; depart
            visitStation(scene.game(), handedInAt);
            // The contract was undertaken just before, so an empty list at this point means that
            // it was paid.
            fulfilled += player.Missions.empty() ? 1 : 0;
        }
        SCOPED_TRACE(handedInAt);
        if (handedInAt == "Quarry Alpha") {
            EXPECT_EQ(fulfilled, 0);
            EXPECT_EQ(player.CEXP, 0);
            EXPECT_EQ(player.Cargo.Xarn, 0);
            // If it were kept, the second pass would find a contract held in each cycle and would
            // never try to deliver it.
            player.Missions.clear();  // given up
        } else {
            EXPECT_EQ(fulfilled, 1);
            EXPECT_EQ(player.CEXP, 250);
            // No draw is scripted, so the pay is checked as a range. The 115 units at 1, 2 or 3
            // Xarn would make 115, 230 or 345, but nine tenths of 222.35 is 200.115, so no more
            // than 200 may be paid.
            EXPECT_LE(player.Cargo.Xarn, 200);
            EXPECT_GE(player.Cargo.Xarn, 1);
        }
    }
}

}  // namespace
}  // namespace kv::test
