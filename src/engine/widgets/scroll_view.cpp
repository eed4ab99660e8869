/*
 * Moves a content object inside a viewport by drag, wheel, code or its own momentum. Each of these
 * changes the content's anchored position through `Shift`, mostly after `Overshoot` has told how
 * far the move would pass an end. Drags and wheel steps act at once; the late update then measures
 * the drag's speed, or lets the content coast or spring back, and finally announces a change of
 * bounds. The speed measured during a drag is what `Coast` starts from after release.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/widgets/layout_groups.h"

namespace pemmle {
namespace {

constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.01f;
/// How quickly the measured speed of a drag follows the pointer, per second.
constexpr float kSpeedResponse = 10;

/// How far the content gives when pulled `pull` past its end: ever less, and never the whole view.
float Stretch(float pull, float viewSize) {
    constexpr float kGive = 0.55f;
    float give = std::abs(pull) * kGive;
    // In a view of 100, a pull of 100 gives 55 * 100 / 155, about 35, and a pull of 1000 about 85.
    // The test for 0 also avoids 0 / 0 in an empty view.
    return give > 0 ? std::copysign(give * viewSize / (give + viewSize), pull) : 0;
}

}  // namespace

PEMMLE_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("viewport", viewport);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("movement", movement);
    fields("elasticity", elasticity);
    fields("inertia", inertia);
    fields("decelerationRate", decelerationRate);
    fields("wheelStep", wheelStep);
    fields("onValueChanged", valueHandler);
}

// ---- Geometry

Rect ScrollView::ContentBounds() const {
    // Composed downwards, because a window that opens from scale 0 has no usable world transform.
    Affine toViewport;
    for (Ref<SceneObject> at = content; at && at.Get() != &Viewport() && at->Parent(); at = at->Parent()) {
        toViewport = at->Place().MatrixIn(at->Parent()->LocalRect()) * toViewport;
    }
    Rect bounds = toViewport.Bounds(content->LocalRect());
    for (int axis : {0, 1}) {
        // Content smaller than the view is widened to fill it, split by the pivot: 200 in a view
        // of 300 with pivot 0.5 gains 50 on each side. It thus has nothing hidden and rests where
        // its pivot puts it.
        float lack = std::max(Viewport().Size()[axis] - bounds.Size()[axis], 0.0f);
        bounds.min[axis] -= lack * content->Place().pivot[axis];
        bounds.max[axis] += lack * (1 - content->Place().pivot[axis]);
    }
    return bounds;
}

float ScrollView::Overshoot(int axis, float shift) const {
    if (movement == Movement::Unrestricted) return 0;
    Rect view = Viewport().LocalRect();
    Rect bounds = ContentBounds();
    float gapBefore = bounds.min[axis] + shift - view.min[axis];
    float gapAfter = bounds.max[axis] + shift - view.max[axis];
    // Signed so that subtracting it from the shift stops at the end: flush content shifted by 20
    // yields 20. Tiny gaps count as none, or rounding would keep the view awake.
    return gapBefore > kRestDistance ? gapBefore : gapAfter < -kRestDistance ? gapAfter : 0;
}

void ScrollView::Shift(int axis, float distance) {
    content->Place().anchoredPosition[axis] += distance;
}

float ScrollView::Normalized(int axis) const {
    if (!content) return 0;
    Rect view = Viewport().LocalRect();
    Rect bounds = ContentBounds();
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    // 0 when the left or bottom edges meet, 1 at the other end. A view from 0 to 100 over content
    // from -50 to 250 gives 50 / 200 = 0.25.
    return hidden > kRestDistance ? (view.min[axis] - bounds.min[axis]) / hidden : 0;
}

void ScrollView::SetNormalized(int axis, float value) {
    if (!content) return;
    RebuildLayout(*content);  // a list is often filled and scrolled in one go
    Rect view = Viewport().LocalRect();
    Rect bounds = ContentBounds();
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    // Solves the formula in `Normalized` for the content's edge and moves by the difference.
    Shift(axis, view.min[axis] - value * hidden - bounds.min[axis]);
    velocity[axis] = 0;
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    for (int axis : {0, 1}) SetNormalized(axis, value[axis]);
}

// ---- The pointer

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    // The larger movement picks the axis; a tie counts as vertical.
    return Scrolls(std::abs(event.delta.x) > std::abs(event.delta.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsRunning()) return;
    dragging = true;
    // Where the pointer was before this event's movement, so the distance that started the drag is
    // not lost.
    pointerAtDragStart = Viewport().ToLocal(Screen::ScreenToWorld(event.position - event.delta));
    contentAtDragStart = lastPosition = content->AnchoredPosition();
    DragEvents::OnBeginDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || !content) return;
    // Worked out from the start of the drag, not from the last event, so the stretch does not
    // build up on itself.
    Vec2 wanted = contentAtDragStart + event.PositionIn(Viewport()) - pointerAtDragStart;
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        float shift = wanted[axis] - content->AnchoredPosition()[axis];
        float past = Overshoot(axis, shift);
        float give = movement == Movement::Elastic ? Stretch(past, Viewport().Size()[axis]) : 0;
        // Takes off all that lies past the end, then adds back the damped part, which is 0 unless
        // the movement is elastic.
        Shift(axis, shift - past + give);
    }
    DragEvents::OnDrag(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // Reports an end only for a drag that was accepted and not cut short by disabling.
    if (std::exchange(dragging, false)) DragEvents::OnEndDrag(event);
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    if (!content || dragging || wheelStep == 0 || (!horizontal && !vertical)) return false;
    Vec2 shift = -event.wheel * wheelStep;
    if (!vertical) shift.x -= shift.y;  // most mice have only the one wheel
    for (int axis : {0, 1}) {
        // The wheel stops right at the end, even in an elastic view.
        if (Scrolls(axis)) Shift(axis, shift[axis] - Overshoot(axis, shift[axis]));
    }
    StopMovement();
    return true;
}

// ---- Each frame

void ScrollView::LateUpdate() {
    if (!content) return;
    if (float seconds = Time::UnscaledDelta(); seconds > 0) {
        if (dragging) {
            Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
            // Smoothed over several frames, so one uneven frame does not set the speed at release;
            // a frame of 1/60 second moves it a sixth of the way.
            velocity = Lerp(velocity, speed, Clamp01(seconds * kSpeedResponse));
        } else {
            for (int axis : {0, 1}) {
                if (Scrolls(axis)) Coast(axis, seconds);
            }
        }
    }
    // Stored after coasting, so `StillFor` notices if anything else moves the content later.
    lastPosition = content->AnchoredPosition();
    AnnounceChange();
}

void ScrollView::Coast(int axis, float seconds) {
    float& speed = velocity[axis];
    if (float past = Overshoot(axis); past != 0 && movement == Movement::Elastic) {
        // A critically damped spring, solved exactly so that a long frame cannot make it swing.
        float stiffness = 2 / std::max(elasticity, 0.001f);
        float drift = (speed + stiffness * past) * seconds;
        float decay = std::exp(-stiffness * seconds);
        float next = (past + drift) * decay;
        speed = (speed - stiffness * drift) * decay;
        // Ends the spring within 0.1 of the edge or once it crosses it, so it comes to rest.
        if (std::abs(next) < kRestDistance * 10 || next * past < 0) next = speed = 0;
        Shift(axis, next - past);
        return;
    }
    // The rate is what remains after a second, whatever the frame rate: at 0.25, half a second
    // leaves half the speed.
    speed *= inertia ? std::pow(decelerationRate, seconds) : 0;
    if (std::abs(speed) < kRestSpeed) speed = 0;
    float shift = speed * seconds;
    // Only clamped content stops here; elastic content may run past the end and is sprung back
    // from the next frame on.
    if (float past = Overshoot(axis, shift); past != 0 && movement == Movement::Clamped) {
        shift -= past;
        speed = 0;
    }
    Shift(axis, shift);
}

double ScrollView::StillFor() const {
    if (!content) return kStillForever;
    bool springs = movement == Movement::Elastic && (Overshoot(0) != 0 || Overshoot(1) != 0);
    bool moves = dragging || velocity != Vec2{} || springs || content->AnchoredPosition() != lastPosition;
    // Bounds not yet announced also count as movement, so content that changes size gets its late
    // update.
    return moves || ContentBounds() != lastBounds ? 0 : kStillForever;
}

void ScrollView::AnnounceChange() {
    Rect bounds = ContentBounds();
    // Compares bounds rather than positions, so a resized content is announced as well. The new
    // bounds are stored before the listeners run.
    if (std::exchange(lastBounds, bounds) == bounds) return;
    Vec2 position = NormalizedPosition();
    if (valueHandler) valueHandler(fmt::format("{} {}", position.x, position.y));
    onValueChanged(position);
}

void ScrollView::OnDisable() {
    // Any drag events that still arrive are then ignored.
    dragging = false;
    StopMovement();
}

}  // namespace pemmle
