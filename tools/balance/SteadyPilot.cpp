/*
 * Plays the game as a player with fixed rules and measures how the campaign goes. Each request for
 * input passes through answer(), which identifies the screen, lets observe() book what changed
 * since the last answer, and only then lets respond() choose the next line. mode_ ties these
 * together: respond() sets it when a fight or a station visit starts, observe() uses it to tell
 * where income came from, and closeFight() clears it. Cargo, ship and planets are read straight
 * from the Game object, menu numbers from the screen text. finish() books what is still open at
 * the end.
 */
#include "SteadyPilot.h"


#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string_view>

#include "PilotScreens.h"
#include "ScreenLines.h"

#include "battle/CombatReport.h"
#include "battle/FireControl.h"
#include "context/Game.h"
#include "stations/Market.h"
#include "stations/Pricing.h"
#include "stations/RepairDocks.h"
#include "stations/ResourceTrade.h"
#include "stations/StationMarket.h"

namespace kv::balance {

namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Sums minimum plus maximum damage over the filled slots. That is twice the average, which does no
// harm because noteMilestones() only compares it with earlier sums. Slots with 10 to 20 and 5 to
// 15 give 30 + 20 = 50.
float weaponPower(const Ship& ship) {
    float power = 0;
    for (const std::vector<HardpointSlot>* list : {&ship.Laser_Banks, &ship.Missile_Turrets, &ship.Bomb_Holds,
                                                    &ship.Rail_Mounts, &ship.Heavy_Weapon_Bays}) {
        for (const HardpointSlot& slot : *list) {
            if (!slot.Weapon.isEmpty()) {
                power += static_cast<float>(slot.Weapon.Min_Damage + slot.Weapon.Max_Damage);
            }
        }
    }
    return power;
}

float shipPools(const Ship& ship) { return ship.MSPoints + ship.MAPoints + ship.MHPoints; }

float averageDamage(const WeaponDefinition& w) { return (w.Min_Damage + w.Max_Damage) / 2.0f; }

bool affords(const Resources& cargo, const WeaponDefinition& w, float multiplier) {
    return cargo.Xarn >= stationPrice(w.Xarn_Cost, multiplier) &&
           cargo.Rubies >= stationPrice(w.Rubies_Cost, multiplier) &&
           cargo.Diamonds >= stationPrice(w.Diamonds_Cost, multiplier) &&
           cargo.Draconic >= stationPrice(w.Draconic_Cost, multiplier) &&
           cargo.Lithium >= stationPrice(w.Lithium_Cost, multiplier) &&
           cargo.Uranium >= stationPrice(w.Uranium_Cost, multiplier) &&
           cargo.Plutonium >= stationPrice(w.Plutonium_Cost, multiplier) &&
           cargo.Nuclear_Waste >= stationPrice(w.Nuclear_Waste_Cost, multiplier);
}

bool affords(const Resources& cargo, const ShipDefinition& s, float multiplier) {
    return cargo.Xarn >= stationPrice(s.Xarn_Cost, multiplier) &&
           cargo.Rubies >= stationPrice(s.Rubies_Cost, multiplier) &&
           cargo.Diamonds >= stationPrice(s.Diamonds_Cost, multiplier) &&
           cargo.Draconic >= stationPrice(s.Draconic_Cost, multiplier) &&
           cargo.Uranium >= stationPrice(s.Uranium_Cost, multiplier) &&
           cargo.Plutonium >= stationPrice(s.Plutonium_Cost, multiplier);
}

// The most one round of a planet's defenses can take off a ship: each standing
// defense's highest shot.
// What share of its pools a careful pilot lets one round of a planet's defenses reach.
constexpr float kVolleyShare = 0.6f;

// Destroyed defenses no longer count, and a negative Column_9 counts as 0 so that it can't offset
// another defense. Standing defenses with 40 and 25 beside a destroyed one with 30 give 65.
float planetVolley(const Planet& planet) {
    float volley = 0;
    for (const PlanetaryDefense& defense : planet.Defenses) {
        if (defense.Integrity > 0) {
            volley += static_cast<float>(std::max(defense.Column_9, 0));
        }
    }
    return volley;
}

// How strongly a planet is held: its shields and defenses.
float planetStrength(const Planet& planet) {
    float strength = 0;
    for (const PlanetaryShield& shield : planet.Shields) {
        strength += std::max(shield.Shield_Strength, 0.0f);
    }
    for (const PlanetaryDefense& defense : planet.Defenses) {
        strength += std::max(defense.Integrity, 0.0f) + static_cast<float>(defense.Column_9) * 4;
    }
    return strength;
}

// Any kind other than 1 and 2 yields Bomb, so the caller has to rule out types outside 1 to 3
// first, as choosePurchases() does.
const char* kindWord(int kind) { return kind == 1 ? "Laser" : kind == 2 ? "Missile" : "Bomb"; }

}  // namespace

SteadyPilot::SteadyPilot(Game& game, PilotSettings settings, std::vector<WeaponDefinition> weapons,
                         std::vector<ShipDefinition> ships)
    : game_(game), settings_(settings), weapons_(std::move(weapons)), ships_(std::move(ships)) {}

// observe() must run before respond(): it books income and losses under the mode the pilot was in
// while the game moved on, and respond() may switch that mode. The result is false, which ends the
// input, after an abort or when respond() returns an empty line.
bool SteadyPilot::answer(const std::string& screen, std::string& line) {
    const int at = static_cast<int>(identify(screen, inMissionList_));
    observe(screen, at);
    if (stats_.aborted) {
        return false;
    }
    line = respond(screen, at);
    return !line.empty();
}

CampaignStats SteadyPilot::finish() {
    // Changes since the final answer have not been booked yet. The Unknown screen closes no fight
    // by itself, so one cut off by the end of the input is closed below.
    observe("", static_cast<int>(Screen::Unknown));
    if (mode_ == Mode::Battle || mode_ == Mode::Planet) {
        closeFight(false);
    }
    // A campaign whose won fights never got past the shields had nothing to repair:
    // it tells nothing about the repair milestone.
    stats_.repairMeasured = fightDamage_ > 0;
    stats_.end = game_.player.Cargo;
    return stats_;
}

// Looks for a single hit that took the ship from full pools to no hull. Damage plus what is left
// gives each pool before the hit: with maxima of 100, 50 and 80, a hit of 100, 50 and 80 that
// leaves nothing passes, while one of 40 shield with 0 left started from 40 and fails. Each hit on
// the player in the text is tried, so one that fails doesn't hide a later one.
bool wholeShipFelled(const std::string& screen, const std::string& playerName, float maxShield, float maxArmor,
                     float maxHull) {
    const std::string lead = " hits " + playerName + ": ";
    for (std::size_t at = screen.find(lead); at != std::string::npos; at = screen.find(lead, at + lead.size())) {
        float shield = 0, armor = 0, hull = 0, shieldLeft = 0, armorLeft = 0, hullLeft = 0;
        const int read = std::sscanf(screen.c_str() + at + lead.size(),
                                     "%f shield, %f armor, %f hull damage (left: shield %f, armor %f, hull %f)", &shield,
                                     &armor, &hull, &shieldLeft, &armorLeft, &hullLeft);
        constexpr float kPrinted = 0.1f;  // the report prints one decimal
        if (read == 6 && hullLeft <= 0 && shield + shieldLeft >= maxShield - kPrinted &&
            armor + armorLeft >= maxArmor - kPrinted && hull + hullLeft >= maxHull - kPrinted) {
            return true;
        }
    }
    return false;
}

// The maxima are those respond() noted when the trip's first screen came up, so the ship is
// measured as it went in, not as the game holds it after the loss.
bool SteadyPilot::wholeShipFelled(const std::string& screen) const {
    if (mode_ != Mode::Battle && mode_ != Mode::Planet) {
        return false;
    }
    return balance::wholeShipFelled(screen, combatantName(game_.player), maxShield_, maxArmor_, maxHull_);
}

// A ship with no hull maximum counts as not low, which also avoids dividing by zero. With 20 of
// 100 hull points and a limit of 25 the result is true; at exactly 25 it is false.
bool SteadyPilot::hullLow() const {
    const Player& p = game_.player;
    return p.MHPoints > 0 && p.HPoints / p.MHPoints * 100.0f < settings_.retreatHullPercent;
}

bool SteadyPilot::damaged() const {
    const Player& p = game_.player;
    return p.APoints < p.MAPoints || p.HPoints < p.MHPoints;
}

// Income by where it was made, the losses of the ship, and the end of a fight
// once the game is back at a menu outside it.
void SteadyPilot::observe(const std::string& screen, int screenKind) {
    const Player& p = game_.player;
    const std::int64_t total = resourceTotal(p.Cargo);
    const std::int64_t gained = total - lastTotal_;
    // Only increases count here, so paying for repairs or goods doesn't lower the income by
    // source. Nothing is booked until the title menu has been answered, which keeps the first
    // cargo seen from passing as a gain.
    if (started_ && gained > 0) {
        if (mode_ == Mode::Battle) {
            stats_.incomeSalvage += gained;
        } else if (mode_ == Mode::Planet) {
            stats_.incomePlanets += gained;
        } else if (mode_ == Mode::Station) {
            stats_.incomeMissions += gained;  // hand-ins are the only income at a station
        }
    }
    lastTotal_ = total;
    ThirdStats& third = stats_.thirds[static_cast<std::size_t>(thirdOf(std::max(stats_.trips, 1), settings_.trips))];
    const std::int64_t worth = xarnWorth(p.Cargo);
    if (started_ && trading_) {
        // A trade counts both ways: what the goods cost and what they fetched.
        third.income += worth - lastWorth_;
        stats_.income += worth - lastWorth_;
        stats_.tradeProfit += worth - lastWorth_;
    } else if (started_ && worth > lastWorth_ && mode_ != Mode::None) {
        third.income += worth - lastWorth_;
        stats_.income += worth - lastWorth_;
    }
    lastWorth_ = worth;
    if (started_ && p.CEXP > lastExperience_ && mode_ != Mode::None) {
        third.experience += p.CEXP - lastExperience_;
        stats_.experience += p.CEXP - lastExperience_;
    }
    lastExperience_ = p.CEXP;

    const bool lost = contains(screen, "Your ship has been destroyed");
    // This block needs mode_ as it was during the fight, so it comes before closeFight(), which
    // resets it to None.
    if (lost) {
        ++stats_.deaths;
        ++third.deaths;
        if (mode_ == Mode::Battle) {
            ++stats_.battleDeaths;
        }
        if (wholeShipFelled(screen)) {
            ++stats_.firstVolleyLosses;
            ++third.firstVolleyLosses;
        }
    }
    if (mode_ == Mode::Battle || mode_ == Mode::Planet) {
        const Screen at = static_cast<Screen>(screenKind);
        if (lost || at == Screen::GameMenu || at == Screen::Title || at == Screen::StationMenu) {
            closeFight(lost);
        }
    }
    if (started_) {
        noteMilestones();
    }
}

// Books a finished fight and returns the pilot to no mode. A lost ship costs all the hull it
// brought; otherwise the loss is the drop since the start and not below zero: 80 at the start and
// 50 now is 30.
void SteadyPilot::closeFight(bool lost) {
    const Player& p = game_.player;
    stats_.hullLost += lost ? startHull_ : std::max(0.0f, startHull_ - p.HPoints);
    bool won = false;
    if (mode_ == Mode::Battle) {
        const int count = std::clamp(enemyCount_, 1, 3);
        ++stats_.battles[static_cast<std::size_t>(count)];
        ThirdStats& third =
            stats_.thirds[static_cast<std::size_t>(thirdOf(std::max(stats_.trips, 1), settings_.trips))];
        ++third.battles;
        won = !lost;
        // Surviving isn't winning: one unbeaten enemy is enough for the battle to count as fought
        // but not won, as after a retreat.
        for (int k = 0; k < game_.battle.enemyCount && won; ++k) {
            won = enemyBeaten(game_.enemies.enemy(k));
        }
        if (won) {
            ++stats_.wins[static_cast<std::size_t>(count)];
            ++third.wins;
        }
        if (std::getenv("KV_BALANCE_TRACE")) {
            std::cerr << "{battle " << count << " won " << won << " lost " << lost << " hull " << p.HPoints;
            for (int k = 0; k < game_.battle.enemyCount; ++k) {
                std::cerr << " enemy " << game_.enemies.enemy(k).HPoints << " " << game_.enemies.enemy(k).Battle_State;
            }
            std::cerr << "}";
        }
    } else if (mode_ == Mode::Planet) {
        ++stats_.planetAssaults;
        // The assault is won only if the world picked in planetChoice() now belongs to the player,
        // so an attack broken off by a retreat counts as an assault without a conquest.
        for (const Planet& planet : game_.universe.Planets) {
            if (planet.Name == targetPlanet_ && planet.Player_Owned && !lost) {
                won = true;
            }
        }
        if (won) {
            ++stats_.planetsConquered;
        }
    }
    const bool shipBattle = mode_ == Mode::Battle;
    mode_ = Mode::None;
    if (!won || !shipBattle) {
        return;  // the milestones count won ship battles; conquests are counted apart
    }
    ++stats_.wonFights;
    if (p.MAPoints > 0 && p.MHPoints > 0) {
        // Measures the loss of this fight alone, as if the ship had entered it whole. Armor of 80
        // at the start and 50 now, out of 100, is passed as 100 - 30 = 70 of 100, so damage left
        // from earlier fights isn't counted again.
        const int points = damagePercent(p.MAPoints - (startArmor_ - p.APoints), p.MAPoints) +
                           damagePercent(p.MHPoints - (startHull_ - p.HPoints), p.MHPoints);
        if (points > 0) {
            fightDamage_ = points;  // the damage of one fight: the last one that did any
        }
    }
    // Set once, at the first won fight after which the cargo covers all four repair costs for
    // fightDamage_ points. It is tested even when this fight did no damage, because fightDamage_
    // then keeps the value of an earlier one.
    if (stats_.fightsToRepair == kNever && fightDamage_ > 0) {
        const RepairRates rates = repairRates(0);
        if (p.Cargo.Xarn >= fightDamage_ * rates.Xarn && p.Cargo.Rubies >= fightDamage_ * rates.Rubies &&
            p.Cargo.Diamonds >= fightDamage_ * rates.Diamonds && p.Cargo.Draconic >= fightDamage_ * rates.Draconic) {
            stats_.fightsToRepair = stats_.wonFights;
        }
    }
}

// Recognises purchases by comparing the ship with its state at an earlier answer, not by watching
// the market. Larger pools mean a better ship; more weapon power counts as a better weapon only
// while the pools are unchanged, so the equipment of a new ship isn't mistaken for one. A
// remembered value of zero triggers nothing.
void SteadyPilot::noteMilestones() {
    const Player& p = game_.player;
    const float power = weaponPower(p);
    const float pools = shipPools(p);
    const bool betterShip = lastShipPools_ > 0 && pools > lastShipPools_;
    const bool betterWeapon = lastWeaponPower_ > 0 && power > lastWeaponPower_ && pools == lastShipPools_;
    if (betterShip && stats_.fightsToShip == kNever) {
        stats_.fightsToShip = stats_.wonFights;
    } else if (betterWeapon && stats_.fightsToWeapon == kNever) {
        stats_.fightsToWeapon = stats_.wonFights;
    }
    if ((betterShip || betterWeapon) && stats_.tripToUpgrade == kNever) {
        stats_.tripToUpgrade = std::max(stats_.trips, 1);
    }
    if (pools > 0) {
        lastShipPools_ = pools;
        lastWeaponPower_ = power;
    }
}

// Picks the line to type in a fixed order: planned lines first, then the guards against endless
// loops, then the start of a fight or visit, and last the answer to the screen itself. An empty
// line ends the input.
std::string SteadyPilot::respond(const std::string& screen, int screenKind) {
    const Screen at = static_cast<Screen>(screenKind);
    // Another screen closes the mission list, so a "0) Cancel" that turns up later isn't taken for
    // it.
    if (at != Screen::MissionList) {
        inMissionList_ = false;
    }
    if (!queued_.empty()) {
        std::string line = queued_.front();  // the trade desk's lines, typed as planned
        queued_.pop_front();
        return line;
    }
    // Cleared only once the queue is empty. By then observe() has booked the result of the last
    // trade line, so what was spent as well as what was earned enters the profit.
    trading_ = false;
    // A trip that takes thousands of answers is a loop the pilot cannot leave.
    if (++answersThisTrip_ > 3000) {
        stats_.aborted = true;
        return {};
    }
    if (at == Screen::Unknown) {
        if (++unknownScreens_ > 20) {
            stats_.aborted = true;
            return {};
        }
        return "0";
    }
    unknownScreens_ = 0;

    if (trip_ != Trip::None && at != Screen::ConfirmTravel && at != Screen::Planets && at != Screen::Stations) {
        // The first screen after setting out tells whether the trip was interrupted.
        if (at == Screen::ShipOpening || (at == Screen::TargetCard && !contains(screen, "this defense?"))) {
            mode_ = Mode::Battle;
        } else if (trip_ == Trip::ToPlanet && at != Screen::GameMenu) {
            mode_ = Mode::Planet;
        } else if (trip_ == Trip::ToStation) {
            mode_ = Mode::Station;
            newVisit_ = true;
        }
        trip_ = Trip::None;
        const Player& p = game_.player;
        // Taken once per trip, because trip_ is None from here on; closeFight() and
        // wholeShipFelled() measure losses against these values.
        enemyCount_ = game_.battle.enemyCount;
        startArmor_ = p.APoints;
        startHull_ = p.HPoints;
        startedWhole_ = p.SPoints >= p.MSPoints && p.APoints >= p.MAPoints && p.HPoints >= p.MHPoints;
        maxShield_ = p.MSPoints;
        maxArmor_ = p.MAPoints;
        maxHull_ = p.MHPoints;
        playerTurns_ = 0;
    }
    // Also reached when a battle interrupted a trip to a station: observe() has just closed the
    // fight and cleared mode_.
    if (at == Screen::StationMenu && mode_ == Mode::None) {
        mode_ = Mode::Station;  // the revival visit
        newVisit_ = true;
    }

    switch (at) {
        case Screen::Title: return titleChoice();
        case Screen::Name: return "Pilot";
        case Screen::StartShip: return std::to_string(settings_.startingShip);
        case Screen::StartLaser: return "5";
        case Screen::StartMissile: return "35";
        case Screen::StartBomb: return "104";
        case Screen::GameMenu: return tripChoice();
        case Screen::Planets: return planetChoice(screen);
        case Screen::Stations: return stationChoice(screen);
        case Screen::ConfirmTravel: return "y";
        case Screen::ShipOpening: return "2";
        case Screen::PlanetOpening: return "2";
        case Screen::BattleMenu: ++playerTurns_; return hullLow() ? "4" : "1";
        case Screen::ShieldMenu: ++playerTurns_; return hullLow() ? "3" : "1";
        case Screen::PlanetMenu: ++playerTurns_; return hullLow() ? "3" : "2";
        case Screen::FireMode: return "1";
        case Screen::TargetCard: return "y";
        case Screen::IncomingHail: return "1";
        case Screen::Terms: return "1";
        case Screen::Retransmit: return "1";
        case Screen::StationMenu: return stationService(screen);
        case Screen::RepairMenu: return repairChoice(screen);
        case Screen::RepairConfirm: return "y";
        case Screen::Market: return marketChoice();
        case Screen::WeaponsMenu: return weaponKindChoice();
        case Screen::ListPage: return listChoice(screen);
        case Screen::BuyQuestion: return purchaseAnswer(screen);
        case Screen::Install: return "1";
        case Screen::Assemble: return "1";
        case Screen::Transfer: return "1";
        case Screen::BountyOffice: return officeChoice(true);
        case Screen::FieldOffice: return officeChoice(false);
        case Screen::MissionConfirm: return "y";
        case Screen::Evaluate: return evaluationChoice(screen);
        case Screen::MissionList: return missionOffer(screen);
        case Screen::StorageDialog: return "0";
        case Screen::SaveOnQuit: return "n";
        case Screen::OptionPrompt: return "1";
        case Screen::AllyQuestion: return "y";  // the pilot takes the easiest world, whoever holds it
        case Screen::Unknown: break;
    }
    return "0";
}

std::string SteadyPilot::titleChoice() {
    mode_ = Mode::None;
    if (!started_) {
        started_ = true;
        return "1";
    }
    // The ship was lost for good: back to the last save, or a new pilot without one.
    return saved_ ? "2" : "1";
}

// Decides at the game menu whether to save, stop or set out. The snapshots are renewed first, so
// changes made between trips aren't booked as income of the coming one. Saving uses up an answer
// but no trip, and it is tested before the end of the campaign, so a save that is due after the
// last trip still happens.
std::string SteadyPilot::tripChoice() {
    mode_ = Mode::None;
    lastTotal_ = resourceTotal(game_.player.Cargo);
    lastWorth_ = xarnWorth(game_.player.Cargo);
    lastExperience_ = game_.player.CEXP;
    if (tripsSinceSave >= settings_.saveEvery) {
        tripsSinceSave = 0;
        saved_ = true;
        return "5";
    }
    if (stats_.trips >= settings_.trips) {
        return {};  // the campaign is over
    }
    ++stats_.trips;
    answersThisTrip_ = 0;
    ++stats_.thirds[static_cast<std::size_t>(thirdOf(stats_.trips, settings_.trips))].trips;
    ++tripsSinceSave;
    // To a station when the ship needs repairs or every fourth trip; else to a planet.
    const Player& p = game_.player;
    const bool needsDocks = p.HPoints < p.MHPoints * 0.8f || p.APoints < p.MAPoints * 0.5f;
    // The trip number has just been raised, so trips 4, 8 and 12 go to stations, or every even one
    // for a trader. stationNext_ is the request planetChoice() leaves behind when it declines a
    // list.
    if (needsDocks || stationNext_ || stats_.trips % (settings_.trader ? 2 : 4) == 0) {
        stationNext_ = false;
        trip_ = Trip::ToStation;
        return "2";
    }
    trip_ = Trip::ToPlanet;
    return "1";
}

// The planet of the list that looks easiest to take among those worth taking: no
// conquered world, a defended one before an undefended one (whose conquest pays
// little), and the fewest shields and defenses (by strength and how hard they hit).
std::string SteadyPilot::planetChoice(const std::string& screen) {
    int best = 1;
    float bestStrength = -1;
    float bestVolley = 0;
    for (const auto& [number, label] : numberedLines(screen)) {
        if (number == 0) {
            continue;
        }
        for (const Planet& planet : game_.universe.Planets) {
            if (planet.Name.empty() || label.rfind(planet.Name, 0) != 0) {
                continue;
            }
            float strength = planetStrength(planet);
            if (planet.Defenses.empty() && planet.Shields.empty()) {
                // An undefended world brings home next to nothing, unless that is the loop played.
                strength += settings_.undefendedFirst ? -1e6f : 1e6f;
            }
            // Conquered worlds are pushed behind the others rather than dropped, so a list with
            // nothing else still gets an answer.
            if (planet.Player_Owned) {
                strength += 1e9f;
            }
            if (bestStrength < 0 || strength < bestStrength) {
                bestStrength = strength;
                best = number;
                bestVolley = planetVolley(planet);
                targetPlanet_ = planet.Name;
            }
            break;
        }
    }
    // A careful pilot leaves a world alone whose defenses could take most of what
    // the ship has left in one round (a hostile world may not let it retreat): the
    // trip goes to a station instead, to repair or refit. After three such lists in
    // a row it takes the easiest world all the same.
    const Player& p = game_.player;
    // With 100 points left in shield, armor and hull together, a volley of 61 is declined and one
    // of 60 accepted.
    if (bestVolley > (p.SPoints + p.APoints + p.HPoints) * kVolleyShare && planetsDeclined_ < 3) {
        ++planetsDeclined_;
        trip_ = Trip::None;
        stationNext_ = true;
        // The declined trip is taken back, as tripChoice() has already counted it. trips is
        // lowered first, hence the + 1 to reach the third that was raised.
        --stats_.trips;
        --stats_.thirds[static_cast<std::size_t>(thirdOf(std::max(stats_.trips + 1, 1), settings_.trips))].trips;
        --tripsSinceSave;
        return "0";
    }
    planetsDeclined_ = 0;
    return std::to_string(best);
}

// Works through a visit one errand per call: repairs, bounty office, field office, market,
// departure. Counters remember what has been done, since the same menu is answered again after
// each errand, and they start over only when newVisit_ is set.
std::string SteadyPilot::stationService(const std::string& screen) {
    if (newVisit_) {
        // A new visit: its plan.
        newVisit_ = false;
        repairsTried_ = 0;
        bountyVisits_ = 0;
        fieldVisits_ = 0;
        marketDone_ = false;
        evaluationsLeft_ = -1;
        purchaseTries_ = 0;
        if (settings_.trader) {
            planTrades();
            if (!queued_.empty()) {
                std::string line = queued_.front();
                queued_.pop_front();
                return line;
            }
        }
    }
    if (damaged() && repairsTried_ == 0) {
        ++repairsTried_;
        return "2";
    }
    const int open = static_cast<int>(game_.player.Missions.size());
    // One visit for each open mission and one more to take a new one, four at most. With two open
    // and neither handed in, that makes three.
    if (bountyVisits_ < open + 1 && bountyVisits_ < 4) {
        ++bountyVisits_;
        return "4";
    }
    if (contains(screen, "5) Earth Alliance Field Office") && fieldVisits_ < 2) {
        ++fieldVisits_;
        return "5";
    }
    if (!marketDone_) {
        // Set before the market is tried, so the pilot goes there at most once per visit, whether
        // or not it buys.
        marketDone_ = true;
        choosePurchases();
        if (weaponTarget_ || shipTarget_) {
            return "1";
        }
    }
    return "8";
}

// Hand in every open mission first, then take one when fewer than two are open.
std::string SteadyPilot::officeChoice(bool bounty) {
    bountyOffice_ = bounty;
    const int visits = bounty ? bountyVisits_ : fieldVisits_;
    const int open = static_cast<int>(game_.player.Missions.size());
    if (visits <= open && open > 0) {
        // Not a countdown: it holds the row that evaluationChoice() looks for, so visit 1 tries
        // the first mission and visit 2 the second.
        evaluationsLeft_ = visits;
        return "2";
    }
    if (open < 2) {
        inMissionList_ = true;
        return "1";
    }
    return "3";
}

std::string SteadyPilot::evaluationChoice(const std::string& screen) {
    const std::vector<std::pair<int, std::string>> lines = numberedLines(screen);
    const int wanted = std::max(evaluationsLeft_, 1);
    for (const auto& [number, label] : lines) {
        if (number == wanted) {
            return std::to_string(number);
        }
    }
    return "0";
}

// The first offer the pilot has not taken yet.
std::string SteadyPilot::missionOffer(const std::string& screen) {
    inMissionList_ = false;
    for (const auto& [number, label] : numberedLines(screen)) {
        if (number == 0) {
            continue;
        }
        bool taken = false;
        for (const Mission& mission : game_.player.Missions) {
            taken = taken || mission.Name == label;
        }
        if (!taken) {
            return std::to_string(number);
        }
    }
    return "0";
}

std::string SteadyPilot::repairChoice(const std::string& screen) {
    if (contains(screen, "3) Repair Both")) {
        return "3";
    }
    if (contains(screen, "2) Repair Hull")) {
        return "2";
    }
    if (contains(screen, "1) Repair Armor")) {
        return "1";
    }
    return "4";
}

// The best weapon for a free hardpoint and the best ship with more in its pools
// than the present one, each only when the pilot can pay for it here.
void SteadyPilot::choosePurchases() {
    weaponTarget_.reset();
    shipTarget_.reset();
    const Player& p = game_.player;
    const float multiplier = game_.universe.Current_Station.Cost_Multiplier;
    // A ship has to beat the present pools by more than 15 percent: from 200, only above 230. Each
    // candidate that passes raises the bar, which leaves the affordable one with the largest
    // pools.
    float bestShip = shipPools(p) * 1.15f;
    for (const ShipDefinition& s : ships_) {
        const float pools = s.Max_Shield_Capacity + s.Armor_Strength + s.Max_Hull_Integrity;
        if (pools > bestShip && affords(p.Cargo, s, multiplier)) {
            bestShip = pools;
            shipTarget_ = s.ID;
        }
    }
    if (shipTarget_) {
        return;  // the ship first: its hardpoints decide what fits
    }
    float bestGain = 0;
    for (const WeaponDefinition& w : weapons_) {
        if (w.Weapon_Type < 1 || w.Weapon_Type > 3 || !hasFreeHardpoint(p, kindWord(w.Weapon_Type)) ||
            !classAllowsWeapon(p.Class, w.Required_Ship_Class) || !affords(p.Cargo, w, multiplier)) {
            continue;
        }
        if (averageDamage(w) > bestGain) {
            bestGain = averageDamage(w);
            weaponTarget_ = w.ID;
            weaponKind_ = w.Weapon_Type;
        }
    }
}

// purchaseTries_ is what ends the shopping. After a purchase, or after listChoice() gives up,
// choosePurchases() may pick again, even the same item; once four tries are used up, the pilot
// leaves the market.
std::string SteadyPilot::marketChoice() {
    if (purchaseTries_ > 3) {
        return "4";
    }
    if (!shipTarget_ && !weaponTarget_) {
        choosePurchases();  // after a purchase, whatever else fits and can be paid
    }
    if (shipTarget_) {
        return "2";
    }
    if (weaponTarget_) {
        return "1";
    }
    return "4";
}

std::string SteadyPilot::weaponKindChoice() {
    if (weaponTarget_ && purchaseTries_ <= 3) {
        return std::to_string(weaponKind_);
    }
    return "6";
}

std::string SteadyPilot::listChoice(const std::string& screen) {
    if (std::getenv("KV_BALANCE_TRACE")) std::cerr << "{target ship " << shipTarget_.value_or(-1) << " weapon " << weaponTarget_.value_or(-1) << " tries " << purchaseTries_ << "}";
    // The ship goes first here as well. Rows are matched by the ID from the content tables, so the
    // numbers in the list have to be those IDs.
    const std::optional<int> target = shipTarget_ ? shipTarget_ : weaponTarget_;
    int next = 0;
    int back = 0;
    int highest = 0;
    for (const auto& [number, label] : numberedLines(screen)) {
        if (label == "Next 10 items") {
            next = number;
        } else if (label == "Return to weapons menu") {
            back = number;
        } else {
            if (target && number == *target) {
                ++purchaseTries_;
                return std::to_string(number);
            }
            highest = std::max(highest, number);
        }
    }
    // Pages on only while the target lies beyond this page: with rows up to 20 and a target of 24,
    // the next ten are asked for.
    if (target && next != 0 && *target > highest && purchaseTries_ <= 3) {
        return std::to_string(next);
    }
    // Not on offer here: give up on it.
    ++purchaseTries_;
    shipTarget_.reset();
    weaponTarget_.reset();
    return std::to_string(back);
}

std::string SteadyPilot::purchaseAnswer(const std::string& screen) {
    // On a refusal the targets stay set, and purchaseTries_ limits how often the market menus lead
    // back to them. On a purchase they are cleared, which makes marketChoice() look for the next
    // item.
    if (contains(screen, "You do not have enough resources")) {
        return "2";
    }
    shipTarget_.reset();
    weaponTarget_.reset();
    return "1";
}

}  // namespace kv::balance
