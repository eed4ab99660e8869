// Routines: functions that wait across frames.
//
//     Routine Blink(float seconds) {      // a named function with its parameters by value, never a capturing lambda
//         co_await Seconds(seconds);
//         co_await OtherRoutine();        // runs it to its end
//     }
//     StartRoutine(Blink(0.5f));          // runs at once up to its first wait
//
// GCC 12 mishandles lambdas and braced lists written inside a `co_await` expression: build those on the line before.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace pemmle {

class Component;
struct RunningRoutine;

/// What a routine waits for. Anything with a `Wait AsWait() const` can be awaited too.
struct Wait {
    /// Asked once a frame, from the next frame on. None means the next frame.
    std::function<bool()> isOver;
    /// Go on after this frame's late updates instead.
    bool endOfFrame = false;
    /// For a wait that only time ends, the clock that it reads and the reading at which it is over, so that a window
    /// can sleep until then. Without a clock it is asked every frame.
    double (*clock)() = nullptr;
    double due = 0;
    /// A wait for another routine ends in a frame in which that one runs, and sets no time of its own.
    bool onRoutine = false;
};

Wait NextFrame();
Wait EndOfFrame();
/// Scaled game time; at least one frame.
Wait Seconds(float seconds);
/// Ignores the time scale; at least one frame.
Wait RealSeconds(float seconds);
/// Until the wall clock has passed `count` more whole seconds, which is when countdowns to deadlines tick: whatever
/// ticks once a second wakes in the same frame as they do. At least one frame.
Wait WholeSeconds(int count = 1);

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    struct promise_type {
        /// Both awaiters hand their work to the promise first, so that they are trivial to copy.
        struct WaitAwaiter : std::suspend_always {};
        struct ChildAwaiter {
            promise_type* parent;
            bool await_ready() const;
            void await_suspend(Handle) const {}
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(Wait next);
        ChildAwaiter await_transform(Routine&& next);
        template <class T>
        requires requires(const T& awaited) { awaited.AsWait(); }
        WaitAwaiter await_transform(const T& awaited) { return await_transform(awaited.AsWait()); }

        /// Runs to the next wait, of this routine or the one it is waiting for. True when it has ended.
        bool Resume();
        /// The wait of the innermost routine.
        const Wait& Waiting() const;

        Wait wait;
        std::unique_ptr<Routine> child;
        std::exception_ptr error;
    };

    promise_type& Promise() const { return handle.promise(); }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A started routine. Safe to keep and to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait AsWait() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// For `Component` and the frame loop.
namespace Routines {
RoutineHandle Start(Component& owner, Routine routine);
void StopAll(const Component& owner);
void Update();
void EndFrame();
/// How many seconds of real time can pass before a routine has to go on: zero when one waits for a frame or a
/// condition, and infinity when none is running. With `soonest`, names the owner of the routine due first.
double StillFor(const Component** soonest = nullptr);
}  // namespace Routines

}  // namespace pemmle
