// The rows of one save made ready before its file is written: gathered from the
// world and each hashed as the file will hash it. The parts are made at the same
// time on the game's worker threads, while the save opens, checks and copies its
// file.
#pragma once

#include <cstdint>
#include <future>
#include <vector>

#include "context/WorkerThreads.h"
#include "data/FileCheck.h"
#include "data/RowHash.h"
#include "persistence/ClosedMissions.h"
#include "persistence/SaveTables.h"
#include "persistence/SavedRows.h"
#include "persistence/WorldRows.h"
#include "universe/Universe.h"
#include "world/Player.h"

namespace kv {

// The hash of one row of `Table` at place `place` and rowid `rowid`, as the file
// will hash it once written (data/RowHash.h).
template <class Table>
std::uint64_t rowHashOf(std::size_t place, std::int64_t rowid, const typename SavedRow<Table>::type& row) {
    RowHasher hash(place, rowid);
    visitSavedColumns<Table>(row, [&](std::string_view, const auto& field) { hash.field(field); });
    return hash.value();
}

// Every row one save writes, and the rowid and hash of each, by table place (none
// for Save_Flags, which the save makes as it writes).
struct PreparedRows {
    SaveRowSet rows;
    SavedRowHashes hashes;
    std::uint64_t fingerprint = 0;  // saveFingerprint(rows)
};

// Gathers and hashes the world's rows as a save writes them (prepareRowsToSave),
// on the game's worker threads while the caller goes on; a small world is
// gathered when the rows are taken. The player and the universe are read until
// take() returns or the object is gone: nothing may change them before. The
// content rows of the finished missions are looked up here, on the calling thread.
class RowsInPreparation {
public:
    RowsInPreparation(const Player& player, const Universe& universe, ContentMissions& content,
                      WorkerThreads& workers);
    ~RowsInPreparation();  // waits for the parts still being made
    RowsInPreparation(const RowsInPreparation&) = delete;
    RowsInPreparation& operator=(const RowsInPreparation&) = delete;

    // Waits for every part, then gives the rows; once.
    PreparedRows take();

private:
    // Hands out the parts; the missions' after the content rows are looked up.
    void start(const Player& player, const Universe& universe, ContentMissions& content, WorkerThreads& workers);
    void waitForParts();

    const Universe& universe_;
    PreparedRows made_;  // the pilot's part fills its tables here; the others join it when taken
    std::vector<PreparedRows> stationParts_;  // a range of stations each
    std::vector<PreparedRows> missionParts_;  // a range of missions each
    std::vector<std::future<std::uint64_t>> stationSums_;  // the stations' shares of the fingerprint
    std::vector<std::future<std::uint64_t>> sums_;  // the shares of the pilot's part and the missions'
};

}  // namespace kv
