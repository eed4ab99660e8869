// Switches scenes behind a loading screen.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pemmle {

class SceneLoadManager : public Component {
public:
    /// The name that reports give the active scene.
    static std::string GetActiveSceneName() { return "null"; }  // TODO(game/flow)

    void LoadScene(const std::string& /*sceneName*/) {}                                             // TODO(game/flow)
    void LoadSceneAsync(const std::string& /*sceneName*/, const std::string& /*loadingPrefab*/) {}  // TODO(game/flow)
};

namespace SceneUtils {

/// The number that reports give the active scene.
inline int GetCurrentSceneIndex() {
    return -1;  // TODO(game/flow)
}

}  // namespace SceneUtils

}  // namespace pemmle
