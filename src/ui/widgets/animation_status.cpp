#include "ui/widgets/animation_status.h"

#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(AnimationStatus);

void AnimationStatus::Describe(Fields& fields) {
    fields("OutScreenPos", OutScreenPos);
    fields("GameStartDelay", GameStartDelay);
}

Tween AnimationStatus::SlideTo(Vec2 position) {
    constexpr float kSlideTime = 0.5f;
    slide.Kill();
    return slide = Tween::MoveLocal(this, position, kSlideTime);
}

void AnimationStatus::JumpTo(Vec2 position) {
    slide.Kill();
    Object().SetLocalPosition(position);
}

}  // namespace pemmle
