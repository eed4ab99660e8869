/*
 * Carries work between the main loop and detached worker threads. Work for the main thread is
 * posted to the loop or, for a burst, queued on one lasting component that runs a single action in
 * each update. Workers share a fixed number of slots, taken before a thread starts and given back
 * when its job has ended.
 */
#include "framework/runtime/loom.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/deferred.h"
#include "engine/loop.h"
#include "engine/scene/scenes.h"
#include "framework/runtime/timer.h"

namespace pemmle {
namespace {

/// Counts the running jobs, and holds the program's end back until there are none.
class JobSlots {
public:
    ~JobSlots() { WaitUntilIdle(); }

    void Take() {
        std::unique_lock lock(mutex);
        // Blocks the calling thread, and counts the slot under the same lock, so two callers
        // cannot both take the last one.
        changed.wait(lock, [this] { return taken < Loom::kMaxThreads; });
        ++taken;
    }

    void GiveBack() {
        std::lock_guard lock(mutex);
        --taken;
        // Wakes all, because callers of `Take` and `WaitUntilIdle` wait on the same condition
        // variable for different things.
        changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return taken == 0; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int taken = 0;
};

JobSlots& Slots() {
    static JobSlots slots;
    return slots;
}

}  // namespace

Ref<Loom> Loom::Current() {
    static Ref<Loom> current;
    if (!current) {
        SceneObject& host = SceneObject::Create("Loom");
        Scenes::KeepAcrossScenes(host);
        current = host.Add<Loom>();
    }
    return current;
}

void Loom::QueueOnMainThread(Action<> action) {
    Loop::Post(std::move(action));
}

void Loom::QueueOnMainThread(Action<> action, float delay) {
    if (delay <= 0) return QueueOnMainThread(std::move(action));
    // The timer is started from the posted action, so that `Current()` is touched on the main
    // thread alone. The delay counts from there, not from this call.
    Loop::Post(Unowned([action = std::move(action), delay] { Timer::Schedule(Current(), delay, action); }));
}

void Loom::AddFrameQueue(Action<> action) {
    Current()->frameQueue.push_back(std::move(action));
}

void Loom::Update() {
    if (frameQueue.empty()) return;
    // Taken out before it runs, so an action may queue another.
    Action<> next = std::move(frameQueue.front());
    frameQueue.pop_front();
    const Deferred::Later later("a burst of work spread over frames");
    next();
}

void Loom::RunAsync(std::function<void()> job) {
    // Taken here rather than in the thread, so `WaitForJobs` also counts a job whose thread has
    // yet to begin.
    Slots().Take();
    std::thread([job = std::move(job)]() mutable {
        Guarded(std::exchange(job, nullptr));  // what it captured is gone before its slot is free
        Slots().GiveBack();
    }).detach();
}

void Loom::WaitForJobs() {
    Slots().WaitUntilIdle();
}

}  // namespace pemmle
