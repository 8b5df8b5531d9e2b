// The E-Med Facility: clones of the pilot for sale. A bought clone is kept in
// the station's storage, where the clone search finds it when the ship is lost.
#pragma once

namespace kv {

class Game;

// The Item_Data IDs of the three clone kinds.
inline constexpr int kFirstCloneId = 1;
inline constexpr int kLastCloneId = 3;

// Lists the clones with their prices here and sells one; returns to the station menu.
void eMedFacility(Game& game);

}  // namespace kv
