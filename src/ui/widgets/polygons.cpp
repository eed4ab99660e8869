/*
 * Tests points against polygons and cuts one convex polygon by another. PolygonClip gathers the
 * corners of each that lie in the other and the points where their edges cross, then has
 * CreateConvexOutside put them in order. That works only because the overlap of convex shapes is
 * itself convex.
 */
#include "ui/widgets/polygons.h"

#include <tuple>

namespace pemmle {
namespace {

constexpr float kTolerance = 1e-6f;

/// Positive when `b` points to the left of `a`.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

template <class Visit>
void ForEachEdge(const Polygon& polygon, Visit visit) {
    // The remainder joins the last corner to the first, so callers must not repeat the first
    // corner at the end.
    for (std::size_t i = 0; i < polygon.size(); ++i) visit(polygon[i], polygon[(i + 1) % polygon.size()]);
}

}  // namespace

bool ImageUtil::Contains(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    ForEachEdge(polygon, [&](Vec2 a, Vec2 b) {
        // Counts the edges crossed by a ray to the right. The first test also skips level edges,
        // which keeps the division from being by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
            inside = !inside;
        }
    });
    return inside;
}

std::optional<Vec2> ImageUtil::GetIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float turn = Cross(b - a, d - c);
    if (std::abs(turn) < kTolerance) return std::nullopt;
    // Shares of the way along ab and cd. For (0,0)-(4,0) and (1,-1)-(1,3), turn is 16 and both
    // shares are 4/16, which gives (1,0).
    float alongFirst = Cross(c - a, d - c) / turn;
    float alongSecond = Cross(c - a, b - a) / turn;
    auto isWithin = [](float share) { return share >= -kTolerance && share <= 1 + kTolerance; };
    if (!isWithin(alongFirst) || !isWithin(alongSecond)) return std::nullopt;
    return Lerp(a, b, alongFirst);
}

Polygon ImageUtil::PolygonClip(const Polygon& first, const Polygon& second) {
    if (first.size() < 3 || second.size() < 3) return {};
    std::vector<Vec2> points;
    ForEachEdge(first, [&](Vec2 a, Vec2 b) {
        if (Contains(second, a)) points.push_back(a);
        ForEachEdge(second, [&](Vec2 c, Vec2 d) {
            // Also finds corners on a top edge, which Contains leaves out. The same point may be
            // added several times; the hull drops repeats.
            if (auto crossing = GetIntersection(a, b, c, d)) points.push_back(*crossing);
        });
    });
    for (Vec2 corner : second) {
        if (Contains(first, corner)) points.push_back(corner);
    }
    Polygon hull = EdgeUtil::CreateConvexOutside(std::move(points));
    return hull.size() >= 3 ? hull : Polygon{};
}

Polygon EdgeUtil::CreateConvexOutside(std::vector<Vec2> points) {
    if (points.size() < 3) return points;
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });

    // The upper side from left to right, then the lower one back. Each drops the corners that do not turn right.
    Polygon hull;
    for (int side = 0; side < 2; ++side) {
        std::size_t start = hull.size();
        for (Vec2 point : points) {
            // Counting from start keeps the second side from removing corners of the first. Zero
            // is dropped too, which removes repeated points and those along a straight edge.
            while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) >= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();  // the other side begins there
        std::ranges::reverse(points);
    }
    return hull;
}

}  // namespace pemmle
