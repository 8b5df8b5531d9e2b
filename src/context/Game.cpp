/*
 * Builds the members in the order the class declares them: console comes before the errorLog that
 * writes to it, and this->paths names the filled member, not the moved-from parameter.
 */
#include "context/Game.h"

#include <utility>

namespace kv {

Game::Game(std::istream& in, std::ostream& out, TerminalFlags terminal, Random random, GamePaths paths,
           std::string bugReportAddress)
    : console(in, out, terminal),
      random(std::move(random)),
      paths(std::move(paths)),
      errorLog(console.out(), std::move(bugReportAddress)),
      database(this->paths, errorLog),
      messages(database),
      worldData(database),
      universeData(database),
      battleData(database),
      stationData(database),
      infoData(database) {
    database.useCheckedFiles(&checkedFiles);
}

}  // namespace kv
