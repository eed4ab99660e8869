// One-shot and repeating timers that are known by their callback. A restart drops them.
//
//     TimersManager::SetLoopableTimer(1, {this, &Offer::RefreshClock});
//     TimersManager::ClearTimer({this, &Offer::RefreshClock});
#pragma once

#include "framework/engine/module.h"

namespace pemmle {

/// A timer ends with its callback's owner.
class TimersManager : public IModule {
public:
    /// Both replace the timer of an equal callback, and do nothing unless `interval` is above 0.
    static void SetTimer(float interval, Action<> callback);
    static void SetLoopableTimer(float interval, Action<> callback);

    static void ClearTimer(const Action<>& callback);
    static bool IsTimerActive(const Action<>& callback);

    void Execute(float deltaTime) override;
    void Shut() override;
};

}  // namespace pemmle
