/*
 * Runs a betting loop in which one stake is read, checked against the Xarn held and the largest
 * int, and settled by one die roll, until a stake of 0 ends it.
 */
#include "stations/Casino.h"

#include <cstdint>

#include "context/Game.h"
#include "stations/ServicePrompts.h"

namespace kv {

void casino(Game& game) {
    std::ostream& out = game.out();
    out << "Welcome to the Casino.  Our game is the Hundred Die: the house rolls a die of 1 to 100.  A roll of "
        << kCasinoWinFrom << " or more wins and pays your stake again; " << kCasinoWinFrom - 1
        << " or less and the house keeps your stake." << '\n'
        << "Your chance: you win " << 101 - kCasinoWinFrom << " times in 100 and lose " << kCasinoWinFrom - 1
        << " times in 100." << '\n';
    while (true) {
        Player& player = game.player;
        const int held = player.Cargo.Xarn;
        const int stake =
            readCount(game, "You hold " + std::to_string(held) + " Xarn.  Enter your stake (0 to leave):");
        if (stake == 0) {
            out << "Come back soon, pilot." << '\n' << '\n';
            return;
        }
        if (stake > held) {
            out << "You can't stake more than the " << held << " Xarn you hold." << '\n' << '\n';
            continue;
        }
        // Checked before the roll so that a win can be paid without overflow. With 2,000,000,000
        // held and a stake of 200,000,000, the limit is 1,947,483,647 and the stake is refused;
        // adding the two first would overflow the test itself.
        if (held > INT32_MAX - stake) {
            out << "The house can't cover a stake that large." << '\n' << '\n';
            continue;
        }
        // The + 1 shifts 0 to 99 up to 1 to 100: a draw of 155 gives 56, the lowest winning roll.
        const int roll = game.random.next() % 100 + 1;
        if (casinoWins(roll)) {
            player.changeXarn(stake, "add");
            out << "The die shows " << roll << ".  You win " << stake << " Xarn!" << '\n' << '\n';
        } else {
            player.changeXarn(stake, "sub");
            out << "The die shows " << roll << ".  The house keeps your " << stake << " Xarn." << '\n' << '\n';
        }
    }
}

}  // namespace kv
