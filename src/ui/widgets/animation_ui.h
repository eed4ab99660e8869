// A screen that comes and goes with the clips "On" and "Off" of the animator on its child "Panel".
#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

/// Without that animator it shows and hides at once. `<Animator clips="page"/>` has the usual clips.
class AnimationUI : public Component {
public:
    /// A screen that is shown, or hidden, already runs its hooks without the clip. Hiding leaves the object active.
    /// When the other call overtakes one of these, its last hook is skipped.
    Routine Show(bool playAnimation);
    Routine Hide(bool playAnimation);

    /// Seconds; 0 without a clip.
    float GetAnimationTime(bool enter) const;

protected:
    virtual void OnBeginShow(bool /*playAnimation*/) {}
    virtual void OnShowed() {}
    virtual void OnBeginHide(bool /*playAnimation*/) {}
    virtual void OnHided() {}
    virtual Routine PlayEnterAnimation();
    virtual Routine PlayLeaveAnimation();

private:
    Ref<Animator> PanelAnimator() const;
    Routine PlayClip(const char* clip);

    bool mShow = false;
};

}  // namespace pemmle
