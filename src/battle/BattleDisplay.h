// The status lines every battle screen shares: one ship's status block (the
// side status and the target card use it) with strengths in fixed notation.
#pragma once

#include <ios>
#include <ostream>
#include <string>

namespace kv {

class Game;
struct Ship;

// Sets fixed notation with one decimal on a stream and puts the stream's
// previous number format back when it goes out of scope.
class OneDecimalFormat {
public:
    explicit OneDecimalFormat(std::ostream& out);
    ~OneDecimalFormat();
    OneDecimalFormat(const OneDecimalFormat&) = delete;
    OneDecimalFormat& operator=(const OneDecimalFormat&) = delete;

private:
    std::ostream& out_;
    std::ios_base::fmtflags flags_;
    std::streamsize precision_;
};

// current / maximum x 100; 0 for a pool without a maximum.
float strengthPercent(float current, float maximum);

// The status block of `ship` without the blank lines after it: pilot, rank,
// ship, Green or Disabled (with the downtime), then shield, armor and hull
// strength as "P% (current / maximum)", numbers with one decimal. `shipLabel`
// stands for the ship's name in the lines about the ship (its Name when empty).
void showShipStatus(Game& game, const Ship& ship, const std::string& shipLabel = "");

}  // namespace kv
