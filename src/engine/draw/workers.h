// Threads that paint and rasterise beside the game's own, so that a large frame or picture does not hold it up.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pemmle {

/// Threads that run work in the order that it came, started on first use and ended with the pool.
class Workers {
public:
    explicit Workers(int threads);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Waits for the work under way and drops what has not begun.
    ~Workers();

    int Threads() const { return threadCount; }
    void Post(std::function<void()> work);
    /// Runs `work(0)` to `work(count - 1)`, some on the pool and one on the calling thread, and returns when all are
    /// done. What one throws is thrown here once all have ended.
    void ForEach(int count, const std::function<void(int)>& work);

private:
    void Run();

    const int threadCount;
    std::mutex mutex;
    std::condition_variable woken;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace pemmle
