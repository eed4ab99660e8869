// The base of every component that can be seen.
#pragma once

#include "engine/core/math.h"
#include "engine/draw/painter.h"
#include "engine/scene/component.h"

namespace pemmle {

/// Graphics are asked to draw every frame and the renderer works out what changed, so their fields are plain members.
/// Several on one object draw in the order in which they were added. A bare `Graphic` draws nothing: it is a touch
/// area.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    /// Paints in the object's own space, where `painter.Area()` is its rectangle.
    virtual void Draw(Painter& /*painter*/) {}

    void SetAlpha(float alpha) { color.a = alpha; }

    Color color;
    /// Whether the object's rectangle catches the pointer.
    bool raycastTarget = false;
};

}  // namespace pemmle
