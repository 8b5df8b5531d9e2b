/*
 * Asks the player for a count, a yes or a list entry and turns the answer into a plain value. All
 * three functions read through game.choices.menuChoice; the two menus go through askMenu(), while
 * readCount() loops by itself.
 */
#include "stations/ServicePrompts.h"

#include "context/Game.h"
#include "context/Prompts.h"

namespace kv {

int readCount(Game& game, const std::string& question) {
    while (true) {
        game.out() << question << '\n' << ">";
        const std::optional<int> entered = readChoice(game, game.choices.menuChoice);
        game.out() << '\n';
        // Zero is accepted because callers such as sellResource() use it to cancel.
        if (entered && *entered >= 0) {
            return *entered;
        }
        printInvalidChoice(game);
    }
}

bool confirmChoice(Game& game, const std::string& question) {
    Menu menu;
    menu.heading = question;
    menu.options = {{1, "Yes"}, {2, "No"}};
    menu.prompt = ">";
    // The default is No, so a default answer does not agree to a sale.
    menu.defaultChoice = 2;
    return askMenu(game, game.choices.menuChoice, menu) == 1;
}

std::optional<std::size_t> pickFromList(Game& game, const std::string& heading,
                                        const std::vector<std::string>& labels, const std::string& back) {
    Menu menu;
    menu.heading = heading;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        menu.options.push_back({static_cast<int>(i) + 1, labels[i]});
    }
    const int backNumber = static_cast<int>(labels.size()) + 1;
    menu.options.push_back({backNumber, back});
    menu.prompt = ">";
    menu.defaultChoice = backNumber;
    const int choice = askMenu(game, game.choices.menuChoice, menu);
    // The range test also keeps the index returned below inside `labels`, so callers can use it
    // unchecked.
    if (choice < 1 || choice >= backNumber) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(choice - 1);
}

}  // namespace kv
