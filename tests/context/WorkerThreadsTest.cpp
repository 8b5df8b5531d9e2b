// The game's worker threads: every piece of work given is made once, what it
// throws reaches the one who asks for its result, and the game ends only after
// the work given is done.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "context/WorkerThreads.h"

namespace kv::test {
namespace {

TEST(WorkerThreads, MakeEveryPieceOfWorkOnceAndGiveBackItsResult) {
    WorkerThreads workers;
    std::atomic<int> made{0};
    std::vector<std::future<std::uint64_t>> results;
    for (std::uint64_t i = 0; i < 40; ++i) {  // more pieces than threads
        results.push_back(workers.run([i, &made] {
            ++made;
            return i * i;
        }));
    }
    for (std::uint64_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].get(), i * i);
    }
    EXPECT_EQ(made.load(), 40);
    EXPECT_GE(workers.threads(), 1u);
    EXPECT_LE(workers.threads(), WorkerThreads::kMostThreads);
}

TEST(WorkerThreads, WhatAPieceOfWorkThrowsReachesItsResultAndTheThreadsGoOn) {
    WorkerThreads workers;
    std::future<std::uint64_t> failed = workers.run([]() -> std::uint64_t { throw std::runtime_error("no room"); });
    EXPECT_THROW(failed.get(), std::runtime_error);
    EXPECT_EQ(workers.run([] { return std::uint64_t{7}; }).get(), 7u);
}

TEST(WorkerThreads, EndOnlyOnceTheWorkGivenIsDone) {
    std::atomic<int> made{0};
    {
        WorkerThreads workers;
        for (int i = 0; i < 12; ++i) {
            workers.run([&made] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++made;
                return std::uint64_t{0};
            });
        }
    }
    EXPECT_EQ(made.load(), 12);
}

}  // namespace
}  // namespace kv::test
