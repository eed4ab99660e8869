/*
 * Turns a fraction of time into progress, by a named formula or along keys. `Eased` settles both
 * ends, Step and Linear itself, and takes the rest from a table with one formula per family,
 * mirrored for the "out" and "in-out" forms. A `Curve` holds either an ease or keys: without keys
 * `Evaluate` passes the time to `Eased`, and between two keys it draws a cubic whose slopes come
 * from `SlopeAt`.
 */
#include "engine/motion/ease.h"

#include <fmt/format.h>

#include <numbers>
#include <stdexcept>

#include "engine/motion/keyframes.h"

namespace pemmle {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // dips a tenth below the start
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// The arcs of a ball, each half as long and a quarter as high as the one after it.
float Bounce(float t) {
    // Half of the largest arc, 1, and whole arcs of 1, 0.5 and 0.25 add up to 2.75, so t = 0 falls
    // on the foot of the smallest arc and t = 1 on the top of the largest.
    constexpr float kSpan = 2.75f;
    float x = (1 - t) * kSpan;
    float halfWidth = 1;
    float peak = 0;
    for (int arc = 0; arc < 3 && x > peak + halfWidth; ++arc) {
        peak += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - (x - peak) * (x - peak);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms are mirrored from it.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Elastic,
    Back,
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are settled before any formula runs, since some miss them: the InExpo one gives
    // 2^-10 at 0, not 0.
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    // Relies on three forms per family, in the order of the enum: OutBack is 25 places after
    // InSine, so 25 / 3 picks family 8, Back, and 25 % 3 picks form 1, "out".
    int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

Curve::Curve(std::vector<Vec2> points) : keys(std::move(points)) {
    // Equal times are refused too, because `Evaluate` and `SlopeAt` divide by the distance between
    // neighbouring keys.
    bool rising = std::ranges::adjacent_find(keys, std::greater_equal{}, &Vec2::x) == keys.end();
    if (keys.empty() || !rising) throw std::invalid_argument("a curve needs keys with rising times");
}

Curve Curve::Parse(std::string_view text) {
    if (auto ease = ParseEnum<Ease>(Trim(text))) return *ease;
    std::vector<Vec2> points;
    for (const KeyText& key : SplitKeys(text)) {
        auto value = ParseNumber<float>(key.value);
        if (!value || key.ease) throw std::invalid_argument(fmt::format("\"{}\" is not an ease or a curve", text));
        points.emplace_back(key.time, *value);
    }
    return Curve(std::move(points));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return Eased(ease, time);
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    std::size_t next = std::ranges::upper_bound(keys, time, {}, &Vec2::x) - keys.begin();
    Vec2 from = keys[next - 1];
    Vec2 step = keys[next] - from;
    float t = (time - from.x) / step.x;
    // The bend is multiplied by t * (1 - t), so it vanishes at both keys and the line meets their
    // values; its two terms make the line leave and arrive with the slopes of the keys.
    float bend = (1 - t) * (SlopeAt(next - 1) * step.x - step.y) - t * (SlopeAt(next) * step.x - step.y);
    return from.y + step.y * t + t * (1 - t) * bend;
}

/// Flat at a peak, elsewhere the harmonic mean of both sides: that keeps the line between its keys.
float Curve::SlopeAt(std::size_t index) const {
    auto slopeAfter = [this](std::size_t i) { return (keys[i + 1].y - keys[i].y) / (keys[i + 1].x - keys[i].x); };
    if (index == 0) return slopeAfter(0);
    float before = slopeAfter(index - 1);
    if (index + 1 == keys.size()) return before;
    float after = slopeAfter(index);
    // Slopes of 1 and 3 give 1.5. The test for a product of 0 or less also keeps the sum below
    // from being 0.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace pemmle
