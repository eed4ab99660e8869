// The scene as it is seen: one walk of the tree that drawing and hit tests share, so that they always agree.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace pemmle {

class SceneObject;

/// What the masks above an object leave of the world.
struct Clip {
    static constexpr float kFar = 1e6f;

    Rect box{{-kFar, -kFar}, {kFar, kFar}};
    Rect rounded;  ///< the innermost mask with round corners, when `radius` is not 0
    float radius = 0;

    bool Contains(Vec2 world) const;
    bool operator==(const Clip&) const = default;
};

struct DrawnObject {
    SceneObject* object = nullptr;  ///< good until the frame ends
    Affine toWorld;
    Rect rect;  ///< in the object's own space
    Clip clip;
    // What the canvas groups on and above the object come to.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Whether a point lies in the part of the rectangle that no mask hides.
    bool Contains(Vec2 world) const;
};

/// Every active object, back to front: by sorting layer, then sorting order, then place in the tree.
std::vector<DrawnObject> ObjectsInDrawOrder();

}  // namespace pemmle
