// A game whose static database holds only the few rows the information screens
// look up, and a player built by hand, for tests of the information database.
#pragma once

#include <string>

#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv::test {

// Rows of the fixture kvDatabase.sqlite.
inline constexpr const char* kInvalidChoiceText = "Invalid selection, defaulting.";
inline constexpr int kPulseLaserId = 3;      // Weapon_Data "Pulse Laser"
inline constexpr const char* kPulseLaserName = "Pulse Laser";
inline constexpr int kCloneVatId = 2;        // Item_Data "Clone Vat"
inline constexpr int kCorsairId = 4;         // Ship_Data "Corsair"
inline constexpr int kAegisModuleId = 6;     // Module_Data "Aegis Module"

class InfoFixture {
public:
    InfoFixture();

    Game& game() { return harness_.game(); }
    Player& player() { return harness_.player(); }
    Universe& universe() { return harness_.game().universe; }

    // Opens the information database with `input` typed and returns what it printed.
    std::string run(const std::string& input);

private:
    TempDir temp_;
    GameHarness harness_;
};

// The printed "Pause".
inline constexpr const char* kPauseLine = "Press Enter to continue . . .\n";

// The menu as it is printed, with the empty line after the answer.
inline const std::string kInfoMenu =
    "Select one of the following options:\n"
    "1) Basic Player Information\n"
    "2) Basic Player Ship Information\n"
    "3) Detailed Player Information\n"
    "4) Detailed Ship Information\n"
    "5) Relationships\n"
    "6) Active Missions\n"
    "7) Inactive Missions\n"
    "8) Player Assets\n"
    "9) Leave Information Database\n"
    "10) Edit Weapon Spreads\n"
    ">\n";

// A slot of kind `kindWord` numbered `number`, holding `weapon`.
HardpointSlot makeSlot(const std::string& kindWord, int number, const Weapon& weapon = Weapon{});

}  // namespace kv::test
