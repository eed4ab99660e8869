// The video button of the play screens. `LevelMaster` shows, hides and times it.
#pragma once

#include "engine/scene/scene_object.h"

namespace pemmle {

class Image;

class GameTV : public Component {
public:
    void Describe(Fields& fields) override;

    void SetAppearEffect();
    /// The calm look, for a while.
    void SetNormalEffect();
    /// The next video's reward counts as coming from the wrong-word tutorial.
    void VideoGuideShow();
    void ClickButton();

    Ref<Image> progressImg;
    /// Optional; shown over the button.
    Ref<SceneObject> guide;
    bool isShown = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestVideo();

    Ref<SceneObject> NormalEffect, AppearEffect;
    bool canClick = true;
};

}  // namespace pemmle
