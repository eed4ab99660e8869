/*
 * Runs posted work on a pool of threads that take it from one queue in order. The mutex guards the
 * queue, the stop flag and the starting of threads, and is free while work runs.
 */
#include "engine/draw/workers.h"

#include <latch>

namespace pemmle {

Workers::Workers(int threads) : threadCount(std::max(threads, 1)) {}

Workers::~Workers() {
    {
        std::scoped_lock lock(mutex);
        // Set under the lock, so that no thread can miss it between its check and its wait.
        stopping = true;
        queue.clear();
    }
    woken.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void Workers::Post(std::function<void()> work) {
    {
        std::scoped_lock lock(mutex);
        queue.push_back(std::move(work));
        // Another thread starts with each post until the pool is full.
        if (std::ssize(threads) < threadCount) threads.emplace_back([this] { Run(); });
    }
    woken.notify_one();
}

void Workers::ForEach(int count, const std::function<void(int)>& work) {
    if (count <= 0) return;
    // Index 0 runs on the calling thread.
    std::latch done(count - 1);
    std::vector<std::exception_ptr> failures(count);
    auto guarded = [&](int index) {
        try {
            work(index);
        } catch (...) {
            // Each index has its own slot, so no lock is needed.
            failures[index] = std::current_exception();
        }
    };
    for (int index = 1; index < count; ++index) {
        Post([&, index] {
            guarded(index);
            done.count_down();
        });
    }
    guarded(0);
    // The posted work refers to this call's locals, so nothing is rethrown before all of it has
    // ended.
    done.wait();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

void Workers::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex);
            woken.wait(lock, [&] { return stopping || !queue.empty(); });
            if (stopping) return;
            work = std::move(queue.front());
            queue.pop_front();
        }
        work();
    }
}

}  // namespace pemmle
