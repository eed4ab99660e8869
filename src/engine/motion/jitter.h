// Chance for things that are only seen. It is apart from `Random`, so that adding an effect never changes a deal.
#pragma once

#include <random>

namespace pemmle {

/// From `low` to `high`.
inline float Jitter(float low, float high) {
    static std::mt19937 stream;
    return low + (high - low) * static_cast<float>(stream()) / static_cast<float>(std::mt19937::max());
}

}  // namespace pemmle
