/*
 * Turns the player, wingmen, planets, stations and missions into the row lists a save writes, and
 * turns loaded rows back into world objects. Gathering appends to one SaveRowSet through
 * rows.of<Table>(); for stations, stored goods, markets and missions it also fills keysOf<Table>()
 * in step, giving rows their lasting keys. Those four tables hold pointers into the world, so its
 * containers must stay unmoved until the rows are written. The apply and FromRow functions go the
 * other way and share the field lists with gathering, so a column is saved and restored by one
 * entry.
 */
#include "persistence/WorldRows.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace kv {

namespace {

namespace t = save_tables;

// The hardpoint lists in the order the save walks them.
constexpr std::array<std::string_view, 5> kHardpointKinds = {"Laser", "Missile", "Bomb", "Rail", "Heavy"};

// The keys rows are saved at, so that a row stays where it is while rows are
// added or taken before it. A station is keyed by its place, a stored item by
// its station and its compartment, a line of a market by its station and its
// resource; the missions held come first, the others after them from a key
// past any count of held missions.
constexpr std::int64_t kCompartmentKeys = 64;
// A station owns 16 consecutive keys: station 3 has 3 * 16 + 1 = 49 up to 64, and station 4 starts
// at 65.
constexpr std::int64_t kMarketKeys = 16;
// With more than 16 resources, the seventeenth line of one station would take the key of the next
// station's first line.
static_assert(kMarketKeys >= static_cast<std::int64_t>(kMarketResources));
constexpr std::int64_t kFirstOtherMissionKey = std::int64_t{1} << 32;

// The ship's fields and the ship columns that hold them, one pair a column.
// Gathering copies each field into its column, applying each column back: a
// saved value is restored as it was, with nothing checked or derived.
template <class S, class C, class Pair>
void shipFieldPairs(S& s, C& c, Pair&& pair) {
    // A ship column missing from this list would be neither gathered nor restored, as both
    // directions run through it.
    pair(s.Name, c.Name);
    pair(s.Class, c.Class);
    pair(s.TLevel, c.TLevel);
    pair(s.SPoints, c.SPoints);
    pair(s.APoints, c.APoints);
    pair(s.HPoints, c.HPoints);
    pair(s.MSPoints, c.MSPoints);
    pair(s.MAPoints, c.MAPoints);
    pair(s.MHPoints, c.MHPoints);
    pair(s.MInit, c.MInit);
    pair(s.LB, c.LB);
    pair(s.MT, c.MT);
    pair(s.BH, c.BH);
    pair(s.RM, c.RM);
    pair(s.HWB, c.HWB);
    pair(s.WHP, c.WHP);
    pair(s.ULB, c.ULB);
    pair(s.UMT, c.UMT);
    pair(s.UBH, c.UBH);
    pair(s.URM, c.URM);
    pair(s.UHWB, c.UHWB);
    pair(s.Max_Weapon_Spreads, c.Max_Weapon_Spreads);
}

// The same for the player's own columns of Player_Data (all but ID).
template <class P, class R, class Pair>
void playerFieldPairs(P& p, R& r, Pair&& pair) {
    // Names differ between the two sides in places (Pilot_Name and Name), and the cargo amounts
    // lie one level down in Cargo. Race is not in the list; applyPlayerRow sets it.
    pair(p.Pilot_Name, r.Name);
    pair(p.Rank, r.Rank);
    pair(p.CEXPLvl, r.CEXPLvl);
    pair(p.Planets_Destroyed, r.Planets_Destroyed);
    pair(p.FKills, r.FKills);
    pair(p.DKills, r.DKills);
    pair(p.CKills, r.CKills);
    pair(p.BCKills, r.BCKills);
    pair(p.BKills, r.BKills);
    pair(p.MKills, r.MKills);
    pair(p.TKills, r.TKills);
    pair(p.CEXP, r.CEXP);
    pair(p.CEXPTNL, r.CEXPTNL);
    pair(p.Cargo.Xarn, r.Xarn);
    pair(p.Cargo.Rubies, r.Rubies);
    pair(p.Cargo.Diamonds, r.Diamonds);
    pair(p.Cargo.Draconic, r.Draconic);
    pair(p.Cargo.Lithium, r.Lithium);
    pair(p.Cargo.Platinum, r.Platinum);
    pair(p.Cargo.Uranium, r.Uranium);
    pair(p.Cargo.Plutonium, r.Plutonium);
    pair(p.Cargo.Nuclear_Waste, r.Nuclear_Waste);
    pair(p.Affiliated, r.Affiliated);
    pair(p.Trips, r.Trips);
}

// The direction of a pair list is chosen by which of these two is passed. The source is taken as
// const and the target is not, so passing the wrong one for a const world or row does not compile.
constexpr auto kIntoRow = [](const auto& world, auto& row) { row = world; };
constexpr auto kIntoWorld = [](auto& world, const auto& row) { world = row; };

ShipColumns shipColumns(const Ship& s) {
    ShipColumns c;
    shipFieldPairs(s, c, kIntoRow);
    return c;
}

constexpr int kSingleWeaponSpread = 9;

// Calls `emit(slotNumber, typeWord, spreadNumber)` for each member of spreads
// 1 to Max_Weapon_Spreads and of spread 9, in order.
template <class Emit>
void forEachSpreadMember(const Ship& ship, Emit emit) {
    // Spread 9 is the single-weapon selection, kept whatever the number of spreads.
    for (int spread = 1; spread <= 9; ++spread) {
        // With Max_Weapon_Spreads at 3, spreads 1, 2 and 3 pass, 4 to 8 are skipped and 9 still
        // passes. At 9 or more, spread 9 is still visited once.
        if (spread > ship.Max_Weapon_Spreads && spread != kSingleWeaponSpread) {
            continue;
        }
        for (const SpreadMember& member : ship.copySpread(spread)) {
            emit(member.Slot_Number, member.HPWeapType, spread);
        }
    }
}

// Calls `emit(slotNumber, weaponId, typeWord)` for each hardpoint, lasers first.
template <class Emit>
void forEachHardpoint(const Ship& ship, Emit emit) {
    for (std::string_view kind : kHardpointKinds) {
        // The result of hardpoints() is dereferenced unchecked, so each word in kHardpointKinds
        // must name a list the ship has.
        for (const HardpointSlot& slot : *ship.hardpoints(kind)) {
            emit(slot.Slot_Number, slot.Weapon.Weap_ID, std::string(kind));
        }
    }
}

void gatherPlayer(const Player& p, SaveRowSet& rows) {
    // ID keeps PlayerRow's default, since the pair list leaves it out.
    PlayerRow r;
    playerFieldPairs(p, r, kIntoRow);
    rows.of<t::Player_Data>().push_back(r);
    rows.of<t::PShip_Data>().push_back(ShipRow{1, shipColumns(p), p.Selected_Spread, p.Selected_System});
    forEachSpreadMember(p, [&](int slot, const std::string& type, int spread) {
        rows.of<t::PShip_WSpreads>().push_back(SpreadRow{slot, type, spread});
    });
    forEachHardpoint(p, [&](int slot, int weaponId, std::string type) {
        rows.of<t::PShip_WHPVect>().push_back(HardpointRow{slot, weaponId, std::move(type)});
    });
}

// Wingmen are numbered from 1 by their place in p.Wingmen, and that number ties together their
// rows in all four tables. Taking one out renumbers those behind it at the next save.
void gatherWingmen(const Player& p, SaveRowSet& rows) {
    int wid = 0;
    for (const Player& wingman : p.Wingmen) {
        ++wid;
        rows.of<t::Player_W_Data>().push_back(WingmanRow{wid, wingman.Pilot_Name, wingman.Rank, wingman.CEXPLvl, wingman.Race});
        rows.of<t::PWShip_Data>().push_back(WingmanShipRow{wid, wid, shipColumns(wingman), wingman.Selected_Spread});
        forEachSpreadMember(wingman, [&](int slot, const std::string& type, int spread) {
            rows.of<t::PWShip_WSpreads>().push_back(WingmanSpreadRow{slot, type, wid, spread});
        });
        forEachHardpoint(wingman, [&](int slot, int weaponId, std::string type) {
            rows.of<t::PWShip_WHPVect>().push_back(WingmanHardpointRow{slot, weaponId, std::move(type), wid});
        });
    }
}

// Defenses and shields refer to their planet by pid, its 1-based place in u.Planets, and not by
// planet.ID, which is saved as a plain value. Changing the order of planets between saving and
// loading their parts would attach these to the wrong planet.
void gatherPlanets(const Universe& u, SaveRowSet& rows) {
    int pid = 0;
    for (const Planet& planet : u.Planets) {
        ++pid;
        PlanetRow r;
        r.ID = planet.ID;
        r.Name = planet.Name;
        r.Affiliation = planet.Affiliation;
        r.Disposition = planet.Disposition;
        r.Race = planet.Race;
        r.Player_Owned = planet.Player_Owned ? 1 : 0;
        r.Is_Destroyed = planet.Is_Destroyed ? 1 : 0;
        r.EKS = planet.EKS;
        r.Planet_Size = planet.Planet_Size;
        r.Current_Pop = planet.Current_Pop;
        r.Max_Pop = planet.Max_Pop;
        rows.of<t::Generated_Planets>().push_back(r);
        for (const PlanetaryDefense& defense : planet.Defenses) {
            // The number runs on across planets: if the first planet has 3 defenses, the first
            // defense of the second gets 4. Shields count separately in the same way.
            const int tid = static_cast<int>(rows.of<t::Planetary_Defenses>().size()) + 1;
            rows.of<t::Planetary_Defenses>().push_back(PlanetDefenseRow{tid, pid, defense.ID, defense.Integrity});
        }
        for (const PlanetaryShield& shield : planet.Shields) {
            const int tid = static_cast<int>(rows.of<t::Planetary_Shields>().size()) + 1;
            rows.of<t::Planetary_Shields>().push_back(PlanetShieldRow{tid, pid, shield.ID, shield.Shield_Strength});
        }
    }
}

}  // namespace

// Call this once for a SaveRowSet: the wingman, relationship and offered station numbers start
// again at 1 on each call, so a second call would repeat them. None of these tables receives
// entries in keysOf.
void gatherPilotRows(const Player& player, const Universe& universe, SaveRowSet& rows) {
    gatherPlayer(player, rows);
    gatherWingmen(player, rows);
    int rid = 0;
    for (const Relationship& relation : player.Relationships) {
        rows.of<t::Relationship_Data>().push_back(RelationshipRow{++rid, relation.Relation_Name, relation.Relation_Affinity});
    }
    rows.of<t::Generated_Planets>().reserve(universe.Planets.size());
    gatherPlanets(universe, rows);
    int oid = 0;
    for (const auto& [name, traits] : universe.Offered_Stations) {
        rows.of<t::Offered_Stations>().push_back(OfferedStationRow{++oid, name, traits.Affiliation, traits.Disposition,
                                                                   traits.TLevel, traits.SLevel,
                                                                   traits.Cost_Multiplier});
    }
}

namespace {

// The market rows of the station at 1-based position `sid`, each at its key.
void gatherMarket(const Station& station, int sid, SaveRowSet& rows) {
    // A station without a market is saved by the absence of rows; applyMarketRow sets Has_Market
    // when it accepts one.
    if (!station.Has_Market) {
        return;
    }
    for (std::size_t i = 0; i < station.Market.size(); ++i) {
        rows.of<t::Station_Markets>().push_back(SavedMarketLine{&station, sid, static_cast<int>(i)});
        rows.keysOf<t::Station_Markets>().push_back(sid * kMarketKeys + static_cast<std::int64_t>(i) + 1);
    }
}

}  // namespace

// Tells whether the stations from `begin` up to `end` can have their goods saved at compartment
// keys. The compartment limit is checked for that range, the size of the largest key for the whole
// universe.
bool storedGoodsKeyed(const Universe& u, std::size_t begin, std::size_t end) {
    // The largest possible key is that of the last compartment of the last station: sid * 64 + 63
    // + 1, which is (sid + 1) * 64. For 100 stations that is 101 * 64 = 6464.
    if (static_cast<std::int64_t>(u.Stations.size() + 1) * kCompartmentKeys > INT32_MAX) {
        return false;  // the keys would not fit the TID column
    }
    for (std::size_t i = begin; i < end; ++i) {
        // A sixty-fifth compartment (position 64) would get sid * 64 + 65, the key of the next
        // station's first compartment.
        if (static_cast<std::int64_t>(u.Stations[i].Storage_Slots.size()) > kCompartmentKeys) {
            return false;
        }
    }
    return true;
}

// Appends the stations from `begin` up to `end` with their goods and markets. Station numbers come
// from the place in u.Stations, so they do not depend on where the range starts. `keyed` must be
// the same for all ranges put into one SaveRowSet, or the stored goods would have fewer keys than
// rows.
void gatherStationRange(const Universe& u, std::size_t begin, std::size_t end, bool keyed, SaveRowSet& rows) {
    for (std::size_t i = begin; i < end; ++i) {
        const Station& station = u.Stations[i];
        const int sid = static_cast<int>(i) + 1;
        rows.of<t::Generated_Stations>().push_back(SavedStation{&station});
        rows.keysOf<t::Generated_Stations>().push_back(sid);
        for (std::size_t position = 0; position < station.Storage_Slots.size(); ++position) {
            const StationStorageSlot& slot = station.Storage_Slots[position];
            // An empty compartment gets no row but still counts as a position, so the goods behind
            // it keep their keys: position 1 of station 2 has 2 * 64 + 1 + 1 = 130 whether
            // position 0 is filled or not.
            if (slot.isEmpty()) {
                continue;
            }
            const std::int64_t key = sid * kCompartmentKeys + static_cast<std::int64_t>(position) + 1;
            // Without keys, goods are numbered by the rows gathered so far, so filling or emptying
            // a compartment shifts the numbers after it. The compartment is saved 0-based, the
            // station 1-based.
            const int tid = keyed ? static_cast<int>(key) : static_cast<int>(rows.of<t::Player_Station_Inv>().size()) + 1;
            rows.of<t::Player_Station_Inv>().push_back(SavedStoredItem{&slot, tid, sid, static_cast<int>(position)});
            if (keyed) {
                rows.keysOf<t::Player_Station_Inv>().push_back(key);
            }
        }
        gatherMarket(station, sid, rows);
    }
}

void gatherStationsAndGoodsRows(const Universe& u, SaveRowSet& rows) {
    rows.of<t::Generated_Stations>().reserve(u.Stations.size());
    // The check must cover the same range as the gathering, since gatherStationRange does not test
    // the compartment limit itself.
    gatherStationRange(u, 0, u.Stations.size(), storedGoodsKeyed(u, 0, u.Stations.size()), rows);
}

// Treats Missions and Other_Missions as one run of indexes, held missions first. With 3 held,
// index 2 is Missions[2] with key 3, and index 3 is Other_Missions[0] with key 2^32.
void gatherMissionRange(const Player& player, std::size_t begin, std::size_t end, SaveRowSet& rows) {
    const std::size_t held = player.Missions.size();
    // The difference is unsigned, so a range with `end` before `begin` would wrap to a huge
    // reservation; it counts as empty, as it does in the loop.
    rows.of<t::Mission_Data>().reserve(rows.of<t::Mission_Data>().size() + (end > begin ? end - begin : 0));
    for (std::size_t i = begin; i < end; ++i) {
        const bool isHeld = i < held;
        const std::size_t at = isHeld ? i : i - held;
        const Mission& mission = isHeld ? player.Missions[at] : player.Other_Missions[at];
        rows.of<t::Mission_Data>().push_back(SavedMission{&mission, false});
        // Other missions count from their own start, so a change in the number held leaves their
        // keys as they were.
        rows.keysOf<t::Mission_Data>().push_back((isHeld ? 1 : kFirstOtherMissionKey) + static_cast<std::int64_t>(at));
    }
}

void gatherMissionRows(const Player& player, SaveRowSet& rows) {
    gatherMissionRange(player, 0, player.Missions.size() + player.Other_Missions.size(), rows);
}

SaveRowSet gatherSaveRows(const Player& player, const Universe& universe, const MissionTextsLeftOut& textsLeftOut) {
    SaveRowSet rows;
    gatherPilotRows(player, universe, rows);
    gatherStationsAndGoodsRows(universe, rows);
    gatherMissionRows(player, rows);
    // Without a predicate the rows keep the false set in gatherMissionRange, and the missions are
    // saved with their texts.
    if (textsLeftOut) {
        for (SavedMission& row : rows.of<t::Mission_Data>()) {
            row.textsLeftOut = textsLeftOut(*row.mission);
        }
    }
    return rows;
}

void applyPlayerRow(Player& p, const PlayerRow& r) {
    // The three experience values too are restored as saved: running the level-up
    // check here would raise a level whose threshold the pilot had already passed.
    playerFieldPairs(p, r, kIntoWorld);
    p.Race = "Human";
}

// Selected_Spread and Selected_System are saved beside these columns and are not restored here,
// nor are the weapon spreads and hardpoints.
void applyShipColumns(Ship& s, const ShipColumns& r) { shipFieldPairs(s, r, kIntoWorld); }

// The row's number is not kept in the result, as gatherWingmen numbers wingmen by place. The ship
// and its weapons are not filled in here.
Player wingmanFromRow(WingmanRow r) {
    Player wingman;
    wingman.Pilot_Name = std::move(r.Name);
    wingman.Rank = std::move(r.Rank);
    wingman.Race = std::move(r.Race);
    wingman.changeCEXPLvl(r.CEXPLvl, "set");
    return wingman;
}

// Sorts the missions by Mission_State, not by the list they were saved from: 0 and 1 go to
// Missions, the rest to Other_Missions, both in row order. The rest are packed to the front of
// `rows` in place. With states 1, 3, 0, 2, rows 0 and 2 go to Missions, rows 1 and 3 move to
// places 0 and 1, and the last two places are erased.
void applyMissionRows(Player& p, std::vector<MissionRow> rows) {
    std::size_t others = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Mission_State == 0 || rows[i].Mission_State == 1) {
            p.Missions.push_back(std::move(rows[i]));
        } else {
            // Until a held mission has been met, the row is already in its place, and moving it
            // onto itself could lose its texts.
            if (others != i) {
                rows[others] = std::move(rows[i]);
            }
            ++others;
        }
    }
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(others), rows.end());
    // An empty list takes over the whole vector, sparing a move for each mission.
    if (p.Other_Missions.empty()) {
        p.Other_Missions = std::move(rows);
    } else {
        p.Other_Missions.insert(p.Other_Missions.end(), std::make_move_iterator(rows.begin()),
                                std::make_move_iterator(rows.end()));
    }
}

Station stationFromRow(StationRow r) {
    Station station;
    station.ID = r.ID;
    station.Name = std::move(r.Name);
    station.Affiliation = std::move(r.Affiliation);
    station.Disposition = std::move(r.Disposition);
    station.TLevel = r.TLevel;
    station.SLevel = r.SLevel;
    station.Current_Used_Player_Storage_Sapce = r.Current_Used_Player_Storage_Sapce;
    station.changeMaxPlayerStorageSpace(r.Max_Player_Storage_Space, "set");
    // The save writes Storage_Slots.size() into this column, so it is the number of compartments,
    // empty ones included, and not of those filled. Stored goods refer to compartments by
    // position.
    station.changeStorageSlots(r.Current_Used_Player_Storage_Slots, "set");
    station.changeMaxPlayerStorageSlots(r.Max_Player_Storage_Slots, "set");
    station.Cost_Multiplier = r.Cost_Multiplier;
    return station;
}

// Fills the market line whose resource label matches the row. False, with the station unchanged,
// when no label matches or a number is out of range.
bool applyMarketRow(Station& station, const StationMarketRow& r) {
    for (std::size_t i = 0; i < station.Market.size(); ++i) {
        // Line i belongs to kResourceOrder[i + 1], the same shift the save uses when it writes the
        // label; the two must change together.
        if (resourceLabel(kResourceOrder[i + 1]) != r.Resource_Name) {
            continue;
        }
        // Capacity bounds the four amounts: with a capacity of 100, a stock of 100 is accepted and
        // 101 refused. A capacity of 0 is refused too.
        const bool fits = r.Capacity >= 1 && r.Stock_Level >= 0 && r.Stock_Level <= r.Capacity && r.Stock >= 0 &&
                          r.Stock <= r.Capacity && r.Demand_Level >= 0 && r.Demand_Level <= r.Capacity &&
                          r.Demand >= 0 && r.Demand <= r.Capacity && r.Market_Trip >= 0;
        if (!fits) {
            return false;
        }
        station.Market[i] = MarketLine{r.Capacity, r.Stock_Level, r.Stock, r.Demand_Level, r.Demand};
        // The trip is one value for the station but is saved in each of its lines, so the last row
        // applied decides it.
        station.Market_Trip = r.Market_Trip;
        station.Has_Market = true;
        return true;
    }
    return false;
}

// Defenses and shields are not part of this row; their own rows name the planet by its 1-based
// place.
Planet planetFromRow(PlanetRow r) {
    Planet planet;
    planet.ID = r.ID;
    planet.Name = std::move(r.Name);
    planet.Affiliation = std::move(r.Affiliation);
    planet.Disposition = std::move(r.Disposition);
    planet.Race = std::move(r.Race);
    // Gathering writes 0 or 1, but any other nonzero number also reads as true.
    planet.Player_Owned = r.Player_Owned != 0;
    planet.Is_Destroyed = r.Is_Destroyed != 0;
    planet.EKS = r.EKS;
    planet.Planet_Size = r.Planet_Size;
    planet.changeCurrentPop(r.Current_Pop, "set");
    planet.changeMaxPop(r.Max_Pop, "set");
    return planet;
}

}  // namespace kv
