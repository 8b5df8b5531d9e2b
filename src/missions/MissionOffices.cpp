/*
 * Runs the two mission offices of a station, from the menu to the payment. runOffice follows one
 * of two paths: offerList, missionBriefing and acceptMission take a mission on, while
 * chooseMissionToEvaluate and evaluateMission hand one in, ending in payFulfilledMission when its
 * demands are met. Both paths share game.stationData, whose result is replaced by the next query,
 * so mission rows are copied into locals first. Missions go by table ID on the first path and by
 * zero-based position in player.Missions on the second.
 */
#include "missions/MissionOffices.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "missions/MissionProgress.h"
#include "missions/MissionRecords.h"
#include "missions/MissionRules.h"
#include "context/Game.h"
#include "context/Prompts.h"
#include "stations/Selling.h"
#include "stations/StationMarket.h"
#include "stations/Storage.h"

namespace kv {

namespace {

// The six ore amounts of a mission, one line each: what a contract takes, or
// what any other mission pays besides Xarn and Nuclear Waste.
void printOreAmounts(std::ostream& out, const MissionFields& m) {
    out << "Rubies: " << m.Ruby_Reward << '\n'
        << "Diamonds: " << m.Diamond_Reward << '\n'
        << "Draconic: " << m.Draconic_Reward << '\n'
        << "Lithium: " << m.Lithium_Reward << '\n'
        << "Platinum: " << m.Platinum_Reward << '\n'
        << "Uranium: " << m.Uranium_Reward << '\n'
        << "Plutonium: " << m.Plutonium_Reward << '\n';
}

// The office menu: the greeting lines, the three options and ">".
int officeMenu(Game& game, const std::string& greeting, const std::vector<MenuOption>& options) {
    Menu menu;
    menu.heading = greeting + "\n" + "Please choose from the following options:" + "\n";
    menu.options = options;
    menu.prompt = ">";
    return askMenu(game, game.choices.menuChoice, menu);
}

// Handles one choice and returns, without going back to the menu. Option 3, like every number
// other than 1 and 2, does nothing here.
void runOffice(Game& game, MissionOffice office, int choice) {
    if (choice == 1) {
        const int missionId = offerList(game, office);
        // The order of the tests matters: offerList returns 0 for a cancelled, invalid or failed
        // choice, and no briefing may be shown for that. acceptMission runs only after a yes in
        // the briefing.
        if (missionId != 0 && missionBriefing(game, missionId)) {
            acceptMission(game, game.player, missionId);
        }
    } else if (choice == 2) {
        const std::optional<int> position = chooseMissionToEvaluate(game);
        // Tests whether there is a value and not what it is, because position 0 is the first
        // mission of the list.
        if (position) {
            evaluateMission(game, *position);
        }
    }
}

// The Bounty Office offers bounties and the mining contracts of the guilds and
// yards; the Field Office the Alliance's own "Main" and "EA" missions.
bool offeredBy(MissionOffice office, const std::string& type) {
    // A type that neither office names is offered nowhere. This also keeps out a row that came
    // back empty, since its type is an empty text.
    if (office == MissionOffice::Bounty) {
        return type == "Bounty" || type == "Mining";
    }
    return type == "Main" || type == "EA";
}

bool isHeld(const Player& player, int id) {
    // Searches only the missions under way; earlier fulfilments are left to lastFulfilment.
    return std::any_of(player.Missions.begin(), player.Missions.end(),
                       [id](const Mission& mission) { return mission.ID == id; });
}

// A row is offered when the office deals in its type, the pilot's level reaches it,
// it can be fulfilled (its rule is complete and its planet still stands), the pilot
// does not hold it already, and it was not fulfilled before, or, when it is
// repeatable, not in the last kRepeatAfterTrips trips.
bool isOffered(Game& game, MissionOffice office, const MissionDefinition& row, int id) {
    // The tests that need only the row and the player come first, so locationExists is asked only
    // about rows that passed them. A level equal to CBE_Lvl_Req is enough.
    if (game.player.CEXPLvl < row.CBE_Lvl_Req || !offeredBy(office, row.Type) || !ruleIsComplete(row) ||
        isHeld(game.player, id)) {
        return false;
    }
    // Only a rule that is tied to a place is checked against the universe, so other missions are
    // not turned down over their Locale_System.
    if (needsLocation(missionRule(row)) && !locationExists(game, row.Locale_System)) {
        return false;
    }
    const std::optional<int> fulfilled = lastFulfilment(game.player, id);
    if (!fulfilled) {
        return true;
    }
    // The limit itself counts: a mission fulfilled at trip 20 comes back at trip 20 +
    // kRepeatAfterTrips exactly. The subtraction is done in long long so that it cannot overflow
    // an int.
    return row.Repeatable == 1 && static_cast<long long>(game.player.Trips) - *fulfilled >= kRepeatAfterTrips;
}

// Stores the ship or weapon a mission gives ("S" or "W" and its ID) at this station.
void storeRewardItem(Game& game, const std::string& code) {
    // A code that is too short or starts with another letter gives no gear and prints nothing. The
    // length is tested first, because front() must not be called on an empty string.
    if (code.size() < 2 || (code.front() != 'S' && code.front() != 'W')) {
        return;
    }
    int id = 0;
    // Reads digits up to the first other character: S12 goes from 1 to 12, and W7x gives 7. The
    // cast is needed because std::isdigit is undefined for negative char values.
    for (std::size_t i = 1; i < code.size() && std::isdigit(static_cast<unsigned char>(code[i])); ++i) {
        // Tested before the multiplication: the largest id let through is 100000000, which becomes
        // at most 1000000009 and still fits a 32-bit int. A longer number stops at the digits read
        // so far.
        if (id > 100000000) {
            break;
        }
        id = id * 10 + (code[i] - '0');
    }
    DataManager& data = game.stationData;
    std::string name;
    std::string kind;
    if (code.front() == 'S') {
        data.query(id, "Ship_Data");
        // An ID without a row ends the reward without a message. The test must stand before
        // front(), which is undefined on an empty vector.
        if (data.ships.empty()) {
            return;
        }
        name = data.ships.front().Name;
        kind = "Ship";
    } else {
        data.query(id, "Weapon_Data");
        if (data.weapons.empty()) {
            return;
        }
        // Copied, as for a ship, so the messages below do not depend on what the storing and
        // selling calls query.
        name = data.weapons.front().Name;
        kind = "Weapon";
    }
    if (!game.universe.Current_Station.hasEmptySlot()) {
        // The compartment question that follows is about this reward.
        game.out() << "Your reward, " << name << ", needs a compartment at this station." << '\n';
    }
    // The reward can end in three ways, tried in this order: stored, sold, forfeited.
    // sellRewardLeftOver runs only when storing returned false, and when it succeeds nothing more
    // is printed here.
    if (storeAtStation(game, id, kind)) {
        game.out() << "Your reward, " << name << ", has been stored at this station." << '\n';
    } else if (!sellRewardLeftOver(game, kind, id, name)) {
        game.out() << "Your reward, " << name << ", could not be stored and was forfeited." << '\n';
    }
}

// Pays a fulfilled mission and closes it: its Bounty and Xarn (with `orePayment`
// for a contract), its resource rewards (for a contract only the Nuclear Waste:
// its other amounts are the ore delivered), its experience; one line says what
// was paid; then its gear is stored at this station.
void payFulfilledMission(Game& game, int position, const MissionDefinition& row, int orePayment) {
    // Nothing is verified here: evaluateMission has already checked the objective and, for a
    // contract, taken the ore out of the cargo.
    Player& player = game.player;
    const bool contract = row.Type == "Mining";
    Resources paid;
    // Added up in long long and clamped before narrowing: a Bounty of 2000000000 with 500000000
    // Xarn makes 2500000000 and is paid as 2147483647. A negative sum pays 0.
    paid.Xarn = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(row.Bounty) + row.Xarn_Reward + orePayment, 0, INT32_MAX));
    if (!contract) {
        paid.Rubies = row.Ruby_Reward;
        paid.Diamonds = row.Diamond_Reward;
        paid.Draconic = row.Draconic_Reward;
        paid.Lithium = row.Lithium_Reward;
        paid.Platinum = row.Platinum_Reward;
        paid.Uranium = row.Uranium_Reward;
        paid.Plutonium = row.Plutonium_Reward;
    }
    paid.Nuclear_Waste = row.Nuclear_Waste_Reward;

    std::string line;
    // One loop both pays and writes the line, so the line names just the amounts handed to
    // changeResource. Zero amounts are left out of both, and the comma goes in front of each entry
    // but the first.
    for (Resource which : kResourceOrder) {
        const int amount = resourceAmount(paid, which);
        if (amount != 0) {
            player.changeResource(which, amount, "add");
            line += (line.empty() ? "" : ", ") + std::to_string(amount) + " " + std::string(resourceLabel(which));
        }
    }
    if (row.CEXP_Reward != 0) {
        line += (line.empty() ? "" : ", ") + std::to_string(row.CEXP_Reward) + " EXP";
    }
    // Must be read before the experience is added, because announcePromotions compares the levels
    // on both sides of the change.
    const int levelBefore = player.CEXPLvl;
    player.changeCEXP(row.CEXP_Reward, "add");
    game.out() << "Paid for \"" << row.Name << "\": " << (line.empty() ? std::string("nothing") : line) << "."
               << '\n';
    announcePromotions(game.out(), levelBefore, player.CEXPLvl);
    // position still refers to player.Missions as it was when the pilot chose, so nothing before
    // this line may reorder that list. The gear comes afterwards, so the mission is already closed
    // when the question about a compartment appears.
    completeMission(player, position);
    storeRewardItem(game, row.Item_Reward);
}

}  // namespace

// The option numbers must agree with those runOffice tests: 1 undertakes, 2 evaluates, and 3 has
// no branch there.
void bountyOffice(Game& game) {
    const int choice = officeMenu(
        game,
        "Welcome to the Bounty Procurement offices aboard this station.  Here you can undertake missions from any "
        "number of entities who will reward you for your valued assistance in helping them with their needs.\n"
        "Please note that the mission provider is not responsible for any damages or injuries your ship or crew may "
        "sustain during the course of a mission and that under law you have no rights to seek recompense for such "
        "events.",
        {{1, "Undertake a new bounty"}, {2, "Request bounty evaluation"}, {3, "Leave the bounty office"}});
    runOffice(game, MissionOffice::Bounty, choice);
}

// Differs from bountyOffice in its texts and in the types offerList shows. The office is not
// passed on to the evaluation, so either office evaluates every mission the pilot holds.
void fieldOffice(Game& game) {
    const int choice = officeMenu(
        game,
        "Welcome to the Earth Alliance Field offices aboard this station.  Here you can undertake missions for the "
        "Earth Alliance.\n"
        "Please note that if your ship should be destroyed while undertaking a mission for the Earth Alliance it "
        "cannot be replaced because of the current state of the EA economy after the attempted coup.  You will, "
        "however, be compensated for some of the loss.",
        {{1, "Undertake a new mission"}, {2, "Request mission evaluation"}, {3, "Leave the Earth Alliance Field office"}});
    runOffice(game, MissionOffice::Field, choice);
}

int offerList(Game& game, MissionOffice office) {
    std::ostream& out = game.out();
    out << "Here are the currently available missions.  Please choose one from the list:" << '\n';
    bool failed = false;
    // The count serves as the highest ID in the loop below, which therefore relies on Mission_Data
    // being numbered from 1 without gaps.
    const int count = game.database.countContentRows(failed, "Mission_Data");
    // The flag is tested before the count is used. The 0 returned here is free to mean that
    // nothing was chosen, because the loop starts at ID 1.
    if (failed) {
        out << "An error has occurred.  Check the log and notify the developers." << '\n';
        return 0;
    }

    out << "0) Cancel" << '\n';
    std::vector<int> listed;
    DataManager& data = game.stationData;
    for (int id = 1; id <= count; ++id) {
        data.query(id, "Mission_Data");
        const MissionDefinition row = data.firstMission();
        if (isOffered(game, office, row, id)) {
            // The number shown is the table ID and not a running number, so the list may read 1,
            // 4, 9.
            out << id << ") " << row.Name << '\n';
            // Kept so that the answer can be checked against what was shown: the ID of an existing
            // mission that is not on offer counts as an invalid choice.
            listed.push_back(id);
        }
    }
    out << ">";
    const std::optional<int> choice = readChoice(game, game.choices.menuChoice);
    out << '\n';
    // An optional without a value never equals a number, so a missing answer is not taken for
    // Cancel. It matches no listed ID either and ends in the message for an invalid choice.
    if (choice == 0) {
        return 0;
    }
    for (int id : listed) {
        if (choice == id) {
            return id;
        }
    }
    printInvalidChoice(game);
    return 0;
}

// Shows the terms and asks; true means yes. Taking the mission on is left to runOffice, so a
// refusal has nothing to undo.
bool missionBriefing(Game& game, int missionId) {
    std::ostream& out = game.out();
    DataManager& data = game.stationData;
    // Queried again, because the loop in offerList left the manager on the last row it read and
    // not on the chosen one.
    data.query(missionId, "Mission_Data");
    const MissionDefinition m = data.firstMission();
    out << m.Name << "'s Mission Information:" << '\n'
        << "Description: " << m.Description << '\n'
        << "Type: " << m.Type << '\n'
        << "Duration: " << m.Duration << '\n'
        << "Difficulty: " << m.Difficulty << '\n'
        << "Location: " << DataManager::missionText(m.Locale_Sector) << ", "
        << DataManager::missionText(m.Locale_System) << '\n'
        << "CBE Level Requirement: " << m.CBE_Lvl_Req << '\n'
        << "Ship Class Requirement: " << m.Ship_Class_Req << '\n'
        << "Weapon/Module Requirement: " << DataManager::missionText(m.Item_Req) << '\n'
        << "Target Name: " << DataManager::missionText(m.Target_Name) << '\n'
        << "Target Ship Class: " << DataManager::missionText(m.Target_Ship_Class) << '\n'
        << objectiveLine(m) << '\n';
    if (m.Repeatable == 1) {
        out << "This mission may be undertaken again once it is fulfilled." << '\n'
            << "It is offered again " << kRepeatAfterTrips << " trips after each fulfilment." << '\n';
    }
    out << '\n' << '\n';
    if (m.Type == "Mining") {
        // A contract's ore amounts are what it takes, not what it pays.
        out << "Ore to deliver: " << '\n';
        printOreAmounts(out, m);
        out << '\n'
            << "Rewards: " << '\n'
            << "Bounty: " << m.Bounty << " Xarn" << '\n'
            << "Xarn: " << m.Xarn_Reward << '\n'
            << "Ore payment: 1 to 3 Xarn for each unit delivered" << '\n'
            << "(never more than " << kOrePaymentPercent << "% of what the ore fetches at this station's best bid)"
            << '\n'
            << "Nuclear Waste: " << m.Nuclear_Waste_Reward << '\n'
            << "EXP: " << m.CEXP_Reward << '\n'
            << "The ore must be delivered at another station than this one." << '\n';
    } else {
        out << "Rewards: " << '\n'
            << "Bounty: " << m.Bounty << " Xarn" << '\n'
            << "Xarn: " << m.Xarn_Reward << '\n';
        printOreAmounts(out, m);
        out << "Nuclear Waste: " << m.Nuclear_Waste_Reward << '\n'
            << "EXP: " << m.CEXP_Reward << '\n';
    }
    // missionRewardName() is given no ID and works from what the manager holds, so no other query
    // may run on it between the lookup at the top and this line.
    out << "Gear: " << data.missionRewardName() << '\n' << '\n' << '\n';
    if (askYesNo(game, "Are you sure you want to undertake this mission?", "(Y/y)es|(N/n)o", ">")) {
        return true;
    }
    printMessage(game, 29);
    out << '\n';
    return false;
}

// The numbers shown start at 1 and the returned position at 0: an answer of 2 gives 1, which
// evaluateMission uses as an index. An empty list, a cancel and an invalid answer all return no
// value.
std::optional<int> chooseMissionToEvaluate(Game& game) {
    std::ostream& out = game.out();
    const std::vector<Mission>& missions = game.player.Missions;
    out << "Please choose one of the following missions to evaluate:" << '\n';
    if (missions.empty()) {
        // A pilot whose missions are all done has undertaken some: none is under way.
        out << (game.player.Other_Missions.empty() ? "You have not undertaken any missions yet."
                                                   : "You have no missions under way.")
            << '\n';
        return std::nullopt;
    }
    out << "0) Cancel" << '\n';
    for (std::size_t i = 0; i < missions.size(); ++i) {
        out << i + 1 << ") " << missions[i].Name << '\n';
    }
    out << ">";
    const std::optional<int> choice = readChoice(game, game.choices.menuChoice);
    out << '\n';
    if (choice == 0) {
        return std::nullopt;
    }
    // The presence of a value is tested first, because reading an empty optional is undefined.
    if (choice && *choice >= 1 && *choice <= static_cast<int>(missions.size())) {
        return *choice - 1;
    }
    printInvalidChoice(game);
    return std::nullopt;
}

// Decides by the mission's rule whether it is paid and closed or what the pilot is told is still
// lacking. An unmet mission is left as it is and can be evaluated again later.
void evaluateMission(Game& game, int position) {
    Player& player = game.player;
    // Tested while position is still signed: after the cast below, a negative one would become a
    // huge index.
    if (position < 0 || position >= static_cast<int>(player.Missions.size())) {
        return;
    }
    // This refers into player.Missions, where payFulfilledMission has the mission closed. It must
    // be read before that call and not after, as the cases below do.
    const Mission& mission = player.Missions[static_cast<std::size_t>(position)];
    // Used by Destroy, Reach and Hold; an ore contract goes by the cargo instead.
    const bool met = mission.Mission_State == kMissionObjectiveMet;
    DataManager& data = game.stationData;
    // The payment needs the table row and not the held mission, whose Item_Reward is already a
    // name: storeRewardItem works from the code.
    data.query(mission.ID, "Mission_Data");
    const MissionDefinition row = data.firstMission();
    std::ostream& out = game.out();

    switch (missionRule(row)) {
        case MissionRule::Ore: {
            // The contract pays for carrying the ore, so it is delivered at another
            // station than the one it was taken at (a contract taken before the
            // station was kept may be delivered anywhere).
            if (!mission.Taken_At.empty() && mission.Taken_At == game.universe.Current_Station.Name) {
                out << "This contract was taken here at " << mission.Taken_At
                    << ": the ore must be delivered at another station." << '\n';
                return;
            }
            // The reward columns name the ore to deliver.
            const std::vector<std::pair<Resource, int>> ore = {
                {Resource::Rubies, row.Ruby_Reward},       {Resource::Diamonds, row.Diamond_Reward},
                {Resource::Draconic, row.Draconic_Reward}, {Resource::Lithium, row.Lithium_Reward},
                {Resource::Platinum, row.Platinum_Reward}, {Resource::Uranium, row.Uranium_Reward},
                {Resource::Plutonium, row.Plutonium_Reward}};
            // All ores are checked before the first is taken, so a pilot who is short of one keeps
            // the whole cargo. Holding exactly the amount is enough.
            for (const auto& [resource, amount] : ore) {
                if (resourceAmount(player.Cargo, resource) < amount) {
                    printMessage(game, 2014);
                    // Takes in all the ores and not only the one that failed, so shortfallLine has
                    // the whole contract to compare with the cargo.
                    std::vector<std::pair<Resource, long long>> needed;
                    for (const auto& [kind, wanted] : ore) {
                        needed.emplace_back(kind, wanted);
                    }
                    out << shortfallLine(player.Cargo, needed) << '\n';
                    return;
                }
            }
            printMessage(game, 2020);
            // Rolled once for the whole delivery and not for each ore. The remainder of 0 to 2 is
            // shifted to 1 to 3: a draw of 7 leaves 1 and gives 2.
            const int multiplier = game.random.next() % 3 + 1;
            const float surcharge = game.universe.Current_Station.Cost_Multiplier;
            long long payment = 0;
            long long atTheBid = 0;  // hundredths
            for (const auto& [resource, amount] : ore) {
                if (amount != 0) {
                    // With a multiplier of 2, 50 rubies add 100 to payment; at a bid of 300
                    // hundredths they add 15000 to atTheBid. The casts widen before multiplying,
                    // so large amounts do not overflow an int.
                    payment += static_cast<long long>(amount) * multiplier;
                    atTheBid += static_cast<long long>(amount) * bestBid(resource, surcharge);
                    player.changeResource(resource, amount, "sub");
                }
            }
            // The contract pays for the errand, not for the ore: never as much as
            // the ore would fetch at the station.
            payment = std::min(payment, xarnPaidOut(atTheBid * kOrePaymentPercent / 100));
            // Narrowed to int only here, after the limit above, and cut at INT32_MAX.
            // payFulfilledMission adds it to the Bounty and Xarn of the row.
            payFulfilledMission(game, position, row, static_cast<int>(std::min<long long>(payment, INT32_MAX)));
            return;
        }
        case MissionRule::Destroy:
            if (met) {
                if (row.Type == "Bounty") {
                    printMessage(game, 2015);
                } else {
                    out << "Target confirmed destroyed.  The Earth Alliance thanks you." << '\n';
                }
                payFulfilledMission(game, position, row, 0);
            } else if (row.Type == "Bounty") {
                printMessage(game, 2016);
            } else {
                // Name and place come from the held mission, where fillMission has put them
                // through missionText, and not from the raw row.
                out << mission.Target_Name << " has not been destroyed yet.  It waits at " << mission.Locale_System
                    << "." << '\n';
            }
            return;
        case MissionRule::Reach:
            if (met) {
                out << "Your report from " << mission.Locale_System << " is confirmed." << '\n';
                payFulfilledMission(game, position, row, 0);
            } else {
                out << "You have not reached " << mission.Locale_System << " yet." << '\n';
            }
            return;
        case MissionRule::Hold:
            if (met) {
                out << "You held out as ordered.  The Earth Alliance thanks you." << '\n';
                payFulfilledMission(game, position, row, 0);
            } else {
                out << "You have held out for " << tripsMade(row, mission) << " of "
                    << row.Objective_Count << " trips so far." << '\n';
            }
            return;
        // The other cases return, so only a mission without a rule reaches the message below.
        // Nothing is paid and it stays in the list.
        case MissionRule::None: break;
    }
    out << "The mission office cannot evaluate a mission of this kind yet." << '\n';
}

}  // namespace kv
