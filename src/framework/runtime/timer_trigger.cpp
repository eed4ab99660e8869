/*
 * Drives timers from one manager, which turns frame time into ticks and passes them to its list.
 * The base class handles pausing, a lost owner and completion, while the derived timers decide
 * what a tick takes off. A finished timer is only marked at first, and leaves the list after the
 * round.
 */
#include "framework/runtime/timer_trigger.h"

#include "engine/core/deferred.h"
#include "framework/logging/logger_helper.h"
#include "framework/utils/date_time.h"

namespace pemmle {

namespace {

/// Absorbs rounding, so that 0.3 s ends on the third tick.
constexpr float kTolerance = 0.00001f;
// Has to agree with `TimerBase::kTick`: 10 ticks of 0.1 s.
constexpr int kTicksPerSecond = 10;

std::string ClockText(int seconds, TimeType type) {
    if (type == TimeType::ss) return fmt::format("{:02}", seconds);
    SpanParts left = PartsOf(std::chrono::seconds(seconds));
    if (type == TimeType::mmss) return fmt::format("{:02}:{:02}", left.minutes, left.seconds);
    return HoursClock(std::chrono::seconds(seconds));
}

}  // namespace

// `hasMonoOwner` remembers that an owner was given; later an empty `monoOwner` alone could not
// tell a destroyed one from none.
TimerBase::TimerBase(float duration, Action<> onCompleted, Ref<Component> owner)
    : remainingTime(duration), onCompleted(std::move(onCompleted)), monoOwner(owner), hasMonoOwner(bool(owner)) {}

void TimerBase::AddTime(float seconds) {
    if (isDone) return LoggerHelper::Warning("TimerBase already completed or cancelled.");
    ChangeTime(seconds);
}

void TimerBase::Update() {
    if (isDone) return;
    if (hasMonoOwner && !monoOwner) {
        LoggerHelper::Warning("[TimerBase] The timer's owner has been destroyed.");
        Cancel();
    } else if (!isPaused) {
        Tick();
    }
}

void TimerBase::CompleteIfTimeIsUp() {
    if (isDone || remainingTime > kTolerance) return;
    // Set before the callback, so that `AddTime` from inside it is refused and completion cannot
    // repeat.
    isDone = true;
    onCompleted();
}

// Later changes to this object, such as setting `onUpdate`, do not reach the running copy.
std::shared_ptr<TimerBase> TimerTrigger::Run() const {
    return TimerManager::Instance().AddTimer(std::make_shared<TimerTrigger>(*this));
}

// A duration of 0.25 goes 0.15, 0.05, -0.05 and completes on the third tick, so `onUpdate` can
// receive a value below zero.
void TimerTrigger::Tick() {
    remainingTime -= kTick;
    onUpdate(remainingTime);
    CompleteIfTimeIsUp();
}

void TimerTrigger::ChangeTime(float seconds) {
    remainingTime = std::max(remainingTime + seconds, 0.0f);
    onUpdate(remainingTime);
    if (remainingTime == 0) Cancel();
}

Countdown::Countdown(int duration, TimeType timeType, Ref<Text> timeText, Action<> onCompleted, Ref<Component> owner)
    : TimerBase(static_cast<float>(duration), std::move(onCompleted), owner), timeType(timeType), timeText(timeText) {}

std::shared_ptr<TimerBase> Countdown::Run() const {
    return TimerManager::Instance().AddTimer(std::make_shared<Countdown>(*this));
}

void Countdown::Tick() {
    // An interval of 2 steps on every 20th tick.
    if (++ticks < interval * kTicksPerSecond) return;
    ticks = 0;
    ChangeTime(static_cast<float>(-interval));
}

void Countdown::ChangeTime(float seconds) {
    // Fractions are cut off: adding 1.9 adds 1, and taking away 0.5 changes nothing but still
    // reports.
    remainingTime = std::max(remainingTime + std::trunc(seconds), 0.0f);
    int left = static_cast<int>(remainingTime);
    std::string text = ClockText(left, timeType);
    if (timeText) timeText->SetText(text);
    onUpdate(left, text);
    CompleteIfTimeIsUp();
}

void TimerManager::Update() {
    if (timers.empty()) return;
    time += Time::Delta();
    if (time < TimerBase::kTick) return;

    // One tick a frame; what is left over is made up in the following frames.
    time -= TimerBase::kTick;
    const Deferred::Later later("a timer's tick");
    // Goes by index and rereads the size, as a new timer may reallocate the list; it gets its
    // first tick in this same round.
    for (std::size_t i = 0; i < timers.size(); ++i) timers[i]->Update();  // a callback may start another
    std::erase_if(timers, [](const auto& timer) { return timer->IsDone(); });
}

}  // namespace pemmle
