// One step of a tile guide: a message, and the part of the screen that it points out.
#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

struct TileGameGuideStepData {
    std::string Message;
    /// The hole in the dark layer lies over this object's middle.
    Ref<SceneObject> MaskPositionTransform;
    /// Zero takes the object's own size. The hole's ends are round, so a square one is a circle.
    Vec2 MaskSize{};
    /// Runs when the step is tapped, before the guide goes on.
    Action<> OnClickMaskAction{};
    bool IsNeedArrow = true;
    /// A tap on the dark layer counts too.
    bool IsNeedBackgroundAction = false;
    /// The hole closes in on its object.
    bool IsNeedAnimation = false;
};

struct TileGameGuideActivityOpenParams {
    /// The entrance.
    Ref<SceneObject> maskPosition;
};

}  // namespace pemmle
