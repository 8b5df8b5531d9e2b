// The help behind "?" (or "h") at any menu: what each option on the screen does,
// looked up by its label in one catalogue. A new menu option gets its help by a
// line in the catalogue (Help.cpp); an option without one gets a line from the
// menu's heading or a plain "Choose ..." line. Help changes nothing and draws
// no random number: it only reads what the screen showed.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// True when the typed answer asks for help: "?", "h", "H" or "help", blanks around.
bool isHelpRequest(std::string_view typed);

// The part of `written` (what was shown since the last answer) to show again
// after the help: from the heading of the last menu to its prompt; without a
// menu, the last question with its legend and prompt.
std::string menuToShowAgain(const std::string& written);

// The help lines for the menu in `menu` (as menuToShowAgain gives it), each
// option with what it does, after an empty line and ending with one.
std::string helpForMenu(const std::string& menu);

// What the option `label` does; `heading` is the menu's heading line.
std::string explainOption(std::string_view label, std::string_view heading);

// The lines a new game begins with: the goal and how to get help.
std::string newGameIntroduction();

}  // namespace kv
