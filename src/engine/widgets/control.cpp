/*
 * Decides whether a control may react and animates its accent towards the look that its state
 * calls for. Pointer and enable hooks only set flags; each late update derives the wanted scale
 * and opacity from them and moves the accent part of the way there. `StillFor` compares the accent
 * with the same wanted values, so both sides must come from the same two functions.
 */
#include "engine/widgets/control.h"

#include "engine/core/time.h"
#include "engine/draw/canvas.h"

namespace pemmle {
namespace {

constexpr float kPressedScale = 0.92f;
/// A wide control shrinks by no more than this many world units, or a list row would lurch.
constexpr float kMostShrink = 0.16f;
constexpr float kDimmedOpacity = 0.5f;
/// The part of the way that is covered in a second; more than 1, as it takes but a few frames.
constexpr float kResponse = 16;

void Approach(float& value, float target) {
    constexpr float kCloseEnough = 0.004f;
    value = Lerp(value, target, Clamp01(kResponse * Time::UnscaledDelta()));
    // Lands exactly on the target, as `StillFor` compares with ==.
    if (std::abs(value - target) < kCloseEnough) value = target;
}

}  // namespace

void Control::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("shrinks", shrinks);
    fields("dims", dims);
    fields("sound", sound);
}

bool Control::IsUsable() const {
    if (!IsRunning() || !interactable) return false;
    // Starts at the control's own object, so a group beside it counts too; a disabled group
    // forbids nothing.
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        auto* group = object->First<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

Signal<const std::string&>& Control::SoundRequested() {
    static Signal<const std::string&> signal;
    return signal;
}

void Control::RequestSound() const {
    if (!sound.empty()) SoundRequested()(sound);
}

void Control::OnEnable() {
    shown = false;
}

void Control::LateUpdate() {
    Accent& accent = Object().accent;
    // The first update after enabling takes the opacity at once, so a dimmed control does not
    // visibly fade on appearing.
    if (!std::exchange(shown, true)) accent.opacity = WantedOpacity();
    Approach(accent.scale, WantedScale());
    Approach(accent.opacity, WantedOpacity());
}

double Control::StillFor() const {
    const Accent& accent = Object().accent;
    return shown && accent.scale == WantedScale() && accent.opacity == WantedOpacity() ? kStillForever : 0;
}

void Control::OnDisable() {
    pressed = false;
    Object().accent = {};
}

float Control::WantedScale() const {
    if (!pressed || !shrinks) return 1;
    Vec2 size = Object().WorldRect().Size();
    Vec2 window = Screen::Size() / Screen::PixelsPerWorldUnit();
    bool isBackdrop = size.x * size.y > window.x * window.y / 2;
    // The longer side decides: 4 units give 1 - 0.16 / 4 = 0.96, while 1 unit would give 0.84 and
    // is held at 0.92.
    return isBackdrop ? 1 : std::max(kPressedScale, 1 - kMostShrink / std::max({size.x, size.y, kMostShrink}));
}

float Control::WantedOpacity() const {
    return dims && !interactable ? kDimmedOpacity : 1;
}

}  // namespace pemmle
