/*
 * Recovers the last menu from the text written to the screen and explains its options.
 * menuToShowAgain cuts out the last run of options, or the question when there is none;
 * helpForMenu then splits that text into lines, has optionsOf take the numbers and labels from
 * each, and asks explainOption for a sentence per option. All of it works on printed text, so a
 * label reworded in a menu must be reworded in kCatalogue too, or its option gets a general
 * answer. isOptionLine settles what an option is in both steps, and no state is kept between
 * calls.
 */
#include "context/Help.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "context/Screen.h"

namespace kv {

namespace {

// The label has to be spelled as helpForMenu looks it up: no blanks at either end, no closing
// colon, and no two blanks in a row, since the lookup text is cut there. Both views point at
// string literals, which live as long as the program.
struct HelpLine {
    std::string_view label;
    std::string_view text;
};

// What each option does, by its label as the menus print it.
constexpr std::array kCatalogue = {
    // Title and game menu.
    HelpLine{"New Game", "Create a new pilot: a name, a starting ship and three starting weapons."},
    HelpLine{"Continue Game", "Load the pilot kept in kvSave.sqlite and play on."},
    HelpLine{"Quit", "End the program; with unsaved progress it asks whether to save first."},
    HelpLine{"Show planets within 50LY", "List the planets near you and fly to one to assault it."},
    HelpLine{"Show stations within 200LY",
             "List the stations near you and fly to one to trade, repair, and take missions."},
    HelpLine{"Ship Status", "Open the information database: pilot, ship, relations, missions, assets."},
    HelpLine{"Save Game", "Save the game into kvSave.sqlite (the previous save is kept as a backup)."},
    HelpLine{"Load Game", "Go back to the game last saved."},
    // Battle.
    HelpLine{"Hail the ship", "Call the enemy on the radio; they may answer, demand, or ignore you."},
    HelpLine{"Hail the planet", "Call the planet; depending on your relation it may talk, trade or yield."},
    HelpLine{"Prepare to Fire", "Take up positions and start the fight."},
    HelpLine{"Enemy Armament Information", "Show the weapons and strengths of the enemy ships."},
    HelpLine{"Enemy Armament", "Show the weapons and strengths of the enemy ships."},
    HelpLine{"Retreat", "Try to leave the battle; it may fail."},
    HelpLine{"Attack", "Fire at your current target: then choose how many weapons to fire."},
    HelpLine{"Change Target", "Pick another enemy to fire at."},
    HelpLine{"Move the Ship", "Move closer or further away: each weapon hits best within its range."},
    HelpLine{"Launch bombs", "Drop bombs on the planet itself."},
    HelpLine{"Fire all weapons", "Fire every weapon that can reach the target."},
    HelpLine{"Fire weapon spread", "Fire one of your saved groups of weapons."},
    HelpLine{"Fire weapon system", "Fire every weapon of one kind (lasers, missiles, ...)."},
    HelpLine{"Fire specific weapons", "Fire one weapon you pick."},
    HelpLine{"Ask for Information", "Ask for what they know about this place."},
    HelpLine{"Check for enemies in the area", "Ask about enemy ships nearby."},
    HelpLine{"Demand surrender", "Demand that they give up without a fight."},
    HelpLine{"Ask for trade", "Ask whether they will trade with you."},
    HelpLine{"Nothing", "End the talk."},
    HelpLine{"Ignore it", "Do not answer the call."},
    HelpLine{"Answer the hail", "Hear what they want."},
    HelpLine{"Tell them to go to hell", "Refuse their terms and fight on."},
    HelpLine{"Accept their terms...", "Give in to their demands to end the fight."},
    HelpLine{"Ask them to retransmit their message", "Ask them to say it again."},
    HelpLine{"Demand that they cease hostile activities and prepare to be boarded",
             "Accept their surrender and win the battle."},
    HelpLine{"Return to Battle", "Stop moving and go back to the battle menu."},
    // Stations.
    HelpLine{"Station Emporium", "The market: buy weapons, ships and modules."},
    HelpLine{"Repair Docks", "Repair armor and hull for resources."},
    HelpLine{"Bar", "Meet pilots, hire wingmen and hear rumours."},
    HelpLine{"Bounty Office", "Take bounties on enemy pilots, or have finished ones paid."},
    HelpLine{"Earth Alliance Field Office", "Take missions for the Earth Alliance, or have finished ones paid."},
    HelpLine{"E-Med Facility", "Buy a clone that wakes at this station if your ship is lost."},
    HelpLine{"Casino", "Try your luck."},
    HelpLine{"Depart", "Leave the station and return to the game menu."},
    HelpLine{"Weapons", "Browse the weapons on sale here."},
    HelpLine{"Ships", "Browse the ships on sale here."},
    HelpLine{"Modules", "Browse the shield modules on sale here."},
    HelpLine{"Sell", "Sell what you carry or store here."},
    HelpLine{"Storage", "See and use what you keep at this station."},
    HelpLine{"Trade resources", "Exchange one resource for another."},
    HelpLine{"Lasers", "List the lasers on sale."},
    HelpLine{"Missiles", "List the missiles on sale."},
    HelpLine{"Bombs", "List the bombs on sale."},
    HelpLine{"Heavy Weapons", "List the heavy weapons on sale."},
    HelpLine{"Railguns", "List the railguns on sale."},
    HelpLine{"Back to station menu", "Return to the station's menu."},
    HelpLine{"Back to market menu", "Return to the market's first menu."},
    HelpLine{"Return to weapons menu", "Return to the list of weapon kinds."},
    HelpLine{"Return to market menu", "Return to the market's menu of weapons, ships and modules."},
    HelpLine{"Next 10 items", "Show the next page of this list."},
    HelpLine{"Install purchase", "Fit the weapon to a free hardpoint of your ship."},
    HelpLine{"Store purchase", "Keep it in your storage at this station."},
    HelpLine{"Assemble and Board Ship", "Fly the new ship from now on."},
    HelpLine{"Store Ship", "Keep the new ship at this station."},
    HelpLine{"Transfer equipment to new ship (non-class compliant equipment will be stored)",
             "Move your weapons to the new ship; what it cannot use is stored here."},
    HelpLine{"Store all equipment", "Keep all your weapons here; the new ship starts empty."},
    HelpLine{"Repair Armor", "Restore the armor to full strength."},
    HelpLine{"Repair Hull", "Restore the hull to full strength."},
    HelpLine{"Repair Both", "Restore armor and hull to full strength."},
    HelpLine{"Yes", "Agree."},
    HelpLine{"No", "Decline."},
    HelpLine{"Hire a wingman", "Take a pilot into your service to fly beside you."},
    HelpLine{"Dismiss a wingman", "Let one of your wingmen go."},
    HelpLine{"Listen for rumours", "Hear what the pilots in the bar are talking about."},
    // Missions.
    HelpLine{"Undertake a new bounty", "See the bounties on offer and take one."},
    HelpLine{"Request bounty evaluation", "Have a bounty you finished checked and paid."},
    HelpLine{"Leave the bounty office", "Return to the station's menu."},
    HelpLine{"Undertake a new mission", "See the missions on offer and take one."},
    HelpLine{"Request mission evaluation", "Have a mission you finished checked and paid."},
    HelpLine{"Leave the Earth Alliance Field office", "Return to the station's menu."},
    // Information database.
    HelpLine{"Basic Player Information", "Your name, rank and combat experience."},
    HelpLine{"Basic Player Ship Information", "Your ship's shield, armor and hull."},
    HelpLine{"Detailed Player Information", "Your kills and the resources you carry."},
    HelpLine{"Detailed Ship Information", "Your ship's hardpoints and every installed weapon."},
    HelpLine{"Relationships", "How each faction feels about you."},
    HelpLine{"Active Missions", "The missions you are working on."},
    HelpLine{"Inactive Missions", "The missions you finished or gave up."},
    HelpLine{"Player Assets", "What you keep at each station."},
    HelpLine{"Leave Information Database", "Return to the game menu."},
    // Spreads.
    HelpLine{"Create a spread", "Group weapons to fire together."},
    HelpLine{"Change a spread", "Change the weapons of a group."},
    HelpLine{"Delete a spread", "Remove a group of weapons."},
    HelpLine{"Choose the selected spread", "Fire this group."},
    HelpLine{"Leave the spread editor", "Return to the previous menu."},
    HelpLine{"Cancel", "Go back without choosing anything."},
};

// Cuts blanks from both ends but colons only from the back: " Sell: " becomes "Sell", while a
// colon inside the text stays. Text of blanks alone gives an empty string, which callers use as
// their test for a blank line.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return "";
    }
    const std::size_t last = text.find_last_not_of(" \t\r:");
    return std::string(text.substr(first, last + 1 - first));
}

// Splits so that joining the lines with '\n' between them gives the same text back. "a\n>" gives
// "a" and ">", and "a\n" gives "a" and an empty last line. Empty text gives one empty line, so the
// result always has at least one entry.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The start may equal the size: that is the empty line after a final '\n', which has to be
    // kept.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The options of one line: "N) label", or several "N) label, M) label" in a row.
std::vector<std::pair<std::string, std::string>> optionsOf(const std::string& line) {
    std::vector<std::pair<std::string, std::string>> options;
    // Besides sorting out other lines, this test guards the loop below, which uses the position of
    // ") " without checking that it was found.
    if (!isOptionLine(line)) {
        return options;
    }
    std::size_t at = line.find_first_not_of(' ');
    while (at < line.size()) {
        // For "1) Yes, 2) No" the first round finds the bracket at 1 and the label from 3, then
        // the next option at 8. The label is therefore 8 - 2 - 3 = 3 characters, "Yes", and the
        // second round starts at 8 and takes "No" to the end of the line.
        const std::size_t close = line.find(") ", at);
        const std::string number = line.substr(at, close - at);
        std::size_t end = close + 2;
        std::size_t next = std::string::npos;
        // The next ", N) " starts another option of the same line.
        for (std::size_t comma = line.find(", ", end); comma != std::string::npos; comma = line.find(", ", comma + 1)) {
            // A comma inside a label is passed over unless the text after it reads as an option
            // itself, so labels may contain commas.
            if (isOptionLine(line.substr(comma + 2))) {
                next = comma + 2;
                break;
            }
        }
        // The 2 taken off leaves out the ", " that separates this option from the next.
        const std::string label = trimmed(line.substr(end, next == std::string::npos ? std::string::npos : next - 2 - end));
        options.emplace_back(number, label);
        if (next == std::string::npos) {
            break;
        }
        at = next;
    }
    return options;
}

std::string lowerCase(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Compares the whole line, without regard to case or surrounding blanks: " HELP " is a request,
// "hello" is not. Console::readNumber sends a line here when it begins with '?', 'h' or 'H', so a
// new help word with another first letter would have to be let through there as well.
bool isHelpRequest(std::string_view typed) {
    const std::string word = lowerCase(trimmed(typed));
    return word == "?" || word == "h" || word == "help";
}

namespace {

// A heading asks or introduces ("...options:", "...this weapon?"); a line that
// reports something ("Combat experience gained: 460", "Promoted to combat level
// 2!") only happens to stand above a menu that has none, and is not shown again
// with it.
bool isHeading(std::string_view line) {
    const std::size_t last = line.find_last_not_of(" \t\r");
    // A blank line has no last character and is no heading; blanks after the colon do not matter.
    return last != std::string_view::npos && (line[last] == ':' || line[last] == '?');
}

}  // namespace

std::string menuToShowAgain(const std::string& written) {
    // A screen cleared before the menu must not be cleared again over its help.
    const std::size_t cleared = written.rfind(kClearScreen);
    // Only what follows the last clearing code can still be on the screen, so anything before it
    // is left out of the search.
    const std::vector<std::string> lines =
        linesOf(cleared == std::string::npos ? written : written.substr(cleared + kClearScreen.size()));
    // One past the last line stands for "no option found", which the test after the loop relies
    // on.
    std::size_t first = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isOptionLine(lines[i])) {
            // The first option of the last run of options.
            if (i == 0 || !isOptionLine(lines[i - 1])) {
                first = i;
            }
        }
    }
    std::size_t start = 0;
    if (first < lines.size()) {
        start = first;
        // Only the line directly above the options is looked at; a blank line between heading and
        // options leaves the heading out.
        if (start > 0 && isHeading(lines[start - 1])) {
            --start;  // the heading
        }
    } else {
        // No menu: the question, its legend and the prompt.
        start = lines.size() > 3 ? lines.size() - 3 : 0;
        // Drops blank lines from the front but stops at the last line, so there is always
        // something left to show. With five lines the search starts at index 2, and moves to 3 if
        // that line is blank.
        while (start + 1 < lines.size() && trimmed(lines[start]).empty()) {
            ++start;
        }
    }
    std::string menu;
    // Everything from the start to the end is copied, so the prompt below the options comes back
    // too. The last line gets no '\n', which leaves the cursor behind a prompt such as ">".
    for (std::size_t i = start; i < lines.size(); ++i) {
        menu += lines[i];
        if (i + 1 < lines.size()) {
            menu += '\n';
        }
    }
    return menu;
}

// Tries the fixed labels first, then words in the heading, and last a general sentence, so the
// result is never empty. The later steps serve lists whose labels are names from the game's data
// and cannot stand in the table.
std::string explainOption(std::string_view label, std::string_view heading) {
    for (const HelpLine& line : kCatalogue) {
        // The match is exact and minds case, and the first entry wins, so a second entry with the
        // same label would never be used.
        if (line.label == label) {
            return std::string(line.text);
        }
    }
    // Lowered so that "Travel to" and "travel to" both match. The order of the tests counts: a
    // heading with both "travel to" and "mission" gets the answer about flying.
    const std::string head = lowerCase(std::string(heading));
    if (head.find("travel to") != std::string::npos) {
        return "Fly there; an enemy force may stop you on the way.";
    }
    if (head.find("mission") != std::string::npos) {
        return "Read this mission and decide whether to take it.";
    }
    if (head.find("spread") != std::string::npos) {
        return "Use this group of weapons.";
    }
    // The label is searched in its original case, unlike the heading, so "Target 2" matches here
    // but "target 2" does not.
    if (label.find("Target") != std::string_view::npos || head.find("target") != std::string::npos) {
        return "Aim at this one.";
    }
    return "Choose " + std::string(label) + ".";
}

std::string helpForMenu(const std::string& menu) {
    const std::vector<std::string> lines = linesOf(menu);
    std::string heading;
    std::string help = "\nHelp: type the number of an option and press Enter.\n";
    bool anyOption = false;
    for (const std::string& line : lines) {
        const auto options = optionsOf(line);
        if (options.empty()) {
            // Keeps the last non-blank line above the first option. Once an option has been seen,
            // the heading stays fixed, so a prompt or note further down cannot change the
            // explanations.
            if (!anyOption && !trimmed(line).empty()) {
                heading = line;
            }
            continue;
        }
        for (const auto& [number, shown] : options) {
            anyOption = true;
            // A terminal's lists set an option's figures (strengths, prices) off
            // its name with two or more blanks: the help names the option alone.
            const std::string label = shown.substr(0, shown.find("  "));
            // Repeats the number from the menu, so the help lists the keys the player can type.
            // The option "1) Bar" gives "  1) Bar: Meet pilots, hire wingmen and hear rumours."
            help += "  " + number + ") " + label + ": " + explainOption(label, heading) + "\n";
        }
    }
    // Replaces the text instead of adding to it, because the opening line speaks of option numbers
    // that a plain question does not have.
    if (!anyOption) {
        help = "\nHelp: answer the question above and press Enter (a number where one is asked for; y for yes, "
               "n for no).\n";
    }
    return help + "\n";
}

// The keys named in the last sentence are ones that isHelpRequest accepts, so a change there has
// to be made here too. The two line ends at the close leave a blank line before whatever is
// printed next.
std::string newGameIntroduction() {
    return "You are a new pilot of the Earth Alliance, at war with Juslorth and Sluikan.\n"
           "Visit nearby planets and stations: win battles, take missions, trade, refit.\n"
           "Gain experience and levels. Save often: a ship lost without a clone ends the game.\n"
           "Answer a menu with an option's number; type ? or h at any menu for help.\n\n";
}

}  // namespace kv
