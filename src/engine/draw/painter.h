// What a graphic draws with. A painter only records; the renderer turns the record into pixels.
#pragma once

#include <span>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/sprite.h"

namespace pemmle {

struct DrawCommand;
struct DrawList;

struct BoxStyle {
    float radius = 0;  ///< of the corners; at most half the shorter side is used
    float lip = 0;     ///< how much of the bottom edge is a darker lip
    float border = 0;  ///< inside the edge
    Color borderColor;
    float softness = 0;  ///< the edge fades inwards over this distance

    bool operator==(const BoxStyle&) const = default;
};

/// A slice of a circle around the middle of a rectangle: `sweep` degrees anticlockwise from `start`.
struct Sector {
    float start = 0;
    float sweep = 360;

    bool operator==(const Sector&) const = default;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;  ///< (0, 0) is the picture's lower left corner
    Color color;

    bool operator==(const Vertex&) const = default;
};

/// A small value: the functions that return a painter leave this one as it is.
class Painter {
public:
    Painter(DrawList& list, const DrawnObject& object);

    /// The rectangle of the object that is being drawn.
    const Rect& Area() const { return area; }
    /// How many window pixels a unit covers.
    float PixelsPerUnit() const;

    /// Draws in a space placed inside this one.
    Painter Transformed(const Affine& inner) const;
    Painter InWorld() const;
    /// Draws in window pixels, from the bottom left corner.
    Painter OnScreen() const;
    Painter Clipped(const Rect& rect) const;
    /// Shows only a sector of boxes and sprites.
    Painter Cut(Sector value) const;
    /// Takes the colour out of whatever is drawn.
    Painter Greyed(bool value = true) const;
    /// Sprites that have no edge to keep sharp, such as a glow, which look the same drawn from a small bitmap
    /// enlarged: a large one takes far less to rasterise and to hold.
    Painter Softened(bool value = true) const;

    void DrawBox(const Rect& rect, Color color, const BoxStyle& style = {}) const;
    /// Stretches `part` of a sprite, given in fractions of it, over `rect`. Without a sprite the rectangle is filled.
    void DrawSprite(const Asset<Sprite>& sprite, const Rect& rect, Color color = {}, const Rect& part = kWhole) const;
    /// Round joins and caps. Where the line crosses itself it is painted once.
    void DrawLine(std::span<const Vec2> points, float width, Color color) const;
    /// Three indices make a triangle. The sprite may be null.
    void DrawMesh(std::span<const Vertex> vertices, std::span<const int> triangles,
                  const Asset<Sprite>& sprite = nullptr) const;

    static constexpr Rect kWhole{{0, 0}, {1, 1}};

private:
    /// Completes a command that stays inside `reach`, in frame pixels, and keeps it if any of it can be seen.
    void Record(DrawCommand command, const Rect& reach) const;
    Affine ToPixels() const;

    DrawList* list;
    Rect area;
    Affine toWorld;
    Clip clip;
    float alpha;
    Sector sector;
    bool grey = false;
    bool soft = false;
};

}  // namespace pemmle
