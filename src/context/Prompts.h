// The shared shapes of every menu, question and prompt: numbered options, the
// invalid-choice message and default, yes/no answers, pause and clear.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kv {

class Game;

struct MenuOption {
    int number = 0;
    std::string label;
};

struct Menu {
    std::optional<std::string> heading;  // a literal line or an already fetched message
    std::vector<MenuOption> options;     // only the options shown (and accepted)
    std::vector<std::string> details;    // per option, after its label where the console shows details
    std::string prompt = "> ";
    int blankLines = 1;                  // empty lines after the answer
    int defaultChoice = 1;
    std::vector<int> alsoAccepted;       // numbers accepted without a line of their own
};

// Prints `menu`, reads a number into `lastChoice` and returns it when offered;
// otherwise prints message 5 and, on a terminal, shows the menu again and reads
// again; through a pipe returns (and stores) the default.
int askMenu(Game& game, int& lastChoice, const Menu& menu);

// Reads a number into `lastChoice`; no value when the entry was not a number.
std::optional<int> readChoice(Game& game, int& lastChoice);

// Message 5 on its own line.
void printInvalidChoice(Game& game);

// The text of catalog message `id`.
std::string message(Game& game, int id);
// Catalog message `id` on its own line.
void printMessage(Game& game, int id);

// Prints the question, the legend and the prompt, and reads one answer character.
bool askYesNo(Game& game, const std::string& question, const std::string& legend,
              const std::string& prompt = "> ");
// Reads one answer character (after a prompt the caller printed): true for Y or y.
// Through a pipe any other answer is no; on a terminal an answer other than Y, y,
// N or n prints message 5 and the question is asked again.
bool readYes(Game& game);

// A question that guards against a loss (quitting unsaved, replacing another
// pilot's save, loading over unsaved progress, attacking an ally): every one is
// asked through here, so that they answer alike. True for yes.
// Like askYesNo, but everywhere only Y, y, N or n is taken; anything else prints
// message 5 and asks again. End of input still ends the game.
bool askGuardedYesNo(Game& game, const std::string& question, const std::string& legend,
                     const std::string& prompt = "> ");

// Runs "Pause" when asked, then always "CLS".
void pauseThenClear(Game& game, bool pause);

}  // namespace kv
