/*
 * Turns drawing calls into commands on a shared list. Each draw method works out how far its paint
 * can reach in frame pixels and passes that to Record, which applies the painter's alpha, drops
 * what cannot be seen and appends the rest in the order of the calls. Methods that return a
 * painter change a copy, and the copies point to the same list, which must outlive them.
 */
#include "engine/draw/painter.h"

#include "engine/core/screen.h"
#include "engine/draw/draw_list.h"

namespace pemmle {
namespace {

/// Room for smoothed edges and for snapping to whole pixels.
constexpr float kFringe = 1.5f;
constexpr float kFaintestAlpha = 0.5f / 255;
// Inside out, so that a union begun from it takes its bounds from the points alone.
constexpr Rect kNothing{{Clip::kFar, Clip::kFar}, {-Clip::kFar, -Clip::kFar}};

Rect Grown(const Rect& rect, float by) {
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

}  // namespace

Painter::Painter(DrawList& list, const DrawnObject& object)
    : list(&list), area(object.rect), toWorld(object.toWorld), clip(object.clip), alpha(object.alpha) {}

Affine Painter::ToPixels() const {
    return list->worldToPixels * toWorld;
}

float Painter::PixelsPerUnit() const {
    Affine toPixels = ToPixels();
    // The geometric mean of both axes: scales of 2 and 8 give 4, the one factor that a line's
    // width is multiplied by.
    return std::sqrt(Length(toPixels.xAxis) * Length(toPixels.yAxis));
}

Painter Painter::Transformed(const Affine& inner) const {
    Painter painter = *this;
    painter.toWorld = toWorld * inner;
    return painter;
}

Painter Painter::InWorld() const {
    Painter painter = *this;
    painter.toWorld = {};
    return painter;
}

Painter Painter::OnScreen() const {
    return InWorld().Transformed(Screen::WorldToScreenMatrix().Inverse());
}

Painter Painter::Clipped(const Rect& rect) const {
    Painter painter = *this;
    // Clips are kept in world space, so a later Transformed does not move them. A rotated
    // rectangle clips to its upright bounds, which are larger than itself.
    painter.clip.box = clip.box.Intersection(toWorld.Bounds(rect));
    return painter;
}

Painter Painter::Cut(Sector value) const {
    Painter painter = *this;
    painter.sector = value;
    return painter;
}

Painter Painter::Greyed(bool value) const {
    Painter painter = *this;
    painter.grey = value;
    return painter;
}

Painter Painter::Softened(bool value) const {
    Painter painter = *this;
    painter.soft = value;
    return painter;
}

void Painter::DrawBox(const Rect& rect, Color color, const BoxStyle& style) const {
    if (rect.Empty()) return;
    BoxCommand box{style};
    // Record fades only the command's own colour, so the border is faded here. Without a width its
    // alpha becomes zero, or it would keep an invisible box on the list.
    box.style.borderColor.a *= style.border > 0 ? alpha : 0;
    Record({.rect = rect, .color = color, .what = box}, ToPixels().Bounds(rect));
}

void Painter::DrawSprite(const Asset<Sprite>& sprite, const Rect& rect, Color color, const Rect& part) const {
    if (!sprite) return DrawBox(rect, color);
    if (rect.Empty() || part.Empty()) return;
    Vec2 size{rect.Width() / part.Width(), rect.Height() / part.Height()};
    // Places the whole sprite so that the part lands on the rectangle: for x from 0 to 100 and a
    // part from 0.25 to 0.75, the sprite is 200 wide and starts at -50.
    Vec2 corner = rect.min - part.min * size;
    Record({.rect = {corner, corner + size},
            .color = color,
            .sprite = sprite,
            .what = SpriteCommand{.part = part, .soft = soft}},
           ToPixels().Bounds(rect));
}

void Painter::DrawLine(std::span<const Vec2> points, float width, Color color) const {
    if (points.empty() || width <= 0) return;
    Affine toPixels = ToPixels();
    LineCommand line{.width = width * PixelsPerUnit()};
    Rect reach = kNothing;
    for (Vec2 point : points) {
        point = toPixels.Point(point);
        // One such point could make the reach infinite, and Record would then drop the whole line.
        if (!std::isfinite(point.x + point.y)) continue;
        line.points.push_back(point);
        reach = reach.Union({point, point});
    }
    reach = Grown(reach, line.width / 2);
    Record({.color = color, .what = std::move(line)}, reach);
}

void Painter::DrawMesh(std::span<const Vertex> vertices, std::span<const int> triangles,
                       const Asset<Sprite>& sprite) const {
    // Checked before recording, so that a bad index leaves the list as it was.
    if (std::ranges::any_of(triangles, [&](int index) { return index < 0 || index >= std::ssize(vertices); })) {
        throw std::out_of_range("a triangle names a vertex that its mesh does not have");
    }
    Affine toPixels = ToPixels();
    MeshCommand mesh{{vertices.begin(), vertices.end()}, {triangles.begin(), triangles.end()}};
    Rect reach = kNothing;
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = toPixels.Point(vertex.position);
        reach = reach.Union({vertex.position, vertex.position});
    }
    Record({.sprite = sprite, .what = std::move(mesh)}, reach);
}

void Painter::Record(DrawCommand command, const Rect& reach) const {
    command.color.a *= alpha;
    auto* box = std::get_if<BoxCommand>(&command.what);
    // A box with a clear inside still counts while its border shows.
    float strongest = std::max(command.color.a, box ? box->style.borderColor.a : 0);
    if (strongest < kFaintestAlpha || sector.sweep <= 0 || clip.box.Empty()) return;

    command.toPixels = ToPixels();
    const auto& [xAxis, yAxis, origin] = command.toPixels;
    // A transform that flattens everything to a line or a point has a determinant of zero, and its
    // command is dropped.
    if (!std::isnormal(xAxis.x * yAxis.y - xAxis.y * yAxis.x) || !std::isfinite(reach.Width() + reach.Height())) return;

    const Affine& worldToPixels = list->worldToPixels;
    command.bounds = PixelRect::Around(Grown(reach, kFringe))
                         .Intersection(PixelRect::Nearest(worldToPixels.Bounds(clip.box)))
                         .Intersection(list->frame);
    if (command.bounds.Empty()) return;

    if (clip.radius > 0) {
        command.clip.rounded = worldToPixels.Bounds(clip.rounded);
        // Taking the scale from this one number relies on a view that is not rotated and scales
        // both axes alike.
        command.clip.radius = clip.radius * worldToPixels.xAxis.x;
    }
    command.sector = sector;
    command.grey = grey;
    list->commands.push_back(std::move(command));
}

}  // namespace pemmle
