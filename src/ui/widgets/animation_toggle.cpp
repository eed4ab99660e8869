/*
 * Keeps on/off states and shows them through an animator, a pair of objects or a picture. A click
 * on a switch goes through SetIsOn, which updates the objects, tells the listeners and then has
 * the group turn the other switches off.
 */
#include "ui/widgets/animation_toggle.h"

#include "engine/motion/animator.h"
#include "ui/widgets/button_cd.h"

namespace pemmle {

PEMMLE_COMPONENT(AnimationToggle);
PEMMLE_COMPONENT(SwitchButton);
PEMMLE_COMPONENT(SwitchButtonGroup);
PEMMLE_COMPONENT(SlideCaseButton);

void AnimationToggle::Describe(Fields& fields) {
    fields("isOn", isOn);
}

void AnimationToggle::OnEnable() {
    // SetIsOn only stores the value while the component is not running; this brings the animator
    // up to date.
    Object().Get<Animator>()->SetBool("ON", isOn);
}

void AnimationToggle::SetIsOn(bool value) {
    if (std::exchange(isOn, value) == value || !IsRunning()) return;
    Object().Get<Animator>()->SetTrigger(isOn ? "OFFtoON" : "ONtoOFF");
}

void SwitchButtonGroup::Register(SwitchButton& btn) {
    btnList.emplace_back(btn);
}

void SwitchButtonGroup::OnSelectBtn(const SwitchButton& btn) {
    // Walks a copy, since a listener may register another switch and so change the list.
    for (const auto& other : std::vector(btnList)) {
        if (other && other.Get() != &btn) other->SetIsOn(false);
    }
}

void SwitchButton::Describe(Fields& fields) {
    fields("on", on);
    fields("off", off);
    fields("group", group);
    fields("isOn", isOn);
    fields("canClick", canClick);
}

void SwitchButton::OnStart() {
    if (group) group->Register(*this);
    if (canClick) {
        Button& button = GetOrAddPlainButton(Object());
        button.onClick.Clear();
        button.onClick.Add({this, &SwitchButton::Click});
    }
    UpdateButtons();
}

void SwitchButton::SetIsOn(bool value) {
    isOn = value;
    UpdateButtons();
    onValueChanged(isOn);
    // Switching off does not come back to the group, which ends the recursion. In a group of A, B
    // and C, turning B on tells B's listeners true, then those of A and C false.
    if (group && isOn) group->OnSelectBtn(*this);
}

void SwitchButton::Click() {
    // In a group the switch that is on cannot be clicked off, and `onClick` stays silent.
    if (group && isOn) return;
    SetIsOn(!isOn);
    onClick(isOn);
}

void SwitchButton::UpdateButtons() {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

void SlideCaseButton::Describe(Fields& fields) {
    fields("image", image);
    fields("useSprite", useSprite);
    fields("activeSprite", activeSprite);
    fields("inActiveSprite", inActiveSprite);
    fields("ActiveColor", activeColor);
    fields("NormalColor", normalColor);
    fields("toggle", toggle);
    fields.Handler("ChangeButtonStatus", this, &SlideCaseButton::ChangeButtonStatus);
}

void SlideCaseButton::ChangeButtonStatus() {
    toggle = !toggle;
    if (useSprite) {
        image->sprite = toggle ? activeSprite : inActiveSprite;
    } else {
        image->color = toggle ? activeColor : normalColor;
    }
    (toggle ? actNormal : actOnFocus)();
}

}  // namespace pemmle
