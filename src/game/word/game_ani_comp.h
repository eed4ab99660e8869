// Slides the play screen's panels in for a level and out for the win, and dims what is left.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

class AnimationStatus;
class Image;

class GameAniComp : public Component {
public:
    void Describe(Fields& fields) override;

    void GameStartOpt() { HandleSlideOpt(true); }
    void WinDialogPopupOpt();
    /// Lifts the dimming.
    void Reset();
    void HandleSlideOpt(bool show);
    void SlideOptAtOnce(bool isIn);
    /// The same for the score panel, in a scene that has one.
    void HandleScoreSlide(bool show);
    void ScoreSlideAtOnce(bool isIn);

private:
    void FadeMask(float alpha);

    std::vector<Ref<AnimationStatus>> animationList;
    Ref<AnimationStatus> scoreAnimation;
    Ref<Image> winMask;
};

}  // namespace pemmle
