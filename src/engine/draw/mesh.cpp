/*
 * Pairs each vertex with a place in the picture and the graphic's one colour, then hands them to
 * the painter.
 */
#include "engine/draw/mesh.h"

#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(Mesh);

void Mesh::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("vertices", vertices);
    fields("triangles", triangles);
    fields("uvs", uvs);
    fields("sprite", sprite);
}

void Mesh::Draw(Painter& painter) {
    const Rect& area = painter.Area();
    Vec2 perUnit = area.Empty() ? Vec2{} : Vec2{1 / area.Width(), 1 / area.Height()};
    std::vector<Vertex> corners;
    corners.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // In an area from (10, 0) to (30, 10), a vertex at (20, 5) without a uv gets (0.5, 0.5).
        corners.push_back({vertices[i], i < uvs.size() ? uvs[i] : (vertices[i] - area.min) * perUnit, color});
    }
    painter.DrawMesh(corners, triangles, sprite);
}

}  // namespace pemmle
