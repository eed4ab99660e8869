#include "ui/widgets/button_cd.h"

#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"

namespace pemmle {

PEMMLE_COMPONENT(ButtonCD);

Button& GetOrAddPlainButton(SceneObject& object) {
    if (Ref<Button> button = object.Get<Button>()) return *button;
    auto& added = object.Add<Button>();
    added.shrinks = added.dims = false;
    return added;
}

void ButtonCD::Describe(Fields& fields) {
    fields("cdTime", cdTime);
}

void ButtonCD::OnStart() {
    Ref<Button> button = GetOrAddPlainButton(Object());
    button->onClick.Add({this, [this, button] { DoButtonCD(button, cdTime); }});
}

void ButtonCD::DoButtonCD(Ref<Button> btn, float cdTime) {
    if (!btn) return;
    btn->interactable = false;
    // Not the button's own routine: that would end when the button is hidden, and leave it dead.
    Timer::Schedule(Loom::Current(), cdTime, {btn.Get(), [btn] { btn->interactable = true; }});
}

}  // namespace pemmle
