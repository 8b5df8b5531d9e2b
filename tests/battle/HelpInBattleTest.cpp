#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/Communications.h"
#include "battle/ShipBattle.h"
#include "context/Prompts.h"

namespace kv::test {
namespace {

// "?" at the battle's opening menu and at an incoming hail: the options
// explained, the menu again, then the answer typed after it; no number drawn.
TEST(HelpInBattle, TheBattleMenusExplainTheirOptionsAndDrawNothing) {
    BattleFixture fixture("?\n2\nh\n2\n");
    Game& game = fixture.game();
    fixture.random().script({});
    const Random before = game.random;
    EXPECT_EQ(askMenu(game, game.choices.battleChoice, openingMenu("Hail the ship")), 2);
    EXPECT_TRUE(incomingHailMenu(game));
    const std::string out = fixture.takeOutput();
    EXPECT_NE(out.find("  1) Hail the ship: Call the enemy"), std::string::npos) << out;
    EXPECT_NE(out.find("  2) Prepare to Fire: Take up positions"), std::string::npos);
    EXPECT_NE(out.find("  4) Retreat: Try to leave"), std::string::npos);
    EXPECT_NE(out.find("  2) Answer the hail: Hear what they want."), std::string::npos);
    EXPECT_EQ(countOf(out, "1) Hail the ship\n"), 2);  // the menu shown again
    EXPECT_EQ(out.find("Message 5"), std::string::npos);
    Random after = game.random;
    Random untouched = before;
    EXPECT_EQ(after.next(), untouched.next());
}

}  // namespace
}  // namespace kv::test
