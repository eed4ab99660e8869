#include "engine/scene/routine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/deferred.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

struct RunningRoutine {
    std::optional<Routine> routine;
    const Component* owner = nullptr;
    std::int64_t waitingSinceFrame = 0;
    bool executing = false;
    bool ended = false;

    void Resume() {
        executing = true;
        if (routine->Promise().Resume()) {
            ended = true;
            if (auto error = routine->Promise().error) Guarded([&] { std::rethrow_exception(error); });
        }
        executing = false;
        waitingSinceFrame = Time::Frame();
        if (ended) routine.reset();
    }

    void Stop() {
        if (std::exchange(ended, true) || executing) return;
        routine.reset();
    }

    const Wait& Waiting() const { return routine->Promise().Waiting(); }
};

namespace {

/// Frame times are sums of floats; without this a wait of exactly three frames could take four.
constexpr double kTimeTolerance = 1e-4;

std::vector<std::shared_ptr<RunningRoutine>> routines;

std::string RoutineOf(const void* owner) {
    const auto& component = *static_cast<const Component*>(owner);
    return fmt::format("a routine of {} on {}", TypeName(typeid(component)), component.Object().Path());
}

/// Resumes a routine after a wait: later than whatever started it.
void ResumeLater(RunningRoutine& running) {
    const Deferred::Later later("a routine", &RoutineOf, running.owner);
    running.Resume();
}

Wait UntilClock(double (*clock)(), float seconds) {
    const double due = clock() + seconds - kTimeTolerance;
    return {.isOver = [clock, due] { return clock() >= due; }, .clock = clock, .due = due};
}

/// Real seconds until a wait is over, if nothing else happens.
double StillFor(const Wait& wait) {
    if (wait.onRoutine) return wait.isOver() ? 0 : std::numeric_limits<double>::infinity();
    if (wait.endOfFrame || !wait.clock) return 0;
    // Half the tolerance more, so that a frame of this length lands past the reading however it is rounded.
    const double left = std::max(wait.due - wait.clock() + kTimeTolerance / 2, 0.0);
    return wait.clock == &Time::Now ? Time::RealSecondsFor(left) : left;
}

}  // namespace

Wait NextFrame() {
    return {};
}
Wait EndOfFrame() {
    return {.endOfFrame = true};
}
Wait Seconds(float seconds) {
    return UntilClock(Time::Now, seconds);
}
Wait RealSeconds(float seconds) {
    return UntilClock(Time::Unscaled, seconds);
}
Wait WholeSeconds(int count) {
    // Over on the wall clock, as countdowns to deadlines are, and timed in real time, which runs with it, so that a
    // window can sleep until then. A wall clock set back ends it at once, and the next wait starts from the new time.
    using namespace std::chrono;
    const UtcTime from = Time::UtcNow();
    const UtcTime whole = floor<seconds>(from) + seconds(std::max(count, 1));
    const double due = Time::Real() + duration<double>(whole - from).count();
    return {.isOver =
                [from, whole] {
                    const UtcTime now = Time::UtcNow();
                    return now >= whole || now < from;
                },
            .clock = Time::Real,
            .due = due};
}

using Promise = Routine::promise_type;

Promise::WaitAwaiter Promise::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

Promise::ChildAwaiter Promise::await_transform(Routine&& next) {
    child = std::make_unique<Routine>(std::move(next));
    return {this};
}

bool Promise::ChildAwaiter::await_ready() const {
    return parent->child->Promise().Resume();
}

void Promise::ChildAwaiter::await_resume() const {
    std::exception_ptr error = std::exchange(parent->child, nullptr)->Promise().error;
    if (error) std::rethrow_exception(error);
}

bool Promise::Resume() {
    if (child && !child->Promise().Resume()) return false;
    auto handle = Handle::from_promise(*this);
    handle.resume();
    return handle.done();
}

const Wait& Promise::Waiting() const {
    return child ? child->Promise().Waiting() : wait;
}

bool RoutineHandle::IsRunning() const {
    auto running = routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (auto running = routine.lock()) running->Stop();
}

Wait RoutineHandle::AsWait() const {
    return {.isOver = [handle = *this] { return !handle.IsRunning(); }, .onRoutine = true};
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    auto running = std::make_shared<RunningRoutine>();
    running->routine.emplace(std::move(routine));
    running->owner = &owner;
    routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void Routines::StopAll(const Component& owner) {
    // By index: what a stopped routine's locals do as they are destroyed may start another.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->owner == &owner) routines[i]->Stop();
    }
}

void Routines::Update() {
    for (const auto& running : std::vector(routines)) {
        if (running->ended || running->waitingSinceFrame == Time::Frame() || running->Waiting().endOfFrame) continue;
        const auto& isOver = running->Waiting().isOver;
        try {
            if (!isOver || isOver()) ResumeLater(*running);
        } catch (const std::exception& error) {
            Log::Exception(error);
            running->Stop();
        }
    }
}

double Routines::StillFor(const Component** soonest) {
    double still = std::numeric_limits<double>::infinity();
    for (const auto& running : routines) {
        if (running->ended) continue;
        const double seconds = pemmle::StillFor(running->Waiting());
        if (seconds >= still) continue;
        still = seconds;
        if (soonest) *soonest = running->owner;
        if (still <= 0) break;
    }
    return still;
}

void Routines::EndFrame() {
    auto due = routines;
    std::erase_if(due, [](const auto& running) { return running->ended || !running->Waiting().endOfFrame; });
    for (const auto& running : due) {
        if (!running->ended) ResumeLater(*running);
    }
    std::erase_if(routines, [](const auto& running) { return running->ended; });
}

}  // namespace pemmle
