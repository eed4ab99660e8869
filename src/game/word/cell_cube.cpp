#include "game/word/cell_cube.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/shape.h"
#include "engine/layout/fields.h"

namespace pemmle {
namespace {

/// A face that tilts away looks narrower by up to this share of its width: the far edge of a box is smaller.
constexpr float kFarEdgeNarrowing = 0.12f;
/// How dark a face is when it is seen edge on.
constexpr float kEdgeOnShade = 0.55f;

}  // namespace

CubeFaces::CubeFaces(float turn, float side) {
    const float angle = std::clamp(turn, 0.0f, 1.0f) * std::numbers::pi_v<float> / 2;
    const float cos = std::max(std::cos(angle), 0.0f), sin = std::sin(angle);
    // Seen from the front, a box turning about its middle shows the two faces in these proportions, meeting at the
    // edge between them. Kept to the box's own height, neighbouring boxes never cross.
    const float comingHeight = side * sin / (sin + cos);
    const float half = side / 2;
    const float edge = comingHeight - half;
    if (edge < half) {
        const float width = side * (1 - kFarEdgeNarrowing * sin);
        away = {{-width / 2, edge}, {width / 2, half}};
    }
    const float width = side * (1 - kFarEdgeNarrowing * cos);
    coming = {{-width / 2, -half}, {width / 2, edge}};
    awayShade = kEdgeOnShade * (1 - cos);
    comingShade = kEdgeOnShade * (1 - sin);
}

PEMMLE_COMPONENT(TurningBox);
PEMMLE_COMPONENT(CellCube);

void TurningBox::Describe(Fields& fields) {
    FilledGraphic::Describe(fields);
    fields("radius", radius);
    fields("lip", lip);
    fields("border", border);
    fields("borderColor", borderColor);
}

void TurningBox::Draw(Painter& painter) {
    const Rect& area = painter.Area();
    const CubeFaces faces(fillAmount, area.Height());
    if (faces.away.Empty()) return;
    const Vec2 middle = area.Center();
    const Rect face{faces.away.min + middle, faces.away.max + middle};
    const float squash = face.Height() / area.Height();
    const Color dark = Lerp(color, Colors::kInk.WithAlpha(color.a), faces.awayShade);
    BoxStyle style{.radius = std::min({radius, face.Width() / 2, face.Height() / 2}),
                   .lip = lip * squash,
                   .border = border,
                   .borderColor = borderColor.WithAlpha(borderColor.a * color.a)};
    painter.DrawBox(face, dark, style);
}

void CellCube::Describe(Fields& fields) {
    fields("mesh", mesh);
    fields("root", root);
    fields("shade", shade);
}

void CellCube::Carry(SceneObject& tile, SceneObject& letter) {
    tile.SetParent(root);
    tile.SetLocalPosition({});
    tile.SetScale(1);
    tile.MoveToBack();
    letter.SetParent(root);
    shade->Object().MoveToFront();
}

void CellCube::OnEnable() {
    Lay();
}

void CellCube::LateUpdate() {
    Lay();
}

void CellCube::Lay() {
    const float side = mesh->Object().Size().y;
    const CubeFaces faces(mesh->fillAmount, side);
    root->SetLocalPosition(faces.coming.Center());
    root->SetScale({faces.coming.Width() / side, faces.coming.Height() / side});
    shade->SetAlpha(faces.comingShade);
}

}  // namespace pemmle
