#include "ui/widgets/keep_in_sight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "ui/pages/page_base.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {
namespace {

/// Boxes that overlap by no more than this many pixels only touch.
constexpr float kSlackInPixels = 2;
/// What a bubble leaves between itself and what it keeps clear of, where there is room near by, and how much further it
/// goes for that room, as shares of the window's height: six pixels and 64 in a window of 960.
constexpr float kAirShare = 1.0f / 160;
constexpr float kDetourForAirShare = 1.0f / 15;
/// A tail keeps this far from the ends of its edge, as a share of the edge, so that it never stands on a corner.
constexpr float kTailInset = 0.18f;
/// Where there is no room beside what a card names, its hand may lie on the thing's rim by this share of its size.
constexpr float kArrowOnRim = 0.4f;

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

/// The box of a panel, and of what sticks out of it but `leftOut`, such as its tail, at full size.
Rect PanelBox(const SceneObject& panel, const SceneObject* leftOut = nullptr) {
    const Rect own = panel.LocalRect();
    Rect all = own;
    for (const auto& child : panel.Children()) {
        if (!child->ActiveSelf() || child.Get() == leftOut) continue;
        all = all.Union(child->Place().MatrixIn(own).Bounds(child->LocalRect()));
    }
    return FullSize(panel).Bounds(all);
}

/// How far a tail stands out from the edge that it stands on, at full size: half its width, as its middle is on the
/// edge.
float TailReach(const SceneObject& panel, const SceneObject& tail) {
    const Rect own = panel.LocalRect();
    const Rect box = FullSize(panel).Bounds(tail.Place().MatrixIn(own).Bounds(tail.LocalRect()));
    return std::max(box.Width(), box.Height()) / 2;
}

/// The moves along one axis worth trying, from `low` to `high`, nearest to none first: none, or the least that keeps
/// within the limits, and those that bring an edge of the box against an edge of something to keep clear of.
std::vector<float> Moves(float low, float high, std::initializer_list<std::span<const float>> edges) {
    std::vector<float> values;
    if (low > high) return values;
    values.push_back(std::clamp(0.0f, low, high));
    for (std::span<const float> each : edges) {
        for (float value : each) {
            if (value >= low && value <= high) values.push_back(value);
        }
    }
    values.push_back(low);
    values.push_back(high);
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

namespace {

bool Inside(const SceneObject& object, const SceneObject* besides) {
    for (const SceneObject* each = &object; besides && each; each = each->Parent().Get()) {
        if (each == besides) return true;
    }
    return false;
}

}  // namespace

std::vector<KeepInSight::Kept> KeepInSight::KeptIn(const SceneObject* layer, bool inAll, const SceneObject* besides) {
    std::vector<Kept> kept;
    for (const Ref<KeepInSight>& each : Running()) {
        if (!each || !each->IsRunning() || Inside(each->Object(), besides)) continue;
        if (inAll || LayerOf(each->Object()) == layer) kept.push_back({each->Box(), each->control});
    }
    return kept;
}

std::vector<Rect> KeepInSight::Boxes(const SceneObject* besides) {
    std::vector<Rect> boxes;
    for (const Kept& each : KeptIn(nullptr, true, besides)) boxes.push_back(each.box);
    return boxes;
}

std::vector<Rect> KeepInSight::BoxesIn(const SceneObject* layer, const SceneObject* besides) {
    std::vector<Rect> boxes;
    for (const Kept& each : KeptIn(layer, false, besides)) boxes.push_back(each.box);
    return boxes;
}

void KeepInSight::Describe(Fields& fields) {
    fields("growsIn", growsIn);
    fields("control", control);
}

Rect KeepInSight::Box() const {
    const SceneObject& self = Object();
    const Affine toWorld = growsIn ? FullSize(self) : self.LocalToWorld();
    // Of a label, such as the level's title, its letters are what must be seen.
    if (const auto* label = self.First<Text>()) {
        const Rect ink = label->InkRect().Intersection(self.LocalRect());
        return ink.Empty() ? Rect{} : toWorld.Bounds(ink);
    }
    return toWorld.Bounds(self.LocalRect());
}

const SceneObject* KeepInSight::LayerOf(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
        if (each->First<UIWindowBase>() || each->First<PageBase>()) return each;
    }
    return nullptr;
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

std::vector<Rect> Sight::Without(const Rect& box, const Rect& cut) {
    const Rect both = box.Intersection(cut);
    if (both.Empty()) return {box};
    std::vector<Rect> left;
    auto keep = [&](const Rect& part) {
        if (!part.Empty()) left.push_back(part);
    };
    keep({box.min, {box.max.x, both.min.y}});                   // below
    keep({{box.min.x, both.max.y}, box.max});                   // above
    keep({{box.min.x, both.min.y}, {both.min.x, both.max.y}});  // left
    keep({{both.max.x, both.min.y}, {box.max.x, both.max.y}});  // right
    return left;
}

std::vector<Sight::Covering> Sight::WhatCovers(std::span<const Box> boxes, float slack) {
    std::vector<Covering> coverings;
    for (std::size_t under = 0; under < boxes.size(); ++under) {
        const Role kept = boxes[under].role;
        if (kept != Role::Kept && kept != Role::Control) continue;
        // Only the part that no kept thing drawn after it hides, as one tile hides part of another, can be covered.
        std::vector<Rect> shown{boxes[under].rect};
        for (std::size_t later = under + 1; kept == Role::Kept && later < boxes.size(); ++later) {
            if (boxes[later].role != Role::Kept || boxes[later].layer != boxes[under].layer) continue;
            std::vector<Rect> rest;
            for (const Rect& part : shown)
                std::ranges::move(Without(part, boxes[later].rect), std::back_inserter(rest));
            shown = std::move(rest);
        }
        for (std::size_t over = under + 1; over < boxes.size(); ++over) {
            const Box& box = boxes[over];
            // A square that lies on a control, as a tile in the bar does on the bar, hides nothing of it that matters.
            const bool reaches = box.role == Role::Afloat || (box.layer == boxes[under].layer &&
                                                              (box.role == Role::Over || box.role == Role::Control));
            const bool hides =
                std::ranges::any_of(shown, [&](const Rect& part) { return Hides(box.rect, part, slack); });
            if (reaches && hides) coverings.push_back({over, under});
        }
    }
    return coverings;
}

namespace {

/// How far apart two spans are, or 0 where they overlap.
float Gap(float lowA, float highA, float lowB, float highB) {
    return std::max({0.0f, lowB - highA, lowA - highB});
}

/// Whether `target` lies across the part of a span that a tail may stand on, away from its ends.
bool Across(float low, float high, float targetLow, float targetHigh, float inset) {
    const float margin = inset * (high - low);
    return targetHigh >= low + margin && targetLow <= high - margin;
}

}  // namespace

bool Sight::TailReaches(const Rect& body, const Rect& target, float reach, float inset) {
    const float dx = Gap(body.min.x, body.max.x, target.min.x, target.max.x);
    const float dy = Gap(body.min.y, body.max.y, target.min.y, target.max.y);
    return (Across(body.min.x, body.max.x, target.min.x, target.max.x, inset) && dx == 0 && dy <= reach) ||
           (Across(body.min.y, body.max.y, target.min.y, target.max.y, inset) && dy == 0 && dx <= reach);
}

Rect Sight::WithTail(const Rect& body, const Rect& target, float reach) {
    Rect box = body;
    const Vec2 middle = target.Center();
    if (middle.y > body.max.y) box.max.y += reach;
    if (middle.y < body.min.y) box.min.y -= reach;
    if (middle.x > body.max.x) box.max.x += reach;
    if (middle.x < body.min.x) box.min.x -= reach;
    return box;
}

std::optional<Vec2> Sight::ClearMove(const Rect& box, std::span<const Rect> kept, const Rect& within, float slack) {
    return ClearMove(box, kept, within, [&](Vec2 move) {
        return Clear({box.min + move, box.max + move}, kept, slack);
    });
}

std::optional<Vec2> Sight::ClearMove(const Rect& box, std::span<const Rect> edges, const Rect& within,
                                     const std::function<bool(Vec2)>& clearAfter) {
    if (box.Width() > within.Width() || box.Height() > within.Height()) return std::nullopt;
    // Moves that put the box's near side against the far side of each thing, one way and the other.
    std::vector<float> rightward, leftward, upward, downward;
    for (const Rect& each : edges) {
        rightward.push_back(each.max.x - box.min.x);
        leftward.push_back(each.min.x - box.max.x);
        upward.push_back(each.max.y - box.min.y);
        downward.push_back(each.min.y - box.max.y);
    }
    const std::vector<float> across = Moves(within.min.x - box.min.x, within.max.x - box.max.x, {rightward, leftward});
    const std::vector<float> upright = Moves(within.min.y - box.min.y, within.max.y - box.max.y, {upward, downward});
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
    fields("arrow", arrow);
    fields("target", target);
    fields("clearOf", clearOf);
    fields("overAll", overAll);
}

void KeepsClear::PointAt(Ref<SceneObject> what) {
    target = std::move(what);
    targets.clear();
    placed = false;
}

void KeepsClear::PointAt(std::vector<Ref<SceneObject>> what) {
    target = nullptr;
    targets = std::move(what);
    placed = false;
}

std::optional<Rect> KeepsClear::Pointee() const {
    std::optional<Rect> box;
    auto add = [&](const Ref<SceneObject>& each) {
        if (each && each->ActiveInScene()) box = box ? box->Union(each->WorldRect()) : each->WorldRect();
    };
    add(target);
    std::ranges::for_each(targets, add);
    return box;
}

// Whoever places the object does so before the late updates, or in an earlier one, and it is followed here in the
// same frame. So does a parent that moves or grows it, such as a copy of a button that follows the button.
void KeepsClear::LateUpdate() {
    SceneObject& self = Object();
    if (!tail) tail = self.Find("Tail");  // a piece's children come after its components
    if (!arrow) arrow = self.Find("Arrow");
    const Affine parent = self.Parent() ? self.Parent()->LocalToWorld() : Affine{};
    const Vec2 at = self.AnchoredPosition();
    std::vector<KeepInSight::Kept> kept = KeptBoxes();
    // What it keeps clear of besides, such as a guide's hand, and what it points at may move too.
    std::vector<Rect> others;
    for (const Ref<SceneObject>& other : clearOf) {
        if (other && other->ActiveInScene()) others.push_back(PanelBox(*other));
    }
    if (const std::optional<Rect> pointee = Pointee()) others.push_back(*pointee);
    const bool keptMoved = kept != keptAt || others != othersAt;
    keptAt = std::move(kept);
    othersAt = std::move(others);
    if (placed && parent == parentAt && !keptMoved && (at == settled || at == home)) {
        // Placed again where it was placed before, as a guide that follows its target does in every frame.
        self.SetAnchoredPosition(settled);
        return;
    }
    if (!placed || at != settled) home = at;
    parentAt = parent;
    placed = true;
    Settle();
}

void KeepsClear::Settle() {
    SceneObject& self = Object();
    self.SetAnchoredPosition(home);
    if (arrow) arrow->SetActive(false);
    const float pixel = 1 / Screen::PixelsPerWorldUnit(), height = WindowInWorld().Height();
    // With a little air around what it keeps clear of, unless that takes it much further than a place without; and
    // clear of the controls too, where there is room for that.
    bool reaches = true;
    for (bool ofControls : {true, false}) {
        bool airyReaches = false, tightReaches = false;
        const std::optional<Vec2> airy =
            ClearMove(ofControls, kAirShare * height, kSlackInPixels * pixel, &airyReaches);
        const std::optional<Vec2> tight = ClearMove(ofControls, 0, kSlackInPixels * pixel, &tightReaches);
        const float detour = kDetourForAirShare * height;
        const bool takeAir = airy && (!tight || (airyReaches && !tightReaches) ||
                                      (airyReaches == tightReaches && Length(*airy) <= Length(*tight) + detour));
        if (const std::optional<Vec2> move = takeAir ? airy : tight) {
            self.SetWorldPosition(self.WorldPosition() + *move);
            reaches = takeAir ? airyReaches : tightReaches;
            break;
        }
    }
    settled = self.AnchoredPosition();
    if (tail && Pointee()) tail->SetActive(reaches);
    AimTail();
    if (arrow && Pointee() && !reaches) arrow->SetActive(PlaceArrow());
}

bool KeepsClear::PlaceArrow() {
    SceneObject& self = Object();
    const Rect pointee = *Pointee();
    const Rect rect = self.LocalRect();
    const Affine full = FullSize(self);
    const Rect own = full.Bounds(arrow->Place().MatrixIn(rect).Bounds(arrow->LocalRect()));
    const float side = std::max(own.Width(), own.Height());
    const float pixel = 1 / Screen::PixelsPerWorldUnit(), slack = kSlackInPixels * pixel;
    const float air = kAirShare * WindowInWorld().Height();
    // Clear of all that is kept but the control that the target stands for, of what it keeps clear of besides, and of
    // the bubble itself.
    std::vector<Rect> avoid;
    for (const KeepInSight::Kept& each : keptAt) {
        if (!(each.control && pointee.Contains(each.box.Center()))) avoid.push_back(each.box);
    }
    for (const Ref<SceneObject>& other : clearOf) {
        if (other && other->ActiveInScene()) avoid.push_back(PanelBox(*other));
    }
    avoid.push_back(PanelBox(self, tail.Get()));
    const Rect window = WindowInWorld();
    const Vec2 middle = pointee.Center();
    // Beside it first, in the row of a counter in the top bar, then below it, then above it; a little apart from it
    // where there is room, and else with its tip on the thing's rim, as a finger laid on it.
    for (float apart : {air, 0.0f, -kArrowOnRim * side}) {
        const Vec2 reach = pointee.Size() / 2 + Vec2{side / 2 + apart, side / 2 + apart};
        for (Vec2 way : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            const Vec2 at = middle + Vec2{way.x * reach.x, way.y * reach.y};
            const Rect box{at - Vec2{side / 2, side / 2}, at + Vec2{side / 2, side / 2}};
            if (!window.Contains(box.min) || !window.Contains(box.max) || !Sight::Clear(box, avoid, slack)) continue;
            TurnArrow(at, middle);
            return true;
        }
    }
    return false;
}

void KeepsClear::TurnArrow(Vec2 at, Vec2 middle) {
    const SceneObject& self = Object();
    // It is drawn pointing up; it turns to face the target, as the bubble's own axes see it once it has popped up.
    const Affine inverse = FullSize(self).Inverse();
    const Vec2 local = inverse.Point(at), towards = inverse.Point(middle) - local;
    Placement& place = arrow->Place();
    place.anchorMin = place.anchorMax = {0.5f, 0.5f};
    place.anchoredPosition = local - self.LocalRect().Center();
    if (std::abs(towards.x) > std::abs(towards.y)) {
        arrow->SetRotation(towards.x > 0 ? -90 : 90);
    } else {
        arrow->SetRotation(towards.y > 0 ? 0 : 180);
    }
}

std::vector<KeepInSight::Kept> KeepsClear::KeptBoxes() const {
    // A tip that is kept in sight itself keeps clear of all but itself.
    const SceneObject& self = Object();
    return KeepInSight::KeptIn(KeepInSight::LayerOf(self), overAll, &self);
}

std::optional<Vec2> KeepsClear::ClearMove(bool ofControls, float air, float slack, bool* reaching) const {
    const SceneObject& self = Object();
    // What it points at it leaves in sight too, but its tail may reach it, unless it is a square, a letter or a tile;
    // so may it reach a control that its target stands for, as a copy of a button lies on the button.
    const std::optional<Rect> pointee = Pointee();
    auto standsFor = [&](const KeepInSight::Kept& each) {
        return pointee && each.control && pointee->Contains(each.box.Center());
    };
    std::vector<Rect> avoid, touched;
    for (const KeepInSight::Kept& each : keptAt) {
        if (ofControls || !each.control) (standsFor(each) ? touched : avoid).push_back(each.box);
    }
    for (const Ref<SceneObject>& other : clearOf) {
        if (other && other->ActiveInScene()) avoid.push_back(PanelBox(*other));
    }
    for (Rect& each : avoid) each = {each.min - Vec2{air, air}, each.max + Vec2{air, air}};
    const Rect box = PanelBox(self), body = PanelBox(self, tail.Get());
    std::vector<Rect> edges = avoid;
    if (pointee) {
        // The body may come up against the target, past the box with its tail, on either side.
        for (Vec2 shift : {box.max - body.max, box.min - body.min}) {
            edges.push_back({pointee->min + shift, pointee->max + shift});
        }
    }
    // Its tail will turn to the target, and is reckoned there; it stands out by half its width.
    const Vec2 above = box.max - body.max, below = body.min - box.min;
    const float reach = tail ? TailReach(self, *tail) : 0;
    // Where the tail cannot reach the target it is put away.
    bool turnsTail = false;
    auto boxAfter = [&](Vec2 move) {
        const Rect moved{body.min + move, body.max + move};
        if (!pointee || !tail) return Rect{box.min + move, box.max + move};
        return turnsTail ? Sight::WithTail(moved, *pointee, reach) : moved;
    };
    auto clearAfter = [&](Vec2 move) {
        const Rect moved = boxAfter(move);
        return Sight::Clear(moved, avoid, slack) && Sight::Clear(moved, touched, slack) &&
               (!pointee || !Sight::Hides({body.min + move, body.max + move}, *pointee, slack));
    };
    // With air it keeps twice as far from the window's edges.
    const Rect window = WindowInWorld();
    const Rect within{window.min + Vec2{2 * air, 2 * air}, window.max - Vec2{2 * air, 2 * air}};
    if (pointee && tail) {
        // Best where its tail, turned to the target, reaches it: the moves tried bring the body that far from it.
        const Vec2 room{reach + air, reach + air};
        edges.push_back({pointee->min - room + above, pointee->max + room - below});
        auto reaches = [&](Vec2 move) {
            return Sight::TailReaches({body.min + move, body.max + move}, *pointee, reach + 2 * air + slack,
                                      kTailInset);
        };
        turnsTail = true;
        const std::optional<Vec2> found =
            Sight::ClearMove(box, edges, within, [&](Vec2 move) { return clearAfter(move) && reaches(move); });
        if (found) {
            if (reaching) *reaching = true;
            return found;
        }
        turnsTail = false;
    }
    if (reaching) *reaching = false;
    return Sight::ClearMove(box, edges, within, clearAfter);
}

// The tail goes to the edge that faces the target, and along it to stand level with the target, or above or below it.
void KeepsClear::AimTail() {
    const std::optional<Rect> pointee = Pointee();
    if (!tail || !pointee) return;
    SceneObject& self = Object();
    const Rect rect = self.LocalRect();
    const Vec2 at = FullSize(self).Inverse().Point(pointee->Center());  // as it is once it has popped up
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
