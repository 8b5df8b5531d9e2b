/*
 * Derives a mission's fulfilment rule from its Mission_Data row, and everything else from that
 * rule. missionRule alone reads Type and Objective; ruleIsComplete and objectiveLine switch on its
 * result, so a new rule needs a case in both. objectiveLine prints names and counts unchecked, so
 * its text is only meaningful for a row that ruleIsComplete accepts.
 */
#include "missions/MissionRules.h"

#include "data/DataManager.h"

namespace kv {

namespace {

// The word "Null" in a row counts as no name, just as an empty text does.
bool named(const std::string& text) { return !text.empty() && text != "Null"; }

// In a mining row the reward columns hold the amounts to deliver. One negative amount rejects the
// whole row, even beside positive ones, and a row of zeros asks for nothing: 0 and 5 pass, 5 and
// -1 do not.
bool asksForOre(const MissionDefinition& row) {
    bool any = false;
    for (int amount : {row.Ruby_Reward, row.Diamond_Reward, row.Draconic_Reward, row.Lithium_Reward,
                       row.Platinum_Reward, row.Uranium_Reward, row.Plutonium_Reward}) {
        if (amount < 0) {
            return false;
        }
        any = any || amount > 0;
    }
    return any;
}

std::string trips(int count) { return std::to_string(count) + (count == 1 ? " trip" : " trips"); }

}  // namespace

// Type decides first, and Objective counts only for "Main" and "EA": a "Bounty" row stays Destroy
// whatever its Objective says. The comparisons are exact, including case.
MissionRule missionRule(const MissionDefinition& row) {
    if (row.Type == "Bounty") {
        return MissionRule::Destroy;
    }
    if (row.Type == "Mining") {
        return MissionRule::Ore;
    }
    if (row.Type == "Main" || row.Type == "EA") {
        if (row.Objective == "Destroy") return MissionRule::Destroy;
        if (row.Objective == "Reach") return MissionRule::Reach;
        if (row.Objective == "Hold") return MissionRule::Hold;
    }
    return MissionRule::None;
}

bool needsLocation(MissionRule rule) { return rule == MissionRule::Destroy || rule == MissionRule::Reach; }

bool ruleIsComplete(const MissionDefinition& row) {
    if (row.Duration < 1) {
        return false;
    }
    switch (missionRule(row)) {
        case MissionRule::Destroy: return named(row.Locale_System) && named(row.Target_Name);
        case MissionRule::Reach: return named(row.Locale_System);
        // A count above Duration could not be met: with 5 asked and 3 trips given, tripsMade
        // reaches 3 and the mission then fails.
        case MissionRule::Hold: return row.Objective_Count >= 1 && row.Objective_Count <= row.Duration;
        case MissionRule::Ore: return asksForOre(row);
        case MissionRule::None: break;
    }
    return false;
}

std::string objectiveLine(const MissionDefinition& row) {
    const std::string report = ", then report to any mission office.";
    switch (missionRule(row)) {
        case MissionRule::Destroy: {
            const std::string shipClass = DataManager::missionText(row.Target_Ship_Class);
            // "No Information" is the same text by which addMissionTarget lets the target fly any
            // class.
            return "Objective: Travel to " + row.Locale_System + " and destroy " + row.Target_Name + " (" +
                   (shipClass == "No Information" ? std::string("any class") : shipClass) + ") within " +
                   trips(row.Duration) + report;
        }
        case MissionRule::Reach:
            return "Objective: Travel to " + row.Locale_System + " within " + trips(row.Duration) + report;
        case MissionRule::Hold:
            return "Objective: Stay on this mission for " + trips(row.Objective_Count) + " (you have " +
                   trips(row.Duration) + ")" + report;
        case MissionRule::Ore:
            return "Objective: Bring the ore listed under \"Ore to deliver\" to any mission office within " +
                   trips(row.Duration) + ".";
        case MissionRule::None: break;
    }
    return "Objective: None that a mission office can confirm.";
}

}  // namespace kv
