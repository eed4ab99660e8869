// Fades the screen out before a change of scene, and in again after it. The layout is "ScreenFader".
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pemmle {

class ScreenFader : public Component {
public:
    static constexpr float DURATION = 0.37f;
    /// The last one created.
    static inline Ref<ScreenFader> instance;

    void FadeOut(Action<> callback = {});
    void FadeIn(Action<> callback = {});
    void GotoScene(int sceneIndex);
    void GotoScene(const std::string& sceneName);

    /// Behind the loading screen, after fading out when asked and there is a fader.
    static void LoadScene(const std::string& sceneName, bool useScreenFader);
    /// Without a loading screen: 0 is the first scene, 1 the home screen, 2 and 3 the play scenes.
    static void LoadScene(int sceneIndex, bool useScreenFader);

protected:
    void OnCreate() override;

private:
    void OnSceneLoaded(const std::string& name);
    bool IsFadedOut() const;
};

}  // namespace pemmle
