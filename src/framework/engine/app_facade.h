// The managers that are components. They share one object, "GameManager", which lasts until the next restart.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/runtime/singleton.h"

namespace pemmle {

namespace AppFacade {

/// Made on first use.
SceneObject& AppGameManager();

template <class T>
T& AddManager() {
    return AppGameManager().GetOrAdd<T>();
}

template <class T>
Ref<T> GetManager() {
    return AppGameManager().Get<T>();
}

template <class T>
void RemoveManager() {
    Destroy(Ref<Component>(GetManager<T>()));
}

}  // namespace AppFacade

/// Hosts the routines of code that has no object of its own, until the next restart.
class AppThreadController : public MonoSingleton<AppThreadController> {};

}  // namespace pemmle
