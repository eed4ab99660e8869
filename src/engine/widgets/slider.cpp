/*
 * Keeps a number within a range and draws it as a bar. A drag turns the pointer's place along the
 * track into a value for SetValue, which limits it, redraws through Show and only then calls the
 * listeners.
 */
#include "engine/widgets/slider.h"

#include "engine/draw/image.h"

namespace pemmle {

PEMMLE_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("wholeNumbers", wholeNumbers);
    fields("value", value);
    fields("vertical", vertical);
    fields("fill", fill);
    fields("handle", handle);
    fields("onValueChanged", valueHandler);
}

void Slider::SetValue(float wanted) {
    if (wholeNumbers) wanted = std::round(wanted);
    // NaN counts as minValue. OnDrag can bring one when the track has no length and it divides 0
    // by 0.
    wanted = std::isnan(wanted) ? minValue : std::max(minValue, std::min(wanted, maxValue));
    bool changed = std::exchange(value, wanted) != wanted;
    // Redrawn even without a change of value, since the public range may have moved under it.
    Show();
    if (!changed) return;
    if (valueHandler) valueHandler(fmt::to_string(wanted));
    onValueChanged(wanted);
}

float Slider::Fraction() const {
    // 3 in a range of 2 to 6 gives 0.25. An empty range gives 0 instead of dividing by zero.
    return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const SceneObject& track = handle ? *handle->Parent() : Object();
    Rect rect = track.LocalRect();
    float along = event.PositionIn(track)[Axis()] - rect.min[Axis()];
    SetValue(Lerp(minValue, maxValue, along / rect.Size()[Axis()]));
}

void Slider::OnEnable() {
    Control::OnEnable();
    Show();
}

void Slider::Show() {
    if (handle) handle->Place().anchorMin[Axis()] = handle->Place().anchorMax[Axis()] = Fraction();
    if (!fill) return;
    if (auto* graphic = fill->First<FilledGraphic>(); graphic && graphic->fill != Fill::None) {
        graphic->fillAmount = Fraction();
    } else {
        fill->Place().anchorMin[Axis()] = 0;
        fill->Place().anchorMax[Axis()] = Fraction();
    }
}

}  // namespace pemmle
