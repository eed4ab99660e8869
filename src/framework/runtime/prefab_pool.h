// Copies of one template that are hidden, rather than destroyed, between uses.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/layout/layout.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class PrefabPool {
public:
    /// The idle copies are kept under `parent`, and go with it.
    PrefabPool(std::string name, Asset<Layout> prefab, Ref<SceneObject> parent);

    void Preload(int amount);
    /// The copy that has been idle longest, or a new one.
    SceneObject& Spawn(Ref<SceneObject> parent);
    /// False for a copy that is idle already. One too many is destroyed instead of kept.
    bool Despawn(SceneObject& copy);
    /// Whether the copy is one of those handed out.
    bool IsContains(SceneObject& copy) const;

    std::size_t LimitAmount = 500;

private:
    std::string name;
    Asset<Layout> prefab;
    Ref<SceneObject> holder;
    std::vector<Ref<SceneObject>> spawned;
    std::deque<Ref<SceneObject>> despawned;
};

}  // namespace pemmle
