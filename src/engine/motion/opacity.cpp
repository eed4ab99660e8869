/*
 * Picks the component through which an object fades, and gives direct access to the alpha in it.
 * The pointer is good only while that component lives.
 */
#include "engine/motion/opacity.h"

#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"

namespace pemmle {

Component& FadingPartOf(SceneObject& object) {
    if (auto* group = object.First<CanvasGroup>()) return *group;
    if (object.ChildCount() == 0) {
        // Inactive graphics count as well. With none or several on the object, a group is added.
        auto graphics = object.GetAllInChildren<Graphic>(Include::Inactive);
        if (graphics.size() == 1) return *graphics.front();
    }
    return object.Add<CanvasGroup>();
}

float* AlphaOf(Component& component) {
    if (auto* group = dynamic_cast<CanvasGroup*>(&component)) return &group->alpha;
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) return &graphic->color.a;
    return nullptr;
}

}  // namespace pemmle
