#include "framework/runtime/timers_manager.h"

#include <memory>
#include <vector>

namespace pemmle {
namespace {

struct CallbackTimer {
    float interval;
    bool repeats;
    Action<> callback;  ///< empty once the timer has ended
    float cycleTime = 0;

    /// Fires at most once; a long frame's excess carries over.
    void Advance(float deltaTime) {
        cycleTime += deltaTime;
        if (cycleTime <= interval) return;
        cycleTime -= interval;
        Action<> due = repeats ? callback : std::exchange(callback, nullptr);
        due();
    }
};

std::vector<std::shared_ptr<CallbackTimer>> timers;

CallbackTimer* Find(const Action<>& callback) {
    if (!callback) return nullptr;
    auto found = std::ranges::find_if(timers, [&](const auto& timer) { return timer->callback == callback; });
    return found == timers.end() ? nullptr : found->get();
}

void Set(CallbackTimer timer) {
    if (timer.interval <= 0 || !timer.callback) return;
    TimersManager::ClearTimer(timer.callback);
    timers.push_back(std::make_shared<CallbackTimer>(std::move(timer)));
}

}  // namespace

void TimersManager::SetTimer(float interval, Action<> callback) {
    Set({.interval = interval, .repeats = false, .callback = std::move(callback)});
}

void TimersManager::SetLoopableTimer(float interval, Action<> callback) {
    Set({.interval = interval, .repeats = true, .callback = std::move(callback)});
}

void TimersManager::ClearTimer(const Action<>& callback) {
    if (CallbackTimer* timer = Find(callback)) timer->callback = nullptr;
}

bool TimersManager::IsTimerActive(const Action<>& callback) {
    return Find(callback) != nullptr;
}

void TimersManager::Execute(float deltaTime) {
    std::erase_if(timers, [](const auto& timer) { return !timer->callback; });
    // Over a copy, because callbacks set and clear timers.
    for (const auto& timer : std::vector(timers)) timer->Advance(deltaTime);
}

void TimersManager::Shut() {
    for (const auto& timer : timers) timer->callback = nullptr;
    timers.clear();
}

}  // namespace pemmle
