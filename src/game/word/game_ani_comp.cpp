/*
 * Moves the play screen's panels between hidden and shown, animated or at once, and fades a mask.
 * The listed panels and the optional score panel go through the same two helpers, so they move
 * alike. A win hides the listed panels and darkens the mask; the score panel has its own calls.
 */
#include "game/word/game_ani_comp.h"

#include "engine/draw/image.h"
#include "engine/layout/fields.h"
#include "engine/motion/tween.h"
#include "ui/widgets/animation_status.h"

namespace pemmle {
namespace {

void Slide(AnimationStatus& panel, bool show) {
    if (!show) return panel.DelayHide();
    // Hiding first makes the panel slide in from its hidden state even when it is already on
    // screen.
    panel.HideAtOnce();
    panel.DelayShow();
}

void Jump(AnimationStatus& panel, bool isIn) {
    isIn ? panel.ShowAtOnce() : panel.HideAtOnce();
}

}  // namespace

PEMMLE_COMPONENT(GameAniComp);

void GameAniComp::Describe(Fields& fields) {
    fields("animationList", animationList);
    fields("scoreAnimation", scoreAnimation);
    fields("winMask", winMask);
}

void GameAniComp::HandleSlideOpt(bool show) {
    for (const Ref<AnimationStatus>& panel : animationList) Slide(*panel, show);
}

void GameAniComp::SlideOptAtOnce(bool isIn) {
    for (const Ref<AnimationStatus>& panel : animationList) Jump(*panel, isIn);
}

void GameAniComp::HandleScoreSlide(bool show) {
    if (scoreAnimation) Slide(*scoreAnimation, show);
}

void GameAniComp::ScoreSlideAtOnce(bool isIn) {
    if (scoreAnimation) Jump(*scoreAnimation, isIn);
}

void GameAniComp::WinDialogPopupOpt() {
    HandleSlideOpt(false);
    FadeMask(0.53f);
}

void GameAniComp::Reset() {
    FadeMask(0);
}

void GameAniComp::FadeMask(float alpha) {
    // A fade still running would go on writing its own alpha against the new one.
    Tween::KillAll(winMask);
    Tween::Fade(winMask, alpha, 0.2f);
}

}  // namespace pemmle
