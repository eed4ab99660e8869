// Panels that slide or fade in and out.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

/// A panel that is at its parent's pivot when shown, and at `OutScreenPos` when hidden.
class AnimationStatus : public Component {
public:
    void Describe(Fields& fields) override;

    void DelayShow() { SlideTo({}, GameStartDelay); }
    void DelayHide() { SlideTo(OutScreenPos, 0); }
    void ShowAtOnce() { JumpTo({}); }
    void HideAtOnce() { JumpTo(OutScreenPos); }

    Vec2 OutScreenPos;
    float GameStartDelay = 0;

private:
    void SlideTo(Vec2 position, float delay);
    void JumpTo(Vec2 position);

    Tween slide;
};

enum class PanelType { Activity, Pig, Rank };
enum class UiElementAnimType { Move, Fade };

/// A side panel. A `BaseUIManager` makes it follow "MapPanelAnim".
class BaseElementUI : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void MoveIn() { MoveTo(endPositionX); }
    virtual void MoveOut() { MoveTo(startPositionX); }
    virtual void FadeIn() { FadeTo(1); }
    virtual void FadeOut() { FadeTo(0); }

private:
    void MoveTo(float x);
    void FadeTo(float alpha);

    float moveDuration = 1;
    float fadeDuration = 1;
    float startPositionX = 330;
    float endPositionX = 0;
    Tween moveTween, fadeTween;
};

/// Slides the coin balance and the score off the right edge of the canvas that all scenes share, and back. Off the
/// edge the balance is put away too, so that coins in flight take the display of the screen for their target.
class TogetherCanvasController : public Component {
public:
    /// The last one created.
    static inline Ref<TogetherCanvasController> instance;

    void Describe(Fields& fields) override;
    void ShowSettingButton() { buttonSetting->SetScale(1); }
    void HideSettingButton() { buttonSetting->SetScale(0); }

protected:
    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    void OnSetRubyBalance(bool show, bool atOnce);
    void OnMapAlphaChange(float alpha) { OnSetRubyBalance(alpha != 0, false); }
    void OnHideScoreSlide();
    void PutBalanceAway();

    /// Both are shown at their parent's pivot.
    Ref<SceneObject> rubyBalanceTrans, scoreTrans;
    Ref<SceneObject> buttonSetting;
    float hiddenX = 330;
    Tween slide;
};

}  // namespace pemmle
