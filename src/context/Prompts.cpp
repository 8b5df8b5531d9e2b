/*
 * Prints menus and questions on the game's output and turns the typed entry into a number or a yes
 * or no. askMenu reads through readChoice, the yes/no questions through readOnlyYesNo or readYes.
 * The console's asksAgain decides whether a wrong menu entry repeats the menu or falls back to the
 * default. The answers outlive the call, in the caller's lastChoice or in game.choices.answer.
 */
#include "context/Prompts.h"

#include <algorithm>

#include "context/Game.h"

namespace kv {

std::string message(Game& game, int id) { return game.messages.getMessage(id); }

void printMessage(Game& game, int id) { game.out() << message(game, id) << '\n'; }

void printInvalidChoice(Game& game) { printMessage(game, 5); }

// An entry that is not a number leaves lastChoice as it was.
std::optional<int> readChoice(Game& game, int& lastChoice) {
    std::optional<int> value = game.console.readNumber();
    if (value) {
        lastChoice = *value;
    }
    return value;
}

int askMenu(Game& game, int& lastChoice, const Menu& menu) {
    std::ostream& out = game.out();
    while (true) {
        if (menu.heading) {
            out << *menu.heading << '\n';
        }
        for (std::size_t i = 0; i < menu.options.size(); ++i) {
            const MenuOption& option = menu.options[i];
            out << option.number << ") " << option.label;
            // details may be shorter than options or hold empty texts; such options show their
            // label alone.
            if (i < menu.details.size() && !menu.details[i].empty() && game.console.showsDetails()) {
                out << "  " << menu.details[i];
            }
            out << '\n';
        }
        out << menu.prompt;
        const std::optional<int> value = readChoice(game, lastChoice);
        // The blank lines come before the answer is checked, so they also stand above the
        // invalid-choice message.
        for (int i = 0; i < menu.blankLines; ++i) {
            out << '\n';
        }
        if (value) {
            const bool listed = std::any_of(menu.options.begin(), menu.options.end(),
                                            [&](const MenuOption& option) { return option.number == *value; });
            const bool accepted =
                std::find(menu.alsoAccepted.begin(), menu.alsoAccepted.end(), *value) != menu.alsoAccepted.end();
            if (listed || accepted) {
                return *value;
            }
        }
        // By now lastChoice may hold the refused number; a later valid entry or the default
        // overwrites it.
        printInvalidChoice(game);
        if (!game.console.asksAgain()) {
            lastChoice = menu.defaultChoice;
            return menu.defaultChoice;
        }
    }
}

namespace {

bool isYesNo(char answer) { return answer == 'Y' || answer == 'y' || answer == 'N' || answer == 'n'; }

// Reads until the answer is Y, y, N or n: anything else prints message 5 and
// shows the question again.
bool readOnlyYesNo(Game& game) {
    // The refused character is stored in game.choices.answer too, until the next one replaces it.
    while (true) {
        game.choices.answer = game.console.readAnswer();
        if (isYesNo(game.choices.answer)) {
            return game.choices.answer == 'Y' || game.choices.answer == 'y';
        }
        printInvalidChoice(game);
        game.console.showQuestionAgain();
    }
}

}  // namespace

bool readYes(Game& game) {
    if (game.console.asksAgain()) {
        return readOnlyYesNo(game);
    }
    game.choices.answer = game.console.readAnswer();
    return game.choices.answer == 'Y' || game.choices.answer == 'y';
}

bool askYesNo(Game& game, const std::string& question, const std::string& legend, const std::string& prompt) {
    game.out() << question << '\n' << legend << '\n' << prompt;
    return readYes(game);
}

bool askGuardedYesNo(Game& game, const std::string& question, const std::string& legend,
                     const std::string& prompt) {
    // Calls readOnlyYesNo directly, without the asksAgain test of readYes, so a piped answer such
    // as "x" is not taken as no.
    game.out() << question << '\n' << legend << '\n' << prompt;
    return readOnlyYesNo(game);
}

void pauseThenClear(Game& game, bool pause) {
    if (pause) {
        game.console.pause();
    }
    game.console.clearScreen();
}

}  // namespace kv
