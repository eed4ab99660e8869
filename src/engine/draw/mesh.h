// Triangles, coloured or cut from a picture.
#pragma once

#include <vector>

#include "engine/draw/graphic.h"

namespace pemmle {

class Mesh : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// In the object's own space.
    std::vector<Vec2> vertices;
    /// Three indices for each triangle.
    std::vector<int> triangles;
    /// Where each vertex lies in the sprite. When empty, the sprite lies over the object's rectangle.
    std::vector<Vec2> uvs;
    Asset<Sprite> sprite;
};

}  // namespace pemmle
