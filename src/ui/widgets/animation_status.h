// A panel that slides between its parent's origin and a place off the screen.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class AnimationStatus : public Component {
public:
    void Describe(Fields& fields) override;

    void DelayShow() { SlideTo({}).Delay(GameStartDelay); }
    void DelayHide() { SlideTo(OutScreenPos); }
    void ShowAtOnce() { JumpTo({}); }
    void HideAtOnce() { JumpTo(OutScreenPos); }

    Vec2 OutScreenPos;
    float GameStartDelay = 0;

private:
    Tween SlideTo(Vec2 position);
    void JumpTo(Vec2 position);

    Tween slide;
};

}  // namespace pemmle
