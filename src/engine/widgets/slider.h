// A value shown as a bar. Most are progress bars, so the player can move one only when it says `interactable="true"`.
#pragma once

#include "engine/widgets/control.h"

namespace pemmle {

class Slider : public Control, public DragHandler {
public:
    Slider() { interactable = shrinks = dims = false; }
    void Describe(Fields& fields) override;

    float Value() const { return value; }
    /// Keeps it within the range, and tells the listeners when that is a change.
    void SetValue(float wanted);
    /// From 0 at `minValue` to 1 at `maxValue`.
    float Fraction() const;

    bool CatchesPointer() const override { return interactable; }
    bool WantsDrag(const PointerEvent&) const override { return IsUsable(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Grows upwards, and not to the right.
    bool vertical = false;
    /// An image or shape with a `fill` gets its amount set; any other object is stretched over that part of its parent.
    Ref<SceneObject> fill;
    /// Moves from one end of its parent to the other.
    Ref<SceneObject> handle;

    Signal<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    int Axis() const { return vertical ? 1 : 0; }
    void Show();

    float value = 0;
    Handler valueHandler;
};

}  // namespace pemmle
