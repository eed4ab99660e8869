/*
 * Moves copies between an idle queue and a list of those handed out. Idle ones sit under an
 * inactive holder, and changing the parent is what hides or shows them. References to copies
 * destroyed elsewhere are cleared at the next spawn.
 */
#include "framework/runtime/prefab_pool.h"

#include "framework/logging/logger_helper.h"

namespace pemmle {

// `holder` reads `this->name` because the parameter has been moved from by then; `name` must stay
// declared before it.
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
    // An idle copy can go with a scene that it was lent to and never given back from.
    if (std::erase(despawned, nullptr) > 0) LoggerHelper::Log("[对象池] {} : 对象被销毁了 ''.", name);
    if (despawned.empty()) {
        SceneObject& made = *spawned.emplace_back(Instantiate(prefab, parent));
        LoggerHelper::Log("[对象池] {} : 创建了一个新对象{}", name, made.Name());
        return made;
    }
    // `copy` refers to the object itself, so it outlasts the queue entry removed next.
    SceneObject& copy = *spawned.emplace_back(despawned.front());
    despawned.pop_front();
    copy.SetParent(parent);
    return copy;
}

bool PrefabPool::Despawn(SceneObject& copy) {
    // Tested before anything changes: a second idle entry would hand one object to two users.
    if (std::ranges::count(despawned, Ref(copy)) > 0) {
        LoggerHelper::Error("[对象池] {} : 设置闲置对象时,对象已经在闲置列表 {}", name, copy.Name());
        return false;
    }
    std::erase(spawned, Ref(copy));
    if (despawned.size() > LimitAmount) {
        Destroy(copy);
    } else {
        copy.SetParent(holder);
        despawned.emplace_back(copy);
        LoggerHelper::Log("[对象池] {} : 成功回收了对象 {}", name, copy.Name());
    }
    return true;
}

bool PrefabPool::IsContains(SceneObject& copy) const {
    return std::ranges::count(spawned, Ref(copy)) > 0;
}

}  // namespace pemmle
