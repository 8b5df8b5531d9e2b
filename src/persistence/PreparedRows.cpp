#include "persistence/PreparedRows.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <type_traits>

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

// The rowids and hashes of `next` after those of `to`.
void appendHashes(TableRowHashes& to, TableRowHashes&& next) {
    if (to.rowids.empty()) {
        to = std::move(next);
        return;
    }
    to.rowids.insert(to.rowids.end(), next.rowids.begin(), next.rowids.end());
    to.hashes.insert(to.hashes.end(), next.hashes.begin(), next.hashes.end());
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

// A list shared out by ranges: a few thousand rows each at the least, and at
// most two ranges (with the pilot's part, five threads in all).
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
    // The stations' ranges first, each into a set of its own, joined below.
    const std::size_t stations = universe.Stations.size();
    const std::size_t stationRanges = rangesFor(stations);
    std::vector<PreparedRows> stationParts(stationRanges);
    std::vector<std::future<std::uint64_t>> stationSums;
    for (std::size_t range = 0; range < stationRanges; ++range) {
        stationSums.push_back(startPart(apart_, [&universe, &part = stationParts[range],
                                           begin = stations * range / stationRanges,
                                           end = stations * (range + 1) / stationRanges]() -> std::uint64_t {
            part.hashes.resize(SaveTableList::size);
            if (!storedGoodsKeyed(universe, begin, end)) {
                part.hashes.clear();  // gathered whole once the parts are done
                return 0;
            }
            part.rows.of<t::Generated_Stations>().reserve(end - begin);
            gatherStationRange(universe, begin, end, true, part.rows);
            return hashPart(Part::Stations, part.rows, part.hashes);
        }));
    }
    std::vector<std::future<std::uint64_t>> parts;
    parts.push_back(startPart(apart_, [this, &player, &universe] {
        gatherPilotRows(player, universe, made_.rows);
        return hashPart(Part::Pilot, made_.rows, made_.hashes);
    }));

    // Each range of the missions tells whether its missions leave their texts to
    // the content, then hashes them; the last range on this thread.
    using Missions = t::Mission_Data;
    gatherMissionRows(player, made_.rows);
    const std::size_t missionPlace = placeOf<Missions>();
    const std::size_t missions = made_.rows.of<Missions>().size();
    sizeHashes(made_.hashes[missionPlace], missions);
    const auto missionRange = [this, &content, missionPlace](std::size_t begin, std::size_t end) {
        auto& rows = made_.rows.of<Missions>();
        for (std::size_t i = begin; i < end; ++i) {
            rows[i].textsLeftOut = leavesTextsToContent(*rows[i].mission, content);
        }
        return hashRows<Missions>(made_.rows, missionPlace, made_.hashes[missionPlace], begin, end);
    };
    const std::size_t missionRanges = rangesFor(missions);
    for (std::size_t range = 0; range + 1 < missionRanges; ++range) {
        parts.push_back(startPart(apart_, [missionRange, begin = missions * range / missionRanges,
                                   end = missions * (range + 1) / missionRanges] { return missionRange(begin, end); }));
    }
    std::uint64_t sum = missionRange(missions * (missionRanges - 1) / missionRanges, missions);
    sum += sumOf(parts);
    const std::uint64_t stationSum = sumOf(stationSums);

    // The stations' sets joined in order; when a range could not key its stored
    // goods, the stations are gathered again, whole, here.
    const bool keyed = std::all_of(stationParts.begin(), stationParts.end(),
                                   [](const PreparedRows& part) { return !part.hashes.empty(); });
    if (!keyed) {
        gatherStationsAndGoodsRows(universe, made_.rows);
        return sum + hashPart(Part::Stations, made_.rows, made_.hashes);
    }
    for (PreparedRows& part : stationParts) {
        made_.rows.append(std::move(part.rows));
        for (std::size_t place = 0; place < made_.hashes.size(); ++place) {
            appendHashes(made_.hashes[place], std::move(part.hashes[place]));
        }
    }
    return sum + stationSum;
}

PreparedRows RowsInPreparation::take() {
    made_.fingerprint = work_.get();
    return std::move(made_);
}

}  // namespace kv
