// A callback that goes to whoever takes it in time, or else to a time-out handler. The game's requests time out with
// `Timer::Schedule` (timer.h) instead.
#pragma once

#include <optional>
#include <utility>

#include "engine/motion/tween.h"

namespace pemmle {

template <class T>
class TimeOutCallback : public Tracked {
public:
    TimeOutCallback(float seconds, T callback, Action<T> onTimeOut) : waiting(std::move(callback)) {
        auto expire = [this, onTimeOut = std::move(onTimeOut)] {
            if (std::optional<T> late = Callback()) onTimeOut(std::move(*late));
        };
        Tween::DelayedCall(seconds, {this, expire});
    }

    /// Takes the callback, which disarms the time-out. None when it is gone already.
    std::optional<T> Callback() { return std::exchange(waiting, std::nullopt); }

private:
    std::optional<T> waiting;
};

}  // namespace pemmle
