/*
 * Turns pointer events into sounds, layout handlers and signals for a push button and a two-state
 * box. Both ask their base whether input counts at the moment, and both request the sound before
 * they tell anyone of the click.
 */
#include "engine/widgets/button.h"

namespace pemmle {

PEMMLE_COMPONENT(Button);
PEMMLE_COMPONENT(Toggle);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", clickHandler);
}

void Button::Click() {
    if (!IsUsable()) return;
    RequestSound();
    Guarded([this] { clickHandler(); });
    onClick();
}

void Button::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (IsPressed()) onDown();
}

void Button::OnPointerUp(const PointerEvent& event) {
    // Read before the base call, which clears the flag; read after it, `onUp` would never fire.
    bool wasPressed = IsPressed();
    Control::OnPointerUp(event);
    if (wasPressed) onUp();
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", isOn);
    fields("on", on);
    fields("off", off);
    fields("onValueChanged", valueHandler);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    // State and visuals change first, so a listener already sees the new value.
    SetIsOnSilently(value);
    valueHandler(value ? "true" : "false");
    onValueChanged(value);
}

void Toggle::SetIsOnSilently(bool value) {
    isOn = value;
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    RequestSound();
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    SetIsOnSilently(isOn);
}

}  // namespace pemmle
