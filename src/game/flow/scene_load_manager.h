// Switches scenes behind a loading screen. `AppFacade::GetSceneLoadManager()` is the way to it.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "framework/engine/app_facade.h"
#include "ui/windows/ui_keys.h"

namespace pemmle {

/// A switch drops the waiting pop-ups, closes every window and starts the new scene's music.
class SceneLoadManager : public Component {
public:
    /// The name that reports give the active scene.
    static std::string GetActiveSceneName();

    /// Goes to the tournament in place of the newest classic level while one runs. Raises `SceneChanged` a second
    /// later.
    void LoadScene(const std::string& sceneName);
    /// Goes to exactly that scene. The loading screen's animator takes the triggers "start" and "end".
    void LoadSceneAsync(const std::string& sceneName, const std::string& loadingPrefab = UIPrefabName::LoadingPrefab);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Switch(std::string sceneName, std::string loadingPrefab);
    void ShowLoadingScreen(const std::string& loadingPrefab);
    void AnimateLoadingScreen(std::string_view trigger) const;
    Routine HandStarsToCalendar();
    void OnSceneLoaded(const std::string& scene);

    Ref<SceneObject> loadingobj;
    RoutineHandle switching;
};

namespace AppFacade {

/// Empty until `AppSDK::Init` has run.
inline Ref<SceneLoadManager> GetSceneLoadManager() {
    return GetManager<SceneLoadManager>();
}

}  // namespace AppFacade

namespace SceneUtils {

/// The number that reports give the active scene.
int GetCurrentSceneIndex();

}  // namespace SceneUtils

}  // namespace pemmle
