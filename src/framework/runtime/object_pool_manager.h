// The module through which lists and effects make and remove copies of templates.
#pragma once

#include <string>

#include "engine/layout/layout.h"
#include "framework/engine/module.h"
#include "framework/runtime/prefab_pool.h"

namespace pemmle {

/// Copies are not reused: every spawn makes a fresh one and every despawn destroys it.
class ObjectPoolManager : public IModule {
public:
    ObjectPoolManager();

    /// Keeps `amount` hidden copies, and with them everything that the template needs, until the next restart.
    void PreloadInstances(const std::string& name, const Asset<Layout>& prefab, int amount);

    /// A copy under `parent`, placed as the template is. Empty without a template.
    Ref<SceneObject> Spawn(const Asset<Layout>& prefab, Ref<SceneObject> parent);
    /// The same, at a position in the world.
    Ref<SceneObject> Spawn(const Asset<Layout>& prefab, Vec2 position, float rotation, Ref<SceneObject> parent);

    void Despawn(Ref<SceneObject> object) { Destroy(object); }

    void Shut() override { objectPools.clear(); }

private:
    Ref<SceneObject> poolParent;
    std::vector<PrefabPool> objectPools;
};

}  // namespace pemmle
