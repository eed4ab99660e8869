// Small components for catching the pointer without writing a handler class.
#pragma once

#include "engine/input/pointer.h"

namespace pemmle {

/// Announces presses on its object's pictures, or on its `Blocker` or `Button`.
class PointerEvents : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }

    Signal<const PointerEvent&> onDown, onUp, onClick;
};

/// Announces drags. It is apart from `PointerEvents` because it takes them away from a scroll view above.
class DragEvents : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }

    Signal<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;
};

/// An invisible rectangle that keeps pointer events from what is drawn under it.
class Blocker : public Component, public HitArea {};

/// A blocker for what lies above the whole game. While it runs, the game's raw pointer and keys (see input.h) are
/// silent too; widgets on top of it work as ever.
class InputShield : public Blocker {
public:
    /// The back key, for the newest shield only.
    Signal<> onBack;
    /// It only answers the back key, and a key wakes the game.
    double StillFor() const override { return kStillForever; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::int64_t raisedInFrame = 0;
};

}  // namespace pemmle
