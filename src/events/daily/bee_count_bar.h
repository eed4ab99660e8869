// The bar that counts the bees, and from which they set off.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class Text;

class BeeCountBar : public Component {
public:
    void Describe(Fields& fields) override;

    /// Slides in, calls back, counts down and leaves for good. The first time, the bees are then explained.
    void SlideInOut(int count, Action<> appearCallback) { StartRoutine(Slide(count, std::move(appearCallback))); }

    Ref<SceneObject> beePos;

private:
    Routine Slide(int count, Action<> appearCallback);
    void ShowCount(int count) const;

    Ref<Text> countText;
};

}  // namespace pemmle
