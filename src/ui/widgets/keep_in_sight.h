// What the player must always see of a play screen, and the rule that says what lies over it.
//
// The squares of the board, the letters of the wheel and the tiles carry `KeepInSight`, and so do the controls beside
// them: the buttons of the play screen, the tile game and home, the top bar, the counters and the race's tip. No guide,
// bubble, toast or button of their screen may be drawn over one, nor a control over a square, but for what a guide asks
// the player to tap. A bubble or a toast that carries `KeepsClear` moves itself to the nearest place where it lies over
// none of them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

/// Marks an object that must stay in sight. What it draws itself, and all that is drawn inside it, is its own.
class KeepInSight : public Component {
public:
    void Describe(Fields& fields) override;

    /// What of it must be seen, in the world: a label's letters, or else its box.
    struct Kept {
        Rect box;
        bool control = false;

        bool operator==(const Kept&) const = default;
    };

    /// The boxes in the world of those that are on screen now, but for `besides` and what lies in it.
    static std::vector<Rect> Boxes(const SceneObject* besides = nullptr);
    /// Those of them in a window or page, or with null in the scene itself.
    static std::vector<Rect> BoxesIn(const SceneObject* layer, const SceneObject* besides = nullptr);
    /// The same, each with whether it is a control.
    static std::vector<Kept> KeptIn(const SceneObject* layer, bool inAll, const SceneObject* besides);
    /// The window or page that an object lies in, or null for the scene itself.
    static const SceneObject* LayerOf(const SceneObject& object);

    /// A button, a counter or a tip rather than a square, a letter or a tile.
    bool IsControl() const { return control; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where it stands, in the world; one that grows in from nothing counts at its own full size from the start.
    Rect Box() const;

    bool growsIn = false;
    bool control = false;
};

/// Keeps its object, a bubble, a card or a toast, where it lies over nothing that is kept in sight. Whoever places the
/// object places it as before; in the same frame this moves it to the nearest place inside the window that is clear
/// of what is kept, of its target (which its tail may reach, unless it is kept in sight itself) and of `clearOf`,
/// straight up or down if it can, and where its tail reaches its target if there is such a place. A tail that reaches
/// it nowhere is put away, and its `arrow`, its child "Arrow" if it has one, stands beside the target in its stead and
/// points at it, where there is room clear of what is kept and of the bubble; it may lie on the target's rim. Where no
/// such place is, it keeps clear of the squares, letters and tiles alone, and where none is either, it stays where it
/// was. Its `tail`, its child "Tail" unless the layout names another, then goes to the edge that faces its `target` and
/// along it to stand level with, or above or below, the target.
class KeepsClear : public Component {
public:
    void Describe(Fields& fields) override;

    /// What the tail points at; the guide that shows the bubble may set it once it knows. Of several, such as the
    /// squares of a word, it points at the middle of them all.
    void PointAt(Ref<SceneObject> what);
    void PointAt(std::vector<Ref<SceneObject>> what);
    /// Also keeps clear of these, such as the buttons that the guide's other bubbles point at.
    std::vector<Ref<SceneObject>> clearOf;
    /// Keeps clear of what is kept in every window and page, as a toast must, and not only in its own.
    bool overAll = false;

protected:
    void LateUpdate() override;
    double StillFor() const override { return kStillForever; }

private:
    void Settle();
    std::vector<KeepInSight::Kept> KeptBoxes() const;
    /// `reaching` says whether its tail reaches the target from there.
    std::optional<Vec2> ClearMove(bool ofControls, float air, float slack, bool* reaching) const;
    void AimTail();
    /// Stands the arrow beside the target, pointing at it; false where there is no room for it.
    bool PlaceArrow();
    void TurnArrow(Vec2 at, Vec2 middle);

    /// The box around the targets, in the world.
    std::optional<Rect> Pointee() const;

    Ref<SceneObject> tail, arrow, target;
    std::vector<Ref<SceneObject>> targets;  ///< besides `target`
    Vec2 home;                              ///< where it was placed
    Vec2 settled;                           ///< where it was moved to
    Affine parentAt;                        ///< where its parent was then, in the world
    std::vector<KeepInSight::Kept> keptAt;  ///< and what it kept clear of
    std::vector<Rect> othersAt;             ///< and where its `clearOf` and its target were
    bool placed = false;
};

namespace Sight {

/// Whether `over` hides a part of `under` that is more than `slack` deep each way: boxes that only touch, or share a
/// rim as thin as an outline, leave it in sight.
bool Hides(const Rect& over, const Rect& under, float slack);

/// Whether a box stands clear of all of `kept`.
bool Clear(const Rect& box, std::span<const Rect> kept, float slack);

enum class Role {
    Kept,     ///< must stay in sight: a square, a letter, a tile
    Control,  ///< must stay in sight, and lie over nothing that is kept: a button, a counter, a tip
    Over,     ///< drawn over what is kept in its own layer: a guide, a bubble, a button
    Afloat    ///< drawn over every layer, as a toast is
};

/// A box of a screen. `layer` tells windows and pages apart: what lies in one never covers what lies in another.
struct Box {
    Rect rect;
    Role role = Role::Over;
    int layer = 0;
};

/// Indexes into the boxes: `over` is drawn after `under` and hides it.
struct Covering {
    std::size_t over = 0;
    std::size_t under = 0;

    bool operator==(const Covering&) const = default;
};

/// Each kept box or control that a box drawn after it hides. The boxes come in drawing order, back to front. Of a kept
/// box only what no kept box drawn after it in its layer hides counts, as the part of a tile that another tile lies on;
/// a control hides what it lies on, as any box of its layer does, and a square that lies on a control hides nothing.
std::vector<Covering> WhatCovers(std::span<const Box> boxes, float slack);

/// Whether a tail that stands out `reach` from an edge of `body`, no nearer its ends than `inset` of its length, can
/// touch `target`: the target lies beside or above or below that part of the edge, no further than `reach` from it.
bool TailReaches(const Rect& body, const Rect& target, float reach, float inset);
/// The body with its tail stood out towards the target.
Rect WithTail(const Rect& body, const Rect& target, float reach);

/// What is left of `box` once `cut` is taken out of it: up to four boxes.
std::vector<Rect> Without(const Rect& box, const Rect& cut);

/// The shortest move that leaves `box` inside `within` and clear of `kept`: straight up or down if one will do, and
/// otherwise in any direction. None when there is no such place.
std::optional<Vec2> ClearMove(const Rect& box, std::span<const Rect> kept, const Rect& within, float slack);
/// The same, where `clearAfter` says whether a move leaves the box clear. The moves tried bring an edge of the box
/// against an edge of one of `edges`.
std::optional<Vec2> ClearMove(const Rect& box, std::span<const Rect> edges, const Rect& within,
                              const std::function<bool(Vec2)>& clearAfter);

}  // namespace Sight
}  // namespace pemmle
