// The managers that are components. They share one object, "GameManager", which lasts until the next restart.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/runtime/singleton.h"

namespace pemmle {

class SceneLoadManager;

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

/// Empty until `AppSDK::Init` has run.
Ref<SceneLoadManager> GetSceneLoadManager();

}  // namespace AppFacade

namespace AppSDK {

/// Adds the scene switcher and, a frame later, the watcher of focus and scenes.
Routine Init();

}  // namespace AppSDK

/// Hosts the routines of code that has no object of its own, until the next restart.
class AppThreadController : public MonoSingleton<AppThreadController> {};

}  // namespace pemmle
