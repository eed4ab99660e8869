/*
 * Walks the scene tree from its roots and lists what can be drawn or hit, back to front. An object
 * starts from a copy of what its parent came to, then adds its own transform, accent, sorting,
 * group and mask, and hands the result to its children. The walk files objects under their
 * sorting; joining those batches in key order gives the list.
 */
#include "engine/draw/draw_order.h"

#include <map>
#include <typeinfo>

#include "engine/draw/canvas.h"
#include "engine/scene/scenes.h"

namespace pemmle {
namespace {

struct Sorting {
    // Declared first so that the comparison looks at the layer before the order.
    int layer = 0;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

/// A running component of exactly that type. This is asked of every object in every frame, and comparing types costs
/// far less than a cast.
template <class T>
const T* Running(const SceneObject& object) {
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        if (component.IsRunning() && typeid(component) == typeid(T)) return static_cast<const T*>(&component);
    }
    return nullptr;
}

void ApplyGroup(const CanvasGroup& group, DrawnObject& drawn) {
    drawn.alpha *= Clamp01(group.alpha);
    // A group can only switch these off: inside one that is not interactable, nothing becomes
    // interactable again.
    drawn.interactable &= group.interactable;
    drawn.blocksRaycasts &= group.blocksRaycasts;
}

void ApplyAccent(const Accent& accent, DrawnObject& drawn) {
    drawn.alpha *= accent.opacity;
    if (accent.scale == 1) return;
    // Scales about the rectangle's centre: with a centre at 50 and a scale of 1.2 the shift is
    // -10, and 50 * 1.2 - 10 is 50 again.
    drawn.toWorld =
        drawn.toWorld * Affine::Of(drawn.rect.Center() * (1 - accent.scale), 0, {accent.scale, accent.scale});
}

void ApplyMask(const ClipMask& mask, DrawnObject& drawn) {
    Rect bounds = drawn.toWorld.Bounds(drawn.rect);
    drawn.clip.box = drawn.clip.box.Intersection(bounds);
    // A mask with square corners narrows the box but leaves the round corners of one further up in
    // force.
    if (!mask.round && mask.radius <= 0) return;
    float widest = std::min(bounds.Width(), bounds.Height()) / 2;
    drawn.clip.rounded = bounds;
    drawn.clip.radius = mask.round ? widest : std::min(widest, mask.radius * Length(drawn.toWorld.xAxis));
}

class Walk {
public:
    void Visit(SceneObject& object, const DrawnObject& parent, Sorting sorting) {
        // What a window hides whole is neither drawn nor hit.
        if (!object.ActiveInScene() || object.IsBeingDestroyed() || object.OwnCover() == Cover::Whole) return;
        DrawnObject drawn = parent;
        drawn.object = &object;
        drawn.rect = object.Place().RectIn(parent.rect);
        drawn.toWorld = parent.toWorld * object.Place().MatrixIn(parent.rect);
        ApplyAccent(object.accent, drawn);

        if (auto* canvas = Running<Canvas>(object); canvas && (canvas->overrideSorting || canvas->IsRoot())) {
            if (!canvas->sortingLayer.empty()) sorting.layer = Canvas::LayerIndex(canvas->sortingLayer);
            sorting.order = canvas->sortingOrder;
            // Masks further up no longer cut it; one on this same object still does, because it is
            // applied below.
            drawn.clip = {};
        }
        if (auto* group = Running<CanvasGroup>(object)) ApplyGroup(*group, drawn);
        if (auto* mask = Running<ClipMask>(object)) ApplyMask(*mask, drawn);

        batches[sorting].push_back(drawn);
        for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), drawn, sorting);
    }

    std::vector<DrawnObject> InOrder() const {
        std::vector<DrawnObject> all;
        for (const auto& [sorting, batch] : batches) all.insert(all.end(), batch.begin(), batch.end());
        return all;
    }

private:
    std::map<Sorting, std::vector<DrawnObject>> batches;
};

}  // namespace

bool Clip::Contains(Vec2 world) const {
    if (!box.Contains(world)) return false;
    if (radius <= 0) return true;
    Vec2 offset = world - rounded.Center();
    // How far the point reaches into a corner: in a 100 by 60 box with radius 10, an offset of
    // (48, 28) gives (8, 8), which is 11.3 long and so outside.
    Vec2 beyond = Vec2{std::abs(offset.x), std::abs(offset.y)} - rounded.Size() / 2 + Vec2{radius, radius};
    return Length({std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)}) <= radius;
}

bool DrawnObject::Contains(Vec2 world) const {
    // Such a transform has no inverse, so this is tested before one is taken.
    bool flattened = toWorld.xAxis.x * toWorld.yAxis.y == toWorld.xAxis.y * toWorld.yAxis.x;
    return !flattened && !rect.Empty() && clip.Contains(world) && rect.Contains(toWorld.Inverse().Point(world));
}

std::vector<DrawnObject> ObjectsInDrawOrder() {
    Walk walk;
    for (const auto& root : Scenes::Roots()) walk.Visit(*root, {}, {.layer = Canvas::LayerIndex("Default")});
    return walk.InOrder();
}

}  // namespace pemmle
