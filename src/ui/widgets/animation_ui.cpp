/*
 * Runs a screen's hooks around its clips. `mShow` holds the latest request and is set before the
 * wait, so a call that resumes can tell whether the opposite one has overtaken it.
 */
#include "ui/widgets/animation_ui.h"

namespace pemmle {
namespace {

constexpr char kEnterClip[] = "On";
constexpr char kLeaveClip[] = "Off";

}  // namespace

Ref<Animator> AnimationUI::PanelAnimator() const {
    for (const auto& child : Object().Children()) {
        if (child->Name() == "Panel") return child->Get<Animator>();
    }
    return nullptr;
}

float AnimationUI::GetAnimationTime(bool enter) const {
    Ref<Animator> animator = PanelAnimator();
    return animator ? animator->ClipLength(enter ? kEnterClip : kLeaveClip) : 0;
}

// Another component runs these routines, so the screen may be gone after a wait.

Routine AnimationUI::Show(bool playAnimation) {
    Ref<AnimationUI> self = this;
    // Read before `mShow` changes; afterwards the test would always fail.
    bool play = playAnimation && !mShow;
    mShow = true;
    Object().SetActive(true);
    OnBeginShow(play);
    if (play) {
        co_await PlayEnterAnimation();
    } else if (Ref<Animator> animator = PanelAnimator()) {
        // The panel still needs the pose of the enter clip, as an earlier leave clip may have
        // moved it away.
        animator->Play(kEnterClip, 1.0f);
    }
    if (self && mShow) OnShowed();
}

Routine AnimationUI::Hide(bool playAnimation) {
    Ref<AnimationUI> self = this;
    bool play = playAnimation && mShow;
    mShow = false;
    OnBeginHide(play);
    if (play) co_await PlayLeaveAnimation();
    if (self && !mShow) OnHided();
}

Routine AnimationUI::PlayEnterAnimation() {
    return PlayClip(kEnterClip);
}

Routine AnimationUI::PlayLeaveAnimation() {
    return PlayClip(kLeaveClip);
}

Routine AnimationUI::PlayClip(const char* clip) {
    Ref<Animator> animator = PanelAnimator();
    // Ends without a wait, so Show and Hide go straight on to their last hook.
    if (!animator || !animator->HasClip(clip)) co_return;
    animator->Play(clip);
    co_await Seconds(animator->ClipLength(clip));
}

}  // namespace pemmle
