// Things to click: <Button onClick="OnBuy" sound="click"/>, and a box to tick.
#pragma once

#include "engine/widgets/control.h"

namespace pemmle {

class Button : public Control {
public:
    void Describe(Fields& fields) override;

    /// Does what a click does: the sound, the layout's handler, then `onClick`. Nothing unless the button is usable.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Signal<> onClick;
    /// A press of a usable button, and its end, wherever the pointer is by then.
    Signal<> onDown, onUp;
    /// The layout's `onClick`.
    Handler clickHandler;
};

class Toggle : public Control {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    /// Tells the listeners when that is a change.
    void SetIsOn(bool value);
    void SetIsOnSilently(bool value);

    void OnPointerClick(const PointerEvent&) override;

    Signal<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    bool isOn = false;
    /// Active in the one state or the other. Both are optional.
    Ref<SceneObject> on, off;
    Handler valueHandler;
};

}  // namespace pemmle
