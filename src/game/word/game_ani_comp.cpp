#include "game/word/game_ani_comp.h"

#include "engine/draw/image.h"
#include "engine/layout/fields.h"
#include "engine/motion/tween.h"
#include "ui/widgets/animation_status.h"

namespace pemmle {

PEMMLE_COMPONENT(GameAniComp);

void GameAniComp::Describe(Fields& fields) {
    fields("animationList", animationList);
    fields("winMask", winMask);
}

void GameAniComp::HandleSlideOpt(bool show) {
    for (const Ref<AnimationStatus>& panel : animationList) {
        if (show) {
            panel->HideAtOnce();
            panel->DelayShow();
        } else {
            panel->DelayHide();
        }
    }
}

void GameAniComp::WinDialogPopupOpt() {
    HandleSlideOpt(false);
    FadeMask(0.53f);
}

void GameAniComp::Reset() {
    FadeMask(0);
}

void GameAniComp::FadeMask(float alpha) {
    Tween::KillAll(winMask);
    Tween::Fade(winMask, alpha, 0.2f);
}

}  // namespace pemmle
