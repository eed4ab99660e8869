// For touch areas that are not rectangles.
#pragma once

#include "engine/core/math.h"

namespace pemmle {

/// A component that lets the pointer through parts of its object's rectangle.
class HitFilter {
public:
    /// The point is in the object's own space.
    virtual bool AcceptsPoint(Vec2 local) const = 0;

protected:
    ~HitFilter() = default;
};

}  // namespace pemmle
