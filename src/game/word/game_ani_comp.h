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

private:
    void FadeMask(float alpha);

    std::vector<Ref<AnimationStatus>> animationList;
    Ref<Image> winMask;
};

}  // namespace pemmle
