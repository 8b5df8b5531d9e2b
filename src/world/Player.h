// The player: a ship plus missions, relationships, wingmen, kill counters and
// experience. Wingmen are records of the same shape. A value type: copies are deep.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "missions/Mission.h"
#include "world/Relationship.h"
#include "world/Ship.h"

namespace kv {

class Random;

// The experience total that reaches the level after `level`, by the game's
// double-precision steps (one lower than 4600 x level for many levels).
int experienceThreshold(int level);

// The most levels one change of experience is followed by (an edited save aside,
// far more than any gain brings).
inline constexpr int kMostLevelsAtOnce = 1000;

// "Promoted to combat level N!" for each level from `levelBefore` + 1 to
// `levelAfter`: every level gained is announced once, whatever gave the experience.
void announcePromotions(std::ostream& out, int levelBefore, int levelAfter);

struct Player : Ship {
    Player();

    std::vector<Mission> Missions;        // open missions, states 0 and 1
    std::vector<Mission> Other_Missions;  // every other state
    std::vector<Relationship> Relationships;
    std::vector<Player> Wingmen;
    int Planets_Destroyed = 0;
    int FKills = 0;
    int DKills = 0;
    int CKills = 0;
    int BCKills = 0;
    int BKills = 0;
    int MKills = 0;
    int TKills = 0;
    int CEXPLvl = 0;
    int CEXP = 0;
    int CEXPTNL = 0;
    // The trips the pilot has started, counted for the whole game: station markets
    // recover and repeatable missions return by it.
    int Trips = 0;

    // The clone used last: the station and slot positions that held it and its kind,
    // and the station's name, where a revived pilot wakes.
    int Clone_Station_Index = -1;
    int Clone_Slot_Index = -1;
    int Clone_Item_ID = 0;
    std::string Clone_Station_Name;

    // Resources.
    void changeXarn(int value, StatOperation op) { applyStatOperation(Cargo.Xarn, value, op); }
    void changeRubies(int value, StatOperation op) { applyStatOperation(Cargo.Rubies, value, op); }
    void changeDiamonds(int value, StatOperation op) { applyStatOperation(Cargo.Diamonds, value, op); }
    void changeDraconic(int value, StatOperation op) { applyStatOperation(Cargo.Draconic, value, op); }
    void changeLithium(int value, StatOperation op) { applyStatOperation(Cargo.Lithium, value, op); }
    void changePlatinum(int value, StatOperation op) { applyStatOperation(Cargo.Platinum, value, op); }
    void changeUranium(int value, StatOperation op) { applyStatOperation(Cargo.Uranium, value, op); }
    void changePlutonium(int value, StatOperation op) { applyStatOperation(Cargo.Plutonium, value, op); }
    void changeNuclearWaste(int value, StatOperation op) { applyStatOperation(Cargo.Nuclear_Waste, value, op); }
    // The mutator of one resource, by kind.
    void changeResource(Resource which, int value, StatOperation op);

    // Counters.
    void changePlanetsDestroyed(int value, StatOperation op) { applyStatOperation(Planets_Destroyed, value, op); }
    void changeFKills(int value, StatOperation op) { applyStatOperation(FKills, value, op); }
    void changeDKills(int value, StatOperation op) { applyStatOperation(DKills, value, op); }
    void changeCKills(int value, StatOperation op) { applyStatOperation(CKills, value, op); }
    void changeBCKills(int value, StatOperation op) { applyStatOperation(BCKills, value, op); }
    void changeBKills(int value, StatOperation op) { applyStatOperation(BKills, value, op); }
    void changeMKills(int value, StatOperation op) { applyStatOperation(MKills, value, op); }
    void changeTKills(int value, StatOperation op) { applyStatOperation(TKills, value, op); }

    // Experience.
    int getCEXPLvl() const { return CEXPLvl; }
    void changeCEXPLvl(int value, StatOperation op) { applyStatOperation(CEXPLvl, value, op); }
    // Changes CEXP, then brings the level to the experience (levelUpCheck).
    void changeCEXP(int value, StatOperation op);
    // Gains a level for every threshold CEXP has reached, and gives back the levels
    // whose threshold CEXP has fallen below, down to level 1; CEXPTNL follows.
    void levelUpCheck();
    // The experience penalty of a revival with clone kind 1, 2 or 3 (12, 10, 7 percent).
    void loseExperience(int cloneKind);

    // Relationships.
    // The affinity of `faction`; a faction not met yet is added with -20 to 20.
    // A ship of no faction (an empty name) gets the draw but no relationship.
    int affinityWith(const std::string& faction, Random& random);
    // Adds `name` with `affinity` kept in -100..100; an empty name adds nothing.
    void addRelationship(std::string name, int affinity);
};

}  // namespace kv
