// Spreads made in the spread editor are what "2) Fire weapon spread" fires, and
// they come back from a save.
#include <gtest/gtest.h>

#include <string>

#include "PersistenceFixture.h"
#include "battle/FireControl.h"
#include "battle/SpreadEditor.h"
#include "context/Game.h"
#include "persistence/LoadGame.h"
#include "persistence/SaveGame.h"

namespace kv::test {
namespace {

std::string members(const WeaponSpread& spread) {
    std::string text;
    for (const SpreadMember& member : spread) {
        text += member.HPWeapType + std::to_string(member.Slot_Number) + " ";
    }
    return text;
}

TEST(SpreadEditor, ASpreadMadeInTheEditorFiresExactlyItsMembersAndSurvivesSaveAndLoad) {
    // The sample pilot: a laser (slot 0, slot 1 empty), a missile and a bomb; spreads
    // 1 (laser, missile) and 2 (bomb, laser) of the two it may keep.
    SaveFolder folder;
    Game& game = folder.harness().game();
    buildSampleWorld(game);
    // Change spread 1: the missile (weapon 2 of the list) comes out. Delete spread
    // 2, create it anew from the bomb and the laser, select it, leave.
    folder.harness().setInput("2\n1\n2\n0\n3\n2\n1\n3\n1\n0\n4\n2\n5\n");
    editWeaponSpreads(game);
    const std::string out = folder.harness().takeOutput();
    EXPECT_NE(out.find("1) Low-Tech Phaser Array (laser 1)\n2) Calamity Lite Standard (missile 1)\n"
                       "3) Destructor (bomb 1)\n"),
              std::string::npos);
    EXPECT_NE(out.find("Spread 2 deleted.\n"), std::string::npos);
    EXPECT_NE(out.find("  Spread 2 (selected): Destructor (bomb 1), Low-Tech Phaser Array (laser 1)\n"),
              std::string::npos);
    EXPECT_EQ(members(game.player.copySpread(1)), "laser0 ");
    EXPECT_EQ(members(game.player.copySpread(2)), "bomb0 laser0 ");
    EXPECT_EQ(game.player.Selected_Spread, 2);
    ASSERT_TRUE(saveGame(game));

    GameHarness& loaded = folder.start("2\n2\n");
    ASSERT_TRUE(loadGame(loaded.game()));
    EXPECT_EQ(members(loaded.player().copySpread(1)), "laser0 ");
    EXPECT_EQ(members(loaded.player().copySpread(2)), "bomb0 laser0 ");
    EXPECT_EQ(loaded.player().Selected_Spread, 2);
    loaded.takeOutput();
    // "2) Fire weapon spread" lists the spreads with their members and fires the
    // chosen one's members (in firing order), nothing else.
    const ShotList shots = chooseVolley(loaded.game());
    EXPECT_EQ(members(shots), "laser0 bomb0 ");
    EXPECT_NE(loaded.output().find("2) Weapon Spread 2\n     Destructor (bomb 1), Low-Tech Phaser Array (laser 1)\n"),
              std::string::npos);
}

TEST(SpreadEditor, NoRoomOrNoWeaponsLeavesAtOnce) {
    SaveFolder folder;
    Game& game = folder.harness().game();
    buildSampleWorld(game);
    game.player.Max_Weapon_Spreads = 0;
    editWeaponSpreads(game);
    EXPECT_NE(folder.harness().takeOutput().find("has no room for weapon spreads."), std::string::npos);

    game.player.Max_Weapon_Spreads = 2;
    game.player.Laser_Banks.clear();
    game.player.Missile_Turrets.clear();
    game.player.Bomb_Holds.clear();
    editWeaponSpreads(game);
    EXPECT_NE(folder.harness().takeOutput().find("has no weapons installed"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
