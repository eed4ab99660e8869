// One step of a tile guide: a message, and the part of the screen that it points out.
#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/action.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Image;
class Sprite;

/// The flags of a guide step, for the ways of making one.
struct TileGameGuideStepFlags {
    bool isNeedArrow = true;
    bool isNeedBackgroundAction = false;
    bool isNeedAnimation = false;
};

struct TileGameGuideStepData {
    using Flags = TileGameGuideStepFlags;

    /// A step that points out an image: the hole takes the image's place, size and shape. An object without an image
    /// gives a hole of its own size with round ends.
    static TileGameGuideStepData OfImage(std::string message, Ref<SceneObject> image, Action<> action = {},
                                         Flags flags = {});
    /// A hole of that size at `position`, in the shape of `image`'s picture when there is one.
    static TileGameGuideStepData AtPosition(std::string message, Ref<SceneObject> image, Ref<SceneObject> position,
                                            Vec2 size, Action<> action = {}, Flags flags = {});

    std::string Message;
    /// The hole in the dark layer lies over this object's middle.
    Ref<SceneObject> MaskPositionTransform;
    /// The hole is the opaque part of this picture, stretched to `MaskSize`. Without one its ends are round, so that a
    /// square hole is a circle.
    Asset<Sprite> MaskShape;
    /// Zero takes the object's own size.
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
