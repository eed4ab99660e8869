// The bridge between the main thread, on which all game logic runs, and background jobs.
#pragma once

#include <deque>
#include <functional>

#include "engine/scene/component.h"

namespace pemmle {

class Loom : public Component {
public:
    static constexpr int kMaxThreads = 8;

    /// A host for routines and delays that outlives scenes and restarts. Main thread only.
    static Ref<Loom> Current();

    /// Runs `action` in the next frame, in the order queued. Any thread may queue one, but an action with an owner
    /// has to be made on the main thread.
    static void QueueOnMainThread(Action<> action);
    /// The same after `delay` seconds of game time.
    static void QueueOnMainThread(Action<> action, float delay);

    /// Spreads a burst of work: one of these actions runs in each frame. Main thread only.
    static void AddFrameQueue(Action<> action);
    /// Starts a routine that outlives scenes and restarts. Its handle can be awaited. Main thread only.
    static RoutineHandle RunUITask(Routine routine) { return Current()->StartRoutine(std::move(routine)); }

    /// Runs `job` on a worker, first waiting while `kMaxThreads` are busy. The job captures values only and touches
    /// nothing of the game. What it throws is logged.
    static void RunAsync(std::function<void()> job);

    /// Returns when no job is left. A run that is to be repeatable calls this before every frame.
    static void WaitForJobs();

    /// Still while no burst of work is queued.
    double StillFor() const override { return frameQueue.empty() ? kStillForever : 0; }

protected:
    void Update() override;

private:
    std::deque<Action<>> frameQueue;
};

}  // namespace pemmle
