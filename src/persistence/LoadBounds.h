// The most stations and missions a save can hold from play alone: a save holding
// more was edited or damaged, and the loader leaves the rest out.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace kv {

class ContentCache;
struct Planet;
struct Player;
struct Universe;

// The missions a save can hold from play, admitted row by row. A pilot who has
// started `trips` trips holds, of one mission of the content, at most one copy
// open, one failed copy a trip (a mission is held once at a time and fails only as
// a trip ends) and its fulfilments: one, or for a repeatable mission one every
// kRepeatAfterTrips trips and one more. A mission the content lacks (an older
// content's, or one made outside it) is given the most a repeatable one can have.
class ReachableMissions {
public:
    // Nothing is bounded when the content's missions were not read whole.
    ReachableMissions(const ContentCache& content, int trips);
    // False when this saved mission is one more of its ID than play can bring.
    bool admit(int id);

private:
    bool bounded_ = false;
    std::size_t trips_ = 0;
    std::map<int, std::size_t> left_;  // per ID: how many more may be admitted
    const ContentCache& content_;
};

// The most stations play can found: kStationsPerPlanet for each distinct planet
// name, of `planets` or of the content (planets are made for the content's names
// a save lacks). None when the content's planet names were not read whole.
std::optional<std::size_t> reachableStationCount(const ContentCache& content, const std::vector<Planet>& planets);

// Leaves `bound` stations of `universe`, keeping those with stored goods first
// and then the first of the rest, in their saved order; each kept station's ID is
// its new place, and the pilot's clone station follows it (-1 when left out).
// True when stations were left out.
bool keepReachableStations(Universe& universe, Player& pilot, std::size_t bound);

}  // namespace kv
