/*
 * Counts frame time against a file-level list of callback timers and calls a callback each time
 * its interval has passed. Setting a timer appends a record, Execute advances the records, and
 * lookups match by callback equality. Ending a timer merely empties its callback; the record stays
 * in the list until the next unpaused Execute sweeps it out.
 */
#include "framework/runtime/timers_manager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/deferred.h"
#include "engine/core/time.h"

namespace pemmle {
namespace {

struct CallbackTimer : TimerProgress {
    Action<> callback;  ///< empty once the timer has ended

    /// Fires at most once; a long frame's excess carries over.
    void Advance(float deltaTime) {
        if (IsPaused) return;
        CurrentCycleElapsedTime += deltaTime;
        if (CurrentCycleElapsedTime <= Interval) return;
        // With an interval of 1, a frame of 2.5 s fires once and leaves 1.5, so the next frame
        // fires again.
        CurrentCycleElapsedTime -= Interval;
        // The last loop moves the callback out before calling it, so the timer has already ended
        // when the callback runs and may be set anew from there. Of 3 loops, the first two call a
        // copy and the third takes the original.
        Action<> due = ++CurrentLoopsCount < LoopsCount ? callback : std::exchange(callback, nullptr);
        due();
    }
};

std::vector<std::shared_ptr<CallbackTimer>> timers;

/// How far beyond its interval a timer is sure to have fired.
constexpr double kPast = 1e-3;

CallbackTimer* Find(const Action<>& callback) {
    // Ended timers have empty callbacks, which an empty argument could match.
    if (!callback) return nullptr;
    auto found = std::ranges::find_if(timers, [&](const auto& timer) { return timer->callback == callback; });
    return found == timers.end() ? nullptr : found->get();
}

}  // namespace

void TimersManager::SetTimer(float interval, Action<> callback) {
    SetTimer(interval, 1, std::move(callback));
}

void TimersManager::SetTimer(float interval, std::uint32_t loopsCount, Action<> callback) {
    if (interval <= 0 || !callback) return;
    // This has to come before the next line, which moves `callback` away.
    ClearTimer(callback);
    AddTimers({{interval, std::max(loopsCount, 1u), std::move(callback)}});
}

void TimersManager::AddTimers(const std::vector<TimerSetting>& settings) {
    for (const auto& [interval, loopsCount, callback] : settings) {
        if (interval <= 0 || loopsCount == 0) continue;
        CallbackTimer timer{{.Interval = interval, .LoopsCount = loopsCount}, callback};
        timers.push_back(std::make_shared<CallbackTimer>(std::move(timer)));
    }
}

void TimersManager::SetLoopableTimer(float interval, Action<> callback) {
    SetTimer(interval, TimerProgress::kInfinite, std::move(callback));
}

void TimersManager::ClearTimer(const Action<>& callback) {
    if (CallbackTimer* timer = Find(callback)) timer->callback = nullptr;
}

bool TimersManager::IsTimerActive(const Action<>& callback) {
    return Find(callback) != nullptr;
}

std::optional<TimerProgress> TimersManager::GetTimerByName(const Action<>& callback) {
    if (const TimerProgress* timer = Find(callback)) return *timer;
    return std::nullopt;
}

void TimersManager::SetPaused(const Action<>& callback, bool pause) {
    if (CallbackTimer* timer = Find(callback)) timer->IsPaused = pause;
}

void TimersManager::Execute(float deltaTime) {
    if (paused) return;
    std::erase_if(timers, [](const auto& timer) { return !timer->callback; });
    // Over a copy, because callbacks set and clear timers.
    const Deferred::Later later("a callback timer");
    for (const auto& timer : std::vector(timers)) timer->Advance(deltaTime);
}

double TimersManager::StillFor() const {
    // Infinity means that no timer is due.
    double still = std::numeric_limits<double>::infinity();
    if (paused) return still;
    for (const auto& timer : timers) {
        // A timer fires once its time is past, not when it is reached.
        if (timer->callback && !timer->IsPaused) {
            still = std::min(still, Time::RealSecondsFor(timer->Interval - timer->CurrentCycleElapsedTime + kPast));
        }
    }
    return still;
}

void TimersManager::Shut() {
    // Execute may be walking its own copy of the list, which shares these records; clearing the
    // list alone would leave their callbacks set.
    for (const auto& timer : timers) timer->callback = nullptr;
    timers.clear();
}

}  // namespace pemmle
