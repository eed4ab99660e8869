// Where an object's alpha is kept, for tweens and clips that fade it.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

/// The object's canvas group, added if need be, unless the object is a lone graphic.
Component& FadingPartOf(SceneObject& object);
/// The alpha of a graphic or a canvas group; null for any other component.
float* AlphaOf(Component& component);

}  // namespace pemmle
