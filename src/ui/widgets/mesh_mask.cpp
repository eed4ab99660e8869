// Pictures and touch areas cut to a polygon. For rectangles, pills and circles the engine's `ClipMask` is enough.
//
//     <object>
//       <MeshMask vertices="0 100, 100 -100, -100 -100" triangles="0, 1, 2"/>
//       <object size="200"><MeshImage sprite="coin"/><Button/><MeshButton/></object>
//     </object>
#include "engine/draw/image.h"
#include "engine/input/hit_filter.h"
#include "engine/layout/fields.h"
#include "ui/widgets/polygons.h"

namespace pemmle {
namespace {

class MeshMask : public Component {
public:
    void Describe(Fields& fields) override {
        fields("vertices", vertices);
        fields("triangles", triangles);
    }

    Polygon SeenFrom(const SceneObject& object) const {
        Affine toObject = object.LocalToWorld().Inverse() * Object().LocalToWorld();
        Polygon polygon;
        for (Vec2 vertex : vertices) polygon.push_back(toObject.Point(vertex));
        return polygon;
    }

    Polygon vertices;
    std::vector<int> triangles;
};

/// Of a convex polygon.
std::vector<int> FanOfTriangles(const Polygon& polygon) {
    std::vector<int> triangles;
    for (int i = 2; i < static_cast<int>(polygon.size()); ++i) triangles.insert(triangles.end(), {0, i - 1, i});
    return triangles;
}

/// Shows as much of its picture as lies in the mask on its parent; without one, nothing.
class MeshImage : public Image {
public:
    void Describe(Fields& fields) override {
        Image::Describe(fields);
        fields("isRebuildMeshMask", isRebuildMeshMask);
    }

    void Draw(Painter& painter) override {
        const Rect& area = painter.Area();
        Ref<MeshMask> mask = Object().Parent() ? Object().Parent()->Get<MeshMask>() : nullptr;
        if (!mask || area.Empty()) return;

        Polygon polygon = mask->SeenFrom(Object());
        std::vector<int> triangles = mask->triangles;
        if (isRebuildMeshMask) {
            Polygon frame{area.min, area.At({0, 1}), area.max, area.At({1, 0})};
            if (Polygon clipped = ImageUtil::PolygonClip(polygon, frame); !clipped.empty()) {
                polygon = std::move(clipped);
                triangles = FanOfTriangles(polygon);
            }
        }
        std::vector<Vertex> corners;
        Vec2 perUnit{1 / area.Width(), 1 / area.Height()};
        for (Vec2 point : polygon) corners.push_back({point, (point - area.min) * perUnit, color});
        painter.DrawMesh(corners, triangles, sprite);
    }

private:
    bool isRebuildMeshMask = false;  ///< cuts the polygon to this object's rectangle too
};

/// The engine has one kind of picture, so this is only another name.
class MeshRawImage : public MeshImage {};

/// The pointer hits its picture only inside the nearest mask above.
class MeshButton : public Component, public HitFilter {
public:
    bool AcceptsPoint(Vec2 local) const override {
        Ref<Image> image = Object().Get<Image>();
        Ref<MeshMask> mask = Object().Parent() ? Object().Parent()->GetInParents<MeshMask>() : nullptr;
        if (!image || !image->sprite || !mask || mask->vertices.empty()) return true;
        return ImageUtil::Contains(mask->SeenFrom(Object()), local);
    }
};

}  // namespace

PEMMLE_COMPONENT(MeshMask);
PEMMLE_COMPONENT(MeshImage);
PEMMLE_COMPONENT(MeshRawImage);
PEMMLE_COMPONENT(MeshButton);

}  // namespace pemmle
