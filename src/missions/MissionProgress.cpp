/*
 * Carries open missions through a trip: startTrip takes one trip from each mission under way, and
 * finishTrip meets those whose rule is fulfilled, then fails those with no trips left. The rule is
 * read from the Mission_Data row at each check, while progress lives in the mission's own
 * Mission_State and Duration. A destroyed target must reach recordTargetDestroyed before
 * finishTrip runs, or a mission on its last trip fails although its target is gone.
 */
#include "missions/MissionProgress.h"

#include <algorithm>
#include <cstdint>

#include "context/Game.h"
#include "missions/MissionRecords.h"
#include "missions/MissionRules.h"

namespace kv {

namespace {

MissionDefinition missionRow(Game& game, int missionId) {
    game.worldData.query(missionId, "Mission_Data");
    return game.worldData.firstMission();
}

void objectiveMet(Game& game, Mission& mission, const std::string& what) {
    mission.Mission_State = kMissionObjectiveMet;
    game.out() << what << "  Report to any mission office to be paid for \"" << mission.Name << "\"." << '\n';
}

}  // namespace

// Widened before subtracting so the difference cannot overflow an int. A row of 5 trips with 3
// left gives 2; one with 7 left would give -2 and is held at 0.
long long tripsMade(const MissionDefinition& row, const Mission& mission) {
    return std::max(static_cast<long long>(row.Duration) - mission.Duration, 0LL);
}

bool locationExists(const Game& game, const std::string& planetName) {
    for (const Planet& planet : game.universe.Planets) {
        if (planet.Name == planetName && !planet.Is_Destroyed) {
            return true;
        }
    }
    return false;
}

int missionTargetAt(Game& game, const std::string& planetName) {
    for (const Mission& mission : game.player.Missions) {
        if (mission.Mission_State != kMissionUnderWay || mission.Locale_System != planetName) {
            continue;
        }
        if (missionRule(missionRow(game, mission.ID)) == MissionRule::Destroy) {
            return mission.ID;
        }
    }
    return 0;
}

void startTrip(Game& game) {
    // The count stays at its maximum, since going past it would be signed overflow.
    if (game.player.Trips < INT32_MAX) {
        ++game.player.Trips;
    }
    for (Mission& mission : game.player.Missions) {
        if (mission.Mission_State == kMissionUnderWay && mission.Duration > 0) {
            --mission.Duration;  // one with none left fails when this trip ends
        }
    }
}

void finishTrip(Game& game, const std::string& arrivedAt) {
    std::vector<Mission>& missions = game.player.Missions;
    for (Mission& mission : missions) {
        if (mission.Mission_State != kMissionUnderWay) {
            continue;
        }
        const MissionDefinition row = missionRow(game, mission.ID);
        const MissionRule rule = missionRule(row);
        // The empty check keeps a mission with an empty Locale_System from being met on arrival at
        // a station.
        if (rule == MissionRule::Reach && !arrivedAt.empty() && mission.Locale_System == arrivedAt) {
            // With an Objective_Count of 3 and a Duration of 5, Hold is met when the third trip
            // ends, with 2 trips left.
            objectiveMet(game, mission, "You have reached " + arrivedAt + ".");
        } else if (rule == MissionRule::Hold && tripsMade(row, mission) >= row.Objective_Count) {
            objectiveMet(game, mission, "You have held out for " + std::to_string(row.Objective_Count) +
                                               (row.Objective_Count == 1 ? " trip." : " trips."));
        }
    }
    // A second pass, so that a mission met on its very last trip is already out of state 0 and is
    // not failed here. The index stands still after a failure because failMission erases the entry
    // and the next one slides into its place.
    for (std::size_t i = 0; i < missions.size();) {
        if (missions[i].Mission_State == kMissionUnderWay && missions[i].Duration <= 0) {
            game.out() << "Mission failed: \"" << missions[i].Name << "\" has run out of time." << '\n';
            failMission(game.player, static_cast<int>(i));
        } else {
            ++i;
        }
    }
}

void recordTargetDestroyed(Game& game, int missionId) {
    for (Mission& mission : game.player.Missions) {
        if (mission.ID == missionId && mission.Mission_State == kMissionUnderWay) {
            objectiveMet(game, mission, "Mission target destroyed: " + mission.Target_Name + ".");
            return;
        }
    }
}

}  // namespace kv
