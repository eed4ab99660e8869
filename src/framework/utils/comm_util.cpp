/*
 * Provides small scene and interface helpers that show and hide objects, fit text to labels, move
 * scroll views, vary numbers and destroy effect objects after a delay. Most stand alone and keep
 * no state. ScrollToCenter builds on the others: it measures with TransformBoundsTo, converts the
 * distance with NormalizeScrollDistance and leaves the movement to GlideTo.
 */
#include "framework/utils/comm_util.h"

#include "engine/core/screen.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/tween.h"
#include "engine/widgets/scroll_view.h"
#include "framework/runtime/timer.h"

namespace pemmle {
namespace {

/// The characters that make way for the ellipsis.
constexpr int kEllipsisRoom = 3;
constexpr float kScrollTime = 0.3f;
/// Heights of the screen, in widths.
constexpr float kPadBelow = 1.4f;
constexpr float kTallFrom = 2;

void GlideTo(ScrollView& view, float position) {
    Tween::Value(view.VerticalPosition(), position, kScrollTime, {&view, &ScrollView::SetVerticalPosition});
}

/// How many characters fit, of a text that as a whole does not.
int VisibleCharacters(Text& label, const std::string& value) {
    // Halves the gap between a count that fits and one that does not. Of 10 characters with room
    // for 6, it tries 5, 7 and 6. The label is left with the last trial text, so the caller has to
    // set it again.
    int fitting = 0;
    int tooMany = static_cast<int>(DecodeUtf8(value).size());
    while (tooMany - fitting > 1) {
        int count = (fitting + tooMany) / 2;
        label.SetText(FirstCharacters(value, count));
        (label.Overflows() ? tooMany : fitting) = count;
    }
    return fitting;
}

}  // namespace

PEMMLE_COMPONENT(DelayDestroy);

void CommUtil::SetActive(Ref<Component> component, bool active) {
    if (component) component->Object().SetActive(active);
}

void CommUtil::SetParentActive(Ref<Component> component, bool active) {
    if (component && component->Object().Parent()) component->Object().Parent()->SetActive(active);
}

void CommUtil::SetParent2Active(Ref<Component> component, bool active) {
    Ref<SceneObject> parent = component ? component->Object().Parent() : nullptr;
    if (parent && parent->Parent()) parent->Parent()->SetActive(active);
}

void CommUtil::SetVisible(CanvasGroup& group, bool visible) {
    group.alpha = visible ? 1 : 0;
    group.interactable = group.blocksRaycasts = visible;
}

bool CommUtil::IsPad() {
    return Screen::Size().y / Screen::Size().x < kPadBelow;
}

bool CommUtil::IsSpecialScreen() {
    return Screen::Size().y / Screen::Size().x >= kTallFrom;
}

float GameExtensions::Delta(float number, float delta) {
    return number + Random::Range(-delta, delta);
}

float GameExtensions::DeltaPercent(float number, float percent) {
    // The absolute value keeps the range in order for negative numbers: -10 with 0.2 gives -12 to
    // -8.
    return Delta(number, std::abs(number * percent));
}

void GameExtensions::LookAt2D(SceneObject& object, Vec2 target, float angle) {
    Vec2 way = target - object.WorldPosition();
    // The rotation that comes from the parents. It is subtracted below because SetRotation takes
    // the object's own share.
    float inherited = object.WorldRotation() - object.Rotation();
    // The angle from atan2 starts at the x axis while the object's top points along y, hence the
    // 90: a target straight above gives 90 - 90 = 0.
    object.SetRotation(Degrees(std::atan2(way.y, way.x)) - 90 + angle - inherited);
}

void CExtension::SetTimeText(Text& label, std::string_view prefix, int seconds) {
    label.SetText(fmt::format("{}{:02}:{:02}", prefix, seconds / 60 % 60, seconds % 60));
}

void CExtension::SetText(Ref<SceneObject> object, std::string value) {
    if (Text* label = object ? object->First<Text>() : nullptr) label->SetText(std::move(value));
}

void MethodExtension::SetTextWithEllipsis(Text& label, const std::string& value) {
    label.SetText(value);
    if (value.empty() || !label.Overflows()) return;
    // With room for 6 characters, 3 stay in front of the ellipsis; with room for 2, only the
    // ellipsis is shown.
    int kept = std::max(VisibleCharacters(label, value) - kEllipsisRoom, 0);
    label.SetText(FirstCharacters(value, kept) + "…");
}

void MethodExtension::ScrollToTop(ScrollView& view) {
    GlideTo(view, 1);
}

void MethodExtension::ScrollToBottom(ScrollView& view) {
    view.SetNormalizedPosition({});
}

Rect MethodExtension::TransformBoundsTo(Ref<SceneObject> source, const SceneObject& target) {
    // Goes from the source's space to the world and from there into the target's space.
    return source ? (target.LocalToWorld().Inverse() * source->LocalToWorld()).Bounds(source->LocalRect()) : Rect{};
}

float MethodExtension::NormalizeScrollDistance(const ScrollView& view, int axis, float distance) {
    float range = (TransformBoundsTo(view.content, view.Viewport()).Size() - view.Viewport().Size())[axis];
    return range > 0 ? distance / range : 0;
}

void MethodExtension::ScrollToCenter(ScrollView& view, SceneObject& target) {
    // Positive when the target lies below the middle of the viewport, which lowers the position,
    // since 1 is the top and 0 the bottom.
    float offCentre = view.Viewport().LocalRect().Center().y - TransformBoundsTo(target, view.Viewport()).Center().y;
    GlideTo(view, Clamp01(view.VerticalPosition() - NormalizeScrollDistance(view, 1, offCentre) - 0.5f));
}

void DelayDestroy::Describe(Fields& fields) {
    fields("dlayTime", delayTime);
}

void DelayDestroy::OnStart() {
    Timer::Schedule(this, delayTime, [this] { Destroy(Object()); });
}

void DelayDestroy::OnDisable() {
    Destroy(Object());
}

}  // namespace pemmle
