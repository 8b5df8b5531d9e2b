#include "persistence/PreparedRows.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <type_traits>

#include "persistence/SaveFingerprint.h"

namespace kv {

namespace {

namespace t = save_tables;

// The tables gathered whole by one part each; the stations and the missions,
// most of a long game's rows, are shared out by ranges of rows.
enum class Part { Pilot, StoredGoods, ByRanges };

template <class Table>
constexpr Part partOf() {
    if constexpr (std::is_same_v<Table, t::Mission_Data> || std::is_same_v<Table, t::Generated_Stations>) {
        return Part::ByRanges;
    } else if constexpr (std::is_same_v<Table, t::Player_Station_Inv> || std::is_same_v<Table, t::Station_Markets>) {
        return Part::StoredGoods;
    } else {
        return Part::Pilot;
    }
}

template <class Wanted>
std::size_t placeOf() {
    std::size_t place = 0;
    std::size_t found = 0;
    SaveTableList::forEach([&](auto table) {
        if constexpr (std::is_same_v<decltype(table), Wanted>) {
            found = place;
        }
        ++place;
    });
    return found;
}

// Rows [begin, end) of `Table` hashed into `into` (sized for the whole table);
// their share of the fingerprint.
template <class Table>
std::uint64_t hashRows(const SaveRowSet& rows, std::size_t place, TableRowHashes& into, std::size_t begin,
                       std::size_t end) {
    const auto& list = rows.of<Table>();
    std::uint64_t sum = 0;
    for (std::size_t i = begin; i < end; ++i) {
        into.rowids[i] = rows.rowidOf<Table>(i);
        into.hashes[i] = rowHashOf<Table>(place, into.rowids[i], list[i]);
        sum += into.hashes[i];
    }
    return countsInFingerprint(place) ? sum : 0;
}

void sizeHashes(TableRowHashes& hashes, std::size_t rows) {
    hashes.rowids.resize(rows);
    hashes.hashes.resize(rows);
}

// Every row of the tables of `part`, each table sized and hashed whole.
std::uint64_t hashPart(Part part, const SaveRowSet& rows, SavedRowHashes& hashes) {
    std::uint64_t sum = 0;
    std::size_t place = 0;
    SaveTableList::forEach([&](auto table) {
        using Table = decltype(table);
        if constexpr (!std::is_same_v<Table, t::Save_Flags>) {
            if (partOf<Table>() == part) {
                const std::size_t size = rows.of<Table>().size();
                sizeHashes(hashes[place], size);
                sum += hashRows<Table>(rows, place, hashes[place], 0, size);
            }
        }
        ++place;
    });
    return sum;
}

// A table shared out by ranges: a few thousand rows each at the least, and at
// most two ranges (with the other parts, five threads in all).
constexpr std::size_t kRowsPerRangeAtLeast = 2048;
constexpr std::size_t kMostRanges = 2;

std::size_t rangesFor(std::size_t rows) {
    const std::size_t threads = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(rows / kRowsPerRangeAtLeast, 1, std::min(kMostRanges, threads));
}

// Below this many stations and missions together the parts are made one after
// the other on the thread that takes them: starting threads would cost more than
// they save.
constexpr std::size_t kRowsWorthThreads = 4096;

// Work done on a thread of its own when `apart`, else, or when no thread can be
// had, when its result is asked for.
template <class Work>
std::future<std::uint64_t> startPart(bool apart, Work work) {
    if (apart) {
        try {
            return std::async(std::launch::async, work);
        } catch (const std::system_error&) {
            // made when asked for, below
        }
    }
    return std::async(std::launch::deferred, std::move(work));
}

std::uint64_t sumOf(std::vector<std::future<std::uint64_t>>& parts) {
    // Every part is waited for before any result is taken, so that none still
    // runs when one of them failed.
    for (std::future<std::uint64_t>& part : parts) {
        part.wait();
    }
    std::uint64_t sum = 0;
    for (std::future<std::uint64_t>& part : parts) {
        sum += part.get();
    }
    return sum;
}

}  // namespace

RowsInPreparation::RowsInPreparation(const Player& player, const Universe& universe, ContentMissions& content) {
    made_.hashes.resize(SaveTableList::size);
    // Only the lookups of content rows change anything (the content's memo and the
    // data manager), so they are all made here, before any part starts.
    content.findFinished(player.Missions);
    content.findFinished(player.Other_Missions);
    // One thread starts the others, so that the caller goes on at once.
    const ContentMissions& looked = content;
    apart_ = player.Missions.size() + player.Other_Missions.size() + universe.Stations.size() >= kRowsWorthThreads;
    work_ = startPart(apart_, [this, &player, &universe, &looked] { return makeParts(player, universe, looked); });
}

RowsInPreparation::~RowsInPreparation() {
    if (work_.valid()) {
        work_.wait();
    }
}

std::uint64_t RowsInPreparation::makeParts(const Player& player, const Universe& universe,
                                           const ContentMissions& content) {
    std::vector<std::future<std::uint64_t>> parts;
    parts.push_back(startPart(apart_, [this, &player, &universe] {
        gatherStoredGoodsRows(universe, made_.rows);
        gatherPilotRows(player, universe, made_.rows);
        return hashPart(Part::StoredGoods, made_.rows, made_.hashes) + hashPart(Part::Pilot, made_.rows, made_.hashes);
    }));

    // Each range of the missions tells whether its missions leave their texts to
    // the content, then hashes them.
    using Missions = t::Mission_Data;
    gatherMissionRows(player, made_.rows);
    const std::size_t missionPlace = placeOf<Missions>();
    const std::size_t missions = made_.rows.of<Missions>().size();
    sizeHashes(made_.hashes[missionPlace], missions);
    const std::size_t missionRanges = rangesFor(missions);
    for (std::size_t range = 0; range < missionRanges; ++range) {
        const std::size_t begin = missions * range / missionRanges;
        const std::size_t end = missions * (range + 1) / missionRanges;
        parts.push_back(startPart(apart_, [this, &content, missionPlace, begin, end] {
            auto& rows = made_.rows.of<Missions>();
            for (std::size_t i = begin; i < end; ++i) {
                rows[i].textsLeftOut = leavesTextsToContent(*rows[i].mission, content);
            }
            return hashRows<Missions>(made_.rows, missionPlace, made_.hashes[missionPlace], begin, end);
        }));
    }

    // The stations' own rows, by ranges, the last range on this thread.
    using Stations = t::Generated_Stations;
    const std::size_t stationPlace = placeOf<Stations>();
    const std::size_t stations = universe.Stations.size();
    made_.rows.of<Stations>().resize(stations);
    sizeHashes(made_.hashes[stationPlace], stations);
    const auto stationRange = [this, &universe, stationPlace](std::size_t begin, std::size_t end) {
        auto& rows = made_.rows.of<Stations>();
        for (std::size_t i = begin; i < end; ++i) {
            rows[i] = stationRowOf(universe.Stations[i]);
        }
        return hashRows<Stations>(made_.rows, stationPlace, made_.hashes[stationPlace], begin, end);
    };
    const std::size_t stationRanges = rangesFor(stations);
    for (std::size_t range = 0; range + 1 < stationRanges; ++range) {
        parts.push_back(startPart(apart_, [stationRange, begin = stations * range / stationRanges,
                                   end = stations * (range + 1) / stationRanges] { return stationRange(begin, end); }));
    }
    std::uint64_t sum = stationRange(stations * (stationRanges - 1) / stationRanges, stations);
    return sum + sumOf(parts);
}

PreparedRows RowsInPreparation::take() {
    made_.fingerprint = work_.get();
    return std::move(made_);
}

}  // namespace kv
