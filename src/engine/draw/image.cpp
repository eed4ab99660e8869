/*
 * Draws a sprite, or a plain box without one, fitted or sliced into the object's rectangle and cut
 * down to its fill. Bars shorten the rectangle that is painted, while rings leave it whole and cut
 * a sector out through the painter. A sliced sprite is kept between frames.
 */
#include "engine/draw/image.h"

#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(Image);

namespace {

constexpr float kTop = 90;

/// Where the whole of a picture lies; it reaches beyond an area that it covers.
Rect Fitted(Vec2 picture, const Rect& area, Image::Fit fit) {
    // A picture of 200 by 100 in an area of 100 by 100 comes out as 100 by 50 with Contain, and at
    // its full 200 by 100 with Cover.
    if (fit == Image::Fit::Stretch) return area;
    float byWidth = area.Width() / picture.x;
    float byHeight = area.Height() / picture.y;
    Vec2 half = picture * (fit == Image::Fit::Cover ? std::max(byWidth, byHeight) : std::min(byWidth, byHeight)) / 2;
    return {area.Center() - half, area.Center() + half};
}

}  // namespace

void FilledGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("fill", fill);
    fields("fillAmount", fillAmount);
    fields("grey", grey);
}

Rect FilledGraphic::BarIn(Rect rect) const {
    Vec2 empty = rect.Size() * (1 - Clamp01(fillAmount));
    if (fill == Fill::Right) rect.max.x -= empty.x;
    if (fill == Fill::Left) rect.min.x += empty.x;
    if (fill == Fill::Up) rect.max.y -= empty.y;
    if (fill == Fill::Down) rect.min.y += empty.y;
    return rect;
}

Painter FilledGraphic::Styled(const Painter& painter) const {
    float sweep = 360 * Clamp01(fillAmount);
    Sector sector;
    // Angles grow anticlockwise, so a clockwise ring has to end at the top: a quarter is {0, 90}
    // here and {90, 90} below.
    if (fill == Fill::Clockwise) sector = {kTop - sweep, sweep};
    if (fill == Fill::Anticlockwise) sector = {kTop, sweep};
    return painter.Greyed(grey).Cut(sector);
}

void Image::Describe(Fields& fields) {
    FilledGraphic::Describe(fields);
    fields("sprite", sprite);
    fields("fit", fit);
    fields("slice", slice);
    fields("soft", soft);
}

void Image::Draw(Painter& painter) {
    const Rect& area = painter.Area();
    if (area.Empty()) return;
    if (!sprite) return Styled(painter).DrawBox(BarIn(area), color);

    bool isSliced = slice != Insets{};
    Rect whole = isSliced ? area : Fitted(sprite->Size(), area, fit);
    // The bar is measured on the visible part. If a covering picture spans -50 to 150 over an area
    // of 0 to 100, half a bar to the right shows 0 to 50, fractions 0.25 to 0.5.
    Rect shown = BarIn(whole.Intersection(area));
    auto fraction = [&](Vec2 point) { return (point - whole.min) * Vec2{1 / whole.Width(), 1 / whole.Height()}; };
    Styled(painter).Softened(soft).DrawSprite(isSliced ? SlicedSprite(area.Size()) : sprite, shown, color,
                                              {fraction(shown.min), fraction(shown.max)});
}

void Image::SetNativeSize() {
    if (sprite) Object().SetSize(sprite->Size());
}

const Asset<Sprite>& Image::SlicedSprite(Vec2 size) {
    // Slices again only when the sprite, borders or size differ from the last call; the returned
    // reference shows the latest result.
    if (Slicing wanted{sprite, slice, size}; wanted != slicing) {
        slicing = wanted;
        sliced = Sprite::Sliced(sprite, slice, size);
    }
    return sliced;
}

}  // namespace pemmle
