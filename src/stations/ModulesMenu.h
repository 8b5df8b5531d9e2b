// "3) Modules" of the Station Emporium: the modules and items a ship can fit or
// carry, with their prices here, sold through the market's purchase path. The
// shield modules of Module_Data are built into planets, so what is on offer are
// the Item_Data rows, delivered into storage at this station.
#pragma once

namespace kv {

class Game;

// Lists what is on offer; a chosen item shows its sheet and price and, when the
// player buys it, is paid for and stored. Says so and goes back when nothing fits.
void modulesMenu(Game& game);

}  // namespace kv
