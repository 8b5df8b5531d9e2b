// The steady pilot of the balance simulator: travels, fights by firing all
// weapons, retreats below a quarter of its hull, repairs when it can pay, buys the best
// weapon that fits a free hardpoint and a better ship when it can, takes and
// hands in missions, and saves every thirtieth trip. It reads the game's screens and
// the game's state as a player reads the screens, and answers through the
// console like a player; the rules it meets are the game's own.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "CampaignStats.h"
#include "data/Definitions.h"
#include "universe/Station.h"
#include "world/Stats.h"

namespace kv {
class Game;
}

namespace kv::balance {

struct PilotSettings {
    int startingShip = 1;
    int trips = 180;
    float retreatHullPercent = 25.0f;
    int saveEvery = 30;
    // The trader: besides all the steady pilot does, buys a resource with spare Xarn
    // where it is cheapest among the stations in reach, flies to the station in reach
    // that pays most for it and sells it there, and visits a station every other trip.
    bool trader = false;
    // The conqueror of undefended worlds: takes the planets without shields or
    // defenses before any other (the undefended-conquest loop).
    bool undefendedFirst = false;
};

// Whether one of the screen's volleys at the player, as the battle reports it
// ("... hits Pilot (Ship): S shield, A armor, H hull damage (left: shield s,
// armor a, hull h)"), found the ship's pools at these maxima and left no hull.
bool wholeShipFelled(const std::string& screen, const std::string& playerName, float maxShield, float maxArmor,
                     float maxHull);

class SteadyPilot {
public:
    SteadyPilot(Game& game, PilotSettings settings, std::vector<WeaponDefinition> weapons,
                std::vector<ShipDefinition> ships);

    // The next line to type for `screen`; false to end the input.
    bool answer(const std::string& screen, std::string& line);

    // Called once the game has ended.
    CampaignStats finish();

private:
    enum class Mode { None, Battle, Planet, Station };
    enum class Trip { None, ToPlanet, ToStation };

    std::string respond(const std::string& screen, int screenKind);
    void observe(const std::string& screen, int screenKind);
    void closeFight(bool lost);
    void noteMilestones();

    std::string titleChoice();
    std::string tripChoice();
    std::string planetChoice(const std::string& screen);
    std::string stationChoice(const std::string& screen);
    std::string stationService(const std::string& screen);
    std::string officeChoice(bool bounty);
    std::string missionOffer(const std::string& screen);
    std::string evaluationChoice(const std::string& screen);
    std::string repairChoice(const std::string& screen);
    std::string marketChoice();
    std::string weaponKindChoice();
    std::string listChoice(const std::string& screen);
    std::string purchaseAnswer(const std::string& screen);

    bool wholeShipFelled(const std::string& screen) const;
    bool hullLow() const;
    void planTrades();
    bool tradingStation(const Station& station) const;
    bool damaged() const;
    void choosePurchases();

    Game& game_;
    PilotSettings settings_;
    std::vector<WeaponDefinition> weapons_;
    std::vector<ShipDefinition> ships_;
    CampaignStats stats_;

    Mode mode_ = Mode::None;
    Trip trip_ = Trip::None;
    bool started_ = false;
    bool saved_ = false;
    int tripsSinceSave = 0;
    int unknownScreens_ = 0;
    int answersThisTrip_ = 0;

    // The fight under way.
    int enemyCount_ = 0;
    float startArmor_ = 0, startHull_ = 0;
    bool startedWhole_ = false;
    float maxShield_ = 0, maxArmor_ = 0, maxHull_ = 0;  // the ship's pools when the fight began
    int playerTurns_ = 0;
    std::string targetPlanet_;
    int planetsDeclined_ = 0;  // planet lists in a row left for being too well defended
    bool stationNext_ = false; // the last planet list was left: this trip goes to a station
    int fightDamage_ = 0;  // repair points of the last won fight that did damage

    // The station visit under way.
    bool newVisit_ = false;
    int repairsTried_ = 0;
    int bountyVisits_ = 0;
    int fieldVisits_ = 0;
    int evaluationsLeft_ = 0;
    bool takeMission_ = false;
    bool bountyOffice_ = false;
    bool inMissionList_ = false;
    bool marketDone_ = false;
    std::optional<int> weaponTarget_;  // weapon ID to buy, with its kind
    int weaponKind_ = 0;               // 1 laser, 2 missile, 3 bomb
    std::optional<int> shipTarget_;
    int purchaseTries_ = 0;

    // The trader's lines still to type at the trade desk, and the resource it holds for sale.
    std::deque<std::string> queued_;
    bool trading_ = false;
    std::optional<Resource> tradeGood_;
    int tradeHeld_ = 0;

    std::int64_t lastTotal_ = 0;
    std::int64_t lastWorth_ = 0;
    int lastExperience_ = 0;
    float lastWeaponPower_ = 0;
    float lastShipPools_ = 0;
};

}  // namespace kv::balance
