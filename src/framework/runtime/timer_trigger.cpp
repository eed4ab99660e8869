#include "framework/runtime/timer_trigger.h"

#include "engine/core/time.h"
#include "framework/logging/logger_helper.h"

namespace pemmle {
namespace {

/// Absorbs rounding, so that 0.3 s ends on the third tick.
constexpr float kTolerance = 0.00001f;

}  // namespace

TimerTrigger::TimerTrigger(float duration, Action<> onCompleted, Ref<Component> owner)
    : remainingTime(duration), onCompleted(std::move(onCompleted)), monoOwner(owner), hasMonoOwner(bool(owner)) {}

void TimerTrigger::Run() const {
    TimerManager::Instance().AddTimer(*this);
}

void TimerTrigger::Update() {
    if (isDone) return;
    if (hasMonoOwner && !monoOwner) {
        LoggerHelper::Warning("[TimerBase] The timer's owner has been destroyed.");
        isDone = true;
        return;
    }
    remainingTime -= kTick;
    isDone = remainingTime <= kTolerance;
    if (isDone) onCompleted();
}

void TimerManager::Update() {
    if (timers.empty()) return;
    time += Time::Delta();
    if (time < TimerTrigger::kTick) return;

    // One tick a frame; what is left over is made up in the following frames.
    time -= TimerTrigger::kTick;
    for (std::size_t i = 0; i < timers.size(); ++i) timers[i].Update();
    std::erase_if(timers, [](const TimerTrigger& timer) { return timer.IsDone(); });
}

}  // namespace pemmle
