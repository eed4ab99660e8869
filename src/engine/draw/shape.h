// Rounded rectangles, pills, circles and rings of any size: the panels, buttons and cells of the game.
#pragma once

#include "engine/draw/image.h"

namespace pemmle {

/// It is an image, so whatever tints, fades or fills an image takes a shape too, and given a sprite it shows that
/// instead. Filled as a bar, it gets shorter and keeps its round ends.
class Shape : public Image {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    float radius = 0;
    bool round = false;  ///< a circle or a pill, whatever the size
    float lip = 0;       ///< the height of the darker lip along the bottom, inside the rectangle
    float border = 0;
    Color borderColor;    ///< fades with `color`
    bool hollow = false;  ///< only the border is drawn, in `color`: a frame or a ring
    float softness = 0;   ///< blurs the edge, for glows and shadows
};

}  // namespace pemmle
