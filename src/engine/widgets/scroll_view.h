// A window onto a larger content, moved by dragging or by the wheel. Give the viewport a mask to clip it.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/layout/fields.h"

namespace pemmle {

/// Views nest: a drag goes to the innermost view that scrolls in its direction.
class ScrollView : public DragEvents, public WheelHandler, public HitArea {
public:
    /// What happens at the content's ends.
    enum class Movement { Elastic, Clamped, Unrestricted };

    void Describe(Fields& fields) override;

    /// `viewport`, or else this object.
    SceneObject& Viewport() const { return viewport ? *viewport : Object(); }

    /// 0 shows the content's left or bottom end, 1 its right or top end. Setting it stops the movement on that axis.
    Vec2 NormalizedPosition() const { return {Normalized(0), Normalized(1)}; }
    void SetNormalizedPosition(Vec2 value);
    float HorizontalPosition() const { return Normalized(0); }
    void SetHorizontalPosition(float value) { SetNormalized(0, value); }
    float VerticalPosition() const { return Normalized(1); }
    void SetVerticalPosition(float value) { SetNormalized(1, value); }

    bool IsDragging() const { return dragging; }
    void StopMovement() { velocity = {}; }

    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;
    void OnTouched() override { StopMovement(); }

    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  ///< about the seconds that springing back takes
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< the part of the speed that is left after a second
    float wheelStep = 140;            ///< units a notch; 0 ignores the wheel
    Vec2 velocity;                    ///< of the content, in units a second

    /// With the normalised position, at the end of a frame in which the content moved or changed size.
    Signal<Vec2> onValueChanged;

    /// Still when neither the finger nor its own momentum moves it, and it has told of where it is.
    double StillFor() const override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// In the viewport's space, and grown to the viewport's size where it is smaller.
    Rect ContentBounds() const;
    /// How far the content would be past its ends after moving by `shift`.
    float Overshoot(int axis, float shift = 0) const;
    void Shift(int axis, float distance);
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    void Coast(int axis, float seconds);
    void AnnounceChange();

    Handler valueHandler;
    bool dragging = false;
    Vec2 pointerAtDragStart;
    Vec2 contentAtDragStart;
    Vec2 lastPosition;
    Rect lastBounds;
};

}  // namespace pemmle
