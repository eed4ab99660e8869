// Behaviours for the button on the same object.
#pragma once

#include "engine/motion/tween.h"
#include "engine/widgets/button.h"

namespace pemmle {

/// Hands the clicks to a subclass.
class MyButton : public Component {
public:
    virtual void OnButtonClick() {}

protected:
    void OnStart() override;

    Ref<Button> button;
};

/// A button that shakes when it is clicked.
class ScaleButton : public Button {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { onClick.Add({this, &ScaleButton::Shake}); }

private:
    void Shake();

    Vec2 scaleStrength{0.4f, 0.4f};
    Tween shake;
};

enum class ButtonPopUpAni { DailyButton, InfoButton, RankListButton, ThemeBtn };

/// Pops its button up the first time that it is shown on an install.
class ButtonPopUpAnimation : public Component {
public:
    void PlayAni(ButtonPopUpAni which, float waitTime);
};

}  // namespace pemmle
