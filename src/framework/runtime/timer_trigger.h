// One-shot timers that advance in ticks of a tenth of a second. A restart drops them.
//
//     TimerTrigger(0.25f, {this, &Page::OnClosed}).Run();
#pragma once

#include <deque>

#include "framework/runtime/singleton.h"

namespace pemmle {

class TimerTrigger {
public:
    static constexpr float kTick = 0.1f;

    /// With an `owner`, the timer stops when that is destroyed. Hiding it changes nothing.
    TimerTrigger(float duration, Action<> onCompleted, Ref<Component> owner = nullptr);

    /// Starts a copy of this timer.
    void Run() const;

    /// One tick.
    void Update();
    bool IsDone() const { return isDone; }

private:
    float remainingTime;
    Action<> onCompleted;
    Ref<Component> monoOwner;
    bool hasMonoOwner;
    bool isDone = false;
};

class TimerManager : public MonoSingleton<TimerManager> {
public:
    void AddTimer(TimerTrigger timer) { timers.push_back(std::move(timer)); }

protected:
    void Update() override;

private:
    std::deque<TimerTrigger> timers;  // its items stay in place when a running one starts another
    float time = 0;
};

}  // namespace pemmle
