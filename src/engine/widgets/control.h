// What buttons, toggles, sliders and input fields share.
#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/layout/fields.h"

namespace pemmle {

/// A control's own rectangle catches the pointer. Its press motion and its dimming go through the object's accent,
/// so they leave scale, colours and tweens alone. A subclass that overrides a hook calls the base's.
class Control : public Component, public PressHandler, public HitArea {
public:
    void Describe(Fields& fields) override;

    /// Running and `interactable`, with no canvas group above that forbids it.
    bool IsUsable() const;

    void OnPointerDown(const PointerEvent&) override { pressed = IsUsable(); }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }

    /// Still once its press and its dimming have settled.
    double StillFor() const override;

    /// Whenever a control is clicked, with its `sound`; not for one that is silent.
    static Signal<const std::string&>& SoundRequested();

    /// When false the control still catches the pointer, but does nothing.
    bool interactable = true;
    /// Whether it shrinks a little while pressed. One as large as the window never does.
    bool shrinks = true;
    /// Whether it fades while not `interactable`.
    bool dims = true;
    std::string sound;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    bool IsPressed() const { return pressed; }
    void RequestSound() const;

private:
    float WantedScale() const;
    float WantedOpacity() const;

    bool pressed = false;
    bool shown = false;
};

}  // namespace pemmle
