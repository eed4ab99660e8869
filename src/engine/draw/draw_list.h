// A frame as a list of plain values. Two lists can be compared, which is how the renderer knows what to paint again.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/painter.h"

namespace pemmle {

struct BoxCommand {
    BoxStyle style;

    bool operator==(const BoxCommand&) const = default;
};

/// The whole sprite lies over the command's rectangle.
struct SpriteCommand {
    Rect part;
    /// Upright and not changing size: the bitmap is copied pixel for pixel, which keeps it sharp.
    bool snapped = false;
    /// Has no edge to keep sharp, as a glow has none: however large it is drawn, its bitmap stays small and is
    /// enlarged.
    bool soft = false;

    bool operator==(const SpriteCommand&) const = default;
};

/// In frame pixels.
struct LineCommand {
    std::vector<Vec2> points;
    float width = 0;

    bool operator==(const LineCommand&) const = default;
};

/// In frame pixels.
struct MeshCommand {
    std::vector<Vertex> vertices;
    std::vector<int> triangles;

    bool operator==(const MeshCommand&) const = default;
};

struct DrawCommand {
    PixelRect bounds;  ///< nothing outside is touched; first, because it tells most commands apart
    Affine toPixels;
    Rect rect;
    Color color;
    Clip clip;  ///< in frame pixels
    Sector sector;
    bool grey = false;
    Asset<Sprite> sprite;
    std::shared_ptr<const Bitmap> bitmap;  ///< of the sprite; the renderer chooses it
    std::variant<BoxCommand, SpriteCommand, LineCommand, MeshCommand> what;

    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    PixelRect frame;
    Affine worldToPixels;
    std::vector<DrawCommand> commands;
};

}  // namespace pemmle
