/*
 * Prints one ship's status block and supplies two helpers for the other battle text: a guard that
 * switches a stream to one fixed decimal, and a percentage that copes with a zero maximum.
 * showShipStatus writes its plain lines first and creates the guard just before the three strength
 * lines, so the stream's own format is back when the function returns.
 */
#include "battle/BattleDisplay.h"

#include <string>

#include "context/Game.h"
#include "world/Ship.h"

namespace kv {

OneDecimalFormat::OneDecimalFormat(std::ostream& out)
    : out_(out), flags_(out.flags()), precision_(out.precision()) {
    // The mask clears a scientific setting first, so the two notation bits can't end up set
    // together.
    out_.setf(std::ios_base::fixed, std::ios_base::floatfield);
    out_.precision(1);
}

OneDecimalFormat::~OneDecimalFormat() {
    out_.flags(flags_);
    out_.precision(precision_);
}

float strengthPercent(float current, float maximum) {
    // A pool without a maximum (a ship built without shields) shows 0% rather than inf or nan.
    if (maximum == 0.0f) {
        return 0.0f;
    }
    // 30 of 120 gives 25. Nothing is clamped, so a current value above the maximum exceeds 100.
    return current / maximum * 100.0f;
}

namespace {

void strengthLine(std::ostream& out, const std::string& shipName, const char* pool, float current, float maximum) {
    out << shipName << "'s " << pool << " Strength: " << strengthPercent(current, maximum) << "% (" << current
        << " / " << maximum << ")" << '\n';
}

}  // namespace

void showShipStatus(Game& game, const Ship& ship, const std::string& shipLabel) {
    std::ostream& out = game.out();
    const std::string& pilot = ship.Pilot_Name;
    const std::string& shipName = shipLabel.empty() ? ship.Name : shipLabel;
    out << pilot << "'s Status" << '\n';
    out << pilot << "'s Rank: " << ship.Rank << '\n';
    out << pilot << "'s Ship: " << ship.Name << '\n';
    out << shipName << "'s Status: " << (ship.Disabled ? "Disabled" : "Green") << '\n';
    if (ship.Disabled) {
        out << shipName << "'s Downtime: " << ship.Disabled_Turns << '\n';
    }
    OneDecimalFormat format(out);
    strengthLine(out, shipName, "Shield", ship.SPoints, ship.MSPoints);
    strengthLine(out, shipName, "Armor", ship.APoints, ship.MAPoints);
    strengthLine(out, shipName, "Hull", ship.HPoints, ship.MHPoints);
}

}  // namespace kv
