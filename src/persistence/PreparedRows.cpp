#include "persistence/PreparedRows.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <type_traits>
#include <utility>

#include "persistence/SaveFingerprint.h"

namespace kv {

namespace {

namespace t = save_tables;

// The tables of each part: the pilot's are gathered whole by one part; the
// stations' (with what is stored and traded at them) and the missions, most of a
// long game's rows, are shared out by ranges of stations and of missions.
enum class Part { Pilot, Stations, Missions };

template <class Table>
constexpr Part partOf() {
    if constexpr (std::is_same_v<Table, t::Mission_Data>) {
        return Part::Missions;
    } else if constexpr (std::is_same_v<Table, t::Generated_Stations> || std::is_same_v<Table, t::Player_Station_Inv> ||
                         std::is_same_v<Table, t::Station_Markets>) {
        return Part::Stations;
    } else {
        return Part::Pilot;
    }
}

// Every row of `Table` in `rows` hashed into `into` (sized for them); their share
// of the fingerprint.
template <class Table>
std::uint64_t hashRows(const SaveRowSet& rows, std::size_t place, TableRowHashes& into) {
    const auto& list = rows.of<Table>();
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        into.rowids[i] = rows.rowidOf<Table>(i);
        into.hashes[i] = rowHashOf<Table>(place, into.rowids[i], list[i]);
        sum += into.hashes[i];
    }
    return countsInFingerprint(place) ? sum : 0;
}

// Every row of the tables of `part`, each table's hashes sized and made whole.
std::uint64_t hashPart(Part part, const SaveRowSet& rows, SavedRowHashes& hashes) {
    std::uint64_t sum = 0;
    std::size_t place = 0;
    SaveTableList::forEach([&](auto table) {
        using Table = decltype(table);
        if constexpr (!std::is_same_v<Table, t::Save_Flags>) {
            if (partOf<Table>() == part) {
                const std::size_t size = rows.of<Table>().size();
                hashes[place].rowids.resize(size);
                hashes[place].hashes.resize(size);
                sum += hashRows<Table>(rows, place, hashes[place]);
            }
        }
        ++place;
    });
    return sum;
}

// The rows and hashes of `parts` after those of `to`, in order.
void join(PreparedRows& to, std::vector<PreparedRows>& parts) {
    for (PreparedRows& part : parts) {
        to.rows.append(std::move(part.rows));
        for (std::size_t place = 0; place < to.hashes.size(); ++place) {
            to.hashes[place].append(std::move(part.hashes[place]));
        }
    }
}

// A list shared out by ranges: a few thousand rows each at the least, and at
// most two ranges (with the pilot's part, five parts for the worker threads).
constexpr std::size_t kRowsPerRangeAtLeast = 2048;
constexpr std::size_t kMostRanges = 2;

std::size_t rangesFor(std::size_t rows) {
    const std::size_t threads = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(rows / kRowsPerRangeAtLeast, 1, std::min(kMostRanges, threads));
}

// Below this many stations and missions together the parts are made one after
// the other on the thread that takes them: handing them to threads would cost
// more than it saves.
constexpr std::size_t kRowsWorthThreads = 4096;

std::uint64_t sumOf(std::vector<std::future<std::uint64_t>>& parts) {
    std::uint64_t sum = 0;
    for (std::future<std::uint64_t>& part : parts) {
        sum += part.get();
    }
    return sum;
}

}  // namespace

RowsInPreparation::RowsInPreparation(const Player& player, const Universe& universe, ContentMissions& content,
                                     WorkerThreads& workers)
    : universe_(universe) {
    try {
        start(player, universe, content, workers);
    } catch (...) {
        waitForParts();  // none may outlive what it writes to
        throw;
    }
}

void RowsInPreparation::start(const Player& player, const Universe& universe, ContentMissions& content,
                              WorkerThreads& workers) {
    const std::size_t stations = universe.Stations.size();
    const std::size_t missions = player.Missions.size() + player.Other_Missions.size();
    const bool apart = stations + missions >= kRowsWorthThreads;
    const auto startPart = [&](std::function<std::uint64_t()> work) {
        return apart ? workers.run(std::move(work)) : std::async(std::launch::deferred, std::move(work));
    };
    made_.hashes.resize(SaveTableList::size);
    const std::size_t stationRanges = rangesFor(stations);
    const std::size_t missionRanges = rangesFor(missions);
    // Room for every part's result first: a part handed out is always waited for.
    stationSums_.reserve(stationRanges);
    sums_.reserve(1 + missionRanges);

    // The stations by ranges, each into a set of its own, joined when taken.
    stationParts_.resize(stationRanges);
    for (std::size_t range = 0; range < stationRanges; ++range) {
        stationSums_.push_back(startPart([&universe, &part = stationParts_[range],
                                          begin = stations * range / stationRanges,
                                          end = stations * (range + 1) / stationRanges]() -> std::uint64_t {
            part.hashes.resize(SaveTableList::size);
            if (!storedGoodsKeyed(universe, begin, end)) {
                part.hashes.clear();  // the stations are gathered whole when taken
                return 0;
            }
            gatherStationRange(universe, begin, end, true, part.rows);
            return hashPart(Part::Stations, part.rows, part.hashes);
        }));
    }
    sums_.push_back(startPart([this, &player, &universe] {
        gatherPilotRows(player, universe, made_.rows);
        return hashPart(Part::Pilot, made_.rows, made_.hashes);
    }));

    // Only the lookups of content rows change anything (the content's memo and the
    // data manager), so they are all made here, before any part of the missions
    // starts. Each range of missions then tells whether its missions leave their
    // texts to the content, and hashes them.
    content.findFinished(player.Missions);
    content.findFinished(player.Other_Missions);
    missionParts_.resize(missionRanges);
    for (std::size_t range = 0; range < missionRanges; ++range) {
        sums_.push_back(startPart([&player, &looked = std::as_const(content), &part = missionParts_[range],
                                   begin = missions * range / missionRanges,
                                   end = missions * (range + 1) / missionRanges] {
            part.hashes.resize(SaveTableList::size);
            gatherMissionRange(player, begin, end, part.rows);
            for (SavedMission& row : part.rows.of<t::Mission_Data>()) {
                row.textsLeftOut = leavesTextsToContent(*row.mission, looked);
            }
            return hashPart(Part::Missions, part.rows, part.hashes);
        }));
    }
}

RowsInPreparation::~RowsInPreparation() { waitForParts(); }

void RowsInPreparation::waitForParts() {
    // No part may still run once the rows and the world it reads are gone; a part
    // left for the taker is not made at all.
    for (std::vector<std::future<std::uint64_t>>* parts : {&stationSums_, &sums_}) {
        for (std::future<std::uint64_t>& part : *parts) {
            if (part.valid() && part.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) {
                part.wait();
            }
        }
    }
}

PreparedRows RowsInPreparation::take() {
    // Every part is waited for before any result is taken, so that none still
    // runs when one of them failed.
    for (std::vector<std::future<std::uint64_t>>* parts : {&stationSums_, &sums_}) {
        for (std::future<std::uint64_t>& part : *parts) {
            part.wait();
        }
    }
    std::uint64_t sum = sumOf(sums_);
    const std::uint64_t stationSum = sumOf(stationSums_);
    join(made_, missionParts_);

    // When a range could not key its stored goods, the stations are gathered
    // again, whole, here.
    const bool keyed = std::all_of(stationParts_.begin(), stationParts_.end(),
                                   [](const PreparedRows& part) { return !part.hashes.empty(); });
    if (keyed) {
        join(made_, stationParts_);
        sum += stationSum;
    } else {
        gatherStationsAndGoodsRows(universe_, made_.rows);
        sum += hashPart(Part::Stations, made_.rows, made_.hashes);
    }
    made_.fingerprint = sum;
    return std::move(made_);
}

}  // namespace kv
