/*
 * Spawns by instantiating the template directly; the preloaded pools are not drawn from and just
 * hold their copies under one lasting parent.
 */
#include "framework/runtime/object_pool_manager.h"

#include "framework/engine/app_engine.h"

namespace pemmle {

ObjectPoolManager::ObjectPoolManager() : poolParent(SceneObject::Create("ObjectPoolManager")) {
    AppEngine::AddDontGameObject(*poolParent);
}

void ObjectPoolManager::PreloadInstances(const std::string& name, const Asset<Layout>& prefab, int amount) {
    if (!prefab || !poolParent) return;
    // Names are not looked up: preloading 3 twice under one name makes two pools and 6 copies.
    objectPools.emplace_back(name, prefab, poolParent).Preload(amount);
}

Ref<SceneObject> ObjectPoolManager::Spawn(const Asset<Layout>& prefab, Ref<SceneObject> parent) {
    if (!prefab) return nullptr;
    return Instantiate(prefab, parent);
}

Ref<SceneObject> ObjectPoolManager::Spawn(const Asset<Layout>& prefab, Vec2 position, float rotation,
                                          Ref<SceneObject> parent) {
    Ref<SceneObject> copy = Spawn(prefab, parent);
    if (copy) {
        copy->SetWorldPosition(position);
        // The parent's turn is subtracted: 90 under a parent at 30 sets 60.
        copy->SetRotation(rotation - (parent ? parent->WorldRotation() : 0));
    }
    return copy;
}

}  // namespace pemmle
