// The `covers` command: what lies over a square of the board, a letter of the wheel, a tile or a control beside them.
#include "driver.h"
#include "engine/core/screen.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/text.h"
#include "engine/motion/particles.h"
#include "sight.h"
#include "ui/pages/page_base.h"
#include "ui/widgets/keep_in_sight.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle::Drive {
namespace {

constexpr float kFaintest = 0.02f;
constexpr char kToast[] = "ToastWindow.prefab";
/// Boxes that overlap by no more than this many pixels only touch.
constexpr float kSlackInPixels = 2;

struct Owner {
    const SceneObject* layer = nullptr;  ///< the window or page, or null for the scene
    const SceneObject* kept = nullptr;   ///< what the object belongs to that is kept in sight, if anything
};

Owner OwnerOf(const SceneObject& object) {
    Owner owner;
    for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
        if (!owner.kept && each->First<KeepInSight>()) owner.kept = each;
        if (each->First<UIWindowBase>() || each->First<PageBase>()) {
            owner.layer = each;
            break;
        }
    }
    return owner;
}

/// A whole-window backdrop, such as the dim under a guide, is not laid over anything in particular.
bool FillsTheWindow(const Rect& box, const Rect& window, float slack) {
    return box.Width() >= window.Width() - slack && box.Height() >= window.Height() - slack;
}

/// Where a graphic paints in the window, or nothing.
std::optional<Rect> Ink(const DrawnObject& drawn) {
    auto* graphic = drawn.object->First<Graphic>();
    if (!graphic || !graphic->IsRunning() || drawn.alpha * graphic->color.a < kFaintest) return std::nullopt;
    if (drawn.toWorld.xAxis == Vec2{} || drawn.toWorld.yAxis == Vec2{}) return std::nullopt;
    Rect part = ShownPart(drawn);
    // A burst of sparks passes in a moment and hides nothing for long.
    if (dynamic_cast<Particles*>(graphic)) return std::nullopt;
    if (auto* label = dynamic_cast<Text*>(graphic)) {
        if (Trim(label->PlainText()).empty()) return std::nullopt;
        part = part.Intersection(drawn.toWorld.Bounds(label->InkRect()));
    }
    if (part.Empty()) return std::nullopt;
    return part;
}

/// A toast lies over every window and page, and so does a tutorial's window, which is there to be read beside the
/// board and the wheel rather than in their place.
bool OverAll(const SceneObject* layer) {
    if (!layer) return false;
    if (layer->Name() == kToast) return true;
    const auto* window = layer->First<UIWindowBase>();
    return window && window->tutorial;
}

Json PixelBox(const Rect& world) {
    const Vec2 topLeft = PixelOf({world.min.x, world.max.y});
    const Vec2 size = world.Size() * Screen::PixelsPerWorldUnit();
    return {topLeft.x, topLeft.y, std::round(size.x), std::round(size.y)};
}

const Command covers("covers", [](const Arguments&) {
    const float slack = kSlackInPixels / Screen::PixelsPerWorldUnit();
    const Rect window{Screen::ScreenToWorld({}), Screen::ScreenToWorld(Screen::Size())};
    const Rect screen{{std::min(window.min.x, window.max.x), std::min(window.min.y, window.max.y)},
                      {std::max(window.min.x, window.max.x), std::max(window.min.y, window.max.y)}};
    std::vector<DrawnObject> objects = ObjectsInDrawOrder();
    std::vector<Sight::Box> boxes;
    std::vector<const SceneObject*> owners;
    std::map<const SceneObject*, int> layers{{nullptr, 0}};
    for (const DrawnObject& drawn : objects) {
        const Owner owner = OwnerOf(*drawn.object);
        const int layer = layers.emplace(owner.layer, static_cast<int>(layers.size())).first->second;
        if (owner.kept == drawn.object) {
            Rect part = ShownPart(drawn);
            // Of a label, such as the level's title, its letters are what must be seen.
            if (auto* label = drawn.object->First<Text>()) {
                part = label->InkRect().Empty() ? Rect{} : part.Intersection(drawn.toWorld.Bounds(label->InkRect()));
            }
            if (part.Empty() || drawn.alpha < kFaintest) continue;
            const bool control = owner.kept->First<KeepInSight>()->IsControl();
            boxes.push_back({part, control ? Sight::Role::Control : Sight::Role::Kept, layer});
            owners.push_back(drawn.object);
            continue;
        }
        if (owner.kept) continue;  // a part of what is kept
        const std::optional<Rect> ink = Ink(drawn);
        if (!ink || FillsTheWindow(*ink, screen, slack)) continue;
        boxes.push_back({*ink, OverAll(owner.layer) ? Sight::Role::Afloat : Sight::Role::Over, layer});
        owners.push_back(drawn.object);
    }
    Json list = Json::array();
    for (const Sight::Covering& each : Sight::WhatCovers(boxes, slack)) {
        list.push_back({{"over", owners[each.over]->Path()},
                        {"under", owners[each.under]->Path()},
                        {"overBox", PixelBox(boxes[each.over].rect)},
                        {"underBox", PixelBox(boxes[each.under].rect)}});
    }
    return Json{{"covers", list}};
});

}  // namespace
}  // namespace pemmle::Drive
