// Timers that advance in ticks of a tenth of a second. A restart drops them.
//
// The game starts none: it waits in routines or with `Timer::Schedule` (timer.h).
//
//     TimerTrigger(0.25f, {this, &Page::OnClosed}).Run();
//     auto clock = Countdown(90, TimeType::mmss, label, {this, &Page::OnTimeUp}).Run();
//     clock->AddTime(15);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/text.h"
#include "framework/runtime/singleton.h"

namespace pemmle {

class TimerBase {
public:
    static constexpr float kTick = 0.1f;

    virtual ~TimerBase() = default;

    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void Cancel() { isDone = true; }
    /// These change the time that is left, unless the timer is done.
    void AddTime(float seconds);
    void SubTimer(float seconds) { AddTime(-seconds); }

    float RemainingTime() const { return remainingTime; }
    /// Completed, cancelled, or stopped with its owner.
    bool IsDone() const { return isDone; }

    /// One tick.
    void Update();

protected:
    /// With an `owner`, the timer stops when that is destroyed. Hiding it changes nothing.
    TimerBase(float duration, Action<> onCompleted, Ref<Component> owner);

    virtual void Tick() = 0;
    virtual void ChangeTime(float seconds) = 0;
    void CompleteIfTimeIsUp();

    float remainingTime;

private:
    Action<> onCompleted;
    Ref<Component> monoOwner;
    bool hasMonoOwner;
    bool isPaused = false;
    bool isDone = false;
};

/// A delay. One whose time is taken away by `SubTimer` ends without its callback.
class TimerTrigger : public TimerBase {
public:
    TimerTrigger(float duration, Action<> onCompleted, Ref<Component> owner = nullptr)
        : TimerBase(duration, std::move(onCompleted), owner) {}

    /// Starts a copy of this timer, and returns that.
    std::shared_ptr<TimerBase> Run() const;

    /// With the time that is left, at every tick.
    Action<float> onUpdate;

private:
    void Tick() override;
    void ChangeTime(float seconds) override;
};

enum class TimeType { hhmmss, mmss, ss };

/// Counts whole seconds down, and shows them from its first step on.
class Countdown : public TimerBase {
public:
    Countdown(int duration, TimeType timeType, Ref<Text> timeText, Action<> onCompleted,
              Ref<Component> owner = nullptr);

    /// Starts a copy of this timer, and returns that.
    std::shared_ptr<TimerBase> Run() const;

    /// The seconds of one step.
    int interval = 1;
    /// With the seconds that are left and their text, at every step.
    Action<int, const std::string&> onUpdate;

private:
    void Tick() override;
    void ChangeTime(float seconds) override;

    TimeType timeType;
    Ref<Text> timeText;
    int ticks = 0;
};

class TimerManager : public MonoSingleton<TimerManager> {
public:
    std::shared_ptr<TimerBase> AddTimer(std::shared_ptr<TimerBase> timer) {
        return timers.emplace_back(std::move(timer));
    }

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<TimerBase>> timers;
    float time = 0;
};

}  // namespace pemmle
