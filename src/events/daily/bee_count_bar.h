// The bar that counts the bees, and from which they set off.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class BeeCountBar : public Component {
public:
    void SlideInOut(int /*count*/, Action<> /*appearCallback*/) {}  // TODO(events)

    Ref<SceneObject> beePos;
};

}  // namespace pemmle
