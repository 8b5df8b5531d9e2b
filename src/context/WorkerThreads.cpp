/*
 * Passes work from callers to a small set of threads through one queue guarded by mutex_. The
 * first run() starts the threads; each run() then wraps its work in a task, queues it and wakes
 * one thread. Every thread loops in serve() until the destructor has set stopping_ and the queue
 * is empty.
 */
#include "context/WorkerThreads.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace kv {

WorkerThreads::~WorkerThreads() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    given_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

std::future<std::uint64_t> WorkerThreads::run(std::function<std::uint64_t()> work) {
    std::unique_lock<std::mutex> lock(mutex_);
    start();
    if (threads_.empty()) {
        // A task queued with no thread to take it would leave its future waiting forever, so the
        // queue is bypassed here.
        lock.unlock();
        return std::async(std::launch::deferred, std::move(work));
    }
    std::packaged_task<std::uint64_t()> task(std::move(work));
    std::future<std::uint64_t> result = task.get_future();
    queue_.push_back(std::move(task));
    lock.unlock();
    given_.notify_one();
    return result;
}

std::size_t WorkerThreads::threads() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return threads_.size();
}

void WorkerThreads::start() {
    if (started_) {
        return;
    }
    // Set before the attempt, so a start that failed is not tried again by later calls.
    started_ = true;
    const std::size_t wanted = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
    try {
        while (threads_.size() < wanted) {
            threads_.emplace_back([this] { serve(); });
        }
    } catch (const std::system_error&) {
        // the threads started so far share the work
    }
}

void WorkerThreads::serve() {
    for (;;) {
        std::packaged_task<std::uint64_t()> task;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            given_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {
                return;  // stopping, and nothing is left to do
            }
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        // Run without the lock, so that other threads can take tasks and run() can queue more
        // meanwhile.
        task();
    }
}

}  // namespace kv
