// A few threads the game keeps for work it shares out (the rows of a long game's
// save), started the first time work is given and kept until the game ends, so
// that each save does not start threads of its own.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace kv {

class WorkerThreads {
public:
    // At most this many threads, started together with the first work.
    static constexpr std::size_t kMostThreads = 5;

    WorkerThreads() = default;
    ~WorkerThreads();  // the work given is finished first
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Runs `work` on the first thread free, in the order given. When no thread
    // can be started, the work is made when its result is asked for, on the
    // thread that asks. The work must not throw past its future (what it throws
    // is kept there).
    std::future<std::uint64_t> run(std::function<std::uint64_t()> work);

    // The number of threads running (0 before any work, or when none could start).
    std::size_t threads() const;

private:
    void start();  // with mutex_ held
    void serve();

    mutable std::mutex mutex_;
    std::condition_variable given_;
    std::deque<std::packaged_task<std::uint64_t()>> queue_;
    std::vector<std::thread> threads_;
    bool started_ = false;
    bool stopping_ = false;
};

}  // namespace kv
