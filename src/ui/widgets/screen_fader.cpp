#include "ui/widgets/screen_fader.h"

#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "framework/runtime/timer.h"
#include "framework/utils/player_utils.h"

namespace pemmle {

PEMMLE_COMPONENT(ScreenFader);

void ScreenFader::OnCreate() {
    instance = this;
    Scenes::Loaded().Add({this, &ScreenFader::OnSceneLoaded});
}

void ScreenFader::FadeOut(Action<> callback) {
    Object().Get<Animator>()->SetTrigger("fade_out");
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
    FadeOut(Unowned([sceneIndex] { XUtils::LoadScene(sceneIndex, false); }));
}

void ScreenFader::GotoScene(const std::string& sceneName) {
    FadeOut(Unowned([sceneName] { XUtils::LoadScene(sceneName, false); }));
}

void ScreenFader::OnSceneLoaded(const std::string&) {
    if (IsRunning() && IsFadedOut()) FadeIn();
}

bool ScreenFader::IsFadedOut() const {
    return Object().Get<Animator>()->IsInState("ScreenFader_Out");
}

}  // namespace pemmle
