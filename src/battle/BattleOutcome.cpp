#include "battle/BattleOutcome.h"

namespace kv {

int salvageShare(EnemyShip&, Resource, Random&) { return 0; }
void awardSpoils(Game&, Planet*) {}
Resources planetYield(Game&, const Planet&) { return {}; }
bool findClone(Game&) { return false; }
bool resolveDestruction(Game&) { return true; }

}  // namespace kv
