/*
 * Turns waypoints into a line of points with running distances, then finds a place on it by
 * searching those distances, so that equal fractions cover equal lengths.
 */
#include "engine/motion/route.h"

namespace pemmle {
namespace {

constexpr int kStepsPerSpan = 16;

/// Between `b` and `c`.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

std::vector<Vec2> Smoothed(const std::vector<Vec2>& waypoints) {
    int last = static_cast<int>(waypoints.size()) - 1;
    // Clamping makes each end point its own missing neighbour. Three waypoints give 2 * 16 + 1 =
    // 33 points, the last one added after the loop.
    auto at = [&](int index) { return waypoints[std::clamp(index, 0, last)]; };
    std::vector<Vec2> points;
    for (int i = 0; i < last; ++i) {
        for (int step = 0; step < kStepsPerSpan; ++step) {
            float t = static_cast<float>(step) / kStepsPerSpan;
            points.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    points.push_back(waypoints.back());
    return points;
}

}  // namespace

Route::Route(std::vector<Vec2> waypoints, PathType type) {
    // Callers often list the starting point themselves; a repeated point would put a kink in the curve.
    constexpr float kSamePoint = 1e-4f;
    auto repeats = std::ranges::unique(waypoints, [](Vec2 a, Vec2 b) { return Distance(a, b) < kSamePoint; });
    waypoints.erase(repeats.begin(), repeats.end());

    points = type == PathType::CatmullRom ? Smoothed(waypoints) : std::move(waypoints);
    distances.push_back(0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + Distance(points[i - 1], points[i]));
    }
}

Vec2 Route::At(float fraction) const {
    float distance = Clamp01(fraction) * distances.back();
    // The search finds the first distance strictly beyond the target, never index 0, so the
    // divisor below is above zero even where points coincide. With distances 0, 3 and 4, fraction
    // 0.5 means distance 2, so next is 1 and t is 2/3.
    std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == points.size()) return points.back();
    float t = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return Lerp(points[next - 1], points[next], t);
}

}  // namespace pemmle
