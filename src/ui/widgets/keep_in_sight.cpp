#include "ui/widgets/keep_in_sight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/layout/fields.h"

namespace pemmle {
namespace {

/// Boxes that overlap by no more than this many pixels only touch.
constexpr float kSlackInPixels = 2;
/// The window is searched in this many steps of its height.
constexpr float kStepsAcross = 120;
/// A tail keeps this far from the ends of its edge, as a share of the edge, so that it never stands on a corner.
constexpr float kTailInset = 0.18f;

Rect WindowInWorld() {
    const Vec2 one = Screen::ScreenToWorld({}), other = Screen::ScreenToWorld(Screen::Size());
    return {{std::min(one.x, other.x), std::min(one.y, other.y)}, {std::max(one.x, other.x), std::max(one.y, other.y)}};
}

/// The object's box in the world as it stands when its own scale is 1, as it is once it has grown in or popped up.
Affine FullSize(const SceneObject& object) {
    const Rect parent = object.Parent() ? object.Parent()->LocalRect() : Rect{};
    const Affine above = object.Parent() ? object.Parent()->LocalToWorld() : Affine{};
    return above * Affine::Of(object.Place().PositionIn(parent), object.Rotation(), {1, 1});
}

/// The box of a panel and of what sticks out of it, such as its tail, at full size.
Rect PanelBox(const SceneObject& panel) {
    const Rect own = panel.LocalRect();
    Rect all = own;
    for (const auto& child : panel.Children()) {
        if (child->ActiveSelf()) all = all.Union(child->Place().MatrixIn(own).Bounds(child->LocalRect()));
    }
    return FullSize(panel).Bounds(all);
}

/// Values from `low` to `high` a step apart, through the one nearest to 0, nearest to 0 first.
std::vector<float> Steps(float low, float high, float step) {
    std::vector<float> values;
    if (low > high) return values;
    const float start = std::clamp(0.0f, low, high);
    values.push_back(start);
    for (float up = start + step; up <= high; up += step) values.push_back(up);
    for (float down = start - step; down >= low; down -= step) values.push_back(down);
    std::ranges::stable_sort(values, {}, [](float value) { return std::abs(value); });
    return values;
}

/// Those that are running, in the order in which they came; a gone one is passed over.
std::vector<Ref<KeepInSight>>& Running() {
    static std::vector<Ref<KeepInSight>> running;
    return running;
}

}  // namespace

PEMMLE_COMPONENT(KeepInSight);

std::vector<Rect> KeepInSight::Boxes() {
    std::vector<Rect> boxes;
    for (const Ref<KeepInSight>& each : Running()) {
        if (each && each->IsRunning()) boxes.push_back(FullSize(each->Object()).Bounds(each->Object().LocalRect()));
    }
    return boxes;
}

void KeepInSight::OnEnable() {
    std::erase_if(Running(), [](const Ref<KeepInSight>& each) { return !each; });
    Running().emplace_back(*this);
}

void KeepInSight::OnDisable() {
    std::erase_if(Running(), [this](const Ref<KeepInSight>& each) { return !each || each.Get() == this; });
}

bool Sight::Hides(const Rect& over, const Rect& under, float slack) {
    const Rect both = over.Intersection(under);
    return both.Width() > slack && both.Height() > slack;
}

bool Sight::Clear(const Rect& box, std::span<const Rect> kept, float slack) {
    return std::ranges::none_of(kept, [&](const Rect& each) { return Hides(box, each, slack); });
}

std::vector<Sight::Covering> Sight::WhatCovers(std::span<const Box> boxes, float slack) {
    std::vector<Covering> coverings;
    for (std::size_t under = 0; under < boxes.size(); ++under) {
        if (boxes[under].role != Role::Kept) continue;
        for (std::size_t over = under + 1; over < boxes.size(); ++over) {
            const Box& box = boxes[over];
            const bool reaches =
                box.role == Role::Afloat || (box.role == Role::Over && box.layer == boxes[under].layer);
            if (reaches && Hides(box.rect, boxes[under].rect, slack)) coverings.push_back({over, under});
        }
    }
    return coverings;
}

std::optional<Vec2> Sight::ClearMove(const Rect& box, std::span<const Rect> kept, const Rect& within, float step,
                                     float slack) {
    if (step <= 0 || box.Width() > within.Width() || box.Height() > within.Height()) return std::nullopt;
    const std::vector<float> across = Steps(within.min.x - box.min.x, within.max.x - box.max.x, step);
    const std::vector<float> upright = Steps(within.min.y - box.min.y, within.max.y - box.max.y, step);
    auto clearAfter = [&](Vec2 move) { return Clear({box.min + move, box.max + move}, kept, slack); };
    for (float y : upright) {
        if (clearAfter({across.front(), y})) return Vec2{across.front(), y};
    }
    std::vector<Vec2> moves;
    for (float x : across) {
        for (float y : upright) moves.push_back({x, y});
    }
    std::ranges::stable_sort(moves, {}, [](Vec2 move) { return move.x * move.x + move.y * move.y; });
    auto found = std::ranges::find_if(moves, clearAfter);
    return found == moves.end() ? std::nullopt : std::optional(*found);
}

// ---- KeepsClear

PEMMLE_COMPONENT(KeepsClear);

void KeepsClear::Describe(Fields& fields) {
    fields("tail", tail);
    fields("target", target);
    fields("clearOf", clearOf);
}

void KeepsClear::PointAt(Ref<SceneObject> what) {
    target = std::move(what);
    placed = false;
}

// Whoever places the object does so before the late updates, or in an earlier one, and it is followed here in the
// same frame. So does a parent that moves it, such as a copy of a button that follows the button.
void KeepsClear::LateUpdate() {
    SceneObject& self = Object();
    const Vec2 parent = self.Parent() ? self.Parent()->WorldPosition() : Vec2{};
    if (placed && self.AnchoredPosition() == settled && parent == parentAt) return;
    if (!placed || self.AnchoredPosition() != settled) home = self.AnchoredPosition();
    parentAt = parent;
    placed = true;
    Settle();
}

void KeepsClear::Settle() {
    SceneObject& self = Object();
    self.SetAnchoredPosition(home);
    std::vector<Rect> avoid = KeepInSight::Boxes();
    for (const Ref<SceneObject>& other : clearOf) {
        if (other && other->ActiveInScene()) avoid.push_back(PanelBox(*other));
    }
    const Rect window = WindowInWorld();
    const float slack = kSlackInPixels / Screen::PixelsPerWorldUnit();
    if (auto move = Sight::ClearMove(PanelBox(self), avoid, window, window.Height() / kStepsAcross, slack)) {
        self.SetWorldPosition(self.WorldPosition() + *move);
    }
    settled = self.AnchoredPosition();
    AimTail();
}

// The tail goes to the edge that faces the target, and along it to stand level with the target, or above or below it.
void KeepsClear::AimTail() {
    if (!tail || !target) return;
    SceneObject& self = Object();
    const Rect rect = self.LocalRect();
    const Vec2 at = self.ToLocal(target->WorldRect().Center());
    Placement& place = tail->Place();
    Vec2 anchor = place.anchorMin;
    const bool besideIt = at.y >= rect.min.y && at.y <= rect.max.y;
    const bool aboveOrBelow = at.x >= rect.min.x && at.x <= rect.max.x;
    if (besideIt == aboveOrBelow) {
        // Inside the bubble, or off a corner: the tail keeps to its kind of edge, on the side that faces the target.
    } else if (aboveOrBelow && (anchor.x == 0 || anchor.x == 1)) {
        anchor.x = 0.5f;
    } else if (besideIt && anchor.x != 0 && anchor.x != 1) {
        anchor.x = at.x < rect.min.x ? 0 : 1;
    }
    const bool onSide = anchor.x == 0 || anchor.x == 1;
    if (onSide && (at.x < rect.min.x || at.x > rect.max.x)) anchor.x = at.x < rect.min.x ? 0 : 1;
    if (!onSide && (at.y < rect.min.y || at.y > rect.max.y)) anchor.y = at.y < rect.min.y ? 0 : 1;
    auto along = [](float value, float low, float high) {
        return std::clamp((value - low) / (high - low), kTailInset, 1 - kTailInset);
    };
    if (onSide) {
        anchor.y = along(at.y, rect.min.y, rect.max.y);
    } else {
        anchor.x = along(at.x, rect.min.x, rect.max.x);
    }
    place.anchorMin = place.anchorMax = anchor;
    place.anchoredPosition = {};
}

}  // namespace pemmle
