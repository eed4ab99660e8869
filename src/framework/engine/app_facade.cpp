/*
 * Makes the shared manager object on first use, and again once a restart has destroyed the last
 * one.
 */
#include "framework/engine/app_facade.h"

#include "framework/engine/app_engine.h"

namespace pemmle {

SceneObject& AppFacade::AppGameManager() {
    static Ref<SceneObject> gameManager;
    if (!gameManager) {
        gameManager = SceneObject::Create("GameManager");
        AppEngine::AddDontGameObject(*gameManager);
    }
    return *gameManager;
}

}  // namespace pemmle
