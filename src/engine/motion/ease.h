// How progress runs over time: the named eases, and curves drawn through keys.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace pemmle {

// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
    Step,  ///< stays at 0 until the very end
};
// clang-format on

/// Progress at the time `t`, which is clamped to 0 to 1. Exactly 0 and 1 at the ends; it may overshoot between them.
float Eased(Ease ease, float t);

/// A named ease, or a smooth line through keys that never overshoots them. A straight line from 0 to 1 by default.
class Curve {
public:
    Curve() = default;
    Curve(Ease ease) : ease(ease) {}
    /// Keys are (time, value). Throws unless there is at least one and the times rise.
    explicit Curve(std::vector<Vec2> keys);
    /// Reads an ease's name, "OutBack", or keys, "0: 0; 0.6: 1.1; 1: 1".
    static Curve Parse(std::string_view text);

    /// Before the first key and after the last, their values hold.
    float Evaluate(float time) const;
    /// The time of the last key; 1 for an ease.
    float Duration() const { return keys.empty() ? 1 : keys.back().x; }

private:
    float SlopeAt(std::size_t index) const;

    Ease ease = Ease::Linear;
    std::vector<Vec2> keys;
};

}  // namespace pemmle
