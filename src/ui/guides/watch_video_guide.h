// Explains the video button of a word level. It is a child of that button, and starts when it is shown.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

class WatchVideoGuide : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ends the guide and destroys it.
    void GotItClick();

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Ref<SceneObject> target;  ///< the button; by default the parent
    bool isShowing = false;
};

}  // namespace pemmle
