// One-shot and repeating timers that are known by their callback. A restart drops them.
//
// The game sets none: it waits in routines or with `Timer::Schedule` (timer.h).
//
//     TimersManager::SetLoopableTimer(1, {this, &Offer::RefreshClock});
//     TimersManager::ClearTimer({this, &Offer::RefreshClock});
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "framework/engine/module.h"

namespace pemmle {

/// Where a callback timer stands.
struct TimerProgress {
    static constexpr std::uint32_t kInfinite = std::numeric_limits<std::uint32_t>::max();

    float Interval = 0;
    std::uint32_t LoopsCount = 1;
    std::uint32_t CurrentLoopsCount = 0;
    float CurrentCycleElapsedTime = 0;
    bool IsPaused = false;

    std::uint32_t RemainingLoopsCount() const { return LoopsCount - CurrentLoopsCount; }
    float Duration() const { return (LoopsCount == kInfinite ? 1 : Interval) * static_cast<float>(LoopsCount); }
    float ElapsedTime() const { return Interval * static_cast<float>(CurrentLoopsCount) + CurrentCycleElapsedTime; }
    float RemainingTime() const {
        return LoopsCount == kInfinite ? Duration() : std::max(Duration() - ElapsedTime(), 0.0f);
    }
    float CurrentCycleRemainingTime() const { return std::max(Interval - CurrentCycleElapsedTime, 0.0f); }
};

/// A timer that is yet to start.
struct TimerSetting {
    float interval = 0;
    std::uint32_t loopsCount = 1;  ///< may be `TimerProgress::kInfinite`
    Action<> callback;
};

/// A timer ends with its callback's owner.
class TimersManager : public IModule {
public:
    /// All replace the timer of an equal callback, and do nothing unless `interval` is above 0.
    static void SetTimer(float interval, Action<> callback);
    static void SetTimer(float interval, std::uint32_t loopsCount, Action<> callback);
    static void SetLoopableTimer(float interval, Action<> callback);
    /// These join the timers of an equal callback. One without an interval or without loops is left out.
    static void AddTimers(const std::vector<TimerSetting>& settings);

    static void ClearTimer(const Action<>& callback);
    static bool IsTimerActive(const Action<>& callback);
    static std::optional<TimerProgress> GetTimerByName(const Action<>& callback);
    static void SetPaused(const Action<>& callback, bool pause);

    void Execute(float deltaTime) override;
    /// Until the next timer is due.
    double StillFor() const override;
    void Shut() override;
    void Pause(bool pause) override { paused = pause; }

private:
    bool paused = false;
};

}  // namespace pemmle
