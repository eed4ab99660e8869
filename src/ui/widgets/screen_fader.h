// Fades the screen out before a change of scene.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pemmle {

class ScreenFader : public Component {
public:
    /// The last one created.
    static inline Ref<ScreenFader> instance;

    void GotoScene(int /*sceneIndex*/) {}                // TODO(ui)
    void GotoScene(const std::string& /*sceneName*/) {}  // TODO(ui)
};

}  // namespace pemmle
