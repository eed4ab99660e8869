/*
 * Builds guide steps from scene objects. `OfImage` is the short form: it uses one object for both
 * the place and the shape and leaves the rest to `AtPosition`, which fills in the step.
 */
#include "game/tile/flow/tile_game_guide_step_data.h"

#include "engine/draw/image.h"

namespace pemmle {
namespace {

// A null object and an object without an `Image` both end in an empty sprite, so callers need no
// check of their own.
Asset<Sprite> ShapeOf(const Ref<SceneObject>& image) {
    Ref<Image> picture = image ? image->Get<Image>() : nullptr;
    return picture ? picture->sprite : Asset<Sprite>{};
}

}  // namespace

TileGameGuideStepData TileGameGuideStepData::OfImage(std::string message, Ref<SceneObject> image, Action<> action,
                                                     Flags flags) {
    // A null image gives a zero size.
    Vec2 size = image ? image->Size() : Vec2{};
    return AtPosition(std::move(message), image, image, size, std::move(action), flags);
}

TileGameGuideStepData TileGameGuideStepData::AtPosition(std::string message, Ref<SceneObject> image,
                                                        Ref<SceneObject> position, Vec2 size, Action<> action,
                                                        Flags flags) {
    return {.Message = std::move(message),
            .MaskPositionTransform = std::move(position),
            .MaskShape = ShapeOf(image),
            .MaskSize = size,
            .OnClickMaskAction = std::move(action),
            .IsNeedArrow = flags.isNeedArrow,
            .IsNeedBackgroundAction = flags.isNeedBackgroundAction,
            .IsNeedAnimation = flags.isNeedAnimation};
}

}  // namespace pemmle
