/*
 * Turns each frame's raw pointer state into calls on scene components. `Pointer::Update` begins
 * the input frame and passes a press, a move or a release to the one `touch`, which remembers the
 * object that took the press and the one being dragged. What lies under the pointer is found with
 * a `HitMap`, built afresh for a press, a wheel event or the release of a pressed object. From the
 * object hit, the search climbs through the parents to a running handler.
 */
#include "engine/input/pointer.h"

#include "engine/draw/graphic.h"
#include "engine/input/hit_filter.h"
#include "engine/input/input.h"

namespace pemmle {
namespace {

template <class Handler>
std::vector<Handler*> RunningOn(const Ref<SceneObject>& object) {
    std::vector<Handler*> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        auto* handler = component->IsRunning() ? dynamic_cast<Handler*>(component.get()) : nullptr;
        if (handler) handlers.push_back(handler);
    }
    return handlers;
}

/// The object or its nearest ancestor that has a running `Handler`.
template <class Handler>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
    while (object && RunningOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // A null object gives an empty list, so `Touch` can send to a target that it does not have.
    for (Handler* handler : RunningOn<Handler>(object)) {
        Guarded([&] { (handler->*method)(event); });
    }
}

bool IsHittable(const DrawnObject& drawn) {
    if (!drawn.blocksRaycasts) return false;
    return std::ranges::any_of(drawn.object->Components(), [](const auto& component) {
        if (!component->IsRunning()) return false;
        if (auto* area = dynamic_cast<HitArea*>(component.get())) return area->CatchesPointer();
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        return graphic && graphic->raycastTarget;
    });
}

bool PassesFilters(SceneObject& object, Vec2 world) {
    return std::ranges::all_of(RunningOn<HitFilter>(object),
                               [&](const HitFilter* filter) { return filter->AcceptsPoint(object.ToLocal(world)); });
}

/// One touch, from its press to its release.
class Touch {
public:
    void Press(Vec2 position) {
        event = {.position = position, .pressPosition = position, .hit = HitMap().ObjectAt(position)};
        for (auto object = event.hit; object; object = object->Parent()) {
            for (HitArea* area : RunningOn<HitArea>(object)) area->OnTouched();
        }
        pressed = Nearest<PressHandler>(event.hit);
        Send(pressed, &PressHandler::OnPointerDown, event);
    }

    void Move(Vec2 position) {
        event.delta = position - event.position;
        event.position = position;
        // With a threshold of 10 pixels, a move to 6 pixels from the press sends nothing, and the
        // next, to 12, begins the drag with a delta of 12, which `OnDrag` then gets as well. The
        // deltas of a drag thus add up to the whole way from the press.
        if (!wandered && Distance(position, event.pressPosition) > Pointer::DragThreshold()) BeginDrag();
        if (event.delta != Vec2{}) Send(dragged, &DragHandler::OnDrag, event);
    }

    // The target is looked up anew, so a press that began on one child of a button and ends on
    // another still clicks.
    void Release() {
        event.delta = {};
        // Asked first, because what hears of the release may move or reorder the target.
        bool clicked = pressed && HitMap().PressTargetAt(event.position) == pressed;
        Send(pressed, &PressHandler::OnPointerUp, event);
        if (clicked) Send(pressed, &PressHandler::OnPointerClick, event);
        Send(dragged, &DragHandler::OnEndDrag, event);
        *this = {};
    }

private:
    void BeginDrag() {
        wandered = true;
        // `WantsDrag` is given this event, so the whole way from the press must be in it before a
        // target is sought.
        event.delta = event.position - event.pressPosition;
        dragged = DragTarget();
        if (!dragged) return;
        // Once `pressed` is null, the release sends no second `OnPointerUp` and no click. An
        // object that takes both press and drag keeps its press, and can still be clicked.
        if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }

    /// The nearest object that wants the drag. When none does it goes to the outermost, to which a drag that began
    /// askew still matters.
    Ref<SceneObject> DragTarget() const {
        auto wants = [this](const DragHandler* handler) { return handler->WantsDrag(event); };
        Ref<SceneObject> target;
        for (auto next = Nearest<DragHandler>(event.hit); next; next = Nearest<DragHandler>(next->Parent())) {
            target = next;
            if (std::ranges::all_of(RunningOn<DragHandler>(target), wants)) break;
        }
        return target;
    }

    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool wandered = false;
};

void SendWheel(const Input::Frame& input) {
    PointerEvent event{.position = input.position, .wheel = input.wheel, .hit = HitMap().ObjectAt(input.position)};
    for (auto object = event.hit; object; object = object->Parent()) {
        for (WheelHandler* handler : RunningOn<WheelHandler>(object)) {
            // The first handler to return true ends the search, even for others on the same
            // object.
            if (handler->OnWheel(event)) return;
        }
    }
}

Touch touch;

}  // namespace

HitMap::HitMap() {
    std::vector<DrawnObject> all = ObjectsInDrawOrder();
    // Reversed, so that the first match in `ObjectAt` is the topmost.
    std::copy_if(all.rbegin(), all.rend(), std::back_inserter(frontToBack), IsHittable);
}

Ref<SceneObject> HitMap::ObjectAt(Vec2 screen) const {
    Vec2 world = Screen::ScreenToWorld(screen);
    for (const DrawnObject& drawn : frontToBack) {
        if (!PassesFilters(*drawn.object, world)) continue;
        if (drawn.Contains(world)) return drawn.object;
        // A pressed button is drawn smaller, but must not shrink away from the finger.
        bool shrunk = drawn.object->accent.scale < 1 && !drawn.toWorld.Bounds(drawn.rect).Empty();
        // The clip still counts here, so a masked part of the full rectangle cannot be hit.
        if (shrunk && drawn.clip.Contains(world) && drawn.rect.Contains(drawn.object->ToLocal(world)))
            return drawn.object;
    }
    return nullptr;
}

Ref<SceneObject> HitMap::PressTargetAt(Vec2 screen) const {
    return Nearest<PressHandler>(ObjectAt(screen));
}

float Pointer::DragThreshold() {
    constexpr float kWorldUnits = 0.1f;
    return kWorldUnits * Screen::PixelsPerWorldUnit();
}

void Pointer::Update() {
    Input::BeginFrame();
    // Shields hide input from the game's getters, not from these events, so widgets go on working
    // under a shield.
    const Input::Frame& input = Input::Unshielded();
    // A frame with a press is also held, so the press is tested first. The release needs no
    // position, as the last `Move` has already stored it.
    if (input.pressed) {
        touch.Press(input.position);
    } else if (input.held) {
        touch.Move(input.position);
    } else if (input.released) {
        touch.Release();
    }
    if (input.wheel != Vec2{}) Guarded([&] { SendWheel(input); });
}

}  // namespace pemmle
