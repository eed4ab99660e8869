// A picture in an object's rectangle.
#pragma once

#include "engine/draw/graphic.h"

namespace pemmle {

enum class Fill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A graphic that can show only a part of itself, as a progress bar or ring does.
class FilledGraphic : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// The way it grows as `fillAmount` goes from 0 to 1. Rings begin at the top.
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool grey = false;

protected:
    /// What a bar covers of `rect`; all of it for the other kinds of fill.
    Rect BarIn(Rect rect) const;
    /// A painter that is grey or cut to a ring's sector, as the fields say.
    Painter Styled(const Painter& painter) const;
};

class Image : public FilledGraphic {
public:
    enum class Fit { Contain, Cover, Stretch };

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// Gives the object the sprite's natural size.
    void SetNativeSize();

    /// Tinted by `color`. Without one the rectangle is filled with `color`.
    Asset<Sprite> sprite;
    Fit fit = Fit::Contain;
    /// Borders of the sprite that keep their size while its middle stretches. With any, `fit` plays no part.
    Insets slice;
    /// The sprite has no edge to keep sharp, as a glow: drawn large, it is enlarged from a smaller bitmap.
    bool soft = false;

private:
    struct Slicing {
        Asset<Sprite> source;
        Insets borders;
        Vec2 size;

        bool operator==(const Slicing&) const = default;
    };

    const Asset<Sprite>& SlicedSprite(Vec2 size);

    Slicing slicing;
    Asset<Sprite> sliced;
};

}  // namespace pemmle
