// The geometry of masks. A polygon is its corners in order.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace pemmle {

using Polygon = std::vector<Vec2>;

namespace ImageUtil {

/// By the even-odd rule. A point on a bottom edge is inside, one on a top edge is not.
bool Contains(const Polygon& polygon, Vec2 point);
/// Where the segments ab and cd cross. Parallel ones never do.
std::optional<Vec2> GetIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
/// What two convex polygons share; empty when that has no area.
Polygon PolygonClip(const Polygon& first, const Polygon& second);

}  // namespace ImageUtil

namespace EdgeUtil {

/// The convex hull, clockwise from its leftmost corner.
Polygon CreateConvexOutside(std::vector<Vec2> points);

}  // namespace EdgeUtil
}  // namespace pemmle
