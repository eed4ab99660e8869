/*
 * Loads scenes, on request after a fade to dark. LoadScene hands a faded request to the current
 * instance, whose GotoScene fades out and then calls LoadScene again without the fader. Once a
 * scene has loaded, OnSceneLoaded fades back in if the animator is still in its dark state.
 */
#include "ui/widgets/screen_fader.h"

#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/runtime/timer.h"
#include "game/flow/scene_load_manager.h"

namespace pemmle {
namespace {

// The order is the meaning of the scene numbers that layouts and callers pass, so new scenes
// belong at the end.
constexpr std::array kScenesByIndex{SceneNames::kInit, SceneNames::kHome, SceneNames::kPlay, SceneNames::kTournament};

}  // namespace

PEMMLE_COMPONENT(ScreenFader);

void ScreenFader::OnCreate() {
    instance = this;
    Scenes::Loaded().Add({this, &ScreenFader::OnSceneLoaded});
}

void ScreenFader::FadeOut(Action<> callback) {
    Object().Get<Animator>()->SetTrigger("fade_out");
    // FadeIn switches the picture off when it finishes, so it has to be switched on again here.
    Object().Get<Image>()->SetEnabled(true);
    Timer::Schedule(Ref<Component>(this), DURATION, std::move(callback));
}

void ScreenFader::FadeIn(Action<> callback) {
    Object().Get<Animator>()->SetTrigger("fade_in");
    Timer::Schedule(this, DURATION, [this, callback] {
        Object().Get<Image>()->SetEnabled(IsFadedOut());  // another fade may have begun since
        callback();
    });
}

void ScreenFader::GotoScene(int sceneIndex) {
    // Passing false matters: true would come back to this method and fade out again without ever
    // loading.
    FadeOut(Unowned([sceneIndex] { LoadScene(sceneIndex, false); }));
}

void ScreenFader::GotoScene(const std::string& sceneName) {
    FadeOut(Unowned([sceneName] { LoadScene(sceneName, false); }));
}

void ScreenFader::LoadScene(const std::string& sceneName, bool useScreenFader) {
    if (useScreenFader && instance) {
        instance->GotoScene(sceneName);
    } else {
        AppFacade::GetSceneLoadManager()->LoadSceneAsync(sceneName);
    }
}

void ScreenFader::LoadScene(int sceneIndex, bool useScreenFader) {
    if (useScreenFader && instance) {
        instance->GotoScene(sceneIndex);
    } else {
        Scenes::Load(kScenesByIndex.at(sceneIndex));
    }
}

void ScreenFader::OnSceneLoaded(const std::string&) {
    // A scene loaded without a fade leaves the animator out of the dark state, so nothing is
    // played.
    if (IsRunning() && IsFadedOut()) FadeIn();
}

bool ScreenFader::IsFadedOut() const {
    return Object().Get<Animator>()->IsInState("ScreenFader_Out");
}

}  // namespace pemmle
