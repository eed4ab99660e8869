// Pointer events. They go to the topmost thing under the pointer, or to its nearest ancestor with a running component
// that implements the matching interface. Every such component on that object hears of them.
#pragma once

#include "engine/core/screen.h"
#include "engine/draw/draw_order.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

/// Points are screen points.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< since the last frame; at the beginning of a drag, since the press
    Vec2 wheel;
    Ref<SceneObject> hit;  ///< what the press, or the wheel, landed on

    /// The pointer in an object's own space.
    Vec2 PositionIn(const SceneObject& object) const { return object.ToLocal(Screen::ScreenToWorld(position)); }
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag of some other object takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the press ended on the object that it began on.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Declining a drag that begins so leaves it to an ancestor, if one wants it. That is how scroll views nest.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every frame of the drag in which the pointer moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// False leaves the event to an ancestor.
    virtual bool OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

/// Marks a component whose rectangle the pointer hits although it draws nothing there.
class HitArea {
public:
    virtual bool CatchesPointer() const { return true; }
    /// A press has landed on this object or below it, whoever handles it.
    virtual void OnTouched() {}

protected:
    ~HitArea() = default;
};

/// What the pointer can hit, as the scene is now. Good until the frame ends.
class HitMap {
public:
    HitMap();

    /// The topmost object at a screen point that is a raycast target or a `HitArea`, and is not masked away.
    Ref<SceneObject> ObjectAt(Vec2 screen) const;
    /// The object that would be told of a press at that point.
    Ref<SceneObject> PressTargetAt(Vec2 screen) const;

private:
    std::vector<DrawnObject> frontToBack;
};

namespace Pointer {

/// How far, in pixels, a press may wander before it is a drag.
float DragThreshold();

/// For the frame loop: reads this frame's input and sends its events.
void Update();

}  // namespace Pointer
}  // namespace pemmle
