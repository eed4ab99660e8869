// A line through points, walked at an even pace.
#pragma once

#include <vector>

#include "engine/motion/tween.h"

namespace pemmle {

class Route {
public:
    /// There must be at least one point.
    Route(std::vector<Vec2> waypoints, PathType type);

    /// The point at a fraction of the length. Outside 0 to 1 the ends hold.
    Vec2 At(float fraction) const;

private:
    std::vector<Vec2> points;
    std::vector<float> distances;  ///< of each point from the first, along the line
};

}  // namespace pemmle
