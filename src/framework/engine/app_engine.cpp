#include "framework/engine/app_engine.h"

#include "engine/scene/scenes.h"

namespace pemmle::AppEngine {
namespace {

std::vector<Ref<SceneObject>> keptObjects;

}  // namespace

void AddDontGameObject(SceneObject& object) {
    if (std::ranges::find(keptObjects, Ref(object)) != keptObjects.end()) return;
    Scenes::KeepAcrossScenes(object);
    keptObjects.push_back(object);
}

}  // namespace pemmle::AppEngine
