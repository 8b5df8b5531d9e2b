/*
 * Works out which screen the game is showing by searching the text it wrote for known phrases.
 * identify() takes the tail of the text and lastKey() scans it from the end, so the latest prompt
 * wins over older text still standing above it. The table of phrases is tied to the game's
 * wording: a menu that is worded differently has to be changed here too.
 */
#include "PilotScreens.h"

#include <array>
#include <string_view>

namespace kv::balance {

namespace {

struct Key {
    std::string_view text;
    Screen screen;
};

// The phrases must match the game's output to the character, line breaks included. Their order
// matters only for keys that start at the same place, where the earlier entry wins. The count in
// the type has to equal the number of entries: a spare one would have an empty text, and reading
// its first letter for kLeads would not compile.
constexpr std::array<Key, 40> kKeys = {{
    {"2) Continue Game\n3) Quit\n> ", Screen::Title},
    {"Please enter your name:", Screen::Name},
    {"5) Morgul\n>", Screen::StartShip},
    {"6) Lightron Blaster\n> ", Screen::StartLaser},
    {"36) Serpent Lite\n>", Screen::StartMissile},
    {"105) Nako Advanced\n>", Screen::StartBomb},
    {"6) Load Game\n7) Quit\n> ", Screen::GameMenu},
    {"Please choose one of the following planets to travel to:", Screen::Planets},
    {"Please choose one of the following stations to travel to:", Screen::Stations},
    {"Are you sure you wish to travel to this", Screen::ConfirmTravel},
    {"1) Hail the ship\n", Screen::ShipOpening},
    {"1) Hail the planet\n2) Prepare to Fire", Screen::PlanetOpening},
    {"3) Move the Ship\n4) Retreat\n> ", Screen::BattleMenu},
    {"1) Attack\n2) Move the Ship\n3) Retreat\n> ", Screen::ShieldMenu},
    {"2) Launch bombs\n3) Retreat\n> ", Screen::PlanetMenu},
    {"1) Fire all weapons", Screen::FireMode},
    {"Do you wish to target this", Screen::TargetCard},
    {"2) Answer the hail", Screen::IncomingHail},
    {"2) Accept their terms...", Screen::Terms},
    {"1) Ask them to retransmit their message", Screen::Retransmit},
    {"8) Depart\n\n>", Screen::StationMenu},
    {"Please choose how you want to proceed:", Screen::RepairMenu},
    {"Continue with Repair?", Screen::RepairConfirm},
    {"4) Back to station menu", Screen::Market},
    {"6) Back to market menu", Screen::WeaponsMenu},
    {"Return to weapons menu\n> ", Screen::ListPage},
    {"Return to market menu\n> ", Screen::ListPage},
    {"Do you want to purchase this", Screen::BuyQuestion},
    {"1) Install purchase", Screen::Install},
    {"1) Assemble and Board Ship", Screen::Assemble},
    {"1) Transfer equipment to new ship", Screen::Transfer},
    {"3) Leave the bounty office", Screen::BountyOffice},
    {"3) Leave the Earth Alliance Field office", Screen::FieldOffice},
    {"Are you sure you want to undertake this mission?", Screen::MissionConfirm},
    {"Please choose one of the following missions to evaluate:", Screen::Evaluate},
    {"0) Cancel\n", Screen::MissionList},
    {"Enter 0 to buy none.", Screen::StorageDialog},
    {"Save before quitting?", Screen::SaveOnQuit},
    {"Please choose one of the following options:", Screen::OptionPrompt},
    {"Attack anyway?", Screen::AllyQuestion},
}};

// The key found last in `screen` (the one listed first when two start at the
// same place). One backward pass: only keys whose first letter matches are compared.
// The first letters of the keys.
constexpr std::array<bool, 256> kLeads = [] {
    std::array<bool, 256> leads{};
    for (const Key& key : kKeys) {
        // The cast keeps bytes above 127 from becoming negative indexes.
        leads[static_cast<unsigned char>(key.text.front())] = true;
    }
    return leads;
}();

// Goes by where a key starts, not by where it ends. If the heading of the planet list is followed
// by "Are you sure you wish to travel to this", the question starts later and the result is
// ConfirmTravel. Empty text gives Unknown.
Screen lastKey(std::string_view screen, bool missionListOpen) {
    for (std::size_t at = screen.size(); at-- > 0;) {
        if (!kLeads[static_cast<unsigned char>(screen[at])]) {
            continue;
        }
        const std::string_view rest = screen.substr(at);
        for (const Key& key : kKeys) {
            if (key.screen == Screen::MissionList && !missionListOpen) {
                continue;
            }
            if (rest.starts_with(key.text)) {
                return key.screen;
            }
        }
    }
    return Screen::Unknown;
}

}  // namespace

// Most prompts sit in the last lines; a list may push its heading further up.
Screen identify(const std::string& whole, bool missionListOpen) {
    const std::string_view all(whole);
    // A hit in the short tail is final, since a key further up would start earlier; the longer
    // tail is searched only when nothing was found. A text of 200 characters is searched whole the
    // first time and not again.
    for (const std::size_t tail : {std::size_t{300}, std::size_t{1500}}) {
        const std::string_view part = all.size() > tail ? all.substr(all.size() - tail) : all;
        const Screen found = lastKey(part, missionListOpen);
        if (found != Screen::Unknown || part.size() == all.size()) {
            return found;
        }
    }
    return Screen::Unknown;
}


}  // namespace kv::balance
