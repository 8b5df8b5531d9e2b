/*
 * Settles a battle once it is decided: it pays salvage and experience, counts kills, clears
 * lasting harm, and either uses up a stored clone or ends the game. awardSpoils takes one of two
 * routes by battle.planetBattle, and both hand their totals to paySpoils, which changes the player
 * and prints the gains. resolveDestruction relies on findClone to write the clone's station, slot
 * and ID into the player before the item is removed and the ship restored. Salvage and planet
 * yields draw from game.random inside loops, so the loop order decides which roll belongs to which
 * resource.
 */
#include "battle/BattleOutcome.h"

#include <string>

#include "battle/Conquest.h"
#include "context/Game.h"
#include "context/Random.h"
#include "damage/SpecialEffects.h"
#include "missions/MissionProgress.h"

namespace kv {

namespace {

// Filled over the whole battle before anything is paid, so the player reads one total per resource
// instead of one per enemy.
struct Spoils {
    Resources resources;
    int experience = 0;
};

// Pays the totals in display order, then the experience (even when everything is
// 0, so a pending level-up happens), and tells the player what was gained.
void paySpoils(Game& game, const Spoils& spoils) {
    Player& player = game.player;
    // Must be read before changeCEXP, because announcePromotions compares the level on both sides
    // of that change.
    const int levelBefore = player.CEXPLvl;
    for (Resource which : kResourceOrder) {
        player.changeResource(which, resourceAmount(spoils.resources, which), "add");
    }
    player.changeCEXP(spoils.experience, "add");

    std::ostream& out = game.out();
    for (Resource which : kResourceOrder) {
        const int amount = resourceAmount(spoils.resources, which);
        if (amount > 0) {
            out << "Salvaged " << amount << ' ' << resourceLabel(which) << '\n';
        }
    }
    out << "Combat experience gained: " << spoils.experience << '\n';
    announcePromotions(out, levelBefore, player.CEXPLvl);
}

// The hull alone decides; Battle_State is not consulted.
bool isDestroyed(const Ship& ship) { return ship.HPoints <= 0; }

void awardShipBattleSpoils(Game& game) {
    const Player& player = game.player;
    // Getting away by surrender or capture forfeits the spoils, even for enemies already
    // destroyed. Any other escape still collects for them.
    if (game.battle.escaped &&
        (player.Battle_State == battle_state::Surrendered || player.Battle_State == battle_state::Captured)) {
        return;
    }
    Spoils spoils;
    for (int k = 0; k < game.battle.enemyCount; ++k) {
        EnemyShip& enemy = game.enemies.enemy(k);
        int times = 0;
        // Tested before the surrender, so a ship that surrendered and has no hull left counts
        // once, not twice.
        if (isDestroyed(enemy)) {
            times = 1;
        } else if (enemy.Battle_State == battle_state::Surrendered) {
            times = 2;  // a surrendered ship hands over its cargo: each share counts twice
        } else {
            continue;
        }
        for (Resource which : kResourceOrder) {
            // Each resource of each ship gets its own roll, and the factor multiplies that one
            // share instead of rolling again. With 200 carried and a roll of 80 the share is 50,
            // so a surrendered ship adds 100.
            resourceAmount(spoils.resources, which) += times * salvageShare(enemy, which, game.random);
        }
        // The reward is added once whatever `times` is; only cargo is doubled for a surrender.
        spoils.experience += enemy.CEXP_Reward;
    }
    paySpoils(game, spoils);
}

// Each defense paid its experience as it fell; a beaten planet yields its riches
// and the experience of its conquest, both by the defenses and shields that stood
// when the assault began, even when a retreat roll had come through before the
// planet overruled it. An assault the ship escaped from pays nothing more.
void awardAssaultSpoils(Game& game, const Planet& planet) {
    if (game.battle.escaped && !planetBeaten(planet)) {
        return;
    }
    Spoils spoils;
    // If the planet still stands and nobody escaped, the totals stay empty, and paySpoils reports
    // an experience gain of 0.
    if (planetBeaten(planet)) {
        spoils.experience = conquestExperience(planet, game.battle.guardAtAssault);
        spoils.resources = conquestYield(game.battle.guardAtAssault, planetYield(game, planet));
    }
    paySpoils(game, spoils);
}

// The terms of one yield roll: a draw reduced modulo `span`, raised by `base`, then scaled by
// `factor`.
struct YieldBand {
    int span;
    int base;
    double factor;
};

// The limits are exclusive, so an EKS of exactly 1 already belongs to the second band, and 5 or
// more takes the last row. A negative EKS lands in the first.
YieldBand yieldBand(float eks) {
    if (eks < 1) return {4491, 10, 0.98};
    if (eks < 2) return {6541, 50, 0.92};
    if (eks < 3) return {7735, 86, 0.85};
    if (eks < 4) return {8841, 110, 0.80};
    if (eks < 5) return {9650, 136, 0.74};
    return {14401, 180, 0.68};
}

bool isClone(const StationStorageSlot& slot) {
    return slot.Item_Type == "Item" && slot.IID >= 1 && slot.IID <= 3;
}

// What was cleared off the ships at the end of a battle.
struct HarmCleared {
    bool knockOut = false;
    bool napalm = false;
    bool nanite = false;
};

bool anyWeaponDisabled(const Ship& ship) {
    // The list holds pointers, so the loop visits the ship's own slots without copying the five
    // vectors.
    for (const auto* list :
         {&ship.Laser_Banks, &ship.Missile_Turrets, &ship.Bomb_Holds, &ship.Rail_Mounts, &ship.Heavy_Weapon_Bays}) {
        for (const HardpointSlot& slot : *list) {
            if (slot.Weapon.Weapon_Disabled) {
                return true;
            }
        }
    }
    return false;
}

// Takes every lasting effect and knock-out off `ship`, noting what there was.
void clearHarm(Ship& ship, HarmCleared& cleared) {
    for (const ActiveEffect& effect : ship.Active_Effects) {
        cleared.napalm = cleared.napalm || effect.Effect_Name == "Napalm";
        cleared.nanite = cleared.nanite || effect.Effect_Name == "Nanite";
    }
    // The names have to be read before this line, since the list is the only source for the napalm
    // and nanite flags.
    ship.Active_Effects.clear();
    // Checked before the resets below, which would wipe the evidence. A weapon still disabled
    // counts as a knock-out even when the ship itself is running again.
    if (ship.Disabled || ship.Disabled_Turns > 0 || anyWeaponDisabled(ship)) {
        cleared.knockOut = true;
    }
    endKnockOut(ship);
    ship.Disabled = false;
    ship.Emp_Marked = false;
    ship.Disabled_Turns = 0;
}

HarmCleared clearSideHarm(Player& player) {
    // One record serves the whole side: clearHarm only ever switches flags on, so a wingman
    // without harm can't erase what was noted for the player.
    HarmCleared cleared;
    clearHarm(player, cleared);
    for (Player& wingman : player.Wingmen) {
        clearHarm(wingman, cleared);
    }
    return cleared;
}

}  // namespace

int salvageShare(EnemyShip& ship, Resource which, Random& random) {
    const int r = random.next() % 100 + 1;
    // Each call overwrites the last roll, so after a ship's cargo has been shared out this holds
    // the roll for the final resource in kResourceOrder.
    ship.Salvage_Roll = r;
    const int carried = resourceAmount(ship.Cargo, which);
    if (r <= 40) {
        return carried;
    }
    if (r <= 75) {
        // The cast drops the fraction: 7 carried gives 1.05 here and 1.75 in the 25% case, so 1
        // either way. The ship's cargo itself is not reduced.
        return static_cast<int>(carried * 0.15);
    }
    return static_cast<int>(carried * 0.25);
}

// For a ship battle the kills are recorded first and do not depend on the payment, so they count
// even when an escape by surrender forfeits the spoils. A planet battle without a planet pays
// nothing.
void awardSpoils(Game& game, Planet* planet) {
    if (game.battle.planetBattle) {
        if (planet != nullptr) {
            awardAssaultSpoils(game, *planet);
        }
        return;
    }
    recordKills(game);
    awardShipBattleSpoils(game);
}

// Class names are compared whole and with exact case; any other spelling changes no counter and
// returns false.
bool countKill(Player& player, const std::string& shipClass) {
    if (shipClass == "Frigate") {
        player.changeFKills(1, "add");
    } else if (shipClass == "Destroyer") {
        player.changeDKills(1, "add");
    } else if (shipClass == "Cruiser") {
        player.changeCKills(1, "add");
    } else if (shipClass == "Battlecruiser") {
        player.changeBCKills(1, "add");
    } else if (shipClass == "Battleship") {
        player.changeBKills(1, "add");
    } else if (shipClass == "Commandship" || shipClass == "Mothership") {
        player.changeMKills(1, "add");  // command ships have no counter of their own
    } else if (shipClass == "Titan") {
        player.changeTKills(1, "add");
    } else {
        return false;
    }
    return true;
}

void recordKills(Game& game) {
    Player& player = game.player;
    for (int k = 0; k < game.battle.enemyCount; ++k) {
        const EnemyShip& enemy = game.enemies.enemy(k);
        if (!isDestroyed(enemy)) {
            continue;
        }
        // The result is ignored on purpose of flow: a class without a counter must not keep the
        // mission check below from running.
        countKill(player, enemy.Class);
        if (enemy.Mission_ID != 0) {
            recordTargetDestroyed(game, enemy.Mission_ID);
        }
    }
}

Resources planetYield(Game& game, const Planet& planet) {
    const YieldBand band = yieldBand(planet.EKS);
    Resources totals;
    for (Resource which : kResourceOrder) {
        const int r = game.random.next() % band.span;
        // For an EKS of 0.5 and r = 1000 this is (1000 + 10) * 0.98 = 989.8, stored as 989.
        resourceAmount(totals, which) = static_cast<int>((r + band.base) * band.factor);
    }
    return totals;
}

// The first match wins by station order and then slot order, not by the kind of clone. When none
// is found the player's clone fields keep their earlier values, so they mean something only after
// a true result.
bool findClone(Game& game) {
    const std::vector<Station>& stations = game.universe.Stations;
    for (std::size_t s = 0; s < stations.size(); ++s) {
        const std::vector<StationStorageSlot>& slots = stations[s].Storage_Slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (isClone(slots[i])) {
                Player& player = game.player;
                player.Clone_Station_Index = static_cast<int>(s);
                player.Clone_Slot_Index = static_cast<int>(i);
                player.Clone_Item_ID = slots[i].IID;
                player.Clone_Station_Name = stations[s].Name;
                return true;
            }
        }
    }
    return false;
}

bool resolveDestruction(Game& game) {
    const bool gaveUp = game.battle.shipGivenUp.has_value();
    if (!findClone(game)) {
        if (gaveUp) {
            game.out() << "You gave up your ship, and no clone of you is stored at any station.\n";
        } else {
            game.out() << "Your ship has been destroyed and your body lost to the sea of stars.\n";
        }
        game.out() << "Game over...\n";
        return true;
    }
    Player& player = game.player;
    // Both indexes were written by findClone just above, so they fit the station list as it stands
    // now. One clone is used up for each revival.
    game.universe.Stations[static_cast<std::size_t>(player.Clone_Station_Index)].removeOneItem(
        player.Clone_Slot_Index);
    player.loseExperience(player.Clone_Item_ID);
    if (gaveUp) {
        // The clone wakes in the ship the pilot flew, not in the hull the enemy stripped.
        player.restoreVessel(*game.battle.shipGivenUp);
    }
    // Has to follow restoreVessel, so that the pools are filled to the maximums of the ship the
    // pilot wakes in.
    restoreRevivedShip(player);
    if (gaveUp) {
        game.out() << "You gave up your ship, but your clone awakens at " << player.Clone_Station_Name
                   << " Station, and your ship is restored to you.\n";
    } else {
        game.out() << "Your ship has been destroyed, but your clone awakens at " << player.Clone_Station_Name
                   << " Station.\n";
    }
    return false;
}

void clearBattleHarm(Game& game) {
    const HarmCleared cleared = clearSideHarm(game.player);
    std::string line;
    // Puts a space before every sentence but the first, so any combination of the three reads as
    // one line.
    auto add = [&line](const char* sentence) { line += (line.empty() ? "" : " ") + std::string(sentence); };
    if (cleared.knockOut) {
        add("The EMP damage is repaired.");
    }
    if (cleared.napalm) {
        add("The fires are out.");
    }
    if (cleared.nanite) {
        add("The nanites are purged.");
    }
    if (!line.empty()) {
        game.out() << line << '\n';
    }
}

void rechargeShields(Player& player) {
    player.changeSPoints(player.MSPoints, "set");
    for (Player& wingman : player.Wingmen) {
        wingman.changeSPoints(wingman.MSPoints, "set");
    }
}

void restoreRevivedShip(Player& player) {
    player.changeSPoints(player.MSPoints, "set");
    player.changeAPoints(player.MAPoints, "set");
    player.changeHPoints(player.MHPoints, "set");
    // The returned record is dropped, so unlike clearBattleHarm a revival prints no repair
    // sentences.
    clearSideHarm(player);  // nothing of the lost battle stays on the pilot's side
    player.setBattleState(std::string(battle_state::UsedClone));
}

}  // namespace kv
