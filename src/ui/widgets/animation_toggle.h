// Switches that do more than the engine's `Toggle`: one that is animated, and ones that exclude each other.
#pragma once

#include "engine/draw/image.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

/// Shows its state with the animator on its object. The piece "AnimatedSwitch" has the clips; clicks are the owner's.
class AnimationToggle : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

protected:
    void OnEnable() override;

private:
    bool isOn = false;
};

class SwitchButton;

/// Keeps one of its switches on.
class SwitchButtonGroup : public Component {
public:
    void Register(SwitchButton& btn);
    void OnSelectBtn(const SwitchButton& btn);

private:
    std::vector<Ref<SwitchButton>> btnList;
};

class SwitchButton : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    /// Tells the listeners even when that is no change.
    void SetIsOn(bool value);
    void Click();

    Signal<bool> onValueChanged, onClick;

protected:
    void OnStart() override;

private:
    void UpdateButtons();

    Ref<SceneObject> on, off;
    Ref<SwitchButtonGroup> group;
    bool isOn = false;
    bool canClick = true;
};

/// Flips a picture between two sprites, or two colours, on the handler "ChangeButtonStatus".
class SlideCaseButton : public Component {
public:
    void Describe(Fields& fields) override;
    void ChangeButtonStatus();

    /// For when it has turned on, and off.
    Action<> actNormal, actOnFocus;

private:
    Ref<Image> image;
    bool useSprite = false;
    Asset<Sprite> activeSprite, inActiveSprite;
    Color activeColor, normalColor;
    bool toggle = false;
};

}  // namespace pemmle
