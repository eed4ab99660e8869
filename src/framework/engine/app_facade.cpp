#include "framework/engine/app_facade.h"

#include "framework/engine/app_restart.h"
#include "game/flow/scene_load_manager.h"

namespace pemmle {

SceneObject& AppFacade::AppGameManager() {
    static Ref<SceneObject> gameManager;
    if (!gameManager) {
        gameManager = SceneObject::Create("GameManager");
        AppEngine::AddDontGameObject(*gameManager);
    }
    return *gameManager;
}

Ref<SceneLoadManager> AppFacade::GetSceneLoadManager() {
    return GetManager<SceneLoadManager>();
}

Routine AppSDK::Init() {
    AppFacade::AddManager<SceneLoadManager>();
    co_await EndOfFrame();
    AppFacade::AddManager<AppResetDataManager>();
    co_await EndOfFrame();
}

}  // namespace pemmle
