// Shortcuts for making, moving and clearing the children of an object. A new child is at its parent's pivot, upright
// and at scale 1. `SceneObject` has the rest.
#pragma once

#include <limits>

#include "engine/core/strings.h"
#include "engine/layout/layout.h"

namespace pemmle {

namespace UGUIUtility {

/// Sibling indices that stand for the two ends.
inline constexpr int kLastSibling = std::numeric_limits<int>::min();
inline constexpr int kFirstSibling = std::numeric_limits<int>::max();

/// Where an object is to stand in its new parent.
struct LocalPose {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
    int sibling = kLastSibling;
};

SceneObject& AddChild(Ref<SceneObject> parent, const Asset<Layout>& prefab);
/// A new child with that component, and named after it.
template <class T>
T& AddChild(Ref<SceneObject> parent) {
    return SceneObject::Create(TypeName(typeid(T)), parent).Add<T>();
}
/// The children are gone when this returns. An empty parent is ignored.
void ClearChild(Ref<SceneObject> parent);
/// Moves `object` under `parent`, and resets those of its local values that are not to be kept.
void SetCusParent(Ref<SceneObject> object, Ref<SceneObject> parent, bool keepPos = false, bool keepRotation = false,
                  bool keepScale = false);
void SetCusParent(Ref<SceneObject> object, Ref<SceneObject> parent, const LocalPose& pose);
/// The object stays where it is.
void ResetPivot(SceneObject& object, Vec2 pivot);
/// How much a layout of that size must grow to fill the screen, when its width, or else its height, is matched.
float GetScreenFitFactor(Vec2 originalSize, bool matchWidth);

}  // namespace UGUIUtility

namespace UITools {

/// A copy of the template, with its name. Empty, which is logged, when there is none.
Ref<SceneObject> CreateUiItem(const std::string& name, Ref<SceneObject> parent);

}  // namespace UITools
}  // namespace pemmle
