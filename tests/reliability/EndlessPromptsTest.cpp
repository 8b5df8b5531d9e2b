#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/Movement.h"
#include "stations/Storage.h"
#include "support/GameHarness.h"

namespace kv {
namespace {

std::string repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

// Dialogs that ask again while the answer cannot be carried out. Typing the same
// valid-looking answer over and over must not keep the player there for good:
// either the dialog ends by itself, or it names the answer that leaves it, and
// that answer does.
TEST(EndlessPrompts, EveryDialogThatAsksAgainHasAWayOut) {
    struct Case {
        const char* name;
        std::string input;
        std::function<void(Game&)> run;
        std::size_t reads;     // answers read before the dialog ended
        const char* wayOut;    // the line that tells the player how to leave, if it asks again
    };
    const Case cases[] = {
        {"moving with less than no movement left (an edited save)", repeated("1\n", 20),
         [](Game& game) {
             game.player.MInit = -4;
             moveShip(game);
         },
         0, "We have no movement left for this maneuver, Sir."},
        {"compartments the player cannot pay for", repeated("1\n", 20) + "0\n",
         [](Game& game) {
             game.player.Cargo.Xarn = 0;
             EXPECT_EQ(buyCompartments(game, 10), 0);
         },
         21, "Please enter a lower number of units to purchase.\nEnter 0 to buy none.\n"},
        {"compartments beyond the most a station keeps", repeated("1\n", 20) + "0\n",
         [](Game& game) {
             game.player.Cargo.Xarn = 1000000;
             EXPECT_EQ(buyCompartments(game, 50), 0);
         },
         21, "Please choose a lower number of units to purchase.\nEnter 0 to buy none.\n"},
        {"cargohold space the player cannot pay for", repeated("1\n", 20) + "0\n",
         [](Game& game) {
             game.player.Cargo.Xarn = 0;
             game.universe.Current_Station.changeStorageSlots(10, "set");
             EXPECT_EQ(buyCargoSpace(game, 1000, 1000, 0), 0);
         },
         21, "Please enter a lower number of units to purchase.\nEnter 0 to buy none.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameHarness harness(c.input + "1\n");  // one answer more than the dialog needs
        c.run(harness.game());
        EXPECT_EQ(harness.game().console.readCount(), c.reads);
        EXPECT_NE(harness.output().find(c.wayOut), std::string::npos) << harness.output();
    }
}

}  // namespace
}  // namespace kv
