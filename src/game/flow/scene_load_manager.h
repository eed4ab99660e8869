// Switches scenes behind a loading screen.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pemmle {

class SceneLoadManager : public Component {
public:
    void LoadScene(const std::string& /*sceneName*/) {}                                             // TODO(game/flow)
    void LoadSceneAsync(const std::string& /*sceneName*/, const std::string& /*loadingPrefab*/) {}  // TODO(game/flow)
};

}  // namespace pemmle
