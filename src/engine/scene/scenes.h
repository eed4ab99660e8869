// The scene on show: loading another, and finding things in it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

/// A scene on its way.
struct SceneLoad {
    /// `progress` stops here while activation is held back.
    static constexpr float kReady = 0.9f;

    std::string address;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    bool failed = false;  ///< the old scene stays; a missing or bad one is logged
    Signal<> completed;
};

namespace Scenes {

/// Reads the scene on the next frame and, once allowed, swaps it in on a later one. A load that is still held back
/// when another is asked for fails.
std::shared_ptr<SceneLoad> Load(std::string address, bool allowActivation = true);
/// Empty before the first scene.
const std::string& ActiveName();
/// How many scenes have been swapped in, so that what keeps things for the scene on show can tell when it changed.
std::uint64_t SwapCount();

/// With the scene's name: after its objects were created and before they start; after they were destroyed.
Signal<const std::string&>& Loaded();
Signal<const std::string&>& Unloaded();

/// Spares a root object, and whatever is put under it, when the scene changes.
void KeepAcrossScenes(SceneObject& root);

std::vector<Ref<SceneObject>> Roots();
/// The first active object with that name, or whose path ends so.
Ref<SceneObject> Find(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);
int ObjectCount();

template <class T>
Ref<T> FindOfType(Include include = Include::Active) {
    for (const auto& root : Roots()) {
        if (include == Include::Active && !root->ActiveInScene()) continue;
        if (Ref<T> found = root->GetInChildren<T>(include)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAllOfType(Include include = Include::Active) {
    std::vector<Ref<T>> found;
    for (const auto& root : Roots()) {
        if (include == Include::Active && !root->ActiveInScene()) continue;
        for (const auto& each : root->GetAllInChildren<T>(include)) found.push_back(each);
    }
    return found;
}

/// For the frame loop.
void Update();
/// Whether a scene is being read or waits to be swapped in.
bool HasPending();

}  // namespace Scenes
}  // namespace pemmle
