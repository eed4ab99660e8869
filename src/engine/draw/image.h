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
    /// A painter that shows the filled part of `rect`.
    Painter Filled(const Painter& painter, const Rect& rect) const;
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
};

}  // namespace pemmle
