// Runs callbacks one after another, each a given time after the last. The game writes such steps as a routine.
#pragma once

#include "engine/motion/tween.h"

namespace pemmle {

/// The timeline plays from its creation and outlives this object; a callback ends with its own owner.
class SequenceTask {
public:
    /// Moves the position on by `interval` and puts `callback` there. At or before the start, it runs at once.
    void InsertCallback(float interval, Action<> callback) {
        insertPosition = std::max(insertPosition + interval, 0.0f);
        if (insertPosition == 0) {
            callback();
        } else {
            sequence.InsertCall(insertPosition, std::move(callback));
        }
    }

    /// Adds `totalTime` to the end of the timeline, and `completeCallback` after that.
    void SetTotalTask(float totalTime, Action<> completeCallback) {
        sequence.Interval(totalTime).Call(std::move(completeCallback));
    }

private:
    Sequence sequence{nullptr};
    float insertPosition = 0;
};

}  // namespace pemmle
