// How the device is tilted and shaken. A desktop has no such sensor, so its stand-in lies flat and still until a test
// tilts it or the driver shakes it.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace pemmle {

class Accelerometer {
public:
    /// The share of gravity that pulls along the screen's two axes.
    static Vec2 Read() { return gravity; }
    static void Tilt(Vec2 value) { gravity = value; }

    /// The squared length of the acceleration that the device feels, in gravities: 1 at rest, however it is held.
    static float SquaredAcceleration() { return Time::Frame() == shakenFrame ? kJolt * kJolt : 1; }
    /// One sharp jolt, felt through the next frame only, so that a reader that acts on a strong pull acts once.
    static void Shake() { shakenFrame = Time::Frame() + 1; }

private:
    /// In gravities: a hand's quick flick, well past what walking with the phone gives.
    static constexpr float kJolt = 2.5f;

    static inline Vec2 gravity;
    static inline std::int64_t shakenFrame = -1;
};

}  // namespace pemmle
