/*
 * Draws a box styled by the fields, or leaves the work to Image when there is a sprite. For a
 * partly filled bar, the box may be longer than the bar and is then clipped to it.
 */
#include "engine/draw/shape.h"

#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(Shape);

void Shape::Describe(Fields& fields) {
    Image::Describe(fields);
    fields("radius", radius);
    fields("round", round);
    fields("lip", lip);
    fields("border", border);
    fields("borderColor", borderColor);
    fields("hollow", hollow);
    fields("softness", softness);
}

void Shape::Draw(Painter& painter) {
    if (sprite) return Image::Draw(painter);

    const Rect& area = painter.Area();
    // A round shape of 40 by 10 gets a radius of 5, half its shorter side.
    BoxStyle style{.radius = std::min({round ? Clip::kFar : radius, area.Width() / 2, area.Height() / 2}),
                   .lip = lip,
                   .border = border,
                   .borderColor = hollow ? color : borderColor.WithAlpha(borderColor.a * color.a),
                   .softness = softness};
    Color inside = hollow ? Colors::kClear : color;

    Rect bar = BarIn(area);
    if (bar == area) return Styled(painter).DrawBox(area, inside, style);
    // A bar too short for its two round ends shows the first part of the shortest one that has them.
    Rect box = bar;
    // With a radius of 5, a bar 4 wide that starts at the left edge lacks 6, so the box grows
    // rightwards to 10.
    for (int axis : {0, 1}) {
        float missing = std::max(2 * style.radius - bar.Size()[axis], 0.0f);
        bar.min[axis] == area.min[axis] ? box.max[axis] += missing : box.min[axis] -= missing;
    }
    (box == bar ? Styled(painter) : Styled(painter).Clipped(bar)).DrawBox(box, inside, style);
}

}  // namespace pemmle
