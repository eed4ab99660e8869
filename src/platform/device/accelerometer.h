// How the device is tilted. A desktop has no such sensor, so its stand-in lies flat until a test tilts it.
#pragma once

#include "engine/core/math.h"

namespace pemmle {

class Accelerometer {
public:
    /// The share of gravity that pulls along the screen's two axes.
    static Vec2 Read() { return gravity; }
    static void Tilt(Vec2 value) { gravity = value; }

private:
    static inline Vec2 gravity;
};

}  // namespace pemmle
