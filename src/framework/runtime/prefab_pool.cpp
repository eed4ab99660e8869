#include "framework/runtime/prefab_pool.h"

#include "framework/logging/logger_helper.h"

namespace pemmle {

PrefabPool::PrefabPool(std::string name, Asset<Layout> prefab, Ref<SceneObject> parent)
    : name(std::move(name)), prefab(std::move(prefab)), holder(SceneObject::Create(this->name + "Parent", parent)) {
    holder->SetActive(false);  // so that none of an idle copy's hooks run
}

void PrefabPool::Preload(int amount) {
    if (despawned.size() > LimitAmount) return;
    for (int i = 0; i < amount; ++i) despawned.emplace_back(Instantiate(prefab, holder));
}

SceneObject& PrefabPool::Spawn(Ref<SceneObject> parent) {
    std::erase(spawned, nullptr);
    std::erase(despawned, nullptr);
    if (despawned.empty()) return *spawned.emplace_back(Instantiate(prefab, parent));
    SceneObject& copy = *spawned.emplace_back(despawned.front());
    despawned.pop_front();
    copy.SetParent(parent);
    return copy;
}

bool PrefabPool::Despawn(SceneObject& copy) {
    if (std::ranges::count(despawned, Ref(copy)) > 0) {
        LoggerHelper::Error("[Object pool] {}: {} is put back, but is already idle", name, copy.Name());
        return false;
    }
    std::erase(spawned, Ref(copy));
    if (despawned.size() > LimitAmount) {
        Destroy(copy);
    } else {
        copy.SetParent(holder);
        despawned.emplace_back(copy);
    }
    return true;
}

bool PrefabPool::IsContains(SceneObject& copy) const {
    return std::ranges::count(spawned, Ref(copy)) > 0;
}

}  // namespace pemmle
