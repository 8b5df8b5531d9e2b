/*
 * Sets up a folder of game files once and then plays whole campaigns in it without a terminal.
 * prepareFolder must run first: it puts an empty save aside and reads the content tables, and
 * playCampaign copies that save into place for each run. During a run the game writes to a string
 * stream, and PilotInput hands that text to the pilot whenever the game wants to read.
 */
#include "Campaign.h"

#include <cstdlib>
#include <iostream>
#include <istream>
#include <sstream>

#include "PilotInput.h"
#include "context/Game.h"
#include "data/Bootstrap.h"
#include "data/DataManager.h"
#include "data/GameDatabase.h"
#include "shell/GameLoop.h"

namespace kv::balance {

namespace {

const char* const kEmptySave = "empty-save.sqlite";

}  // namespace

ContentTables prepareFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    GamePaths paths;
    paths.folder = folder;
    std::ostringstream ignored;
    prepareGameFiles(paths, ignored);
    // Every campaign starts from a copy of this empty save.
    std::filesystem::copy_file(paths.saveDatabase(), folder / kEmptySave,
                               std::filesystem::copy_options::overwrite_existing);

    ErrorLog log(ignored, "");
    GameDatabase database(paths, log);
    DataManager data(database);
    ContentTables tables;
    // One lookup per row, as the market itself looks them up.
    for (int id = 1;; ++id) {
        data.query(id, "Weapon_Data");
        // Ids are taken to run from 1 without gaps: the first id with no row ends the table.
        if (data.weapons.empty()) {
            break;
        }
        tables.weapons.push_back(data.weapons.front());
        tables.weapons.back().ID = id;
    }
    for (int id = 1;; ++id) {
        data.query(id, "Ship_Data");
        if (data.ships.empty()) {
            break;
        }
        tables.ships.push_back(data.ships.front());
        tables.ships.back().ID = id;
    }
    return tables;
}

CampaignStats playCampaign(const std::filesystem::path& folder, const ContentTables& content,
                           const PilotSettings& settings, std::uint32_t seed) {
    GamePaths paths;
    paths.folder = folder;
    // What the campaign before left behind has to go first, as copy_file below throws if the save
    // still exists.
    std::filesystem::remove(paths.saveDatabase());
    for (int n = 1; n <= 3; ++n) {
        std::filesystem::remove(paths.saveBackup(n));
    }
    std::filesystem::copy_file(folder / kEmptySave, paths.saveDatabase());  // a fresh, empty save

    std::ostringstream screen;
    // The pilot needs the game and the game needs the input, so the callback reaches the pilot
    // through this pointer, which is filled in before runGame starts.
    SteadyPilot* pilot = nullptr;
    const bool trace = std::getenv("KV_BALANCE_TRACE") != nullptr;
    PilotInput input(screen, [&pilot, trace](const std::string& text, std::string& line) {
        const bool more = pilot->answer(text, line);
        if (trace) {
            std::cerr << text << "[[" << (more ? line : std::string("<end>")) << "]]\n";
        }
        return more;
    });
    std::istream in(&input);
    Game game(in, screen, TerminalFlags{}, Random(seed), paths, "");
    SteadyPilot steady(game, settings, content.weapons, content.ships);
    pilot = &steady;
    runGame(game);
    return steady.finish();
}

}  // namespace kv::balance
