/*
 * Keeps a pilot's level in step with experience and records the standing with factions. changeCEXP
 * changes the total, then levelUpCheck moves CEXPLvl up or down and sets CEXPTNL to match.
 * affinityWith reads a known standing, or draws one and stores it through addRelationship.
 */
#include "world/Player.h"

#include <ostream>

#include "context/Random.h"

namespace kv {

int experienceThreshold(int level) {
    // The level must not be 0, which would divide zero by zero. The cast drops any fraction, so a
    // quotient just under a whole number loses one.
    const double a = level * 1250.0;
    const double numerator = (a * 1000000.0) * level;
    const double denominator = ((a * 1000.0) * 0.5) / 2.3;
    return static_cast<int>(numerator / denominator);
}

Player::Player() {
    Rank = "Private";
    Affiliated = "Earth Alliance";
}

void Player::changeResource(Resource which, int value, StatOperation op) {
    switch (which) {
        case Resource::Xarn: changeXarn(value, op); break;
        case Resource::Rubies: changeRubies(value, op); break;
        case Resource::Diamonds: changeDiamonds(value, op); break;
        case Resource::Draconic: changeDraconic(value, op); break;
        case Resource::Lithium: changeLithium(value, op); break;
        case Resource::Platinum: changePlatinum(value, op); break;
        case Resource::Uranium: changeUranium(value, op); break;
        case Resource::Plutonium: changePlutonium(value, op); break;
        case Resource::Nuclear_Waste: changeNuclearWaste(value, op); break;
    }
}

void Player::changeCEXP(int value, StatOperation op) {
    applyStatOperation(CEXP, value, op);
    levelUpCheck();
}

void Player::levelUpCheck() {
    // Every threshold reached is a level, however many one gain passes; experience
    // lost below the level's own threshold takes levels back (never below 1).
    for (int step = 0; CEXP >= CEXPTNL && step < kMostLevelsAtOnce; ++step) {
        ++CEXPLvl;
        CEXPTNL = experienceThreshold(CEXPLvl);
    }
    // A level is entered at the threshold of the level below it, hence CEXPLvl - 1. At level 3, a
    // fall to 9000 is under about 9200 and gives level 2; it is still above about 4600, so the
    // loop stops.
    while (CEXPLvl > 1 && CEXP < experienceThreshold(CEXPLvl - 1)) {
        --CEXPLvl;
        CEXPTNL = experienceThreshold(CEXPLvl);
    }
}

void announcePromotions(std::ostream& out, int levelBefore, int levelAfter) {
    // A level that stayed or fell prints nothing; going from 1 to 3 announces 2 and 3.
    for (int level = levelBefore + 1; level <= levelAfter; ++level) {
        out << "Promoted to combat level " << level << "!\n";
    }
}

void Player::loseExperience(int cloneKind) {
    double rate = 0;
    switch (cloneKind) {
        case 1: rate = 0.12; break;
        case 2: rate = 0.10; break;
        case 3: rate = 0.07; break;
        default: return;
    }
    // The cast drops the fraction: 12 percent of 4999 takes 599.
    changeCEXP(static_cast<int>(CEXP * rate), "sub");  // the level follows, down to 1
}

int Player::affinityWith(const std::string& faction, Random& random) {
    for (const Relationship& relation : Relationships) {
        if (relation.Relation_Name == faction) {
            return relation.Relation_Affinity;
        }
    }
    // Reached only when no entry matches, so a known faction uses up no draw. An empty name is not
    // stored and is drawn anew at the next call.
    const int affinity = random.next() % 41 - 20;
    addRelationship(faction, affinity);
    return affinity;
}

void Player::addRelationship(std::string name, int affinity) {
    if (name.empty()) {
        return;  // a ship of no faction: there is no one to stand with
    }
    Relationships.push_back({std::move(name), clampAffinity(affinity)});
}

}  // namespace kv
